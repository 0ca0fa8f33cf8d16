"""Turns the marks of a sketch into the cells of a level file."""

import re
from dataclasses import dataclass

from sketch import SketchError

NAMESPACE = "Cordale.Game.Common."
COLORS = {"R": "Red", "B": "Blue", "G": "Green", "Y": "Yellow", "P": "Purple", "O": "Orange"}
MARKS = {
    "#": "hole", "_": "empty", "&": "lair", "v": "exit", "$": "item",
    "-": "-", "|": "|", "@": "@", "*": "*", "M": "m", "s": "s", "!": "9",
    "a": "bug1", "A": "bug3", "c": "choc", "X": "rock", "^": "rocket3", "h": "bee3",
    "C": "cherry", "W": "melon", "S": "star",
    "1": "Biscuit1", "2": "Biscuit2", "3": "Biscuit3", "i": "Ice", "I": "Ice2", "H": "Ice3",
    "p": "Prison1", "q": "Prison2", "Q": "Prison3", "t": "TeddyX1", "T": "TeddyX2",
    **{letter: letter for letter in COLORS},
}
SPECIALS = {"-": "HorizontalStriped", "|": "VerticalStriped", "@": "Wrapped"}
BLOCKS = {"bug": ("Bug", "bugHealth"), "rocket": ("Rocket", "RocketHealth"), "bee": ("BeeHouse", "BeeHealth")}


def typed(class_name, **members):
    return {"$type": NAMESPACE + class_name, **members}


COLORLESS_PIECES = {
    "hole": typed("HoleTile"),
    "empty": {},
    "lair": typed("BossCandyTile"),
    "*": typed("SpecialCandyTile", type="ColorBomb"),
    "choc": typed("SpecialBlockTile", type="Chocolate"),
    "rock": typed("SpecialBlockTile", type="Unbreakable"),
    "cherry": typed("CollectableTile", type="Cherry"),
    "melon": typed("CollectableTile", type="Watermelon"),
    "star": typed("CollectableTile", type="Star"),
}


@dataclass
class Cell:
    """What the marks say of one cell; an empty text where they say nothing."""
    piece: str = ""
    color: str = ""
    below: str = ""
    above: str = ""
    is_exit: bool = False

    def add(self, word):
        if word == "exit":
            self.is_exit = True
        elif word.startswith("Biscuit"):
            self.below = word
        elif word.startswith(("Ice", "Prison", "Teddy")):
            self.above = word
        elif word[0] in COLORS:
            self.color, self.piece = word[0], word[1:] or self.piece
        else:
            self.piece = word


def read_cells(sketch):
    """The rows of the board."""
    meanings = MARKS | {entry[0]: entry[2:] for entry in sketch.words("key")}

    def read_cell(marks):
        cell = Cell()
        for mark in marks.replace(".", ""):
            if mark not in meanings:
                raise SketchError(f"there is no mark '{mark}'")
            for word in meanings[mark].split("+"):
                cell.add(word)
        return cell

    return [[read_cell(marks) for marks in row] for row in sketch.marks()]


def piece_record(cell, spare_color, boss_item):
    candy = COLORS[cell.color or spare_color] + "Candy"
    if not cell.piece:
        return typed("CandyTile", type=candy if cell.color else "RandomCandy")
    if cell.piece in COLORLESS_PIECES:
        return COLORLESS_PIECES[cell.piece]
    if cell.piece in SPECIALS:
        return typed("SpecialCandyTile", type=candy + SPECIALS[cell.piece])
    if cell.piece in ("m", "s"):
        return typed("CandyMonkeyTile" if cell.piece == "m" else "SnailTile", type=candy)
    if cell.piece.isdigit():
        return typed("CounterBombTile", type=candy, bombHealth=int(cell.piece))
    if cell.piece == "item" and boss_item:
        return typed("CandyTile", type=boss_item)
    if block := re.fullmatch(r"(bug|rocket|bee)(\d)", cell.piece):
        kind, health = BLOCKS[block[1]]
        return typed("SpecialBlockTile", type=kind, **{health: int(block[2])})
    raise SketchError(f"there is no piece '{cell.piece}' in this level")


def cell_record(cell, spare_color, boss_item):
    """`spare_color` is for a piece that needs a colour and was given none."""
    if cell.above.startswith("Ice") and cell.piece in ("empty", "lair"):
        raise SketchError("ice without a piece in it can never be broken")
    layers = {"belowElement": cell.below, "aboveElement": cell.above}
    return piece_record(cell, spare_color, boss_item) | {name: layer for name, layer in layers.items() if layer}

"""Puts a whole level file together from a sketch and its balance."""

import json

from cells import COLORS, cell_record, read_cells
from goals import goal_record
from sketch import SketchError

DEFAULT_COLOR_COUNT = "5"
TEDDY_SIZES = [(3, 3), (2, 3), (2, 2), (1, 1)]


def point(x, y):
    return {"x": x, "y": y}


def corners(text):
    return [tuple(map(int, corner.split(","))) for corner in text.split(">")]


def path(text):
    """Every cell on the way from corner to corner."""
    (x, y), *rest = corners(text)
    steps = [point(x, y)]
    for to_x, to_y in rest:
        if x != to_x and y != to_y:
            raise SketchError(f"the path {text} runs diagonally")
        while (x, y) != (to_x, to_y):
            x += (to_x > x) - (to_x < x)
            y += (to_y > y) - (to_y < y)
            steps.append(point(x, y))
    return steps


def color_letters(sketch):
    colors = sketch.settings.get("colors", DEFAULT_COLOR_COUNT)
    return list(COLORS)[:int(colors)] if colors.isdigit() else list(colors)


def goal_arguments(sketch, kind):
    return [words[1:] for words in sketch.goals() if words[0] == kind]


def tiles(sketch, board, boss_item):
    colors = color_letters(sketch)
    monkey_colors = [color for color, _ in goal_arguments(sketch, "monkey")] or colors

    def spare_color(x, y):
        choice = monkey_colors if board[y][x].piece == "m" else colors
        return choice[(x + y) % len(choice)]

    return [cell_record(cell, spare_color(x, y), boss_item) for y, row in enumerate(board) for x, cell in enumerate(row)]


def teddies(board):
    covers = {(x, y): cell.above for y, row in enumerate(board) for x, cell in enumerate(row) if "Teddy" in cell.above}
    found = []
    while covers:
        (left, top), cover = next(iter(covers.items()))
        for width, height in TEDDY_SIZES:
            block = [(left + x, top + y) for y in range(height) for x in range(width)]
            if all(covers.get(place) == cover for place in block):
                break
        found.append({"index": len(found), "startX": left, "startY": top, "teddySize": f"Size{width}x{height}",
                      "teddyElementType": cover, "teddyList": [x + y * len(board[0]) for x, y in block]})
        for place in block:
            del covers[place]
    return found


def exits(board):
    cells = {(x, y): cell for y, row in enumerate(board) for x, cell in enumerate(row) if cell.piece != "hole"}
    marked = [point(x, y) for (x, y), cell in cells.items() if cell.is_exit]
    lowest_row_of_column = dict(cells.keys())
    return marked or [point(x, y) for x, y in sorted(lowest_row_of_column.items())]


def portals(sketch):
    ends = [end for pair in sketch.words("portals") for end in corners(pair)]
    return [point(*end) | {"index": index} for index, end in enumerate(ends)]


def refill(sketch):
    members = {}
    if "bombs" in sketch.settings:
        percent, counts = sketch.words("bombs")
        lowest, highest = map(int, counts.split("-"))
        members |= {"spawnCounterBoomPercent": int(percent), "counterBoomMin": lowest, "counterBoomMax": highest}
    if "rockets" in sketch.settings:
        members["spawnRocketPercent"] = int(sketch.settings["rockets"])
    if sketch.settings.get("palette") == "fixed":
        members["useRandomColor"] = False
    return members


def record(sketch, balance):
    board = read_cells(sketch)
    ice_cells = sum(cell.above.startswith("Ice") for row in board for cell in row)
    boss = next(({"type": name, "MaxHealth": int(health)} for name, health in goal_arguments(sketch, "boss")), None)
    boss_item = boss and "BossItem_" + boss["type"]
    optional = {
        "boss": boss,
        "teddies": teddies(board),
        "teleports": portals(sketch),
        "floors": [path(floor) for floor in sketch.words("floors")],
        "frogData": "frog" in sketch.settings and path(sketch.settings["frog"]),
        "bringdownPositions": goal_arguments(sketch, "bring") and exits(board),
    }
    return {
        "id": sketch.number,
        "width": len(board[0]),
        "height": len(board),
        "limit": int(sketch.settings.get("moves", balance.moves)),
        "score1": balance.score1,
        "score2": balance.score2,
        "score3": balance.score3,
        "goals": [goal_record(words, sketch.number + i, ice_cells) for i, words in enumerate(sketch.goals())],
        "availableColors": [COLORS[letter] for letter in color_letters(sketch)] + ([boss_item] if boss else []),
        **refill(sketch),
        **{name: value for name, value in optional.items() if value},
        "tiles": tiles(sketch, board, boss_item),
    }


def text(sketch, balance):
    """The file's text: a line for each member, and one for each row of the board."""
    def compact(value):
        return json.dumps(value, separators=(",", ":"))

    try:
        level = record(sketch, balance)
    except (SketchError, KeyError, ValueError) as error:
        raise SketchError(f"{sketch.place}: level {sketch.number}: {error}") from error
    cells, width = level.pop("tiles"), level["width"]
    members = [f'"{name}":{compact(value)},\n' for name, value in level.items()]
    rows = [compact(cells[start:start + width])[1:-1] for start in range(0, len(cells), width)]
    return "{\n" + "".join(members) + '"tiles":[\n' + ",\n".join(rows) + "\n]}\n"

"""Reads the recipes of sound effects. docs/sound.md describes the format."""

import math
import re
from dataclasses import dataclass, field

import midi
import synth
from files import BakeError

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
KEY_RANGE = (12, 127)


@dataclass
class Note:
    """`keys` are the MIDI key numbers, whole or not, that the pitch glides through."""

    start: float
    length: float
    keys: tuple


@dataclass
class LayerOptions:
    at: float = 0
    step: float = 0.08
    slow: float = 1
    repeat: float = 1
    hold: float = 0.15
    gain: float = 0
    attack: float = 0.004
    decay: float = 2
    vibrato: float = 0
    tremolo: float = 0
    rate: float = 12


@dataclass
class Layer:
    source: str
    notes: list
    options: LayerOptions


@dataclass
class ClipOptions:
    level: float = 0
    room: float = 0
    length: float = 0


@dataclass
class Recipe:
    name: str
    options: ClipOptions
    layers: list = field(default_factory=list)


def read(path):
    """The recipes of one file."""
    recipes = []
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        try:
            if not line[0].isspace():
                recipes.append(parse_heading(words))
            elif recipes:
                recipes[-1].layers.append(parse_layer(words))
            else:
                raise ValueError("a layer needs a clip's name above it")
        except ValueError as error:
            raise BakeError(f"{path}:{number}: {error}") from None
    return recipes


def parse_heading(words):
    if not words[0].isidentifier():
        raise ValueError(f"{words[0]} is no name for a clip")
    return Recipe(words[0], parse_options(words[1:], ClipOptions()))


def parse_layer(words):
    source = words[0]
    if source not in synth.SOURCES and source not in midi.INSTRUMENTS:
        raise ValueError(f"unknown source {source}")
    options = parse_options([word for word in words[1:] if "=" in word], LayerOptions())
    notes = parse_notes([word for word in words[1:] if "=" not in word], options)
    if not notes:
        raise ValueError("a layer needs a note")
    return Layer(source, notes, options)


def parse_options(words, options):
    for word in words:
        name, _, text = word.partition("=")
        if name not in vars(options):
            raise ValueError(f"unknown option {name}")
        value = float(text)
        if not math.isfinite(value) or (value < 0 and name not in ("gain", "level")):
            raise ValueError(f"{word} is out of range")
        setattr(options, name, value)
    return options


def parse_notes(words, options):
    notes, chord = [], []
    time, step = options.at, options.step
    for word in words * int(options.repeat):
        if word == "-":
            for note in chord:
                note.length += step
        elif word != ".":
            chord = [Note(time, options.hold, tuple(map(parse_key, glide.split(">")))) for glide in word.split("+")]
            notes += chord
        time += step
        step *= options.slow
    return notes


def parse_key(word):
    if word in midi.DRUMS:
        key = midi.DRUMS[word]
    elif match := re.fullmatch(r"([A-G])([#b]?)(\d)", word):
        key = 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]]
    elif re.fullmatch(r"[1-9]\d*", word):
        key = 69 + 12 * math.log2(int(word) / 440)
    else:
        raise ValueError(f"{word} is no note, frequency or drum")
    if not KEY_RANGE[0] <= key <= KEY_RANGE[1]:
        raise ValueError(f"{word} is out of range")
    return key

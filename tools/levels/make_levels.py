#!/usr/bin/env python3
"""Writes resources/Levels from the sketches and balance.txt."""

import argparse
import sys
from pathlib import Path

import balance
import level_file
import sketch

LEVEL_FOLDER = Path(__file__).resolve().parents[2] / "resources" / "Levels"


def level_texts():
    """The text of each level file, by its path."""
    balances = balance.read()
    return {LEVEL_FOLDER / f"{number}.json": level_file.text(drawn, balances.get(number, balance.Balance()))
            for number, drawn in sketch.read_all().items()}


def outdated(texts):
    return [path for path, text in texts.items() if not path.exists() or path.read_text() != text]


def write():
    texts = level_texts()
    LEVEL_FOLDER.mkdir(exist_ok=True)
    for path in outdated(texts):
        path.write_text(texts[path])


def check():
    texts = level_texts()
    faults = [f"{path.name} differs from its sketch" for path in outdated(texts)]
    faults += [f"{path.name} has no sketch" for path in LEVEL_FOLDER.glob("*.json") if path not in texts]
    if faults:
        sys.exit("\n".join(faults))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a file is out of date")
    action = check if parser.parse_args().check else write
    try:
        action()
    except sketch.SketchError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()

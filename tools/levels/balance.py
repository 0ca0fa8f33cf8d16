"""The measured move limit and star scores of each level, kept in balance.txt."""

from pathlib import Path
from typing import NamedTuple

PATH = Path(__file__).resolve().parent / "balance.txt"
HEADING = "// Written by tune_levels.py: level, moves, and the scores for one, two and three stars."


class Balance(NamedTuple):
    moves: int = 30
    score1: int = 100
    score2: int = 5000
    score3: int = 10000


def read():
    rows = [[int(word) for word in line.split()] for line in PATH.read_text().splitlines() if line[:1].isdigit()]
    return {number: Balance(*values) for number, *values in rows}


def write(balances):
    lines = [" ".join(map(str, (number, *balance))) for number, balance in sorted(balances.items())]
    PATH.write_text("\n".join([HEADING, *lines]) + "\n")

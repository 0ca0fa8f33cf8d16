#!/usr/bin/env python3
"""Tells how a table of scores would rank the bot's wins, without playing the campaign again for each table.

The bot plays the same games whatever the values are, as long as none of them is 0: each floating score takes a
colour from the game's random numbers, and a candy worth 0 shows none. So a play's score is the number of times it
earned each score of the table, times that score's value, plus what no value changes (the first use of a pooled
candy). `count` plays the campaign with every value at 1, and again with three values at a time raised by 1, 1,000
and 999,999, which tells each play's counts; it checks them against a play with the shipped table.
`try TABLE.json` then gives, for any table, the figures of star_figures.py, with each level's stars set from these
same wins as tune_levels.py sets them.

    tools/levels/tune_scores.py count --seeds 1-10 --jobs 6
    tools/levels/tune_scores.py try my_scores.json
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import star_figures
import tune_levels

SHIPPED = Path(__file__).resolve().parents[2] / "resources" / "score_configuration.json"
COUNTS = Path(tempfile.gettempdir()) / "score_counts.json"
# Each count must stay below 1,000 for the first two of a group; no value may pass 1,000,000.
RAISES = (1, 1000, 999_999)


def plays_with(table, options):
    """The bot's plays of the campaign with this table, by level and seed."""
    with tempfile.TemporaryDirectory() as resources:
        (Path(resources) / "score_configuration.json").write_text(json.dumps(table))
        command = [tune_levels.PLAYTEST, "--resources", resources, "--levels", "1-200", "--seeds", options.seeds,
                   "--jobs", options.jobs]
        lines = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=False).stdout.splitlines()
    return {(play["level"], play["seed"]): play for play in map(json.loads, lines)}


def same_games(plays, others):
    return plays.keys() == others.keys() and all(
        (play["result"], play["moves"]) == (others[key]["result"], others[key]["moves"]) for key, play in plays.items())


def score(play, table):
    return play["rest"] + sum(count * (table[name] - 1) for name, count in play["counts"].items())


def count(options):
    names = list(json.loads(SHIPPED.read_text()))
    ones = dict.fromkeys(names, 1)
    plays = plays_with(ones, options)
    counted = {key: {"level": p["level"], "seed": p["seed"], "result": p["result"], "moves": p["moves"],
                     "rest": p["score"], "counts": {}} for key, p in plays.items()}
    for first in range(0, len(names), len(RAISES)):
        group = list(zip(names[first:first + len(RAISES)], RAISES))
        raised = plays_with({**ones, **{name: 1 + raise_ for name, raise_ in group}}, options)
        if not same_games(plays, raised):
            sys.exit(f"the bot played other games when {', '.join(name for name, _ in group)} changed")
        for key, result in raised.items():
            left = result["score"] - plays[key]["score"]
            for name, raise_ in reversed(group):
                counted[key]["counts"][name], left = divmod(left, raise_)
    shipped = json.loads(SHIPPED.read_text())
    checked = plays_with(shipped, options)
    wrong = [key for key, p in checked.items() if key not in counted or score(counted[key], shipped) != p["score"]]
    if wrong or not same_games(plays, checked):
        sys.exit(f"the counts do not give the shipped table's scores in {len(wrong)} plays")
    options.counts.write_text(json.dumps(list(counted.values())))
    print(f"counted {len(counted)} plays into {options.counts}")


def try_table(options):
    table = {**json.loads(SHIPPED.read_text()), **json.loads(Path(options.table).read_text())}
    plays = json.loads(options.counts.read_text())
    wins = {}
    for play in plays:
        play["score"] = score(play, table)
        if play["result"] == "won":
            wins.setdefault(play["level"], []).append(play["score"])
    stars = {level: tune_levels.star_scores(scores) for level, scores in wins.items()}
    for play in plays:
        if play["result"] == "won":
            play["stars"] = sum(play["score"] >= needed for needed in stars[play["level"]])
    print(star_figures.report(plays))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--counts", type=Path, default=COUNTS, help=f"the file of counts (default: {COUNTS})")
    steps = parser.add_subparsers(dest="step", required=True)
    counting = steps.add_parser("count", help="play the campaign and keep each play's counts")
    counting.add_argument("--seeds", default="1-10")
    counting.add_argument("--jobs", default="4")
    trying = steps.add_parser("try", help="the figures of a table, whose missing values are the shipped ones")
    trying.add_argument("table")
    options = parser.parse_args()
    count(options) if options.step == "count" else try_table(options)


if __name__ == "__main__":
    main()

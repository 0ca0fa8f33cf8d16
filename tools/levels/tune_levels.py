#!/usr/bin/env python3
"""Sets move limits and star scores from the bot's plays, and writes balance.txt and the level files anew."""

import argparse
import json
import math
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

import balance
import level_file
import make_levels
import sketch

PLAYTEST = Path(__file__).resolve().parents[2] / "build" / "playtest"
FEWEST_MOVES, MOST_MOVES = 12, 40
GENEROUS_MOVES = 50
LAST_BEGINNER_LEVEL = 10
BEGINNER_SPARE_MOVES = 5
FIRST_RATE, LAST_RATE, LAST_LEVEL = 0.86, 0.66, 200
LOWEST_RATE, LESSON_RATE = 0.66, 0.93
# Added to the win rate by the level's last digit: a breather follows each boss, and each hard level.
RHYTHM = [-0.05, 0.12, 0.04, 0.0, -0.02, -0.07, 0.10, 0.02, -0.02, -0.05]


def wanted_rate(drawn):
    """The share of its plays that the bot should win."""
    if drawn.place.startswith("lessons"):
        return LESSON_RATE
    slope = FIRST_RATE + (LAST_RATE - FIRST_RATE) * min(drawn.number / LAST_LEVEL, 1)
    return min(max(slope + RHYTHM[drawn.number % len(RHYTHM)], LOWEST_RATE), LESSON_RATE)


def quantile(values, share):
    return sorted(values)[math.ceil(share * len(values)) - 1]


def play(sketches, balances, options):
    """The bot's plays of each level, with these balances."""
    with tempfile.TemporaryDirectory() as resources:
        folder = Path(resources) / "Levels"
        folder.mkdir()
        for drawn in sketches:
            (folder / f"{drawn.number}.json").write_text(level_file.text(drawn, balances[drawn.number]))
        levels = ",".join(str(drawn.number) for drawn in sketches)
        command = [PLAYTEST, "--resources", resources, "--levels", levels, "--seeds", options.seeds,
                   "--jobs", options.jobs]
        lines = subprocess.run(command, stdout=subprocess.PIPE, text=True, check=False).stdout.splitlines()
    plays = defaultdict(list)
    for line in lines:
        report = json.loads(line)
        plays[report["level"]].append(report)
        if report["result"] not in ("won", "lost"):
            print(line, file=sys.stderr)
    return plays


def tune_moves(sketches, balances, options):
    """A play with moves to spare tells how many it needed, and so every limit under which it is won."""
    free = [drawn for drawn in sketches if "moves" not in drawn.settings]
    if not free:
        return
    plays = play(free, {drawn.number: balance.Balance(moves=GENEROUS_MOVES) for drawn in free}, options)
    for drawn in free:
        needed = [GENEROUS_MOVES - p["moves"] if p["result"] == "won" else math.inf for p in plays[drawn.number]]
        is_for_beginners = drawn.number <= LAST_BEGINNER_LEVEL
        ideal = max(needed) + BEGINNER_SPARE_MOVES if is_for_beginners else quantile(needed, wanted_rate(drawn))
        moves = min(max(ideal, FEWEST_MOVES), MOST_MOVES)
        balances[drawn.number] = balances[drawn.number]._replace(moves=moves)
        rate = sum(count <= moves for count in needed) / len(needed)
        advice = "" if moves == ideal else ": too easy" if ideal < moves else ": too hard"
        print(f"level {drawn.number}: {moves} moves win {rate:.0%} (median {quantile(needed, 0.5)}, "
              f"ideal {ideal}){advice}")


def star_scores(scores):
    """The scores for one, two and three stars: every win earns a star, two wins in three a second, and one in four
    the third."""
    one, two, three = (round(score, -2) for score in
                       (min(scores) // 4, quantile(scores, 1 / 3), quantile(scores, 3 / 4)))
    return max(one, 100), min(two, three - 100), three


def tune_stars(sketches, balances, options):
    plays = play(sketches, balances, options)
    for drawn in sketches:
        scores = [p["score"] for p in plays[drawn.number] if p["result"] == "won"]
        print(f"level {drawn.number}: {len(scores)} of {len(plays[drawn.number])} won")
        if scores:
            one, two, three = star_scores(scores)
            balances[drawn.number] = balances[drawn.number]._replace(score1=one, score2=two, score3=three)


STEPS = {"moves": tune_moves, "stars": tune_stars}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", type=int, nargs="*", help="the levels to tune (default: all)")
    parser.add_argument("--only", choices=STEPS, help="take one of the two steps")
    parser.add_argument("--seeds", default="101-140")
    parser.add_argument("--jobs", default="4")
    options = parser.parse_args()

    sketches = sketch.read_all()
    chosen = [sketches[number] for number in options.levels or sketches]
    balances = defaultdict(balance.Balance, balance.read())
    for step in [options.only] if options.only else STEPS:
        STEPS[step](chosen, balances, options)
    balance.write(balances)
    make_levels.write()


if __name__ == "__main__":
    main()

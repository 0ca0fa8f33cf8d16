#!/usr/bin/env python3
"""Tells from the bot's plays whether the stars reward a good win: of the pairs of wins on one level whose moves left
and stars differ, the share that gives more stars to the win with more moves left; the split of the stars of all
wins; and the win rate of each tenth of the campaign.

    build/playtest --levels 1-200 --seeds 1-10 --jobs 6 | tools/levels/star_figures.py
"""

import argparse
import fileinput
import itertools
import json
from collections import defaultdict

TENTH = 20


def paid_pairs(wins):
    """How many pairs of wins on one level differ in moves left and in stars, and in how many the one with more moves
    left has more stars."""
    rewarded = pairs = 0
    for played in wins.values():
        for one, other in itertools.combinations(played, 2):
            if one["moves"] == other["moves"] or one["stars"] == other["stars"]:
                continue
            pairs += 1
            rewarded += (one["moves"] > other["moves"]) == (one["stars"] > other["stars"])
    return rewarded, pairs


def report(plays):
    wins = defaultdict(list)
    for play in plays:
        if play["result"] == "won":
            wins[play["level"]].append(play)
    rewarded, pairs = paid_pairs(wins)
    every_win = [play for played in wins.values() for play in played]
    lines = [f"{rewarded} of {pairs} pairs ({rewarded / max(pairs, 1):.0%}) give more stars to more moves left"]
    shares = [sum(play["stars"] == stars for play in every_win) / max(len(every_win), 1) for stars in (1, 2, 3)]
    lines.append("stars of {} wins: {:.0%} one, {:.0%} two, {:.0%} three".format(len(every_win), *shares))
    last = max((play["level"] for play in plays), default=0)
    for first in range(1, last + 1, TENTH):
        tenth = [play for play in plays if first <= play["level"] < first + TENTH]
        if tenth:
            won = sum(play["result"] == "won" for play in tenth)
            lines.append(f"levels {first}-{first + TENTH - 1}: {won / len(tenth):.0%} of {len(tenth)} won")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="*", help="playtest's lines (default: standard input)")
    options = parser.parse_args()
    plays = [json.loads(line) for line in fileinput.input(options.files) if line.strip()]
    print(report(plays))


if __name__ == "__main__":
    main()

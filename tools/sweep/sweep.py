#!/usr/bin/env python3
"""Damages the game's JSON files one value at a time, plays a short script that reaches each file's use, and reports
each run that hangs, ends on a signal, is refused at its start, gets stuck, reports errors or loses stored progress.

    tools/sweep/sweep.py [--whole | --sample N] [--seed N] [--jobs N] [--only TEXT]

It exits 1 when it found anything. docs/sweep.md says more."""

import argparse
import collections
import concurrent.futures
import json
import os
import random
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import runs  # noqa: E402
import targets  # noqa: E402
from mutations import changes  # noqa: E402

KINDS = ["hang", "signal", "refused", "stuck", "errors", "progress"]
STORED_FILES = ["prefs.json", "MessengeData.json"]


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=targets.ROOT / "build", help="holds playtest and resources/")
    parser.add_argument("--whole", action="store_true", help="every change of every file")
    parser.add_argument("--sample", type=int, default=120, help="changes tried in each file, unless --whole")
    parser.add_argument("--seed", type=int, default=1, help="chooses the sample")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs at once")
    parser.add_argument("--only", default="", help="only the files whose path holds this text")
    parser.add_argument("--findings", type=Path, help="also writes each finding there as a JSON line")
    return parser.parse_args()


def seed_profile(playtest, scratch):
    """The profile and inbox that a veteran player leaves after a visit to the map, with one message delivered."""
    with tempfile.TemporaryDirectory(dir=scratch) as name:
        folder = Path(name)
        runs.write_json(folder / "data/services/messages/welcome.json", targets.MESSAGE)
        (folder / "resources").mkdir()
        status, _, err = runs.play(playtest, folder, targets.SEED_SCRIPT)
        if status != 0:
            sys.exit(f"sweep: the seed play failed ({status}): {err[-2000:]}")
        stored = {name: json.loads((folder / "data" / name).read_text()) for name in STORED_FILES}
        stored["prefs.json"] = runs.rehome(stored["prefs.json"], None)
        return stored


def quest_store_key(prefs):
    return next((key for key in prefs if key.endswith("QuestData.json")), "")


def all_targets(build, stored):
    prefs = stored["prefs.json"]
    files = targets.shipped_files() + targets.stored_files(prefs, stored["MessengeData.json"], quest_store_key(prefs))
    files += targets.outside_files()
    for target in files:
        if target.inside:
            target.document = json.loads(target.document)
        elif target.document is None:
            target.document = json.loads((build / "resources" / target.path).read_text())
    return files


def chosen_cases(files, args):
    chooser = random.Random(args.seed)
    for target in files:
        every = [runs.Case(target, *change) for change in changes(target.document)]
        chosen = every if args.whole else chooser.sample(every, min(args.sample, len(every)))
        yield from sorted(chosen, key=lambda case: case.pointer)


def progress_kept(target, stored):
    if not target.is_stored():
        return {}
    prefs = stored["prefs.json"]
    return {key: prefs[key] for key in targets.PROGRESS_KEYS if key in prefs}


def baseline_cases(files):
    """Each file as it is: a fault here is the sweep's own or the file's, before any change."""
    return [runs.Case(target, None, "(unchanged)", target.document) for target in files]


def run_all(cases, args, stored, scratch):
    playtest = str(args.build / "playtest")
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(runs.run, case, playtest, stored, progress_kept(case.target, stored), scratch)
                   for case in cases]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            if done % 100 == 0:
                print(f"sweep: {done} of {len(futures)} runs", file=sys.stderr, flush=True)
            yield future.result()


def finding_line(outcome):
    case = outcome.case
    where = f"{case.target.path}#{case.target.inside}" if case.target.inside else case.target.path
    pointer = "(root)" if case.pointer == "" else case.pointer or ""
    return f"{outcome.kind}: {where} {pointer} = {case.value_name}: {outcome.detail}"


def finding_record(outcome):
    case = outcome.case
    return {"kind": outcome.kind, "file": case.target.path, "inside": case.target.inside, "pointer": case.pointer,
            "value": case.value_name, "detail": outcome.detail}


def report(outcomes, files, cases, args, seconds):
    findings = sorted((outcome for outcome in outcomes if outcome.kind), key=finding_line)
    for outcome in findings:
        print(finding_line(outcome))
    if args.findings:
        args.findings.write_text("".join(json.dumps(finding_record(outcome)) + "\n" for outcome in findings))
    counts = collections.Counter(outcome.kind for outcome in findings)
    values = len({(id(case.target), case.pointer) for case in cases if case.pointer is not None})
    print(f"sweep: {len(files)} files, {values} values changed, {len(cases) + 1} runs, "
          + ", ".join(f"{counts[kind]} {kind}" for kind in KINDS) + f", {seconds:.0f} s")
    return 1 if findings else 0


def main():
    args = arguments()
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="sweep-") as scratch:
        stored = seed_profile(str(args.build / "playtest"), scratch)
        files = [target for target in all_targets(args.build, stored) if args.only in target.path + target.inside]
        cases = baseline_cases(files) + list(chosen_cases(files, args))
        outcomes = list(run_all(cases, args, stored, scratch))
    return report(outcomes, files, cases, args, time.monotonic() - start)


if __name__ == "__main__":
    sys.exit(main())

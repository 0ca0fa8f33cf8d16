"""One run of the game on a damaged file, and what it shows."""

import dataclasses
import json
import os
import signal
import subprocess
import tempfile
from pathlib import Path

from mutations import replaced, touches

WALL_SECONDS = 30
# A damaged file is named in a few errors as its parts are asked for; more is a flood that buries the cause.
MOST_ERRORS = 20
# The quest store's key in prefs.json is the data folder's path with this added, so it moves with the folder.
QUEST_STORE = "/QuestData.json"
HOME = "{data}"


def rehome(prefs, folder):
    """The profile with the quest store's key moved between the folder's path and HOME (or back)."""
    if not isinstance(prefs, dict):
        return prefs
    old, new = (HOME, str(folder)) if folder else ("", HOME)

    def moved(key):
        return new + QUEST_STORE if key.endswith(QUEST_STORE) and key.startswith(old) else key

    return {moved(key): value for key, value in prefs.items()}


@dataclasses.dataclass
class Case:
    target: object
    pointer: str
    value_name: str
    value: object

    def document(self):
        """The target's document with the change made; a pointer of None leaves it as it is."""
        return replaced(self.target.document, self.pointer or "", self.value)

    def changed(self, pointer):
        """Whether the case changes the value of the target's file at the pointer."""
        return self.pointer is not None and not self.target.inside and touches(self.pointer, pointer)


@dataclasses.dataclass
class Outcome:
    case: Case
    kind: str = ""  # empty when the run shows no fault
    detail: str = ""


def write_json(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, ensure_ascii=False) + "\n")


def lay_out(case, folder, stored):
    """Writes the stored files of the profile and the damaged file into a fresh data folder and resources."""
    target = case.target
    for name, document in stored.items() if target.is_stored() else []:
        write_json(folder / "data" / name, rehome(document, folder / "data") if name == "prefs.json" else document)
    document = case.document()
    if target.inside:
        document = dict(stored["prefs.json"], **{target.inside: json.dumps(document, ensure_ascii=False)})
    if target.path == "prefs.json":
        document = rehome(document, folder / "data")
    write_json(folder / target.place / target.path, document)
    (folder / "resources").mkdir(exist_ok=True)


def play(playtest, folder, commands):
    """(exit status or None after the wall time, answers, stderr) of one playtest run in the folder."""
    flags = ["--data-dir", str(folder / "data"), "--resources", str(folder / "resources"), "--seed", "1"]
    process = subprocess.Popen([playtest, *flags], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, errors="replace", start_new_session=True)
    try:
        out, err = process.communicate("\n".join(commands) + "\n", timeout=WALL_SECONDS)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        out, err = process.communicate()
        return None, [], err
    return process.returncode, [json.loads(line) for line in out.splitlines() if line.startswith("{")], err


def first_fault(err, *words):
    lines = [line for line in err.splitlines() if any(word in line for word in words)]
    return lines[0][:300] if lines else ""


def judge_run(case, status, answers, err):
    """The kind of fault and its detail, or ("", "")."""
    if status is None:
        return "hang", f"still running after {WALL_SECONDS} s"
    if status < 0:
        return "signal", f"ended on {signal.Signals(-status).name}: " + first_fault(err, "rror", "ssert")
    errors = [answer.get("error", "") for answer in answers if not answer.get("ok", True)]
    refusal = next((error for error in errors if error.startswith("cannot start")), "")
    if refusal:
        return ("", "") if case.target.must_have else ("refused", refusal[:300])
    stuck = next((error for error in errors if "stuck" in error), "")
    if stuck:
        return "stuck", stuck[:300]
    state = next((answer for answer in reversed(answers) if "errors" in answer), {})
    count = state.get("errors", 0)
    unnamed = [line for line in err.splitlines() if line.startswith("error: ") and not names_file(case, line)]
    if unnamed or count > MOST_ERRORS or (status != 0 and count == 0):
        detail = unnamed[0][:300] if unnamed else first_fault(err, "rror")
        return "errors", f"{state.get('errors', '?')} errors, status {status}: {detail}"
    return "", ""


def names_file(case, line):
    """Whether an error names the damaged file, which is then refused by name, as it should be."""
    name = Path(case.target.inside).name if case.target.inside else case.target.path
    return name.removesuffix(".json") in line


def read_back(playtest, folder, keys):
    status, answers, _ = play(playtest, folder, [f"get {key}" for key in keys])
    if status != 0 or len(answers) != len(keys):
        return None
    return {key: answer.get("value") for key, answer in zip(keys, answers)}


def as_number(value):
    try:
        return float(value)
    except (TypeError, ValueError):
        return None


def lost_progress(case, kept, playtest, folder):
    """The stored values that read back lower than they were, among those that the change left alone."""
    in_prefs = case.target.path == "prefs.json"
    untouched = {key: value for key, value in kept.items() if not (in_prefs and case.changed("/" + key))}
    if not untouched:
        return ""
    values = read_back(playtest, folder, list(untouched))
    if values is None:
        return "the profile could not be read back"
    lower = [f"{key} {kept[key]} -> {values[key]}" for key in untouched
             if as_number(values[key]) is None or as_number(values[key]) < as_number(kept[key])]
    return ", ".join(lower)


def run(case, playtest, stored, kept, scratch):
    """Plays the case's script on a fresh data folder; `kept` are the stored values that must not drop."""
    with tempfile.TemporaryDirectory(dir=scratch) as name:
        folder = Path(name)
        lay_out(case, folder, stored)
        status, answers, err = play(playtest, folder, case.target.script + ["state"])
        kind, detail = judge_run(case, status, answers, err)
        if not kind and kept:
            detail = lost_progress(case, kept, playtest, folder)
            kind = "progress" if detail else ""
        return Outcome(case, kind, detail)

"""Finding sources, running outside programs and keeping the output folder in step."""

import contextlib
import filecmp
import hashlib
import json
import os
import shutil
import subprocess


class BakeError(Exception):
    """A fault in a source or a missing tool, told in one line."""


def find(folder, pattern="*"):
    """The files under a folder, in a fixed order and without hidden ones. A missing folder has none."""
    return sorted(path for path in folder.rglob(pattern) if path.is_file() and not path.name.startswith("."))


def fingerprint(folders):
    """A text that changes when a file under the folders is added, removed or written. Reads no file."""
    digest = hashlib.sha256()
    for folder in folders:
        for parent, _, names in sorted(os.walk(folder)):
            for name in sorted(names):
                if not name.startswith("."):
                    status = os.stat(os.path.join(parent, name))
                    digest.update(os.fsencode(f"{parent}/{name} {status.st_size} {status.st_mtime_ns}\n"))
    return digest.hexdigest()


def run(command, subject, feed=b""):
    """Runs a program and returns its output. `subject` is what a failure is blamed on."""
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        reason = " ".join((result.stderr or result.stdout).decode(errors="replace").split())
        raise BakeError(f"{subject}: {command[0]} failed: {reason[:300]}")
    return result.stdout


@contextlib.contextmanager
def replacing(target):
    """Yields a temporary path that becomes `target` when the block succeeds, so nobody sees half a file."""
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f".{os.urandom(8).hex()}{target.suffix}")
    try:
        yield temporary
        temporary.replace(target)
    finally:
        temporary.unlink(missing_ok=True)


class OutputFolder:
    """The baked folder. A stamp in it lists what was put there, and nothing else is ever deleted."""

    def __init__(self, folder):
        self.folder = folder
        self.stamp_path = folder / ".bake-stamp"
        try:
            self.stamp = json.loads(self.stamp_path.read_text())
        except (OSError, ValueError):
            self.stamp = {}

    def is_current(self, inputs):
        return self.stamp.get("inputs") == inputs and self.stamp.get("outputs") == fingerprint([self.folder])

    def update(self, contents, inputs):
        """Makes the folder hold `contents`, a map from each name in it to the file to copy there."""
        for name in set(self.stamp.get("names", [])) - contents.keys():
            self._remove(self.folder / name)
        for name, source in contents.items():
            target = self.folder / name
            if not (target.is_file() and filecmp.cmp(source, target, shallow=False)):
                with replacing(target) as temporary:
                    shutil.copyfile(source, temporary)
        self.stamp = {"inputs": inputs, "outputs": fingerprint([self.folder]), "names": sorted(contents)}
        with replacing(self.stamp_path) as temporary:
            temporary.write_text(json.dumps(self.stamp))

    def _remove(self, path):
        path.unlink(missing_ok=True)
        parent = path.parent
        while parent != self.folder and parent.is_dir() and not any(parent.iterdir()):
            parent.rmdir()
            parent = parent.parent

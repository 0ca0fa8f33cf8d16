"""Baked files, stored under a hash of everything that went into them."""

import concurrent.futures
import hashlib
import json
from pathlib import Path

import files


def digest(*parts):
    """A hash of bytes, of the contents of paths and of the printed form of anything else."""
    result = hashlib.sha256()
    for part in parts:
        if isinstance(part, Path):
            part = part.read_bytes()
        elif not isinstance(part, bytes):
            part = repr(part).encode()
        result.update(len(part).to_bytes(8, "little") + part)
    return result.hexdigest()[:32]


def code_digest(*module_names):
    """A hash of some of the bake's own modules: a key that holds it goes stale when they change."""
    return digest(*(Path(__file__).with_name(f"{name}.py") for name in module_names))


class Cache:
    """Makes missing entries on all cores. Ask for many with `request`, then `wait` before reading any."""

    def __init__(self, folder):
        self.folder = folder
        self.workers = concurrent.futures.ProcessPoolExecutor()
        self.jobs = {}

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.workers.shutdown(cancel_futures=True)

    def request(self, key, suffix, make, *arguments):
        """The path of an entry. When it is missing, a worker calls `make(path, *arguments)` to write it."""
        path = self._path(key, suffix)
        if path not in self.jobs and not path.exists():
            self.jobs[path] = self.workers.submit(_make_entry, path, make, arguments)
        return path

    def wait(self):
        """Returns when every requested entry exists, or raises the first failure."""
        for job in self.jobs.values():
            job.result()
        self.jobs.clear()

    def store_json(self, value):
        """The path of an entry that holds `value` as compact JSON."""
        text = json.dumps(value, separators=(",", ":"))
        path = self._path(digest(text), ".json")
        if not path.exists():
            _make_entry(path, Path.write_text, [text])
        return path

    def _path(self, key, suffix):
        return self.folder / key[:2] / (key + suffix)


def _make_entry(path, make, arguments):
    with files.replacing(path) as temporary:
        make(temporary, *arguments)

"""The values that the sweep puts in place of each node of a JSON file, one at a time."""

import copy
import json

BIG_TEXT = "x" * 100_000
# Kept apart from the text so that a report can name it in a few letters.
BIG_TEXT_NAME = '"x" * 100000'
VALUES = [0, -1, 1e-12, 1e30, 2**31, "", BIG_TEXT, [], {}, None]
DUPLICATE = "a copy of the last entry appended"
# Of the entries of a list that are built alike (the cells of a level, the frames of a clip), this many are walked.
ENTRIES_WALKED_PER_SHAPE = 8


def escape(key):
    return str(key).replace("~", "~0").replace("/", "~1")


def shape(node):
    """The keys and kinds of a node, down to its leaves: entries of one shape differ only in their values."""
    if isinstance(node, dict):
        return tuple(sorted((key, shape(value)) for key, value in node.items()))
    if isinstance(node, list):
        return ("list", tuple(sorted({shape(entry) for entry in node})))
    return type(node).__name__


def children(node):
    if isinstance(node, dict):
        return list(node.items())
    walked, seen = [], {}
    for index, entry in enumerate(node):
        kind = shape(entry)
        seen[kind] = seen.get(kind, 0) + 1
        if seen[kind] <= ENTRIES_WALKED_PER_SHAPE:
            walked.append((index, entry))
    return walked


def walk(node, pointer=""):
    """Every node as (pointer, node): leaves, lists and objects, the root first."""
    yield pointer, node
    if isinstance(node, (dict, list)):
        for key, child in children(node):
            yield from walk(child, f"{pointer}/{escape(key)}")


def replacements(node):
    """(name, value) for each value that differs from the node."""
    for value in VALUES:
        if type(value) is not type(node) or value != node:
            yield describe(value), value
    if isinstance(node, list) and node:
        yield DUPLICATE, node + [copy.deepcopy(node[-1])]


def describe(value):
    return BIG_TEXT_NAME if value == BIG_TEXT else json.dumps(value)


def parts(pointer):
    return [part.replace("~1", "/").replace("~0", "~") for part in pointer.split("/")[1:]]


def replaced(document, pointer, value):
    """A copy of the document with the node at the pointer replaced."""
    if not pointer:
        return copy.deepcopy(value)
    result = copy.deepcopy(document)
    *path, last = parts(pointer)
    parent = result
    for part in path:
        parent = parent[int(part) if isinstance(parent, list) else part]
    parent[int(last) if isinstance(parent, list) else last] = copy.deepcopy(value)
    return result


def touches(pointer, other):
    """Whether changing the node at one pointer changes the node at the other."""
    return other == pointer or other.startswith(pointer + "/") or pointer.startswith(other + "/")


def changes(document):
    """(pointer, value name, value) for each change of one value."""
    for pointer, node in walk(document):
        for name, value in replacements(node):
            yield pointer, name, value

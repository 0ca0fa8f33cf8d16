"""Reads the sketch files. README.md describes their form."""

from dataclasses import dataclass, field
from pathlib import Path

SKETCH_FOLDER = Path(__file__).resolve().parent / "sketches"
SETTINGS = {"goals", "colors", "width", "key", "portals", "floors", "frog", "bombs", "rockets", "palette", "moves"}
MAX_SIDE = 9


class SketchError(Exception):
    """A fault in a sketch, told in one line."""


@dataclass
class Sketch:
    number: int
    place: str
    settings: dict = field(default_factory=dict)
    rows: list = field(default_factory=list)

    def words(self, setting):
        return self.settings.get(setting, "").split()

    def goals(self):
        """The words of each goal."""
        return [goal.split() for goal in self.settings["goals"].split(",")]

    def marks(self):
        """The rows of the whole board; a cell is the text of its marks, one from each grid."""
        width = int(self.settings.get("width", max(len(row[0]) for row in self.rows)))
        if max(width, len(self.rows)) > MAX_SIDE:
            raise SketchError(f"the board is larger than {MAX_SIDE} by {MAX_SIDE}")
        return [["".join(cell) for cell in zip(*(mirror(part, width) for part in row))] for row in self.rows]


def mirror(row, width):
    if len(row) == width:
        return row
    if len(row) != (width + 1) // 2:
        raise SketchError(f"'{row}' is neither a whole row nor half of one")
    return row + row[:width // 2][::-1]


def read_file(path):
    sketches = []
    for line_number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split()
        place = f"{path.name}:{line_number}"
        if not words or words[0].startswith("//"):
            continue
        if words[0] == "level":
            sketches.append(Sketch(int(words[1]), place))
        elif not sketches:
            raise SketchError(f"{place}: expected 'level NUMBER'")
        elif not words[0].endswith(":"):
            sketches[-1].rows.append(words)
        elif words[0][:-1] in SETTINGS:
            sketches[-1].settings[words[0][:-1]] = " ".join(words[1:])
        else:
            raise SketchError(f"{place}: there is no setting '{words[0]}'")
    return sketches


def read_all():
    """Every sketch by its level number, in order."""
    sketches = {}
    for path in sorted(SKETCH_FOLDER.glob("*.txt")):
        for sketch in read_file(path):
            if sketch.number in sketches:
                raise SketchError(f"{sketch.place}: level {sketch.number} is also at {sketches[sketch.number].place}")
            sketches[sketch.number] = sketch
    return dict(sorted(sketches.items()))

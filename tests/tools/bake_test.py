#!/usr/bin/python3
"""Runs the bake on small source trees of its own."""

import json
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"


def svg(width, height, body="", attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="bake test ")))
        self.output = self.root / "output"

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def bake(self, status=0):
        command = [sys.executable, BAKE, self.root, self.output, self.root / "cache"]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def index(self, name):
        return json.loads((self.output / name).read_text())

    def test_output_follows_the_sources_and_spares_foreign_files(self):
        self.write("resources/Kept.json", "1")
        stale = [self.write("resources/Old/A.json", "1"), self.write("assets/art/old/A.svg", svg(10, 10))]
        foreign = self.write("output/mine.txt", "")
        self.bake()
        self.write("resources/Kept.json", "2")
        for path in stale:
            path.unlink()
        self.bake()
        self.assertFalse((self.output / "Old").exists() or (self.output / "Atlases").exists())
        self.assertTrue(foreign.exists())
        (self.output / "Kept.json").unlink()
        self.bake()
        self.assertEqual(self.index("Kept.json"), 2)

    def test_sprites_spill_onto_more_pages_with_their_colour_all_round(self):
        for shade in range(20):
            body = f'<rect width="600" height="300" fill="rgb({shade},200,0)"/>'
            self.write(f"assets/art/ui/{shade}.svg", svg(600, 600, body, 'data-pivot="150 600"'))
        self.bake()
        index = self.index("sprites.json")
        pages = [Image.open(self.output / page["file"]).copy() for page in index["pages"]]
        self.assertEqual((len(pages), len(index["sprites"])), (2, 20))
        for sprite in index["sprites"]:
            colour = (int(sprite["name"].removeprefix("ui/")), 200, 0)
            page, x, y = pages[sprite["page"]], sprite["x"], sprite["y"]
            self.assertEqual([sprite[key] for key in ("w", "width", "pivotX", "pivotY")], [480, 600, 0.25, 0])
            self.assertEqual(page.getpixel((x - 2, y - 2)), (*colour, 255))
            self.assertEqual(page.getpixel((x + 481, y + 240)), (*colour, 0))

    def test_lengths_are_exact_and_a_tune_rings_on_into_its_start(self):
        self.write("assets/sound/a.sfx", "Beep length=0.5\n sine A4\n marimba C5>C6\n")
        self.write("assets/sound/Tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 48\nz3|z C2|]\n")
        self.bake()
        lengths = {clip["name"]: clip["length"] for clip in self.index("sounds.json")["clips"]}
        self.assertEqual(lengths, {"Music/Tune": 4, "Sounds/Game/Beep": 0.5})
        start = subprocess.check_output(["sox", self.output / "Music/Tune.ogg", "-t", "f32", "-", "trim", "0", "0.05"])
        self.assertGreater(max(array("f", start)), 0.02)

    def test_a_bad_source_is_named_in_one_line(self):
        cases = [
            ("art/ui/Torn.svg", "<svg", "unclosed"),
            ("art/ui/Huge.svg", svg(4000, 10), "do not fit"),
            ("art/ui/Border.svg", svg(10, 10, attributes='data-border="1 2"'), "data-border"),
            ("sound/Typo.sfx", "A\n sine H4\n", ":2: H4"),
            ("sound/Quiet.sfx", "A level=-60\n sine A4\n", "silent"),
            ("sound/Twice.sfx", "A\n sine A4\nA\n sine B4\n", "another recipe"),
            ("sound/Limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4|C3|C4|C4|]\n", "Bar"),
        ]
        for name, text, reason in cases:
            with self.subTest(name):
                path = self.write(f"assets/{name}", text)
                lines = self.bake(status=1).splitlines()
                path.unlink()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(name, lines[0])
                self.assertIn(reason, lines[0])


if __name__ == "__main__":
    unittest.main()

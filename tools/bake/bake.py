#!/usr/bin/python3
"""Bakes resources/ and assets/ into the folder that the game loads its data from.

Usage: bake.py SOURCE_ROOT OUTPUT_DIR CACHE_DIR

The build runs this every time. Only what changed is redone, and several build folders may share one cache.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # The source tree stays free of __pycache__.

import art
import files
import sound
from cache import Cache
from files import BakeError

FONT_FOLDER = Path("/usr/share/fonts/opentype/mplus")
FONTS = {
    "Fonts/Black.otf": FONT_FOLDER / "Mplus2-Black.otf",
    "Fonts/Bold.otf": FONT_FOLDER / "Mplus2-Bold.otf",
}


def bake(root, output, cache_folder):
    resources, assets = root / "resources", root / "assets"
    if not root.is_dir():
        raise BakeError(f"{root}: no such folder")
    for font in FONTS.values():
        if not font.is_file():
            raise BakeError(f"{font}: missing; install fonts-mplus")

    inputs = files.fingerprint([resources, assets, Path(__file__).parent, FONT_FOLDER])
    if output.is_current(inputs):
        return

    contents = {path.relative_to(resources).as_posix(): path for path in files.find(resources)}
    with Cache(cache_folder) as cache:
        baked = FONTS | sound.bake(assets / "sound", cache) | art.bake(assets / "art", cache)
    for name in contents.keys() & baked.keys():
        raise BakeError(f"{contents[name]}: the bake makes a file of this name")
    output.update(contents | baked, inputs)


def main(arguments):
    if len(arguments) != 3:
        print("usage: bake.py SOURCE_ROOT OUTPUT_DIR CACHE_DIR", file=sys.stderr)
        return 2
    root, output, cache = (Path(argument).resolve() for argument in arguments)
    try:
        bake(root, files.OutputFolder(output), cache)
    except (BakeError, OSError) as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

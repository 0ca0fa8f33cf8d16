"""Renders the SVG sprites and packs them into atlases. docs/art.md describes the sources."""

import io
import math
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

import files
import packing
from cache import code_digest, digest
from files import BakeError
from packing import PADDING, PAGE_SIZE

TEXELS_PER_PIXEL = 0.8
TOP_ROW_FIRST = 1
ICON_SPRITE = "icons/App"
ICON_SIZE = (256, 256)


@dataclass(frozen=True, eq=False)
class Sprite:
    """One SVG file. `size`, `pivot` and `border` are in its own pixels, and `texels` is its baked size."""

    name: str
    path: Path
    size: tuple
    pivot: tuple
    border: tuple
    texels: tuple


def bake(folder, cache):
    """The atlases, their index and the window icon, as a map from output name to cached file."""
    code = code_digest("art", "packing")
    sprites = [read_sprite(path, folder) for path in files.find(folder, "*.svg")]
    outputs, tiles, atlases = {}, {}, {}
    for sprite in sprites:
        key = digest(code, sprite.path)
        tiles[sprite] = cache.request(key, ".png", write_tile, sprite)
        atlases.setdefault(sprite.name.partition("/")[0], []).append(sprite)
        if sprite.name == ICON_SPRITE:
            outputs["icon.png"] = cache.request(digest(key, "icon"), ".png", write_icon, sprite)
    cache.wait()

    index = {"pages": [], "sprites": []}
    for atlas, members in atlases.items():
        for number, corners in enumerate(packing.pack(members)):
            file = f"Atlases/{atlas}-{number}.tga"
            size = page_size(corners)
            layout = [(tiles[sprite], corner) for sprite, corner in corners.items()]
            key = digest([(tile.name, corner) for tile, corner in layout])
            outputs[file] = cache.request(key, ".tga", write_page, size, layout)
            index["sprites"] += [describe(sprite, len(index["pages"]), corner) for sprite, corner in corners.items()]
            index["pages"].append({"file": file, "width": size[0], "height": size[1]})
    cache.wait()
    return outputs | {"sprites.json": cache.store_json(index)}


def read_sprite(path, folder):
    name = path.relative_to(folder).with_suffix("").as_posix()
    if "/" not in name:
        raise BakeError(f"{path}: a sprite belongs in a folder, which names its atlas")
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(f"{path}: {error}") from None

    def numbers(attribute, count, default=None):
        text = root.get(attribute)
        if text is None and default is not None:
            return default
        try:
            values = tuple(float(word.removesuffix("px")) for word in (text or "").replace(",", " ").split())
        except ValueError:
            values = ()
        if len(values) != count or not all(map(math.isfinite, values)):
            raise BakeError(f"{path}: {attribute} must be {count} number{'s' * (count > 1)}")
        return values

    size = numbers("width", 1) + numbers("height", 1)
    (scale,) = numbers("data-scale", 1, default=(1,))
    if min(*size, scale) <= 0:
        raise BakeError(f"{path}: width, height and data-scale must be above 0")
    texels = tuple(max(1, round(side * scale * TEXELS_PER_PIXEL)) for side in size)
    if max(texels) + 2 * PADDING > PAGE_SIZE:
        raise BakeError(f"{path}: {texels[0]} by {texels[1]} texels do not fit a page; split it or lower data-scale")
    pivot = numbers("data-pivot", 2, default=(size[0] / 2, size[1] / 2))
    return Sprite(name, path, size, pivot, numbers("data-border", 4, default=(0, 0, 0, 0)), texels)


def describe(sprite, page, corner):
    width, height = sprite.size
    return {
        "name": sprite.name,
        "page": page,
        "x": corner[0] + PADDING,
        "y": corner[1] + PADDING,
        "w": sprite.texels[0],
        "h": sprite.texels[1],
        "width": width,
        "height": height,
        "pivotX": round(sprite.pivot[0] / width, 5),
        "pivotY": round(1 - sprite.pivot[1] / height, 5),
        "border": sprite.border,
    }


def page_size(corners):
    return tuple(
        max(corner[axis] + packing.padded_size(sprite)[axis] for sprite, corner in corners.items()) for axis in (0, 1)
    )


def render(sprite, size):
    # Fed through stdin, a picture cannot draw on other files, which its cache key would not cover.
    command = ["rsvg-convert", "--width", size[0], "--height", size[1]]
    return Image.open(io.BytesIO(files.run(command, sprite.path, sprite.path.read_bytes()))).convert("RGBA")


def bleed(image):
    """Gives clear pixels the colour of a visible neighbour, so that filtering mixes no black into an edge."""
    alpha = image.getchannel("A")
    visible = alpha.point(lambda value: 255 if value else 0)
    result = Image.new("RGBA", image.size)
    for offset in [(-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)]:
        result.paste(image, offset, visible)
    result.putalpha(alpha)
    return result


def extrude(image):
    """Repeats the outermost pixels into the padding, so that sprites laid side by side show no seam."""
    width, height = image.size
    result = Image.new("RGBA", (width + 2 * PADDING, height + 2 * PADDING))
    result.paste(image, (PADDING, PADDING))
    for step in range(PADDING):
        result.paste(image.crop((0, 0, 1, height)), (step, PADDING))
        result.paste(image.crop((width - 1, 0, width, height)), (PADDING + width + step, PADDING))
    top, bottom = (result.crop((0, y, result.width, y + 1)) for y in (PADDING, PADDING + height - 1))
    for step in range(PADDING):
        result.paste(top, (0, step))
        result.paste(bottom, (0, PADDING + height + step))
    return result


def write_tile(target, sprite):
    extrude(bleed(render(sprite, sprite.texels))).save(target, compress_level=1)


def write_icon(target, sprite):
    render(sprite, ICON_SIZE).save(target)


def write_page(target, size, layout):
    page = Image.new("RGBA", size)
    for tile, corner in layout:
        with Image.open(tile) as image:
            page.paste(image, corner)
    page.save(target, orientation=TOP_ROW_FIRST)

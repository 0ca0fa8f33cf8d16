#!/usr/bin/env python3
"""Makes picture files for the picture decoder: small good ones to seed its fuzzer, and full-size hostile ones that
measure how the decoder bounds its work.

    picture_samples.py seeds FOLDER      a few small PNG and JPEG files of every kind the decoder reads
    picture_samples.py hostile FOLDER    files of 4 MB, as large as an outside picture may be, that ask for much work
"""

import io
import struct
import sys
import zlib
from pathlib import Path

from PIL import Image

SIGNATURE = b"\x89PNG\r\n\x1a\n"
OUTSIDE_FILE_LIMIT = 4 << 20


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_header(width, height, depth=8, colour=6, interlaced=0):
    return SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlaced))


def rgba_rows(width, height):
    """Unfiltered rows of a gradient."""
    return b"".join(b"\0" + bytes((x * 7 + y * 3) & 0xFF for x in range(width * 4)) for y in range(height))


def png(width, height, extra=b""):
    rows = zlib.compress(rgba_rows(width, height), 9)
    return png_header(width, height) + extra + chunk(b"IDAT", rows) + chunk(b"IEND", b"")


# Where each of the seven passes of an interlaced PNG starts, and its steps across and down.
PASSES = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2))


def interlaced(picture):
    """An RGBA PNG of the picture with its rows in seven passes, which the library here does not write."""
    width, height = picture.size
    raw = b""
    for left, top, across, down in PASSES:
        columns, rows = len(range(left, width, across)), len(range(top, height, down))
        if columns and rows:
            # Each pixel of the pass is the one of the picture at the middle of its own pixel's place.
            place = (across, 0, left - across / 2 + 0.5, 0, down, top - down / 2 + 0.5)
            part = picture.convert("RGBA").transform((columns, rows), Image.AFFINE, place, Image.NEAREST).tobytes()
            raw += b"".join(b"\0" + part[row * columns * 4 : (row + 1) * columns * 4] for row in range(rows))
    return png_header(width, height, interlaced=1) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def packed(picture, kind, **options):
    out = io.BytesIO()
    picture.save(out, kind, **options)
    return out.getvalue()


def gradient(mode, size):
    picture = Image.linear_gradient("L").resize(size).convert(mode)
    if mode == "RGBA":
        picture.putalpha(Image.linear_gradient("L").rotate(90).resize(size))
    return picture


def seeds():
    size = (24, 16)
    return {
        "rgba.png": png(*size),
        "palette.png": packed(gradient("RGBA", size).convert("P", palette=Image.ADAPTIVE, colors=16), "PNG",
                              transparency=0),
        "grey16.png": packed(gradient("I", size).point(lambda value: value * 256), "PNG"),
        "interlaced.png": interlaced(gradient("RGBA", (13, 11))),
        "baseline.jpg": packed(gradient("RGB", size), "JPEG", quality=80),
        "progressive.jpg": packed(gradient("RGB", size), "JPEG", quality=80, progressive=True),
        "grey.jpg": packed(gradient("L", size), "JPEG", progressive=True),
    }


def inflating_texts():
    """An icon followed by compressed text chunks, each of which unpacks to almost 8 MB, the most that libpng keeps
    of one chunk."""
    text = chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"a" * 7_900_000, 9))
    icon = png(64, 64)
    count = (OUTSIDE_FILE_LIMIT - len(icon)) // len(text)
    return icon[:33] + text * count + icon[33:]


def inflating_profile():
    """An icon with a colour profile that claims and unpacks to 256 MB."""
    deflater = zlib.compressobj(9)
    profile = deflater.compress(struct.pack(">I", 256 << 20))
    profile += b"".join(deflater.compress(bytes(1 << 20)) for _ in range(256)) + deflater.flush()
    icon = png(64, 64)
    return icon[:33] + chunk(b"iCCP", b"Profile\0\0" + profile) + icon[33:]


def rows_then_more():
    """A 64x64 picture whose one stream of pixels goes on for gigabytes after its last row."""
    deflater = zlib.compressobj(9)
    stream = deflater.compress(rgba_rows(64, 64))
    zeros = bytes(1 << 20)
    while len(stream) < OUTSIDE_FILE_LIMIT - 64 * 1024:
        stream += deflater.compress(zeros)
    stream += deflater.flush()
    return png_header(64, 64) + chunk(b"IDAT", stream) + chunk(b"IEND", b"")


def scans(jpeg):
    """The file cut into its segments, each scan with its coded data."""
    parts, at = [], 2
    while at < len(jpeg):
        marker = jpeg[at + 1]
        if marker == 0xD9:
            parts.append(jpeg[at:])
            break
        end = at + 2 + struct.unpack(">H", jpeg[at + 2 : at + 4])[0]
        if marker == 0xDA:
            while not (jpeg[end] == 0xFF and jpeg[end + 1] not in (0x00, *range(0xD0, 0xD8))):
                end += 1
        parts.append(jpeg[at:end])
        at = end
    return parts


def one_scan_over_and_over():
    """A progressive 4096x4096 JPEG whose last refinement scan is repeated until the file is 4 MB."""
    parts = scans(packed(Image.new("L", (4096, 4096), 128), "JPEG", progressive=True))
    last = max(index for index, part in enumerate(parts) if part[1] == 0xDA)
    repeated = b"".join(parts[last - 1 : last + 1]) if parts[last - 1][1] == 0xC4 else parts[last]
    head = b"\xff\xd8" + b"".join(parts[:-1])
    return head + repeated * ((OUTSIDE_FILE_LIMIT - len(head)) // len(repeated)) + parts[-1]


def hostile():
    return {
        "inflating-texts.png": inflating_texts(),
        "inflating-profile.png": inflating_profile(),
        "rows-then-more.png": rows_then_more(),
        "many-scans.jpg": one_scan_over_and_over(),
        "largest.png": interlaced(gradient("RGBA", (4096, 4096))),
        "largest.jpg": packed(Image.effect_noise((4096, 4096), 20).convert("RGB"), "JPEG", quality=50,
                              progressive=True),
    }


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("seeds", "hostile"):
        sys.exit(__doc__)
    folder = Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in (seeds() if sys.argv[1] == "seeds" else hostile()).items():
        (folder / name).write_bytes(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()

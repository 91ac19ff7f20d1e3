#!/usr/bin/env python3
"""Draws the controls' pictures: the tri-state tree's check icons and the head tool bar's buttons.

Writes, into the folder given as the only argument:
  TreeUnchecked.ico, TreeChecked.ico, TreePartial.ico  (32 x 32 and 16 x 16, 32-bit with alpha)
  HeadToolBar.bmp  (56 x 12, 16 colours: new, delete, up, down, 14 x 12 each; magenta is transparent)
"""
import struct
import sys
from pathlib import Path

EDGE = (0x54, 0x71, 0xCD)      # blue-grey frame (RGB)
FILL = (0xFF, 0xFF, 0xFF)
MARK = (0x20, 0x60, 0xC0)


def check_icon_pixels(size, kind):
    """RGBA rows, top first: a framed box, empty, ticked or with a filled centre."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    inset = size // 8
    lo, hi = inset, size - 1 - inset
    for y in range(lo, hi + 1):
        for x in range(lo, hi + 1):
            on_edge = x in (lo, hi) or y in (lo, hi)
            pixels[y][x] = (*(EDGE if on_edge else FILL), 255)
    if kind == "checked":
        span = hi - lo
        pen = max(1, size // 10)
        points = [(lo + span * 0.2, lo + span * 0.5), (lo + span * 0.42, lo + span * 0.75),
                  (lo + span * 0.82, lo + span * 0.25)]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 4) + 1
            for i in range(steps + 1):
                x = x0 + (x1 - x0) * i / steps
                y = y0 + (y1 - y0) * i / steps
                for dy in range(pen + 1):
                    for dx in range(pen):
                        px, py = int(x) + dx, int(y) + dy
                        if lo < px < hi and lo < py < hi:
                            pixels[py][px] = (*MARK, 255)
    elif kind == "partial":
        inner = max(2, size // 4)
        for y in range(lo + inner, hi - inner + 1):
            for x in range(lo + inner, hi - inner + 1):
                pixels[y][x] = (*MARK, 255)
    return pixels


def icon_image(size, kind):
    """One icon directory image: a BITMAPINFOHEADER, 32-bit BGRA rows bottom first, the AND mask."""
    pixels = check_icon_pixels(size, kind)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def write_icon(path, kind):
    images = [icon_image(size, kind) for size in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    path.write_bytes(out + b"".join(images))


# The 16-colour palette of the tool bar bitmap (RGB); index 0 is the transparent magenta.
PALETTE = [(0xFF, 0x00, 0xFF), (0x00, 0x00, 0x00), (0x2E, 0x8B, 0x3A), (0xC8, 0x2A, 0x2A),
           (0x2A, 0x5C, 0xB8)] + [(0xC0, 0xC0, 0xC0)] * 11

GLYPHS = {
    # 14 x 12, '.' transparent; digits are palette indexes.
    "new": ["..............", "......22......", "......22......", "......22......", "......22......",
            "..2222222222..", "..2222222222..", "......22......", "......22......", "......22......",
            "......22......", ".............."],
    "delete": ["..............", "..33......33..", "...33....33...", "....33..33....", ".....3333.....",
               "......33......", ".....3333.....", "....33..33....", "...33....33...", "..33......33..",
               "..............", ".............."],
    "up": ["..............", "......44......", ".....4444.....", "....444444....", "...44444444...",
           "..4444444444..", "......44......", "......44......", "......44......", "......44......",
           "......44......", ".............."],
    "down": ["..............", "......44......", "......44......", "......44......", "......44......",
             "......44......", "..4444444444..", "...44444444...", "....444444....", ".....4444.....",
             "......44......", ".............."],
}


def write_toolbar(path):
    width, height = 56, 12
    rows = []
    for y in range(height):
        row = "".join(GLYPHS[name][y] for name in ("new", "delete", "up", "down"))
        rows.append([0 if c == "." else int(c) for c in row])
    stride = ((width * 4 + 31) // 32) * 4
    data = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, index in enumerate(row):
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        data += line
    palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    offset = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    path.write_bytes(head + info + palette + bytes(data))


def main():
    folder = Path(sys.argv[1])
    for name, kind in (("TreeUnchecked", "unchecked"), ("TreeChecked", "checked"), ("TreePartial", "partial")):
        write_icon(folder / f"{name}.ico", kind)
    write_toolbar(folder / "HeadToolBar.bmp")


if __name__ == "__main__":
    main()

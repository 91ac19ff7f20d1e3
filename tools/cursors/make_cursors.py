#!/usr/bin/env python3
"""Writes the folder bar's cursors (32 x 32, two colours) from the pictures below into src/resources.

Picture key: '.' transparent, 'X' black, 'o' white. Each picture is padded to 32 x 32 with transparent
pixels at its right and bottom; '@' marks the hot spot (drawn black)."""
import os
import struct

HAND = """
.....XX
....XooX
....XooX
....XooX
....XooX
....XooXXX
....XooXooXXX
....XooXooXooXX
....XooXooXooXoX
XXX.XooooooooXoX
XooXXoooooooooooX
XoooXoooooooooooX
.XooXoooooooooooX
..XoooooooooooooX
..XooooooooooooX
...XoooooooooooX
...XooooooooooX
....XoooooooooX
.....XooooooooX
.....XooooooooX
.....XXXXXXXXXX
"""

DRAG = """
@
XX
XoX
XooX
XoooX
XooooX
XoooooX
XooooooX
XoooooooX
XooooooooX
XoooooXXXXX
XooXooX
XoX.XooX
XX..XooX
X....XooX
.....XooX
......XX
.........XXXXXXXXXX
.........XooooooooX
.........XooooooooX
.........XooooooooX
.........XooooooooX
.........XooooooooX
.........XXXXXXXXXX
"""

NODRAG = """
......XXXXXXX
....XXoooooooXX
...XoooXXXXXoooX
..XooXX.....XXooX
.XooX.......XoooX
.XoX.......XoooXoX
XooX......XoooX.XoX
XoX......XoooX...XoX
XoX.....XoooX....XoX
XoX....XoooX.....XoX
XoX...XoooX......XoX
XoX..XoooX......XooX
.XoXXoooX.......XoX
.XoooooX.......XooX
..XooooXX.....XXoX
...XoooXXXXXXXooX
....XXoooooooXX
......XXXXXXX
"""

# (resource name, picture, hot spot) — the hand points with its finger tip, the no-drop sign is centred.
CURSORS = [
    ("FolderBarHand.cur", HAND, (5, 0)),
    ("FolderBarDrag.cur", DRAG, (0, 0)),
    ("FolderBarNoDrag.cur", NODRAG, (9, 9)),
]

SIDE = 32


def rows(picture):
    lines = [line for line in picture.strip("\n").split("\n")]
    lines = [line.ljust(SIDE, ".")[:SIDE] for line in lines]
    return lines + ["." * SIDE] * (SIDE - len(lines))


def bits(lines, pick):
    """Rows bottom-up, 1 bit a pixel, most significant bit first, rows padded to 32 bits."""
    out = bytearray()
    for line in reversed(lines):
        value = 0
        for x, ch in enumerate(line):
            if pick(ch):
                value |= 1 << (31 - x)
        out += struct.pack(">I", value)
    return bytes(out)


def cursor(picture, hotspot):
    lines = rows(picture)
    xor = bits(lines, lambda ch: ch == "o")
    mask = bits(lines, lambda ch: ch == ".")
    header = struct.pack("<IiiHHIIiiII", 40, SIDE, 2 * SIDE, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIDE, SIDE, 0, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


def main():
    target = os.path.join(os.path.dirname(__file__), "..", "..", "src", "resources")
    for name, picture, hotspot in CURSORS:
        with open(os.path.join(target, name), "wb") as file:
            file.write(cursor(picture.replace("@", "X"), hotspot))


if __name__ == "__main__":
    main()

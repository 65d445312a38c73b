#!/usr/bin/env python3
"""Draws the program's icon and writes it as a Windows .ico file:

    python3 packaging/windows/draw_icon.py packaging/windows/veltrane.ico

A gold padlock on a blue tile, with the three dots of a masked password on
its body. Every size is drawn from the same shapes, each pixel sampled 8 x 8
times (4 x 4 at 256 pixels); the small sizes are 32-bit bitmaps, the 256-pixel one a PNG. The
output depends on nothing but this file, so the checked-in icon can be
drawn again byte for byte.
"""
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 256)

# Colours as (red, green, blue).
TILE_TOP = (0x2a, 0x6f, 0xbd)
TILE_BOTTOM = (0x12, 0x3a, 0x6b)
SHACKLE = (0xe3, 0xe8, 0xee)
BODY = (0xf4, 0xc4, 0x30)
DOTS = (0x12, 0x3a, 0x6b)


def in_rounded_box(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    dx = max(left + radius - x, 0.0, x - (right - radius))
    dy = max(top + radius - y, 0.0, y - (bottom - radius))
    return dx * dx + dy * dy <= radius * radius


def in_shackle(x, y):
    """The padlock's bow: a half ring above its centre and two legs below it."""
    cx, cy, outer, inner = 0.5, 0.40, 0.20, 0.125
    r2 = (x - cx) ** 2 + (y - cy) ** 2
    if y <= cy:
        return inner * inner <= r2 <= outer * outer
    return y <= 0.50 and inner <= abs(x - cx) <= outer


def in_dot(x, y):
    return any((x - cx) ** 2 + (y - 0.665) ** 2 <= 0.048 ** 2 for cx in (0.355, 0.5, 0.645))


def colour_at(x, y):
    """The colour of the point (x, y) of the unit square, or None outside the tile."""
    if in_rounded_box(x, y, 0.22, 0.47, 0.78, 0.86, 0.07):
        return DOTS if in_dot(x, y) else BODY
    if in_shackle(x, y):
        return SHACKLE
    if in_rounded_box(x, y, 0.03, 0.03, 0.97, 0.97, 0.19):
        return tuple(round(t + (b - t) * y) for t, b in zip(TILE_TOP, TILE_BOTTOM))
    return None


def pixels(size):
    """Rows of (red, green, blue, alpha), top row first, colours not premultiplied."""
    samples = 4 if size > 64 else 8
    rows = []
    for row in range(size):
        line = []
        for column in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = colour_at((column + (sx + 0.5) / samples) / size,
                                       (row + (sy + 0.5) / samples) / size)
                    if colour is not None:
                        covered += 1
                        for k in range(3):
                            total[k] += colour[k]
            if covered:
                line.append(tuple(round(t / covered) for t in total) +
                            (round(255 * covered / samples ** 2),))
            else:
                line.append((0, 0, 0, 0))
        rows.append(line)
    return rows


def bitmap(size):
    """An icon image as a BITMAPINFOHEADER, BGRA rows bottom up and an empty AND mask."""
    rows = pixels(size)
    colours = b"".join(bytes((b, g, r, a)) for line in reversed(rows) for r, g, b, a in line)
    mask = bytes(((size + 31) // 32) * 4 * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + mask


def png(size):
    rows = pixels(size)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in line) for line in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon():
    images = [png(size) if size == 256 else bitmap(size) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(SIZES, images):
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: draw_icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as f:
        f.write(icon())

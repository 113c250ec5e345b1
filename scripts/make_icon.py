#!/usr/bin/env python3
"""Draws Brennock's icon: a khaki field badge with a gold star over a red
chevron, as one .ico with a 32 x 32 and a 16 x 16 image in the 16 standard
Windows colours (4 bits a pixel). Usage: make_icon.py OUTPUT.ico"""
import math
import struct
import sys

# The 16-colour VGA palette, as Windows uses it (B, G, R, 0 in the file).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, DARK_GREEN, OLIVE = 0, 1, 2, 3
GREY, RED, YELLOW, WHITE = 8, 9, 11, 15


def star_polygon(cx, cy, outer, inner):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def inside(polygon, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def draw(size):
    """Returns rows (top first) of palette indices, None where transparent."""
    s = size / 32.0
    star = star_polygon(16 * s, 13 * s, 9.5 * s, 3.8 * s)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            # A badge: a rounded shield shape, square on top and pointed below.
            dx = abs(x - 16 * s)
            top, bottom = 1.5 * s, 30.5 * s
            half = 14 * s if y < 20 * s else 14 * s * max(0.0, (bottom - y) / (bottom - 20 * s))
            if y < top or y > bottom or dx > half:
                row.append(None)
                continue
            edge = dx > half - 1.6 * s or y < top + 1.6 * s
            chevron = 21 * s < y - dx * 0.45 < 24.5 * s
            if edge:
                row.append(BLACK)
            elif inside(star, x, y):
                row.append(YELLOW if size >= 32 and not inside(
                    star_polygon(16 * s, 13 * s, 8.0 * s, 3.0 * s), x, y) else
                    (WHITE if size >= 32 else YELLOW))
            elif chevron:
                row.append(RED)
            else:
                row.append(OLIVE)
        rows.append(row)
    return rows


def icon_image(size):
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bitmaps are stored bottom row first
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for px, colour in enumerate(row):
            index = 0 if colour is None else colour
            line[px // 2] |= index << (4 if px % 2 == 0 else 0)
            if colour is None:
                bits[px // 8] |= 0x80 >> (px % 8)
        xor += line
        mask += bits
    return header + palette + bytes(xor) + bytes(mask)


def main():
    images = [icon_image(32), icon_image(16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()

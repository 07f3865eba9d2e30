#!/usr/bin/env python3
"""Writes the project's own small pictures: the digits bitmap font of item
counts (ui/fnt_font/shuzi01.fnt and its page); the default item icon comes
from tools/uires/itemicons.py. Run from the project root:
    python3 tools/resgen/make_pictures.py
"""
import os
import struct
import zlib

# 5 x 7 digit shapes, one string per row.
DIGITS = {
    '0': ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '7': ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    '8': ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    '9': ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}
SCALE = 2
CELL_W = 5 * SCALE + 2
CELL_H = 7 * SCALE + 2


def png(width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def digits_font(folder):
    width = CELL_W * len(DIGITS)
    clear = (0, 0, 0, 0)
    rows = [[clear] * width for _ in range(CELL_H)]
    for index, digit in enumerate(sorted(DIGITS)):
        for y, line in enumerate(DIGITS[digit]):
            for x, bit in enumerate(line):
                if bit != "1":
                    continue
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        px = index * CELL_W + 1 + x * SCALE + dx
                        py = 1 + y * SCALE + dy
                        rows[py][px] = (255, 255, 255, 255)
                # a dark rim to the right and below keeps the digits readable on icons
                for (ox, oy) in ((SCALE, 0), (0, SCALE)):
                    px = index * CELL_W + 1 + x * SCALE + ox
                    py = 1 + y * SCALE + oy
                    if px < width and py < CELL_H and rows[py][px] == clear:
                        rows[py][px] = (40, 24, 8, 255)
    write(os.path.join(folder, "shuzi01.png"), png(width, CELL_H, rows))
    lines = [
        'info face="shuzi01" size=%d' % CELL_H,
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1" % (CELL_H, CELL_H - 2, width, CELL_H),
        'page id=0 file="shuzi01.png"',
        "chars count=%d" % len(DIGITS),
    ]
    for index, digit in enumerate(sorted(DIGITS)):
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0" %
                     (ord(digit), index * CELL_W, CELL_W, CELL_H, CELL_W - 1))
    write(os.path.join(folder, "shuzi01.fnt"), ("\n".join(lines) + "\n").encode("ascii"))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources")
    digits_font(os.path.join(root, "ui", "fnt_font"))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the pictures of the instance entrance: the normal chapter's map and
title plate, the copy marks (selection ring, name plate, star, task marks),
the path dot, the elite card's name plate and the tries banner, the select
dialog's picture, drops box and caption plate, and the sweep dialog's round
row; and, for the tests, a copy icon and an elite card picture.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/copyui.py

The pictures are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import write_table  # noqa: E402
from loginui import framed  # noqa: E402

CLEAR = (0, 0, 0, 0)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def chapter_map(w, h):
    """An old map: parchment with a darker rim, a river winding across, two
    hills and scattered woods, framed by a dark border four pixels wide."""
    paper, dark = (226, 205, 160), (150, 118, 74)
    river, hill, wood = (92, 136, 170), (170, 150, 100), (96, 130, 74)
    hills = [(0.22, 0.30, 0.12), (0.74, 0.70, 0.14)]
    # Two woods of trees at fixed pseudo-random places.
    woods, seed = [], 7
    for centre_u, centre_v, count in ((0.2, 0.7, 14), (0.66, 0.26, 11), (0.9, 0.55, 5)):
        for _ in range(count):
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            du = (seed % 1000) / 1000 - 0.5
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            dv = (seed % 1000) / 1000 - 0.5
            woods.append((centre_u + du * 0.16, centre_v + dv * 0.16, 0.018 + (seed % 7) / 1000))
    rows = []
    for y in range(h):
        v = y / h
        row = []
        for x in range(w):
            u = x / w
            if min(x, y, w - 1 - x, h - 1 - y) < 4:
                row.append((80, 56, 32, 255))
                continue
            # Darker towards the rim, a faint grain.
            edge = min(u, v, 1 - u, 1 - v)
            colour = mix(dark, paper, min(1.0, edge * 7))
            if (x * 7 + y * 13) % 29 == 0:
                colour = mix(colour, dark, 0.35)
            for cx, cy, r in hills:
                d = math.hypot((u - cx) * w / h, v - cy)
                if d < r:
                    colour = mix(colour, hill, 0.5 + 0.5 * (1 - d / r))
            for cx, cy, r in woods:
                if math.hypot((u - cx) * w / h, v - cy) < r:
                    colour = wood + (255,)
            ry = 0.5 + 0.18 * math.sin(u * 2 * math.pi * 1.3 + 0.4)
            if abs(v - ry) < 0.018:
                colour = river + (255,)
            row.append(colour)
        rows.append(row)
    return rows


def banner(fill, edge):
    """A plate with its ends cut to points and a lighter line inside the edge."""
    def look(w, h):
        cy = (h - 1) / 2
        light = tuple(min(255, c + 40) for c in fill[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                tip = abs(y - cy) * 0.8
                end = min(x, w - 1 - x)
                if end < tip:
                    row.append(CLEAR)
                elif end < tip + 3 or y < 3 or y >= h - 3:
                    row.append(edge)
                elif y == 4 or y == h - 5:
                    row.append(light)
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def select_ring(w, h):
    """A golden ring of eight arcs with gaps between them, so that its turning shows."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    r = min(w, h) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            a = (math.degrees(math.atan2(y - cy, x - cx)) + 360) % 45
            if r - 7 <= d <= r and a < 32:
                row.append((255, 214, 70, 235) if d > r - 5 else (255, 250, 190, 235))
            elif r - 12 <= d < r - 7:
                row.append((255, 200, 60, int(90 * (d - r + 12) / 5)))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def star(w, h):
    """A five-pointed golden star with a dark rim."""
    cx, cy = (w - 1) / 2, (h - 1) / 2 + 0.5
    outer, inner = min(w, h) / 2, min(w, h) / 4.6
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    def inside(px, py):
        hit = False
        for i in range(10):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % 10]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if inside(x, y):
                near = any(not inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                row.append((150, 90, 10, 255) if near else (255, 214, 40, 255))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def exclamation(fill):
    """A round badge in the colour with a white exclamation mark."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        r = min(w, h) / 2
        rim = tuple(c // 2 for c in fill[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                d = math.hypot(x - cx, y - cy)
                if d > r:
                    row.append(CLEAR)
                elif d > r - 2:
                    row.append(rim)
                elif abs(x - cx) < w / 10 and (h * 0.2 <= y < h * 0.62 or h * 0.7 <= y < h * 0.82):
                    row.append((255, 255, 255, 255))
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def dot(w, h):
    """A small round dot of the path, brown with a light centre."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    r = min(w, h) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            row.append(CLEAR if d > r else (250, 220, 150, 255) if d < r / 2 else (150, 70, 30, 255))
        rows.append(row)
    return rows


def scene_picture(w, h):
    """A framed picture of a gate between two towers under an evening sky."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if min(x, y, w - 1 - x, h - 1 - y) < 3:
                row.append((190, 150, 90, 255))
                continue
            v = y / h
            colour = mix((70, 60, 110), (220, 140, 90), min(1.0, v * 1.6))
            if v > 0.72:
                colour = mix((90, 80, 60), (60, 50, 40), (v - 0.72) / 0.28)
            tower = (0.12 < x / w < 0.32 or 0.68 < x / w < 0.88) and v > 0.3
            gate = 0.32 <= x / w <= 0.68 and v > 0.45
            arch = 0.4 < x / w < 0.6 and v > 0.55
            if tower or gate:
                colour = (110, 100, 90, 255)
                if arch:
                    colour = (30, 24, 20, 255)
            row.append(colour)
        rows.append(row)
    return rows


def copy_icon(w, h):
    """A copy's icon for the tests: a dark red shield with a golden rim and a pale sword."""
    cx = (w - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            top = y < h * 0.55
            half = w * 0.44 if top else w * 0.44 * max(0.0, 1 - (y - h * 0.55) / (h * 0.45))
            if y < 2 or abs(x - cx) > half:
                row.append(CLEAR)
            elif abs(x - cx) > half - 4 or y < 6:
                row.append((230, 190, 70, 255))
            elif abs(x - cx) < 3 and h * 0.18 < y < h * 0.8 or abs(y - h * 0.34) < 3 and abs(x - cx) < w * 0.2:
                row.append((235, 235, 240, 255))
            else:
                row.append((150, 30, 36, 255))
        rows.append(row)
    return rows


def card_picture(w, h):
    """An elite card's picture for the tests: a dark hall with a red glow and a framed border."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            m = min(x, y, w - 1 - x, h - 1 - y)
            if m < 4:
                row.append((200, 160, 80, 255))
                continue
            d = math.hypot((x - w / 2) / w, (y - h * 0.45) / h)
            row.append(mix((190, 60, 40), (30, 24, 40), min(1.0, d * 2.4)))
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The normal chapter: the map the copies stand on (its centre is their origin) and the
    # plate of the chapter's title, which the sweep dialog's stamina line also sits on.
    ("res", "ui/copyentrance/x_fuben01.png", 800, 481, chapter_map),
    ("res", "ui/copyentrance/x_fuben07.png", 300, 44, banner((96, 52, 28, 255), (220, 170, 80, 255))),
    # A copy: the turning selection ring under its icon, the name plate under it, a star,
    # the main task's and another task's marks above it, and one dot of its path.
    ("res", "ui/copyentrance/x_fuben03.png", 104, 104, select_ring),
    ("res", "ui/copyentrance/x_fuben04.png", 116, 24, banner((40, 36, 50, 230), (120, 170, 160, 255))),
    ("res", "ui/copyentrance/x_fuben05.png", 18, 18, star),
    ("res", "ui/copyentrance/x_ygantan.png", 26, 26, exclamation((240, 180, 20, 255))),
    ("res", "ui/copyentrance/x_ggantan.png", 26, 26, exclamation((140, 140, 150, 255))),
    ("res", "ui/copyentrance/x_fuben08.png", 10, 10, dot),
    # The elite chapter: the card's name plate and the banner of the tries left.
    ("res", "ui/copyentrance/jyfuben1.png", 164, 34, banner((60, 30, 20, 230), (230, 180, 70, 255))),
    ("res", "ui/copyentrance/jyfuben3.png", 120, 36, banner((40, 30, 24, 240), (200, 150, 70, 255))),
    # The select dialog: the picture on its left, the drops box and the caption plate
    # (the sweep dialog's title plate too).
    ("res", "ui/copyentrance/x_fbxz01.png", 170, 262, scene_picture),
    ("res", "ui/copyentrance/x_fbxz02.png", 296, 104, framed((60, 44, 32, 235), (190, 150, 90, 255), 2)),
    ("res", "ui/kuaisurukou/n_kuaisurukou06.png", 220, 36, banner((110, 60, 24, 255), (240, 200, 110, 255))),
    # The sweep dialog: one row per number of rounds on its right.
    ("res", "ui/copyentrance/x_fbsd02.png", 480, 74, framed((58, 46, 40, 235), (150, 120, 80, 255), 2)),
    # For the tests: a copy's icon and an elite card's picture, as the server's item icons.
    ("fixture", "ui/copy/copy_icon_72.png", 72, 72, copy_icon),
    ("fixture", "ui/copy/elite_card_164x160.png", 164, 160, card_picture),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the pictures of the common copy screen: the drop panel over the map
(a frame with a clear window for the map and a parchment strip for the drops
and the day's count), the first-clear plate, the copies' banners reaching left
and right with their pressed overlays, the copy's stone base and its turning
selection ring, the sweep dialog and the opening conditions' panel.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/commoncopyui.py

The pictures are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import write_table  # noqa: E402
from loginui import framed  # noqa: E402

CLEAR = (0, 0, 0, 0)
WOOD = (92, 60, 34, 255)
WOOD_LIGHT = (150, 104, 58, 255)
PARCHMENT = (226, 206, 160, 255)


def drop_panel(w, h):
    """A wooden frame eight pixels wide; above the strip at the bottom (123
    high) a clear window with a thin light line inside the frame."""
    strip = 123
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            from_bottom = h - 1 - y
            edge = min(x, y, w - 1 - x, from_bottom)
            if edge < 8:
                row.append(WOOD_LIGHT if edge in (2, 3) else WOOD)
            elif from_bottom < strip - 4:
                grain = 8 if (x * 5 + y * 11) % 37 == 0 else 0
                row.append(tuple(max(0, c - grain) for c in PARCHMENT[:3]) + (255,))
            elif from_bottom < strip:
                row.append(WOOD)
            elif edge < 10:
                row.append((240, 220, 170, 160))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def pointed_cut(x, y, w, h, point_left):
    """How many rows the pointed end (h / 2 columns at the left or the right) cuts from each side
    of column x, or None where (x, y) lies outside the pointed plate."""
    cy = (h - 1) / 2
    d = x if point_left else w - 1 - x
    cut = max(0, int(h / 2 - d))
    return cut if abs(y - cy) <= cy - cut else None


def banner(fill, edge, point_left):
    """A plate with one end cut to a point (on the left or on the right), an
    edge two pixels wide and a lighter band along its top."""
    def look(w, h):
        rows = []
        cy = (h - 1) / 2
        light = tuple(min(255, c + 35) for c in fill[:3]) + (255,)
        for y in range(h):
            row = []
            for x in range(w):
                cut = pointed_cut(x, y, w, h, point_left)
                if cut is None:
                    row.append(CLEAR)
                    continue
                near_edge = abs(y - cy) > cy - cut - 2 or min(x, w - 1 - x) < 2
                if near_edge:
                    row.append(edge)
                elif y < h * 0.3:
                    row.append(light)
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def shine(point_left):
    """The light of a pressed banner: a warm glow along the inside of its outline (pointed at
    the same end), fading out ten pixels in, so that the banner's middle, where its name and
    level stand, keeps its own dark colour and the texts stay readable."""
    def look(w, h):
        rows = []
        cy = (h - 1) / 2
        for y in range(h):
            row = []
            for x in range(w):
                cut = pointed_cut(x, y, w, h, point_left)
                if cut is None:
                    row.append(CLEAR)
                    continue
                e = min(cy - cut - abs(y - cy), min(x, w - 1 - x) if cut == 0 else cy)
                a = int(max(0.0, 1 - e / 10) * 170)
                row.append((255, 235, 150, a))
            rows.append(row)
        return rows
    return look


def stone(w, h):
    """A flat round stone, lit from the top."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot((x - w / 2 + 0.5) / (w / 2), (y - h / 2 + 0.5) / (h / 2))
            if d > 1:
                row.append(CLEAR)
                continue
            t = y / h
            grey = int(170 - 80 * t)
            row.append((grey, grey - 10, grey - 25, 255) if d < 0.88 else (50, 40, 30, 255))
        rows.append(row)
    return rows


def ring(w, h):
    """A golden ring with four notches, so that its turning shows."""
    rows = []
    cx, cy = (w - 1) / 2, (h - 1) / 2
    outer, inner = w / 2 - 1, w / 2 - 7
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            angle = math.degrees(math.atan2(y - cy, x - cx)) % 90
            if inner <= d <= outer and not (40 <= angle <= 50):
                row.append((255, 214, 80, 255) if d > inner + 2 else (200, 140, 30, 255))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    ("res", "ui/commoncopy/n_fuben02.png", 872, 512, drop_panel),
    # The first-kill plate hangs from 15 under the frame's top, where the map frame's top lies 40
    # lower: 24 high, it stays on the frame's band over the map; opaque, it hides the ornament hung
    # behind its left part.
    ("res", "ui/commoncopy/n_fuben03.png", 240, 24, framed((70, 40, 24, 255), (200, 160, 80, 255), 2)),
    ("res", "ui/commoncopy/n_fuben06_01.png", 190, 80, banner((120, 44, 30, 255), (240, 200, 110, 255), True)),
    ("res", "ui/commoncopy/n_fuben06_02.png", 190, 80, shine(True)),
    ("res", "ui/commoncopy/n_fuben06_03.png", 190, 80, banner((120, 44, 30, 255), (240, 200, 110, 255), False)),
    ("res", "ui/commoncopy/n_fuben06_04.png", 190, 80, shine(False)),
    ("res", "ui/commoncopy/n_fuben07_01.png", 56, 36, stone),
    ("res", "ui/commoncopy/n_fuben07_02.png", 76, 76, ring),
    # The sweep dialog and the opening conditions notice: opaque over the chapter map.
    ("res", "ui/commoncopy/n_fuben08.png", 420, 290, framed((40, 30, 24, 255), (190, 150, 80, 255), 4)),
    ("res", "ui/commoncopy/n_fuben10.png", 420, 240, framed((30, 34, 48, 255), (150, 170, 210, 255), 3)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

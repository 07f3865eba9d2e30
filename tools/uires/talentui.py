#!/usr/bin/env python3
"""Writes the talent page's and the talent replacement screen's pictures:
the round board of the seven marks with its centre, a mark's base, ring and
lock, the strip of the eight level pictures (column k carries k + 1 pips
round its rim, so the columns tell apart), the left panel's separator, name
bar and pouring bar with its fill, the hint bar under the board, and the
replacement screen's title bar, tabs (open, locked and selected) and entry.

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/talentui.py

The outputs are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from mailui import separator  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (214, 176, 96, 255)
DARK = (40, 30, 46, 245)

# The level colours, from the first level to the eighth.
LEVELS = [(120, 120, 130), (80, 170, 80), (70, 130, 220), (160, 80, 210),
          (230, 140, 40), (220, 60, 60), (240, 210, 60), (250, 250, 250)]


def round_plate(fill, rim, rings=()):
    """A disc in fill with a rim four pixels wide and thin circles at the given radius fractions."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        r = min(w, h) / 2 - 0.5
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                d = math.hypot(x - cx, y - cy)
                if d > r:
                    row.append(CLEAR)
                elif d > r - 4:
                    row.append(rim)
                elif any(abs(d - f * r) < 1.2 for f in rings):
                    row.append(rim[:3] + (160,))
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def ring_only(colour, width):
    """A clear circle inside a ring of the colour."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        r = min(w, h) / 2 - 0.5
        return [[colour if r - width < math.hypot(x - cx, y - cy) <= r else CLEAR for x in range(w)]
                for y in range(h)]
    return look


def level_strip(w, h):
    """Eight columns of equal width: a ring in the level's colour with k + 1 pips in column k."""
    cw = w // 8
    rows = [[CLEAR] * w for _ in range(h)]
    for k in range(8):
        colour = LEVELS[k] + (255,)
        cx, cy = k * cw + (cw - 1) / 2, (h - 1) / 2
        r = min(cw, h) / 2 - 1
        angles = [2 * math.pi * i / (k + 1) for i in range(k + 1)]
        pips = [(cx + (r - 5) * math.sin(a), cy - (r - 5) * math.cos(a)) for a in angles]
        for y in range(h):
            for x in range(k * cw, (k + 1) * cw):
                d = math.hypot(x - cx, y - cy)
                if r - 9 < d <= r:
                    rows[y][x] = colour
                if any(math.hypot(x - px, y - py) <= 3.5 for px, py in pips):
                    rows[y][x] = (255, 255, 255, 255)
    return rows


def lock(w, h):
    """A padlock: a shackle over a body with a keyhole."""
    body = (200, 170, 80, 255)
    rim = (90, 60, 20, 255)
    rows = [[CLEAR] * w for _ in range(h)]
    top = h * 2 // 5
    cx = (w - 1) / 2
    for y in range(h):
        for x in range(w):
            if y >= top:
                edge = x < 2 or x >= w - 2 or y < top + 2 or y >= h - 2
                hole = abs(x - cx) < 2.5 and top + (h - top) * 0.3 < y < top + (h - top) * 0.7
                rows[y][x] = rim if edge else (rim if hole else body)
            else:
                d = math.hypot(x - cx, (y - top) * 1.0)
                if w * 0.22 < d <= w * 0.36 and y <= top:
                    rows[y][x] = rim
    return rows


def bar(fill, edge, gloss):
    """A rounded bar: the fill with a lighter upper half and a darker edge."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                corner = (x < 2 or x >= w - 2) and (y < 2 or y >= h - 2)
                if corner:
                    row.append(CLEAR)
                elif x == 0 or y == 0 or x == w - 1 or y == h - 1:
                    row.append(edge)
                elif y < h // 2:
                    row.append(gloss)
                else:
                    row.append(fill)
            row and rows.append(row)
        return rows
    return look


def tab(fill, edge, stripe):
    """A tab plate: framed, with a stripe down its left end."""
    inner = framed(fill, edge, 3)

    def look(w, h):
        rows = inner(w, h)
        for y in range(4, h - 4):
            for x in range(6, 14):
                rows[y][x] = stripe
        return rows
    return look


TABLE = [
    # place, path, width, height, look
    # The talent page: the board and its centre, a mark's base and ring, the level strip and the lock.
    ("res", "ui/renwushuxing/ui_xytf01.png", 500, 480, round_plate((46, 34, 58, 235), GOLD, (0.45, 0.8))),
    ("res", "ui/renwushuxing/ui_xytf02.png", 180, 180,
     round_plate((90, 60, 120, 255), (240, 210, 140, 255), (0.5,))),
    ("res", "ui/renwushuxing/ui_xytf06.png", 112, 112, round_plate((24, 20, 30, 255), (130, 110, 80, 255))),
    ("res", "ui/renwushuxing/ui_xytf04.png", 100, 100, ring_only((240, 210, 140, 255), 4)),
    ("res", "ui/renwushuxing/ui_xytf03.png", 768, 96, level_strip),
    ("res", "ui/renwushuxing/tf_lock.png", 36, 44, lock),
    # The left panel: separator, the name bar, the pouring bar and its fill.
    ("res", "ui/renwushuxing/ui_xyxy10.png", 330, 6, separator(GOLD)),
    ("res", "ui/renwushuxing/ui_shuxing02_240x34.png", 240, 34,
     framed((30, 24, 20, 235), (170, 130, 70, 255), 2)),
    ("res", "ui/renwushuxing/ui_xyxy02_230x27.png", 230, 27,
     framed((20, 16, 14, 240), (150, 120, 70, 255), 2)),
    ("res", "ui/renwushuxing/ui_xyxy02_220x16.png", 220, 16, bar((60, 160, 220, 255), (20, 70, 120, 255),
                                                               (120, 210, 250, 255))),
    # The hint bar under the board.
    ("res", "ui/yongbing/ui_ybjn05.png", 440, 34, framed((226, 206, 160, 245), (150, 110, 60, 255), 2)),
    # The replacement screen: its title bar, the tabs (open, locked, selected) and the entry.
    ("res", "ui/kuang/ui_kuang05.png", 200, 46, bar((110, 60, 30, 255), (60, 30, 10, 255), (150, 90, 40, 255))),
    ("res", "ui/renwushuxing/ui_xygh06.png", 240, 64, tab((96, 70, 44, 255), GOLD, (200, 160, 90, 255))),
    ("res", "ui/renwushuxing/ui_xygh04.png", 240, 64, tab((70, 66, 64, 255), (130, 126, 120, 255),
                                                        (100, 96, 92, 255))),
    ("res", "ui/renwushuxing/ui_xygh03.png", 240, 64, tab((170, 110, 40, 255), (255, 230, 150, 255),
                                                        (255, 220, 120, 255))),
    ("res", "ui/renwushuxing/ui_xygh05.png", 590, 150,
     framed((236, 222, 190, 255), (140, 110, 70, 255), 3)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

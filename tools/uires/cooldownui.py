#!/usr/bin/env python3
"""Writes the pictures of the cool-down drawer (its background, section
header, row, tabs, open/close button and arrow), of the level-up panel (its
box, title ribbon's emblem, inner sheet and divider) and the battle-power
banner.

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/cooldownui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from activityui import paint  # noqa: E402
from loginui import framed  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110, 255)
RIM = (150, 115, 60, 255)
DARK = (40, 30, 24, 240)
PAPER = (236, 222, 190, 255)


def band(fill, edge):
    """A band with a line of the edge colour along its top and bottom."""
    def look(w, h):
        return [[edge if y < 2 or y >= h - 2 else fill for x in range(w)] for y in range(h)]
    return look


def line(colour):
    return lambda w, h: [[colour] * w for _ in range(h)]


def arrow(w, h):
    """A gold arrow pointing left."""
    rows = [[CLEAR] * w for _ in range(h)]
    for y in range(h):
        reach = abs(y - (h - 1) / 2) / ((h - 1) / 2)
        start = int(reach * (w - 2))
        paint(rows, start, y, min(w, start + 6), y + 1, GOLD)
    return rows


def emblem(w, h):
    """A gold star on a red disc."""
    rows = [[CLEAR] * w for _ in range(h)]
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2 - 1
    for y in range(h):
        for x in range(w):
            dx, dy = x - cx, y - cy
            d = (dx * dx + dy * dy) ** 0.5
            if d <= r:
                rows[y][x] = RIM if d > r - 3 else (190, 40, 30, 255)
            # the star: five points as a narrow cross and its diagonals
            if (abs(dx) < r * 0.12 and abs(dy) < r * 0.7) or (abs(dy) < r * 0.12 and abs(dx) < r * 0.7) or \
                    (abs(abs(dx) - abs(dy)) < r * 0.1 and d < r * 0.5):
                rows[y][x] = GOLD
    return rows


TABLE = [
    # The cool-down drawer: background, section header, cool-down and buff
    # row, the selected and normal tab, the open/close button and its arrow.
    ("res", "ui/kuaisurukou/n_kuaisurukou01.png", 440, 560, framed(DARK, RIM, 3)),
    ("res", "ui/kuaisurukou/n_kuaisurukou02.png", 440, 40, band((90, 60, 34, 255), GOLD)),
    ("res", "ui/kuaisurukou/n_kuaisurukou03_01.png", 440, 60, framed((58, 42, 32, 255), (96, 72, 48, 255), 2)),
    ("res", "ui/kuaisurukou/n_kuaisurukou04.png", 110, 48, framed((120, 84, 44, 255), GOLD, 2)),
    ("res", "ui/kuaisurukou/n_kuaisurukou07.png", 110, 48, framed((64, 46, 34, 255), RIM, 2)),
    ("res", "ui/kuaisurukou/n_kuaisurukou08.png", 44, 120, framed((70, 50, 36, 255), RIM, 3)),
    ("res", "ui/kuaisurukou/n_kuaisurukou09.png", 18, 28, arrow),
    # The level-up panel: the box, the emblem on its title ribbon (the ribbon, which
    # carries words, is tools/resgen's), the inner sheet the rows stand on and the
    # divider between its parts.
    ("res", "ui/guide/n_tishixinxi13.png", 560, 440, framed((70, 50, 36, 255), GOLD, 4)),
    ("res", "ui/guide/n_tishixinxi19.png", 56, 56, emblem),
    ("res", "ui/guide/n_tishixinxi21.png", 500, 300, framed(PAPER, RIM, 3)),
    ("res", "ui/guide/n_tishixinxi20.png", 440, 4, line(RIM)),
    # The battle-power banner.
    ("res", "ui/main/ui_zhujiemian31_.png", 480, 90, band(DARK, GOLD)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

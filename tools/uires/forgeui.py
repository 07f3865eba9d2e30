#!/usr/bin/env python3
"""Writes the pictures of the forging screen: the side panel's equipment frame,
its money bar and the owner pages' arrow, and the strengthen page's level
arrow, attribute rows, corner pieces and the marks of its two value columns.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/forgeui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bagui import arrow  # noqa: E402
from loginui import framed  # noqa: E402
from mailui import arrow_right  # noqa: E402
from uires import disc, plot_bar, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
PANEL = (215, 198, 160, 255)
RIM = (140, 110, 70, 255)
WELL = (72, 58, 44, 255)
GOLD = (225, 180, 80, 255)


def equipment_frame(w, h):
    """The side panel's equipment frame: a warm panel with a dark well behind
    the three-by-three grid (14 to w - 14 across, 84 to 354 up from the
    bottom) and a lighter strip for the two money bars under it."""
    base = framed(PANEL, RIM, 3)(w, h)
    for y in range(h):
        up = h - 1 - y
        for x in range(w):
            if 14 <= x < w - 14 and 84 <= up < 354:
                edge = min(x - 14, w - 15 - x, up - 84, 353 - up)
                base[y][x] = RIM if edge < 2 else WELL
            elif 10 <= x < w - 10 and 4 <= up < 80:
                edge = min(x - 10, w - 11 - x, up - 4, 79 - up)
                base[y][x] = RIM if edge < 1 else (232, 218, 184, 255)
    return base


def money_bar(w, h):
    """A money bar's picture: the left half its rounded cap, the right half the
    middle the bar stretches. A pale inside with a brown rim two pixels wide."""
    inside = (246, 236, 206, 255)
    r = h / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            # The cap's round end: the distance from the circle centred r in from the left.
            if x < r:
                d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
                if d > r:
                    row.append(CLEAR)
                    continue
                row.append(RIM if d > r - 2 else inside)
                continue
            row.append(RIM if y < 2 or y >= h - 2 else inside)
        rows.append(row)
    return rows


def corner_piece(w, h):
    """A frame's top-left ornament: a gold L three pixels thick along the top
    and the left edge, with a gold lozenge in the corner."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            along = (y < 3 and x < w) or (x < 3 and y < h)
            lozenge = abs(x - 10) + abs(y - 10) <= 7
            rim = abs(x - 10) + abs(y - 10) == 8
            if lozenge:
                row.append((255, 225, 130, 255))
            elif rim or along:
                row.append(GOLD)
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The side panel: the equipment frame (the owner card stands above it), a money bar and the page arrow.
    ("res", "ui/zhuangbei/n_zhuangbei4.png", 344, 360, equipment_frame),
    ("res", "ui/zhuangbei/n_zhuangbei3.png", 40, 30, money_bar),
    ("res", "ui/n_gongyong/n_jiemian31.png", 68, 48, arrow_right((240, 190, 70, 255))),
    # The strengthen page: the level arrows, an attribute row, a corner, the marks of now and next.
    ("res", "ui/zhuangbei/x_qianghua01.png", 22, 20, arrow_right((120, 230, 90, 255))),
    ("res", "ui/zhuangbei/n_zhuangbei5.png", 460, 30, plot_bar),
    ("res", "ui/zhuangbei/n_zhuangbei6.png", 64, 64, corner_piece),
    ("res", "ui/zhuangbei/n_zhuangbei7.png", 22, 22, disc((232, 230, 211, 255))),
    ("res", "ui/zhuangbei/n_zhuangbei8.png", 18, 24, arrow((80, 220, 70, 255), (20, 90, 20, 255), True)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

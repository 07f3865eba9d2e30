#!/usr/bin/env python3
"""Writes the pictures of the forging screen: the side panel's equipment frame,
its money bar and the owner pages' arrow, the strengthen page's level
arrow, attribute rows and corner pieces,
the promote page's arrow and name plate, the refine page's chosen row and
record marker, and the picture of an item whose icon has not arrived.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/forgeui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from mailui import arrow_right  # noqa: E402
from uires import plot_bar, write_table  # noqa: E402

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


def chosen_bar(w, h):
    """A chosen attribute row: the row's band lit warm, its gold edges brighter."""
    gold, warm = (255, 215, 110, 255), (92, 60, 22, 255)
    return [[gold if y < 2 or y >= h - 2 else warm for x in range(w)] for y in range(h)]


def big_arrow(w, h):
    """The promote arrow: a gold shaft over the middle third of the height and a
    head filling the right third, with a darker rim of one pixel."""
    fill, rim = (250, 200, 70, 255), (150, 100, 30, 255)
    rows = []
    head = w * 2 // 3
    mid = h / 2
    for y in range(h):
        row = []
        for x in range(w):
            if x < head:
                inside = abs(y + 0.5 - mid) <= h / 6
                edge = inside and abs(y + 0.5 - mid) > h / 6 - 1
            else:
                reach = mid * (1 - (x - head) / max(1, w - head))
                inside = abs(y + 0.5 - mid) <= reach
                edge = inside and abs(y + 0.5 - mid) > reach - 1.5
            row.append(rim if edge else fill if inside else CLEAR)
        rows.append(row)
    return rows


def name_plate(w, h):
    """A name plate: a dark translucent band fading out at both ends."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            t = min(x, w - 1 - x) / (w / 4)
            alpha = int(200 * min(1.0, t))
            row.append((30, 22, 14, alpha) if 1 <= y < h - 1 else (200, 160, 60, alpha))
        rows.append(row)
    return rows


def record_bullet(w, h):
    """A record's bullet: a gold lozenge with a light rim in the right 20 columns, clear to its left,
    so that it stands just before the record's text that follows it."""
    rows = []
    cx, cy = w - 10.5, (h - 1) / 2
    for y in range(h):
        row = []
        for x in range(w):
            d = abs(x - cx) / 9 + abs(y - cy) / 9
            row.append((255, 235, 150, 255) if d <= 0.55 else GOLD if d <= 0.85 else
                       (150, 100, 30, 255) if d <= 1 else CLEAR)
        rows.append(row)
    return rows


def no_icon(w, h):
    """An item whose icon has not arrived: a grey square with a question-mark
    shaped ring and dot."""
    grey, mark = (110, 110, 110, 255), (210, 210, 210, 255)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            dx, dy = x + 0.5 - w / 2, y + 0.5 - h * 0.4
            d = (dx * dx + dy * dy) ** 0.5
            ring = w * 0.16 <= d <= w * 0.24 and not (dy > 0 and dx < 0)
            stem = abs(dx) <= w * 0.04 and h * 0.45 <= y < h * 0.62
            dot = (dx * dx + (y + 0.5 - h * 0.74) ** 2) ** 0.5 <= w * 0.06
            row.append(mark if ring or stem or dot else grey)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The side panel: the equipment frame (the owner card stands above it), a money bar and the page arrow.
    ("res", "ui/zhuangbei/n_zhuangbei4.png", 344, 360, equipment_frame),
    ("res", "ui/zhuangbei/n_zhuangbei3.png", 40, 30, money_bar),
    ("res", "ui/n_gongyong/n_jiemian31.png", 68, 48, arrow_right((240, 190, 70, 255))),
    # The strengthen page: the level arrows, an attribute row and a corner (the words over the
    # columns of now and next come from tools/resgen).
    ("res", "ui/zhuangbei/x_qianghua01.png", 22, 20, arrow_right((120, 230, 90, 255))),
    ("res", "ui/zhuangbei/n_zhuangbei5.png", 460, 30, plot_bar),
    ("res", "ui/zhuangbei/n_zhuangbei6.png", 64, 64, corner_piece),
    # The promote page: the arrow from the piece to what it becomes, and a name plate.
    ("res", "ui/zhuangbei/x_shengjie01.png", 70, 44, big_arrow),
    ("res", "ui/zhuangbei/x_shengjie02.png", 180, 26, name_plate),
    # The refine page: a chosen record row and the marker of a record. The marker is centred at 35
    # before a record's text at 55 and starts 10 past the row's middle before one at 48 past it:
    # 28 wide with its lozenge at the right, it ends 6 and 10 before the two texts.
    ("res", "ui/zhuangbei/n_zhuangbei9.png", 460, 30, chosen_bar),
    ("res", "ui/zhuangbei/x_jinglian01.png", 28, 20, record_bullet),
    # An item picture before its icon has arrived.
    ("res", "ui/beibao/beibao_item01.png", 64, 64, no_icon),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

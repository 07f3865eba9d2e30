#!/usr/bin/env python3
"""Writes the temple prayer screens' pictures: the three temples, their mark
and the chest, the rite pictures and buttons, the wallet and the panels of
the prayer screen, the rows, headers and trend arrows of the contribution
ranking, and the frames and back button they share.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/prayui.py

The pictures are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from routineui import chest  # noqa: E402
from uires import button, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)


def figure_at_prayer(robe, halo):
    """A praying figure: a halo behind a round head, a robe widening to the
    ground, folded hands, on a soft light."""
    def look(w, h):
        rows = []
        cx = w / 2
        head_r = w / 9
        head_cy = h * 0.28
        robe_top, robe_low = h * 0.38, h * 0.95
        skin = (240, 205, 170, 255)
        dark = tuple(c // 2 for c in robe[:3]) + (255,)
        for y in range(h):
            row = []
            for x in range(w):
                d = math.hypot(x - cx, y - head_cy)
                light = max(0.0, 1 - math.hypot((x - cx) / (w / 2), (y - h / 2) / (h / 2)))
                px = (255, 250, 220, int(140 * light))
                if head_r * 1.3 < d <= head_r * 1.6:
                    px = halo
                if d <= head_r:
                    px = skin
                if robe_top <= y <= robe_low:
                    half = w * 0.12 + (y - robe_top) / (robe_low - robe_top) * w * 0.28
                    if abs(x - cx) <= half:
                        edge = abs(x - cx) > half - 3 or y > robe_low - 3
                        hands = abs(x - cx) < w * 0.07 and abs(y - h * 0.5) < h * 0.04
                        px = skin if hands else dark if edge else robe
                row.append(px)
            rows.append(row)
        return rows
    return look


def mark(w, h):
    """A gold ring with a tick inside: the temple marked for today."""
    gold, rim = (255, 215, 60, 255), (140, 80, 0, 255)
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2 - 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            px = CLEAR
            if r - 8 <= d <= r:
                px = rim if d > r - 2 or d < r - 6 else gold
            # The tick: a short stroke down to the lower middle, a long one up to the right.
            u, v = (x - cx) / r, (y - cy) / r
            if -0.45 <= u <= -0.05 and abs(v - (0.05 + (u + 0.45))) < 0.12:
                px = gold
            if -0.05 <= u <= 0.5 and abs(v - (0.45 - (u + 0.05) * 1.6)) < 0.12:
                px = gold
            row.append(px)
        rows.append(row)
    return rows


def strip(fill, edge):
    """A bar whose left half is a cap (edge on the left, the top and the
    bottom) and whose right half stretches (edge on the top and the bottom)."""
    def look(w, h):
        return [[edge if y < 2 or y >= h - 2 or x < 2 else fill for x in range(w)] for y in range(h)]
    return look


def line(colour):
    def look(w, h):
        return [[colour for x in range(w)] for y in range(h)]
    return look


def arrow(direction, fill):
    """A small arrow up or down in the colour, or a bar for no change."""
    rim = tuple(c // 2 for c in fill[:3]) + (255,)

    def look(w, h):
        cx = (w - 1) / 2

        def inside(x, y, grow):
            if direction == 0:
                return abs(y - (h - 1) / 2) <= h / 6 + grow and 3 - grow <= x <= w - 4 + grow
            yy = y if direction > 0 else h - 1 - y
            if yy < h // 2:
                return abs(x - cx) <= (yy + 1) * (w / 2) / (h / 2) + grow
            return abs(x - cx) <= w / 6 + grow

        return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
                for y in range(h)]
    return look


def back_arrow(w, h):
    """A round button with an arrow pointing left."""
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2 - 1
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            if d > r:
                row.append(CLEAR)
                continue
            u, v = (x - cx) / r, (y - cy) / r
            head = -0.6 <= u <= 0.0 and abs(v) <= (u + 0.6) * 1.0
            stem = 0.0 <= u <= 0.55 and abs(v) <= 0.18
            if head or stem:
                row.append((255, 245, 210, 255))
            else:
                row.append((110, 70, 30, 255) if d > r - 3 else (70, 120, 180, 255))
        rows.append(row)
    return rows


def emblem(w, h):
    """A faint eight-pointed star: the prayer panel's centre picture."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    r = min(w, h) / 2 - 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot(x - cx, y - cy) / r
            a = math.atan2(y - cy, x - cx)
            reach = 0.45 + 0.55 * abs(math.cos(4 * a)) ** 6
            row.append((200, 160, 90, 90) if d <= reach else CLEAR)
        rows.append(row)
    return rows


def highlight(w, h):
    """A lit gold frame four pixels wide around a lit plate: the chosen button's face, which
    carries its own caption and hides the button and the chains behind it."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            edge = min(x, y, w - 1 - x, h - 1 - y)
            if edge < 4:
                row.append((255, 220, 80, 255))
            else:
                row.append((210, 150, 60, 255))
        rows.append(row)
    return rows


RITES = [
    ((235, 235, 240, 255), (255, 230, 140, 255)),
    ((60, 60, 70, 255), (230, 230, 230, 255)),
    ((150, 30, 40, 255), (255, 210, 90, 255)),
    ((240, 225, 170, 255), (255, 240, 120, 255)),
    ((80, 140, 210, 255), (255, 250, 200, 255)),
]

TABLE = [
    # place, path, width, height, look
    # The temple choice screen: today's mark and the chest (the three temples, which carry their
    # names, are tools/resgen's); the item slot frame behind each temple (and around the rite picture).
    ("res", "ui/pray/n_qidao3.png", 120, 120, mark),
    ("res", "ui/pray/n_qidao1.png", 90, 72, chest((190, 120, 40, 255), (250, 215, 70, 255))),
    ("res", "ui/n_gongyong/n_huodong06.png", 48, 48, framed((235, 222, 190, 140), (170, 140, 90, 150), 3)),
] + [("res", "ui/pray/n_qidao00%d.png" % (i + 1), 280, 340, figure_at_prayer(robe, halo))
     for i, (robe, halo) in enumerate(RITES)] + [
    # The prayer screen: the rite button and its highlight, the wallet and its
    # rows (the wallet opaque: the rivets on the panel's lower edge stand behind it), the right
    # panel and its centre picture.
    ("res", "ui/n_gongyong/n_jiemian09.png", 220, 56, button((150, 95, 45, 255))),
    ("res", "ui/n_gongyong/n_jiemian10.png", 232, 66, highlight),
    ("res", "ui/n_gongyong/n_jiemian11.png", 280, 150, framed((70, 50, 35, 255), (190, 150, 80, 255), 3)),
    ("res", "ui/n_gongyong/n_jiemian12.png", 240, 36, framed((235, 222, 190, 255), (150, 115, 70, 255), 2)),
    ("res", "ui/n_gongyong/n_jiemian05.png", 580, 500, framed((215, 198, 160, 255), (140, 110, 70, 255), 4)),
    ("res", "ui/n_gongyong/n_jiemian06.png", 360, 300, emblem),
    # The rankings: the back button, the header tile and its separators, the
    # rows (normal, pressed, the player's own), the trend arrows (down, up,
    # no change) and the knight ranking's frame.
    ("res", "ui/gongyong/ui_g05.png", 40, 40, back_arrow),
    ("res", "ui/pvp/ui_pvp11_598x52.png", 598, 52, strip((110, 70, 35, 255), (220, 180, 100, 255))),
    ("res", "ui/pvp/ui_pvp11_00.png", 2, 40, line((220, 180, 100, 255))),
    ("res", "ui/pvp/ui_pvp11_02_598x52.png", 598, 52, strip((250, 235, 170, 255), (190, 150, 80, 255))),
    ("res", "ui/pvp/ui_pvp11_03_598x52.png", 598, 52, strip((235, 222, 190, 255), (170, 140, 90, 255))),
    ("res", "ui/pvp/ui_pvp11_04_598x52.png", 598, 52, strip((200, 225, 190, 255), (110, 150, 90, 255))),
    # The falling and rising arrows ui_yb08_01 and 02 are the item popup's (tools/uires/bagui.py).
    ("res", "ui/yongbing/ui_yb08_03.png", 24, 24, arrow(0, (230, 190, 50, 255))),
    # The temple knights' ranking window, opaque over the map.
    ("res", "ui/kuang/ui_kuang02.png", 48, 48, framed((60, 45, 30, 255), (200, 160, 90, 255), 5)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the star dial's pictures: the dark sky behind the constellation
(as high as the right panel's window over it, so that its top, where the star
title hangs from y 412, shows), the half-round dial plate standing on its
lower edge, the needle (its pivot is the pixel (122, 20) counted from the lower
left, the right end of its top row), the glows of the four plates, the
totems of the four job groups (a ring with a different sign in each), and
the star-domain page's left panel (a parchment with a dark plaque at its foot
for the white star title).

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/xingyuui.py

The outputs are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (214, 176, 96, 255)


def sky(w, h):
    """A dark blue field, lighter towards the middle, with a thin gold frame and a few fixed specks."""
    rows = []
    cx, cy = (w - 1) / 2, (h - 1) * 0.4
    for y in range(h):
        row = []
        for x in range(w):
            if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
                row.append(GOLD)
                continue
            d = min(1.0, math.hypot(x - cx, y - cy) / (w * 0.6))
            row.append((int(40 - 24 * d), int(36 - 20 * d), int(90 - 50 * d), 240))
        rows.append(row)
    for i in range(60):
        x = (i * 97 + 13) % (w - 8) + 4
        y = (i * 61 + 29) % (h - 8) + 4
        rows[y][x] = (200, 200, 230, 255)
    return rows


def dial_plate(w, h):
    """The upper half of a ring whose centre is the middle of the lower edge, so that it stands
    whole on that edge: a gold rim round a faint bronze fill, so the plates' numbers and the
    pips under it show through."""
    cx, cy = (w - 1) / 2, h - 0.5
    outer = min(w / 2, h) - 1
    inner = outer - 78
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = math.hypot(x - cx, y - cy)
            if d > outer or d < inner:
                row.append(CLEAR)
            elif d > outer - 4 or d < inner + 4:
                row.append(GOLD)
            else:
                row.append((96, 70, 44, 70))
        rows.append(row)
    return rows


def needle(w, h):
    """A bar pointing left under the top row, its pivot at the right end of the top row (the pixel
    (122, 20) counted from the lower left): 8 pixels thick at the pivot, with a round hub there,
    tapering to its tip 78 to the left, so that at rest it lies on the plate's foot above the
    window's edge and stops short of pip 1, 86 to the left of the pivot. Left of the tip is clear."""
    px, length = 122, 78
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            along = px - x
            hub = math.hypot(x - px, y) <= 6
            thick = 2 + 6 * (1 - along / length) ** 2 if 0 <= along <= length else -1
            if hub:
                row.append((200, 150, 60, 255) if math.hypot(x - px, y) > 4 else (255, 235, 150, 255))
            elif y < thick:
                row.append((250, 220, 120, 255))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def glow(colour):
    """A soft round glow of the colour."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        r = min(w, h) / 2
        return [[colour[:3] + (int(colour[3] * max(0.0, 1 - math.hypot(x - cx, y - cy) / r)),)
                 for x in range(w)] for y in range(h)]
    return look


def totem(colour, sides):
    """A ring round a star polygon of the given number of points, in the colour."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        r = min(w, h) / 2 - 1
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                dx, dy = x - cx, y - cy
                d = math.hypot(dx, dy)
                a = math.atan2(dy, dx)
                edge = r * 0.55 * (0.6 + 0.4 * abs(math.cos(sides * a / 2)))
                if r - 6 < d <= r:
                    row.append(colour + (200,))
                elif d <= edge:
                    row.append(colour + (150,))
                else:
                    row.append(CLEAR)
            rows.append(row)
        return rows
    return look


def left_panel(w, h):
    """Parchment inside a bronze rim, a thin rule a third of the way up, and at the foot a dark
    plaque where the star title stands (x 95..319, y 8..57 from the bottom)."""
    body, rim, rule, plaque = (232, 218, 184, 255), (150, 110, 60, 255), (190, 160, 110, 255), (70, 46, 30, 255)
    rows = []
    for y in range(h):
        up = h - 1 - y
        row = []
        for x in range(w):
            if x < 3 or y < 3 or x >= w - 3 or y >= h - 3:
                row.append(rim)
            elif 97 <= x <= 316 and 10 <= up <= 55:
                edge = x in (97, 316) or up in (10, 55)
                row.append(GOLD if edge else plaque)
            elif up in (150, 151) and 20 <= x < w - 20:
                row.append(rule)
            else:
                shade = 6 * ((x // 7 + y // 5) % 2)
                row.append((body[0] - shade, body[1] - shade, body[2] - shade, 255))
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The sky fills the right panel's window (ui/xingyu/n_xingyu13.png, 520 x 416 from (10, 82)), which
    # the page lines the sky up with.
    ("res", "ui/xingyu/ui_xy01.png", 520, 416, sky),
    ("res", "ui/xingyu/ui_xy03.png", 370, 186, dial_plate),
    ("res", "ui/xingyu/ui_xy02.png", 129, 21, needle),
    ("res", "ui/xingyu/ui_xy04.png", 72, 72, glow((255, 230, 120, 230))),
    ("res", "ui/xingyu/ui_xy05.png", 80, 80, glow((255, 230, 120, 230))),
    ("res", "ui/xingyu/ui_xy06.png", 80, 80, glow((255, 230, 120, 230))),
    ("res", "ui/xingyu/ui_xy07.png", 72, 72, glow((255, 230, 120, 230))),
    ("res", "ui/xingyu/ui_xy09.png", 200, 200, totem((230, 90, 70), 5)),
    ("res", "ui/xingyu/ui_xy11.png", 200, 200, totem((90, 160, 240), 6)),
    ("res", "ui/xingyu/ui_xy08.png", 200, 200, totem((120, 220, 120), 7)),
    ("res", "ui/xingyu/ui_xy12.png", 200, 200, totem((200, 120, 230), 8)),
    # The star-domain page's left panel, centred on the bag's page background (346 x 516): as high
    # as it, so that the title plate hanging 4 below the background's top stands inside the panel's
    # rim, and 14 wider than the star title's box (224 from 95), so that the plaque under the title
    # ends 12 in from the panel's right edge.
    ("res", "ui/xingyu/n_xingyu1.png", 334, 516, left_panel),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

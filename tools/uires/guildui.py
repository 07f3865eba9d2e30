#!/usr/bin/env python3
"""Writes the guild screens' pictures: one row of the table per picture,
drawn with the widget kit's PNG writer. Run from anywhere:

    python3 tools/uires/guildui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import button, disc, slot, solid, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (230, 190, 90, 255)


# The rows the backdrop leaves clear at its bottom: the guild screens hang it from 73 points below
# the top of their 606-high frame, 17 points less than its height.
BACKDROP_CLEAR = 17


def backdrop(colour, top):
    """The backdrop of the windows that stand in the titled page's frame: the colour, under ten rows
    in `top` (the colour of the frame's panel, where the guild screens' titles above it reach
    down), with BACKDROP_CLEAR clear rows at the bottom. The elite copies set it at the frame's lower
    left, where it fills the frame's opening; the guild list and hall hang it from 73 points below
    the frame's top behind their column titles and tiles, where it reaches the frame's lower edge;
    the illusion copies centre it 36 points below the frame's centre."""
    def look(w, h):
        rows = []
        for y in range(h):
            up = h - 1 - y
            rows.append([CLEAR if up < BACKDROP_CLEAR else top if y < 10 else colour] * w)
        return rows
    return look


# The clear columns at the row's right end: the guild list stretches the row three times to its
# 894-point width from 14 inside the frame, whose opening ends at 906; so stretched, the band ends
# at 902, 4 points inside the opening on both sides, and leaves the opening's gold line whole.
ROW_CLEAR = 2


def row_band(w, h):
    """A list row: a dark translucent band, a thin light line at its top and bottom, clear in its
    last ROW_CLEAR columns."""
    edge, inside = (150, 120, 80, 255), (40, 30, 25, 200)
    return [[CLEAR if x >= w - ROW_CLEAR else edge if y < 2 or y >= h - 2 else inside for x in range(w)]
            for y in range(h)]


# The emblem's clear band at its bottom: the adventure hall writes its title on the emblem with
# the title's top 32 points above the picture's bottom.
EMBLEM_BAND = 34


PALE = (255, 250, 225, 255)


def _hall(u, v):
    """A hall: a roof over three columns on a step."""
    roof = -0.55 <= v <= -0.2 and abs(u) <= (v + 0.55) * 1.6
    columns = -0.12 <= v <= 0.32 and any(abs(u - c) <= 0.07 for c in (-0.32, 0, 0.32))
    step = 0.36 <= v <= 0.5 and abs(u) <= 0.5
    return roof or columns or step


def _crossed_swords(u, v):
    """Two swords crossed, points up, with their guards."""
    def blade(a, b):
        return abs(a - b) <= 0.08 and -0.55 <= b <= 0.45
    def guard(a, b):
        return abs(b - 0.3) <= 0.05 and abs(a + 0.3) <= 0.16
    return blade(u, v) or blade(-u, v) or guard(u, v) or guard(-u, v)


def _flame(u, v):
    """A flame over an altar's bowl."""
    tongue = -0.6 <= v <= 0.15 and abs(u) <= 0.3 * min(1.0, (v + 0.6) / 0.45) ** 0.7
    bowl = 0.15 <= v <= 0.45 and abs(u) <= 0.45 - (v - 0.15) * 0.6
    return tongue or bowl


def _hammer(u, v):
    """A hammer, its head up."""
    head = -0.55 <= v <= -0.22 and abs(u) <= 0.42
    handle = -0.22 <= v <= 0.58 and abs(u) <= 0.08
    return head or handle


def _purse(u, v):
    """A tied purse of coins."""
    body = u * u + (v - 0.15) ** 2 <= 0.4 ** 2
    neck = -0.4 <= v <= -0.22 and abs(u) <= 0.12
    tie = -0.58 <= v <= -0.4 and abs(u) <= 0.3 - (v + 0.58)
    return body or neck or tie


def _banner(u, v):
    """A war banner on its pole."""
    pole = abs(u + 0.32) <= 0.06 and -0.6 <= v <= 0.6
    cloth = -0.55 <= v <= 0.05 and -0.26 <= u <= 0.45 - abs(v + 0.25) * 0.5
    return pole or cloth


# The pictograms of the functions, in the tiles' order: the council hall, the adventure hall, the
# temple, the weapon workshop, the market and the war nest.
PICTOGRAMS = [_hall, _crossed_swords, _flame, _hammer, _purse, _banner]


def pictogram_disc(colour, mark):
    """A disc in the colour with a light rim and the pictogram in pale, mark taking u and v from -1
    to 1 across the disc inside its rim."""
    def look(w, h):
        rows = disc(colour)(w, h)
        cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2 - 4
        for y in range(h):
            for x in range(w):
                u, v = (x - cx) / r, (y - cy) / r
                if u * u + v * v <= 1 and mark(u, v):
                    rows[y][x] = PALE
        return rows
    return look


def emblem(colour, lit, mark):
    """A function's emblem: a disc in the colour with the function's pictogram, above a clear band
    for the title written on it; lit, inside a gold ring."""
    inner = pictogram_disc(colour, mark)

    def look(w, h):
        pad = 4
        side = min(w - 2 * pad, h - EMBLEM_BAND - 2 * pad)
        left, top = (w - side) // 2, pad + 2
        rows = [[CLEAR] * w for _ in range(h)]
        core = inner(side, side)
        for y, line in enumerate(core):
            for x, px in enumerate(line):
                rows[y + top][x + left] = px
        if lit:
            cx, cy, r = left + (side - 1) / 2, top + (side - 1) / 2, side / 2 + pad
            for y in range(h):
                for x in range(w):
                    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                    if r - 5 <= d <= r:
                        rows[y][x] = (255, 220, 80, 255)
        return rows
    return look


def padlock(w, h):
    """A closed padlock: a grey shackle over a gold body with a dark rim and a keyhole, clear round
    it, so that over a function's greyed emblem it reads as "not open yet"."""
    rim, body, metal = (60, 40, 20, 255), (225, 175, 55, 255), (175, 175, 185, 255)
    top = int(h * 0.45)
    cx, cy = w / 2.0, float(top)
    outer, inner = w * 0.34, w * 0.2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            if y >= top:
                edge = min(x - int(w * 0.08), int(w * 0.92) - 1 - x, y - top, h - 1 - y)
                if edge < 0:
                    row.append(CLEAR)
                    continue
                hole = (px - cx) ** 2 + (py - (top + (h - top) * 0.4)) ** 2 <= (w * 0.08) ** 2
                slit = abs(px - cx) <= w * 0.035 and top + (h - top) * 0.4 <= py <= top + (h - top) * 0.78
                row.append(rim if edge < 2 or hole or slit else body)
                continue
            d = ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5
            if py <= cy + 1 and inner <= d <= outer:
                row.append(rim if d < inner + 1.5 or d > outer - 1.5 else metal)
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


# One colour a guild function, in the tiles' order.
FUNCTION_COLOURS = [(70, 110, 200, 255), (60, 150, 80, 255), (190, 140, 50, 255),
                    (160, 70, 60, 255), (60, 150, 160, 255), (150, 60, 150, 255)]

TABLE = [
    # place, path, width, height, look
    # The donation dialog's divider under the amount field.
    ("res", "ui/guild/n_gonghui21.png", 460, 4, solid((190, 150, 80, 255))),
    # The guild list: the backdrop under the column titles (below the screen's
    # title), a row (stretched to the list's width) and the join button. The medals of ranks 1 to 3
    # carry their numerals and are drawn with the other worded pictures (tools/resgen).
    ("res", "ui/jineng/n_jineng2.png", 903, 550, backdrop((70, 50, 35, 255), (205, 190, 160, 255))),
    ("res", "ui/guild/n_gonghui1.png", 298, 70, row_band),
    ("res", "ui/n_gongyong/n_jiemian37.png", 120, 44, button((70, 130, 60, 255))),
    # The guild main screen: a tile, the mark of a function not open yet (laid on its emblem),
    # and each function's emblem, plain and selected.
    ("res", "ui/guild/n_gonghui20_01.png", 272, 172, slot),
    ("res", "ui/guild/n_gonghui23.png", 44, 50, padlock),
] + [
    ("res", "ui/guild/n_gonghui20_0%d_%d.png" % (index + 1, state), 100, 100,
     emblem(colour, state == 2, PICTOGRAMS[index]))
    for index, colour in enumerate(FUNCTION_COLOURS) for state in (1, 2)
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the pictures of the illusion copy windows: the chapter's reward
chest, the hidden copy's button (a keyhole), the chosen copy's highlight, the five grade
badges, the five grade buttons and the grade window's emblem.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/huanxiangui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import digit_tile, disc, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)


def chest(w, h):
    """A wooden chest: a darker lid over a body, a gold band and lock across."""
    wood = (120, 72, 36, 255)
    lid = (96, 56, 28, 255)
    gold = (236, 196, 80, 255)
    edge = (60, 34, 16, 255)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if min(x, y, w - 1 - x, h - 1 - y) < 2:
                row.append(edge)
            elif abs(x - w // 2) < 5 and h * 0.3 < y < h * 0.55:
                row.append(gold)
            elif abs(y - int(h * 0.4)) < 2:
                row.append(gold)
            else:
                row.append(lid if y < h * 0.4 else wood)
        rows.append(row)
    return rows


def keyhole_disc(colour):
    """A disc in the colour with a pale keyhole in its middle: the way into the hidden copy."""
    base = disc(colour)

    def look(w, h):
        rows = base(w, h)
        cx, cy = (w - 1) / 2, h * 0.4
        r = w * 0.13
        pale = (255, 245, 215, 255)
        for y in range(h):
            for x in range(w):
                head = (x - cx) ** 2 + (y - cy) ** 2 <= r * r
                foot = cy <= y <= h * 0.7 and abs(x - cx) <= r * 0.45 + (y - cy) * 0.25
                if head or foot:
                    rows[y][x] = pale
        return rows
    return look


def highlight_frame(w, h):
    """A gold frame four pixels wide, clear inside."""
    return [[(255, 220, 90, 255) if min(x, y, w - 1 - x, h - 1 - y) < 4 else CLEAR for x in range(w)]
            for y in range(h)]


def numbered(colour, number):
    """A disc in the colour with its number drawn in light segments."""
    base = disc(colour)

    def look(w, h):
        rows = base(w, h)
        dw, dh = w // 2, h // 2
        tile = digit_tile(str(number), dw, dh, (255, 250, 220, 255))
        for y in range(dh):
            for x in range(dw):
                if tile[y][x][3]:
                    rows[y + (h - dh) // 2][x + (w - dw) // 2] = tile[y][x]
        return rows
    return look


def emblem(w, h):
    """Two violet rings, one inside the other, round a pale centre."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = (((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2) ** 0.5
            if d > 1:
                row.append(CLEAR)
            elif d > 0.86 or 0.55 < d < 0.65:
                row.append((170, 120, 230, 255))
            elif d < 0.3:
                row.append((240, 230, 255, 255))
            else:
                row.append((70, 40, 110, 200))
        rows.append(row)
    return rows


GRADE_COLOURS = [(90, 160, 90, 255), (70, 120, 190, 255), (150, 80, 190, 255), (210, 140, 40, 255),
                 (200, 60, 60, 255)]

TABLE = [
    # place, path, width, height, look
    ("res", "ui/n_fubeng/n_huanxiangzhisen12.png", 72, 60, chest),
    # The hidden copy's button, centred 243 under the window's centre and 363 left of it:
    # 72 across, it ends 4 clear of the opening's lower rim, 283 under that centre.
    ("res", "ui/n_fubeng/n_huanxiangzhisen11.png", 72, 72, keyhole_disc((90, 60, 150, 255))),
    # The selection round a copy's card (200 x 148): 3 wider on each side but only 1 higher, as the
    # cards of the first row end 6 under the top of their page's clip; its rim stays clear of the
    # stars' tops (76 under the card's centre) and holds the grade badge.
    ("res", "ui/n_fubeng/n_huanxiangzhisen10.png", 206, 150, highlight_frame),
    ("res", "ui/n_fubeng/n_huanxiangzhisen1.png", 150, 100, emblem),
    # (The eight copy cards, which carry the words of their copies' names, are tools/resgen's.)
] + [
    # The grade badges, 26 across: a badge stands 45 up from the middle of its card's text layer,
    # which the chosen card raises by 4, so that it ends at 75, inside the selection's rim.
    ("res", "ui/n_fubeng/n_huanxiangzhisen13_%d.png" % (i + 1), 26, 26, numbered(c, i + 1))
    for i, c in enumerate(GRADE_COLOURS)
] + [
    ("res", "ui/n_fubeng/n_huanxiangzhisen%d.png" % (i + 2), 84, 84, numbered(c, i + 1))
    for i, c in enumerate(GRADE_COLOURS)
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

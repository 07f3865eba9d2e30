#!/usr/bin/env python3
"""Writes the adventure hall's pictures: one row of the table per picture,
drawn with the widget kit's PNG writer. Run from anywhere:

    python3 tools/uires/adventureui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import write_table  # noqa: E402

GOLD = (220, 180, 90, 255)
DARK_GOLD = (140, 105, 50, 255)


def panel(inside, border=GOLD, width=3):
    """A plate: the inside colour within a border of that width."""
    def look(w, h):
        return [[border if min(x, y, w - 1 - x, h - 1 - y) < width else inside for x in range(w)]
                for y in range(h)]
    return look


def shelf(w, h):
    """The backing of the task cards: a warm band, lighter towards its middle, gold rims top and bottom."""
    rows = []
    for y in range(h):
        if y < 2 or y >= h - 2:
            rows.append([GOLD] * w)
            continue
        t = 1 - abs(y - h / 2) / (h / 2)
        colour = (int(60 + 30 * t), int(45 + 22 * t), int(30 + 12 * t), 255)
        rows.append([colour] * w)
    return rows


def card(w, h):
    """A task card: a dark plate with a gold frame, a lighter window at the top for the picture."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            m = min(x, y, w - 1 - x, h - 1 - y)
            if m < 3:
                row.append(GOLD)
            elif m < 5:
                row.append(DARK_GOLD)
            elif 50 <= y <= 162 and 20 <= x < w - 20:
                row.append((70, 58, 45, 255))
            else:
                row.append((38, 30, 24, 255))
        rows.append(row)
    return rows


def landscape(sky, ground, mark):
    """A task type's picture: sky over ground with a round mark in the mark colour, in a thin dark frame."""
    def look(w, h):
        cx, cy, r = w * 0.68, h * 0.38, h * 0.2
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                if min(x, y, w - 1 - x, h - 1 - y) < 2:
                    row.append((30, 22, 16, 255))
                elif ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 <= r:
                    row.append(mark)
                elif y > h * 0.62 + 6 * ((x * 7) % 11) / 11:
                    row.append(ground)
                else:
                    row.append(sky)
            rows.append(row)
        return rows
    return look


def bar(colour):
    """A progress bar's filling: the colour, lighter in its upper half."""
    light = tuple(min(255, c + 60) for c in colour[:3]) + (255,)

    def look(w, h):
        return [[light if y < h // 2 else colour for x in range(w)] for y in range(h)]
    return look


# An offer row's two bars, 230 long from 122 in the row, their tops 8 and 38 under the row's top: long
# enough to end 10 short of their figures, which the row right-aligns at 420.
BAR_LEFT, BAR_LENGTH, BAR_HEIGHT, BAR_TOPS = 122, 230, 16, (8, 38)


def offer_row(inside, border, width):
    """An offer row: a plate with an empty dark trough one pixel larger than each of its two bars, so
    that a bar at 0 shows its length still to fill."""
    def look(w, h):
        rows = panel(inside, border, width)(w, h)
        for top in BAR_TOPS:
            for y in range(top - 1, top + BAR_HEIGHT + 1):
                for x in range(BAR_LEFT - 1, BAR_LEFT + BAR_LENGTH + 1):
                    edge = y in (top - 1, top + BAR_HEIGHT) or x in (BAR_LEFT - 1, BAR_LEFT + BAR_LENGTH)
                    rows[y][x] = DARK_GOLD if edge else (25, 18, 12, 255)
        return rows
    return look


# The task types 1 to 6 by picture file (n_gonghui8_01 to _06): sky, ground, mark.
TYPE_LOOKS = [
    ((90, 140, 200, 255), (60, 120, 60, 255), (250, 220, 90, 255)),
    ((110, 90, 150, 255), (80, 60, 50, 255), (230, 230, 240, 255)),
    ((200, 120, 70, 255), (120, 80, 40, 255), (255, 240, 150, 255)),
    ((60, 90, 120, 255), (40, 70, 90, 255), (180, 220, 255, 255)),
    ((140, 170, 110, 255), (90, 110, 50, 255), (255, 180, 60, 255)),
    ((150, 60, 60, 255), (70, 40, 40, 255), (255, 120, 80, 255)),
]

TABLE = [
    # place, path, width, height, look
    # The hall's info panel under the tabs.
    ("res", "ui/guild/n_gonghui5.png", 880, 112, panel((45, 33, 24, 255))),
    # The pages' panel, the task cards' backing, the plate under the offer
    # list, the award notice: opaque, as the hall stands over the town. The
    # pages stand at (9, 9) on the hall's back plate (903 wide from x 8), so the
    # panel and the offer list's plate, as wide as it, end on the plate's edge.
    ("res", "ui/guild/n_gonghui6.png", 902, 385, panel((30, 22, 17, 255))),
    ("res", "ui/guild/n_gonghui6_01.png", 120, 300, shelf),
    ("res", "ui/guild/n_gonghui6_02.png", 200, 100, panel((75, 58, 40, 255), DARK_GOLD, 2)),
    ("res", "ui/guild/n_gonghui25.png", 420, 64, panel((40, 28, 20, 255))),
    # A task card and the types' pictures (the multiplier badges, which carry words, are tools/resgen's).
    ("res", "ui/guild/n_gonghui7.png", 200, 280, card),
] + [
    ("res", "ui/guild/n_gonghui8_0%d.png" % (index + 1), 150, 100, landscape(*look))
    for index, look in enumerate(TYPE_LOOKS)
] + [
    # An offer row plain and selected and its bars (reward degree, activity); the cap over the bars,
    # the mark of no action, the kinds' discs and the award caption, which carry words, are tools/resgen's.
    ("res", "ui/guild/n_gonghui17_01.png", 854, 69, offer_row((50, 38, 28, 255), DARK_GOLD, 2)),
    ("res", "ui/guild/n_gonghui17_05.png", 854, 69, offer_row((85, 65, 40, 255), GOLD, 3)),
    ("res", "ui/guild/n_gonghui17_02.png", BAR_LENGTH, BAR_HEIGHT, bar((220, 130, 30, 255))),
    ("res", "ui/guild/n_gonghui17_03.png", BAR_LENGTH, BAR_HEIGHT, bar((60, 170, 60, 255))),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

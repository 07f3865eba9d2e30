#!/usr/bin/env python3
"""Writes the guild hall's pictures: the tab list's rails, the info page's
banner, experience bar and declaration panel, the list pages' frame, header,
stripe and page arrows, and the position popup's buttons. One row of the
table per picture, drawn with the widget kit's PNG writer. Run from anywhere:

    python3 tools/uires/guildhallui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import button, write_table  # noqa: E402
from loginui import framed  # noqa: E402
from mailui import arrow_right  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (230, 190, 90, 255)


def mirrored(look):
    """The look turned left for right."""
    def turned(w, h):
        return [list(reversed(row)) for row in look(w, h)]
    return turned


def banner(w, h):
    """The guild's banner: a deep blue board, darker towards its bottom, in a
    gold frame three pixels wide, with a thin gold line under its title row."""
    rows = []
    for y in range(h):
        row = []
        t = y / max(1, h - 1)
        body = (int(40 - 20 * t), int(55 - 25 * t), int(95 - 40 * t), 245)
        for x in range(w):
            edge = min(x, y, w - 1 - x, h - 1 - y)
            if edge < 3:
                row.append(GOLD)
            elif y in (54, 55) and 20 <= x < w - 20:
                row.append((200, 160, 80, 200))
            else:
                row.append(body)
        rows.append(row)
    return rows


def trough(w, h):
    """The experience bar: its left half a cap (rounded, light rim), its right
    half the dark middle that stretches."""
    rim, inside = (200, 170, 110, 255), (35, 25, 20, 255)
    r = h // 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if x < r:
                d = ((x - r) ** 2 + (y - (h - 1) / 2) ** 2) ** 0.5
                row.append(CLEAR if d > r else rim if d > r - 2 else inside)
            else:
                row.append(rim if y < 2 or y >= h - 2 else inside)
        rows.append(row)
    return rows


def filling(w, h):
    """The experience filling: green, lighter along the top, its left half a rounded cap."""
    r = h // 2
    rows = []
    for y in range(h):
        row = []
        colour = (120, 220, 110, 255) if y < h // 3 else (50, 170, 60, 255)
        for x in range(w):
            if x < r:
                d = ((x - r) ** 2 + (y - (h - 1) / 2) ** 2) ** 0.5
                row.append(CLEAR if d > r else colour)
            else:
                row.append(colour)
        rows.append(row)
    return rows


def header(w, h):
    """The list's header band: dark brown with a gold line along its bottom."""
    return [[GOLD if y >= h - 3 else (80, 55, 35, 255) if y > 1 else (150, 115, 70, 255) for x in range(w)]
            for y in range(h)]


def stripe(w, h):
    """Every second row: a pale translucent wash."""
    return [[(255, 245, 215, 110) for x in range(w)] for y in range(h)]


def rail(w, h):
    """A foot under the tab list's panel, where the panel's chains end: a gold clasp with round
    corners, a darker inside and a bolt in the middle of the part below the panel."""
    gold, dark, inside = (200, 160, 80, 255), (95, 65, 25, 255), (150, 110, 55, 255)
    r = 7
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            # Distance in from the rounded outline.
            cx = min(max(x + 0.5, r), w - r)
            cy = min(max(y + 0.5, r), h - r)
            inward = r - ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if inward <= 0:
                row.append(CLEAR)
            elif inward < 1.5:
                row.append(dark)
            elif inward < 4:
                row.append(gold)
            else:
                bolt = ((x + 0.5 - w / 2) ** 2 + (y + 0.5 - (h + 6) / 2) ** 2) ** 0.5
                row.append(gold if bolt < 2.5 else dark if bolt < 3.5 else inside)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The tab list: the posts under its panel.
    ("res", "ui/n_gongyong/n_jiemian14.png", 24, 20, rail),
    # The info page: the banner, the experience bar and its filling (three-slice
    # pictures: the left half the cap) and the declaration panel (its plaque,
    # which carries words, is tools/resgen's).
    ("res", "ui/guild/n_gonghui11.png", 570, 158, banner),
    ("res", "ui/guild/n_gonghui14_01.png", 40, 28, trough),
    ("res", "ui/guild/n_gonghui14_02.png", 24, 16, filling),
    ("res", "ui/guild/n_gonghui12.png", 560, 218, framed((60, 40, 30, 235), (190, 150, 80, 255), 3)),
    # The list pages: the frame, the header band, every second row's stripe and
    # the next and previous page arrows.
    ("res", "ui/n_gongyong/n_jiemian15.png", 580, 496, framed((190, 170, 130, 255), (120, 90, 55, 255), 3)),
    ("res", "ui/guild/n_gonghui3.png", 578, 40, header),
    ("res", "ui/guild/n_gonghui2.png", 48, 48, stripe),
    ("res", "ui/guild/n_gonghui16.png", 36, 44, arrow_right((240, 190, 60, 255))),
    ("res", "ui/guild/n_gonghui19.png", 36, 44, mirrored(arrow_right((240, 190, 60, 255)))),
    # The position popup's buttons: plain, and pressed.
    ("res", "ui/guild/n_gonghui10_02.png", 180, 50, button((130, 80, 40, 255))),
    ("res", "ui/guild/n_gonghui10_01.png", 180, 50, button((190, 130, 50, 255))),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

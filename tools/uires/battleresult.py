#!/usr/bin/env python3
"""Writes the battle result layer's pictures: one row of the table per picture.

Drawn with the widget kit's PNG writer. The looks keep a win and a defeat
apart at a glance (gold against slate), and the four help buttons apart from
one another. Run from anywhere:

    python3 tools/uires/battleresult.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import disc, rounded_rows, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)


def panel(w, h):
    """The result panel: a warm dark field, lighter towards the top, in a gold frame four pixels wide;
    opaque, so that the battlefield does not show through the rewards."""
    gold, rim = (210, 170, 80, 255), (120, 90, 40, 255)
    rows = []
    for y in range(h):
        shade = 70 - (40 * y) // max(1, h - 1)
        row = []
        for x in range(w):
            m = min(x, y, w - 1 - x, h - 1 - y)
            if m < 2:
                row.append(rim)
            elif m < 4:
                row.append(gold)
            else:
                row.append((shade + 20, shade, shade // 2 + 10, 255))
        rows.append(row)
    return rows


def title(colour):
    """A title plate: the colour with a light middle stripe and cut corners."""
    def look(w, h):
        light = tuple(min(255, c + 70) for c in colour[:3]) + (255,)
        dark = tuple(c // 2 for c in colour[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                cut = min(x, w - 1 - x) + min(y, h - 1 - y) < 6
                if cut:
                    row.append(CLEAR)
                elif min(x, y, w - 1 - x, h - 1 - y) < 2:
                    row.append(dark)
                elif abs(y - h // 2) < h // 8:
                    row.append(light)
                else:
                    row.append(colour)
            rows.append(row)
        return rows
    return look


def row_back(w, h):
    """A reward row's ground: a translucent dark bar with rounded ends."""
    r = h / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            dx = max(0, r - x, x - (w - 1 - r))
            dy = y - (h - 1) / 2
            row.append(CLEAR if dx * dx + dy * dy > r * r else (10, 10, 20, 150))
        rows.append(row)
    return rows


def strip(w, h):
    """The ground of the help buttons: a pale translucent band with a light top edge."""
    return [[(230, 220, 190, 200) if y < 2 else (80, 80, 90, 120) for x in range(w)] for y in range(h)]


def replay_button(w, h):
    """The replay button: the shape of the gold confirm button beside it (corners cut round, a darker
    rim, a lighter top third), in blue, so that the two read as one pair told apart by colour."""
    body, rim = (70, 130, 190, 255), (35, 70, 120, 255)
    light = tuple(min(255, c + 25) for c in body[:3]) + (255,)
    rows = rounded_rows(w, h, min(h // 4, 12), rim, body)
    return [[light if px == body and y < h // 3 else px for px in row] for y, row in enumerate(rows)]


TABLE = [
    # The layer: the panel, a reward row's ground, the defeat plate and the
    # ground of the help buttons. The win and defeat titles and banners carry
    # their words: tools/resgen draws them with the packaged font.
    ("res", "ui/battle/ui_zdjs01.png", 600, 320, panel),
    ("res", "ui/battle/ui_zjjs10.png", 180, 30, row_back),
    ("res", "ui/battle/ui_zjjs15.png", 170, 60, title((90, 90, 110, 255))),
    ("res", "ui/battle/ui_zjjs04.png", 380, 90, strip),
    # The help buttons: skill, line-up, forging and role.
    ("res", "ui/battle/skill.png", 64, 64, disc((60, 120, 220, 255), "v")),
    ("res", "ui/battle/prewar.png", 64, 64, disc((60, 170, 80, 255), "hv")),
    ("res", "ui/battle/forge.png", 64, 64, disc((200, 90, 30, 255), "h")),
    ("res", "ui/battle/property.png", 64, 64, disc((150, 70, 170, 255))),
    # The replay button.
    ("res", "ui/n_gongyong/nui_anniu1.png", 150, 44, replay_button),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

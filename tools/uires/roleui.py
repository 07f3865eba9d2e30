#!/usr/bin/env python3
"""Writes the pictures of the role cards (attribute board, portrait frame with
its two ornaments behind, equipment cell, battle-power plate, experience bar,
buttons, the in-battle badge and another player's mercenary board), of the
more-attributes popup's separator, of the other-attributes popup's inner box,
of the training panel (its table and currency strip) and of the tab page's
frame the role, bag and mercenary screens (and others) stand in.

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/roleui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from uires import bar_frame, button, disc, glow, slot, window_frame, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
PARCHMENT = (226, 208, 170, 255)
RIM = (140, 105, 60, 255)
GOLD = (230, 190, 90, 255)


def board(fill):
    """The attribute board: a light panel with a gold rim and a darker band
    under its top edge."""
    def look(w, h):
        base = framed(fill, RIM, 4)(w, h)
        band = tuple(max(0, c - 25) for c in fill[:3]) + (255,)
        for y in range(6, 14):
            for x in range(6, w - 6):
                base[y][x] = band
        return base
    return look


def portrait_frame(w, h):
    """The portrait frame: a gold rim round a see-through dark inside, darker
    towards the bottom, so that the ornaments behind it show."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            m = min(x, y, w - 1 - x, h - 1 - y)
            if m < 3:
                row.append(GOLD)
            elif m < 6:
                row.append(RIM)
            else:
                row.append((30, 26, 40, 90 + 100 * y // h))
        rows.append(row)
    return rows


def fill_bar(w, h):
    """The experience filling: green, lighter at the top."""
    return [[(60, 160 + 80 * (h - 1 - y) // max(1, h - 1), 60, 255) for _ in range(w)] for y in range(h)]


def power_plate(w, h):
    """The battle-power plate: a dark band with rounded ends and a gold rim, and at its left the
    flame that marks battle power everywhere, level with the number (which the card sets 9 under
    the plate's middle)."""
    rows = []
    r = h / 2
    fx, fy, fr = r + 4, h / 2 + 7, 7.0  # the flame's round foot
    for y in range(h):
        row = []
        for x in range(w):
            dx = max(0.0, r - x, x - (w - 1 - r))
            d = (dx ** 2 + (y - (h - 1) / 2) ** 2) ** 0.5
            colour = CLEAR if d > r else GOLD if d > r - 2 else (50, 20, 15, 230)
            # A teardrop: the foot's circle, narrowing to a tip 16 above its middle; yellow inside.
            up = fy - y
            reach = fr if up <= 0 else fr * (1 - up / 16.0)
            dist = ((x - fx) ** 2 + max(0.0, y - fy) ** 2) ** 0.5 if up <= 0 else abs(x - fx)
            if reach > 0 and dist <= reach and d <= r - 2:
                colour = (255, 215, 70, 255) if dist <= reach * 0.5 and up < 9 else (240, 110, 30, 255)
            row.append(colour)
        rows.append(row)
    return rows


def rule(w, h):
    """A thin gold rule."""
    return [[GOLD if abs(y - (h - 1) / 2) < 1 else CLEAR for _ in range(w)] for y in range(h)]


def table(w, h):
    """The training table: four dark rows of 64 points with light rules between them."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            edge = min(x, y, w - 1 - x, h - 1 - y) < 2
            between = y % 64 == 0
            row.append(RIM if edge else (120, 100, 70, 255) if between else (52, 40, 32, 235))
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The tab page's frame: the common tab background sets its 896 x 540 panel at (10, 12), the
    # role, bag and mercenary screens their 903 x 571 backdrop at (8, 5); the opening is the
    # panel's, and the band over it covers the backdrop's top. The tab row stands 66 below the top
    # and its tabs reach 65 lower: the band comes down to 525, so that the tabs stand wholly on it
    # and it covers the ornaments those screens hang 520 up their backdrop, whose feet at 525 showed
    # under the tabs as three rows of a ring.
    ("res", "ui/renwushuxing/n_renwushuxing13.png", 916, 600, window_frame(10, 12, 525, rim=(170, 130, 70, 255))),
    ("res", "ui/renwushuxing/n_renwushuxing01.png", 336, 345, portrait_frame),
    ("res", "ui/renwushuxing/n_renwushuxing02.png", 336, 200, board(PARCHMENT)),
    ("res", "ui/yongbing/n_yongbing03_01.png", 336, 200, board((210, 214, 190, 255))),
    ("res", "ui/renwushuxing/n_renwushuxing03.png", 300, 160, glow),
    ("res", "ui/renwushuxing/n_renwushuxing04.png", 220, 200, glow),
    ("res", "ui/renwushuxing/nui_shuxing1.png", 34, 34, disc((170, 90, 30, 255), "hv")),
    ("res", "ui/renwushuxing/nui_shuxing2.png", 110, 42, button((200, 130, 50, 255))),
    ("res", "ui/renwushuxing/nui_shuxing3.png", 16, 14, bar_frame),
    ("res", "ui/renwushuxing/nui_shuxing4.png", 12, 10, fill_bar),
    # The power plate, centred over the card between its two columns of equipment cells (their
    # frames 180 apart), narrower than the gap.
    ("res", "ui/renwushuxing/nui_shuxing5.png", 170, 40, power_plate),
    ("res", "ui/renwushuxing/nui_shuxing6.png", 240, 4, rule),
    ("res", "ui/beibao/n_beibao04.png", 79, 79, slot),
    ("res", "battle/prewar/yongbing/ui_bzyb01.png", 44, 44, disc((190, 40, 30, 255), "h")),
    ("res", "ui/kuang/ui_kuang04.png", 48, 48, framed((236, 224, 196, 255), RIM, 3)),
    ("res", "ui/yongbing/nui_chuangcheng01.png", 520, 258, table),
    ("res", "ui/yongbing/n_yongbing08.png", 470, 72, framed((236, 224, 192, 255), RIM, 3)),
    # Another player's panel: the details card, and the plate of the potential stars on his
    # mercenary's attribute table.
    ("res", "ui/gongyong/nui_chankanxinxi1.png", 48, 48, framed((26, 22, 30, 240), RIM, 3)),
    ("res", "ui/yongbing/n_yongbing03.png", 500, 128, framed((60, 46, 34, 255), RIM, 3)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

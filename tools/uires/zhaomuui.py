#!/usr/bin/env python3
"""Writes the pictures of the recruit screen, its detail panel, the mercenary
cards and the gallery: the list icon frames of known and unknown kinds, the
marked-entry badge, the figure frame, the attribute panel, the condition
header, the recruit card's background, buttons and recruited mark, and the
gallery's page arrow.

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/zhaomuui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from activityui import paint, plate  # noqa: E402
from loginui import framed  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110, 255)
RIM = (150, 115, 60, 255)
SLATE = (120, 130, 150, 255)
SLATE_DARK = (60, 66, 80, 255)
RED = (200, 40, 30, 255)


def ring(outer, inner):
    """A square frame four pixels wide with a thin inner line, open in the middle
    (the head icon shows through it). The list places it 15 points left of and
    below the icon's corner: the ring starts 11 pixels in from the left and the
    bottom and reaches the top and right edges, so that it stays inside the
    list entry (the icon is 15 points under the entry's top)."""
    def look(w, h):
        rows = [[CLEAR] * w for _ in range(h)]
        paint(rows, 11, 0, w, h - 11, outer)
        paint(rows, 15, 4, w - 4, h - 15, inner)
        paint(rows, 16, 5, w - 5, h - 16, CLEAR)
        return rows
    return look


def badge(w, h):
    """A red disc with a light rim: the mark of an entry the server points out."""
    rows = [[CLEAR] * w for _ in range(h)]
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
    for y in range(h):
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= r - 3:
                rows[y][x] = RED
            elif d <= r:
                rows[y][x] = (255, 230, 170, 255)
    # an exclamation mark
    paint(rows, w // 2 - 2, h // 4, w // 2 + 2, h * 3 // 5, (255, 250, 235, 255))
    paint(rows, w // 2 - 2, h * 2 // 3, w // 2 + 2, h * 2 // 3 + 4, (255, 250, 235, 255))
    return rows


def figure_frame(w, h):
    """The stage the figure stands on: a faint arch of light over a dark floor band."""
    rows = [[CLEAR] * w for _ in range(h)]
    cx = (w - 1) / 2
    for y in range(h):
        for x in range(w):
            dx = abs(x - cx) / (w / 2)
            if y < h * 2 // 3 and dx < 0.9:
                alpha = int(70 * (1 - dx) * (1 - y / (h * 2 / 3)))
                rows[y][x] = (255, 235, 190, alpha)
    paint(rows, 10, h - 34, w - 10, h - 22, (60, 44, 34, 200))
    paint(rows, 10, h - 35, w - 10, h - 34, RIM)
    return rows


def attribute_panel(w, h):
    """The attribute and skill panel: a dark panel with two title bands (attributes at
    the top, the skill below them) and a lighter well for the material and the button."""
    rows = framed((40, 30, 24, 230), RIM, 2)(w, h)
    for top in (4, 92):
        paint(rows, 6, top, w - 6, top + 26, (90, 60, 30, 255))
        paint(rows, 6, top + 26, w - 6, top + 27, RIM)
    paint(rows, 6, h - 124, w - 6, h - 8, (58, 44, 34, 235))
    return rows


def header(w, h):
    """The conditions' header: a brown band with gold ends."""
    rows = plate((110, 70, 36, 255), GOLD)(w, h)
    return rows


def card_background(w, h):
    """The recruit card: a framed picture field with a text strip along its bottom."""
    rows = framed((48, 40, 34, 240), GOLD, 3)(w, h)
    paint(rows, 6, 6, w - 6, h - 140, (70, 80, 100, 255))
    paint(rows, 6, h - 140, w - 6, h - 138, RIM)
    return rows


def button(fill, edge):
    def look(w, h):
        rows = plate(fill, edge)(w, h)
        # a plus in the middle: recruit
        paint(rows, w // 2 - 3, h // 4, w // 2 + 3, h - h // 4, (255, 250, 235, 255))
        paint(rows, w // 2 - h // 4, h // 2 - 3, w // 2 + h // 4, h // 2 + 3, (255, 250, 235, 255))
        return rows
    return look


def recruited_mark(w, h):
    """A green ribbon across the corner: recruited."""
    rows = [[CLEAR] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if 0 <= x - y <= 18:
                rows[y][x] = (60, 170, 80, 255) if 3 <= x - y <= 15 else (230, 240, 200, 255)
    return rows


def arrow(w, h):
    """A gold arrow head pointing right, with a darker rim."""
    rows = [[CLEAR] * w for _ in range(h)]
    cy = (h - 1) / 2
    for y in range(h):
        for x in range(w):
            reach = (w - 1) * (1 - abs(y - cy) / (h / 2))
            if x <= reach:
                rows[y][x] = RIM if x >= reach - 3 or x < 3 else GOLD
    return rows


TABLE = [
    ("res", "ui/yongbing/n_yongbing47_02.png", 83, 83, ring(GOLD, RIM)),
    ("res", "ui/yongbing/n_yongbing47_01.png", 83, 83, ring(SLATE, SLATE_DARK)),
    ("res", "ui/yongbing/nui_zhaomu03.png", 30, 30, badge),
    ("res", "ui/yongbing/nui_zhaomu05.png", 180, 270, figure_frame),
    # 208 into the 539-point recruit panel, 326 wide it ends 5 inside the panel's gold frame; 378
    # high from 47 under the panel's top, it ends above the condition box.
    ("res", "ui/yongbing/nui_zhaomu01.png", 326, 378, attribute_panel),
    ("res", "ui/yongbing/nui_zhaomu02.png", 220, 30, header),
    ("res", "ui/yongbing/ui_ybzm08.png", 347, 514, card_background),
    ("res", "ui/yongbing/ui_ybzm02.png", 96, 48, button((180, 110, 40, 255), GOLD)),
    ("res", "ui/yongbing/ui_ybzm12.png", 96, 48, button((110, 110, 110, 255), (170, 170, 170, 255))),
    ("res", "ui/yongbing/ui_ybzm11.png", 80, 80, recruited_mark),
    ("res", "ui/createplayer/ui_chuangjian25.png", 36, 56, arrow),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

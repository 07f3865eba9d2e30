#!/usr/bin/env python3
"""Writes the pictures of the mercenary screen's two tabs (star-up and
inheritance) and of the inheritance preview panel, and the panel's two
layout files.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layouts are written from Python data with GBK texts (as the game reads
its own layout files) and sorted keys, so every run writes the same bytes.
Run from anywhere:

    python3 tools/uires/yongbingtabsui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from activityui import paint, plate, round_icon  # noqa: E402
from loginui import framed  # noqa: E402
from uires import write_table  # noqa: E402
from yongbingui import write_gbk_json  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110, 255)
RIM = (150, 115, 60, 255)
DARK = (44, 32, 26, 245)


def arrow_right(fill, rim):
    """An arrow pointing right: a shaft and a head, with a darker rim."""
    def look(w, h):
        cy = (h - 1) / 2
        head = w * 2 // 5

        def inside(x, y, grow):
            if x >= w - head:
                return abs(y - cy) <= (w - 1 - x) * (h / 2) / head + grow
            return abs(y - cy) <= h / 5 + grow and x >= -grow

        return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
                for y in range(h)]
    return look


def inherit_panel(w, h):
    """The inheritance tab's panel: a dark frame, a lighter well under each
    mercenary column, down to a rule over the strip behind the pill and the buttons.
    The wells stand where they stand on a panel 880 wide, the columns' places; a wider
    panel reaches the edges of the frame's opening, whose own gold line edges it there, so
    its sides have no rim of their own."""
    rows = framed(DARK, GOLD, 3)(w, h)
    extra = (w - 880) // 2
    if extra > 0:
        paint(rows, 0, 3, 3, h - 3, DARK)
        paint(rows, w - 3, 3, w, h - 3, DARK)
    # The wells run down to the rule over the bottom strip: the giver column's passive skill
    # slots stand 115 up the panel, 84 high, so they reach to 73.
    for x0 in (22 + extra, w - 292 - extra):
        paint(rows, x0, 14, x0 + 270, h - 70, RIM)
        paint(rows, x0 + 2, 16, x0 + 268, h - 72, (64, 46, 36, 245))
    paint(rows, 12, h - 72, w - 12, h - 70, RIM)
    return rows


def emblem(w, h):
    """The ring behind the inheritance rate: a gold ring around a dark disc."""
    return round_icon((52, 36, 28, 230), GOLD, 4)(w, h)


def check_mark(w, h):
    """A green tick filling the box."""
    rows = [[CLEAR] * w for _ in range(h)]
    green, rim = (70, 230, 90, 255), (20, 90, 30, 255)
    for x in range(3, w - 3):
        y = (h * 2 // 3 + (x - 3)) if x < w // 3 + 3 else (h * 2 // 3 + w // 3 - (x - 3 - w // 3) * 2)
        for dy in range(-3, 4):
            yy = y + dy - h // 6
            if 0 <= yy < h:
                rows[yy][x] = rim if abs(dy) == 3 else green
    return rows


def rate_plate(w, h):
    """The plate before the rate: a gold-edged plate with a gold star on its left."""
    rows = plate((120, 40, 30, 255), GOLD)(w, h)
    cx, cy, r = h // 2 + 4, (h - 1) / 2, h / 2 - 6
    for y in range(h):
        for x in range(w):
            dx, dy = x - cx, y - cy
            if abs(dx) + abs(dy) * 1.6 <= r or abs(dx) * 1.6 + abs(dy) <= r:
                rows[y][x] = (255, 220, 80, 255)
    paint(rows, h + 6, h // 2 - 1, w - 10, h // 2 + 1, GOLD)
    return rows


TABLE = [
    # place, path, width, height, look
    # The star-up tab: the attribute board (the arrow between the two heads, x_shengjie01, is the
    # forging screen's promote arrow, written by forgeui.py).
    ("res", "ui/yongbing/nui_shengxing02.png", 460, 124, framed((40, 30, 24, 235), RIM, 2)),
    # The inheritance tab: its panel and the ring in its middle, the arrows,
    # the column title plate, the head frame, the skill slot (also the list's
    # nine-slice back), the pill's check box and tick, and the rate's plate.
    # The panel is centred 10 left of the middle of the tab's 903-point background, which the
    # mercenary screen sets 13 in from its frame: 904 wide, it reaches both sides of the frame's
    # opening (10 to 906), so neither the background nor the backdrop shows beside it.
    ("res", "ui/yongbing/n_yongbing43.png", 904, 560, inherit_panel),
    ("res", "ui/yongbing/n_yongbing14.png", 180, 150, emblem),
    ("res", "ui/n_gongyong/n_jiemian33.png", 40, 30, arrow_right((250, 214, 110, 255), (110, 70, 20, 255))),
    ("res", "ui/chongzhi/n_chongzhi2.png", 260, 36, plate((70, 46, 34, 255), RIM)),
    ("res", "ui/yongbing/n_yongbing15.png", 104, 104, framed((30, 22, 18, 200), GOLD, 3)),
    ("res", "ui/yongbing/n_yongbing17.png", 84, 84, framed((52, 38, 30, 235), RIM, 3)),
    ("res", "ui/kuang/ui_kuang24_01.png", 28, 28, framed((235, 225, 200, 255), RIM, 2)),
    ("res", "ui/kuang/ui_kuang24_02.png", 28, 28, check_mark),
    ("res", "ui/yongbing/n_yongbing44.png", 90, 36, rate_plate),
]


def preview_panel():
    """The inheritance preview panel, measured from its centre: the box, the
    two mercenary blocks (the source's at the left; the destination's
    mirrored to the right by the panel), the rate and the OK button."""
    # The root puts the panel at the middle of the 960 x 640 window.
    return {"x": 480, "y": 320, "children": [
        {"type": "qorMessageBoxBg", "x": 0, "y": 0, "width": 860, "height": 500},
        {"type": "sprite", "image": "ui/n_gongyong/n_jiemian33.png", "x": 0, "y": 40},
        {"name": "mercenary", "x": -210, "y": 20},
        {"name": "inheritRate", "x": 0, "y": -150},
        {"name": "okButton", "image": "ui/n_gongyong/n_jiemian23.png", "fntFile": "ui/n_fnt_font/anniu1.fnt",
         "text": "确定", "x": 0, "y": -205},
    ]}


def mercenary_block():
    """One mercenary's block, measured from its centre: its well, the name,
    the head with the potential stars beside it and the two skill rows."""
    return {"children": [
        {"type": "9sprite", "image": "ui/yongbing/n_yongbing17.png", "x": 0, "y": 10, "width": 400, "height": 330},
        {"name": "name", "x": 0, "y": 150},
        {"name": "head", "x": -130, "y": 85},
        {"name": "bloodStar", "x": -70, "y": 85},
        {"name": "skillIcons", "x": 0, "y": -60},
    ]}


def main():
    write_table(TABLE)
    write_gbk_json("ui/yongbing/KMercenarySkillInheritPreviewPanel.ui.json", preview_panel())
    write_gbk_json("ui/yongbing/KMercenarySkillInheritPanel.mercenary.ui.json", mercenary_block())
    return 0


if __name__ == "__main__":
    sys.exit(main())

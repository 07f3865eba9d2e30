#!/usr/bin/env python3
"""Writes the pictures of the mercenary skill windows (the skill overview,
the skill learning window and the skill learn panel) and the panel's layout
file.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout is written from Python data with GBK texts (as the game reads its
own layout files) and sorted keys, so every run writes the same bytes. Run
from anywhere:

    python3 tools/uires/yongbingskillui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from activityui import paint, plate  # noqa: E402
from loginui import framed  # noqa: E402
from uires import write_table  # noqa: E402
from yongbingui import write_gbk_json  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110, 255)
RIM = (150, 115, 60, 255)


def figure(w, h):
    """A standing figure seen from the front: head, body and legs in a dark
    blue, standing on the bottom edge."""
    rows = [[CLEAR] * w for _ in range(h)]
    body, skin = (60, 80, 130, 255), (230, 200, 170, 255)
    cx = w // 2
    head = h // 8
    for y in range(h):
        for x in range(w):
            dx, dy = x - cx, y - head - 4
            if dx * dx + dy * dy <= head * head:
                rows[y][x] = skin
    paint(rows, cx - w // 6, head * 2 + 6, cx + w // 6, h * 2 // 3, body)
    paint(rows, cx - w // 6, h * 2 // 3, cx - 4, h, body)
    paint(rows, cx + 4, h * 2 // 3, cx + w // 6, h, body)
    paint(rows, cx - w // 3, head * 2 + 10, cx - w // 6, h // 2, body)
    paint(rows, cx + w // 6, head * 2 + 10, cx + w // 3, h // 2, body)
    return rows


def separator(w, h):
    """A thin gold rule with darker ends."""
    rows = [[CLEAR] * w for _ in range(h)]
    paint(rows, 0, h // 2 - 1, w, h // 2 + 1, RIM)
    paint(rows, 12, h // 2 - 1, w - 12, h // 2 + 1, GOLD)
    return rows


TABLE = [
    # place, path, width, height, look
    # The skill overview: the plate under each slot's icon that carries its name.
    ("res", "ui/yongbing/n_yongbing19.png", 140, 32, plate((70, 46, 34, 255), RIM)),
    # The learning window: the figure standing on the picture of its left panel.
    ("res", "ui/yongbing/n_yongbing03_03.png", 160, 220, figure),
    # The learn panel: the list's frame, the cells' hit area and selection
    # frame, the candidates' frame, the replace and reset buttons and the
    # details' separator.
    ("res", "ui/kuang/ui_kuang19.png", 48, 48, framed((46, 34, 28, 235), RIM, 3)),
    ("res", "ui/kuang/ui_beibao17_02.png", 48, 48, framed((255, 210, 80, 90), (255, 200, 40, 255), 4)),
    ("res", "ui/kuang/ui_kuang20.png", 48, 48, framed((236, 224, 192, 255), (170, 130, 70, 255), 3)),
    ("res", "ui/gongyong/ui_g53.png", 150, 52, plate((60, 110, 170, 255), (30, 60, 110, 255))),
    ("res", "ui/kuang/ui_g11.png", 130, 48, plate((170, 70, 40, 255), (100, 40, 20, 255))),
    ("res", "ui/yongbing/ui_ybjnxx07.png", 440, 6, separator),
]


def learn_panel():
    """The skill learn panel, measured from its centre (the panel puts itself
    at the middle of the window): the window, the title, the back and close
    buttons, the list at the left and the details at the right."""
    return {"children": [
        {"type": "sprite", "image": "ui/n_gongyong/n_jiemian01.png", "x": 0, "y": 0},
        {"type": "label", "fntFile": "ui/n_fnt_font/xinxi3.fnt", "text": "技能学习", "x": 0, "y": 258},
        {"type": "9sprite", "image": "ui/kuang/ui_kuang20.png", "x": 205, "y": -28, "width": 500,
         "height": 520},
        {"name": "backButton", "image": "ui/n_gongyong/n_jiemian08.png", "x": -402, "y": 260},
        {"name": "exitButton", "image": "ui/n_gongyong/n_jiemian07.png", "x": 402, "y": 260},
        {"name": "skillList", "x": -240, "y": -28},
        {"name": "skillDetails", "x": 225, "y": -28},
    ]}


def main():
    write_table(TABLE)
    write_gbk_json("ui/yongbing/KMercenarySkillLearnPanel.ui.json", learn_panel())
    return 0


if __name__ == "__main__":
    sys.exit(main())

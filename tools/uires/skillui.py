#!/usr/bin/env python3
"""Writes the skill window's pictures: the board behind the window's panel,
the right-hand frame of the skill page with the band that carries the
battle-skill bar, the list headers, the cells' learn button, the bar's type
badges, and the owner list's frame, level badge, role mark and stars; the
skill detail popup's inner panel, points box, name plate and separator; the
skill learning screen's window and panels and its layout file; and the
mix-skill frame's backgrounds, entry pictures, caption plate and message box.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout is built from Python data and written with sorted keys, so every
run writes the same bytes.
Run from anywhere:

    python3 tools/uires/skillui.py

The outputs are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from mailui import separator, window_frame  # noqa: E402
from routineui import btn, label, widget, write_json  # noqa: E402
from stanceui import ribbon  # noqa: E402
from uires import button, disc, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
BOARD = (58, 44, 34, 250)
GOLD = (196, 156, 84, 255)


def board(margin):
    """The window's board: a dark field with a gold rim four pixels wide and a
    lighter band down its left side; the first margin columns stay clear, so
    the board starts inside the screen."""
    inner = framed(BOARD, GOLD, 4)

    def look(w, h):
        body = inner(w - margin, h)
        rows = []
        for y in range(h):
            row = [CLEAR] * margin
            for x, colour in enumerate(body[y]):
                if colour == BOARD and 10 <= x < 26:
                    colour = (92, 70, 48, 255) if (y // 24) % 2 else (110, 84, 56, 255)
                row.append(colour)
            rows.append(row)
        return rows
    return look


def star(fill, rim):
    """A five-pointed star in the fill, rimmed with the rim colour."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2 + h * 0.05
        outer, inner = min(w, h) / 2 - 0.5, min(w, h) / 5
        points = []
        for i in range(10):
            r = outer if i % 2 == 0 else inner
            a = -math.pi / 2 + i * math.pi / 5
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))

        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit

        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                if not inside(x + 0.5, y + 0.5):
                    row.append(CLEAR)
                elif all(inside(x + 0.5 + dx, y + 0.5 + dy) for dx, dy in ((1.6, 0), (-1.6, 0), (0, 1.6), (0, -1.6))):
                    row.append(fill)
                else:
                    row.append(rim)
            rows.append(row)
        return rows
    return look


def diamond(fill, rim):
    """A diamond standing on its point (the active-skill badge)."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                d = abs(x - cx) / (w / 2) + abs(y - cy) / (h / 2)
                row.append(CLEAR if d > 1 else rim if d > 0.8 else fill)
            rows.append(row)
        return rows
    return look


TABLE = [
    # place, path, width, height, look
    # The board under the window's panel (the panel's inside is clear), 13 clear columns first:
    # the skill screen sets it 35 left of its 916-point frame, centred on the 960-point screen, so
    # the board starts at the screen's left edge with nothing of the map beside it.
    ("res", "ui/jineng/x_jnmianban07.png", 966, 612, board(13)),
    # The skill page's right-hand frame: its window shows the title plate with the two lists;
    # the band below it carries the bar (the slots stand 26 to 110 up, from 51 across).
    ("res", "ui/jineng/nui_jinengxuexi4.png", 540, 490, window_frame((86, 64, 44, 255), GOLD, 8, 118, 532, 482)),
    ("res", "ui/jineng/nui_jinengxuexi1.png", 200, 36, framed((110, 70, 35, 255), (210, 160, 90, 255), 2)),
    ("res", "ui/jineng/nui_jinengxuexi3.png", 110, 40, button((70, 130, 60, 255))),
    ("res", "ui/jineng/x_jnmianban05.png", 44, 44, diamond((170, 90, 40, 150), (240, 170, 80, 220))),
    ("res", "ui/jineng/x_jnmianban06.png", 44, 44, disc((50, 90, 150, 150))),
    ("res", "ui/jineng/nui_shengxing001.png", 40, 26, ribbon((190, 60, 40, 255))),
    ("res", "ui/yongbing/n_yongbing35.png", 340, 500, framed((72, 58, 44, 255), (140, 110, 70, 255), 3)),
    ("res", "ui/yongbing/nui_shengxing03.png", 66, 24, framed((60, 40, 30, 235), (200, 160, 90, 255), 2)),
    ("res", "ui/n_fubeng/n_huanxiangzhisen8.png", 28, 28, star((70, 60, 50, 255), (170, 140, 90, 255))),
    ("res", "ui/n_fubeng/n_huanxiangzhisen9.png", 28, 28, star((255, 210, 60, 255), (150, 90, 10, 255))),
    # The skill detail popup: its inner panel, the training-points box, the name plate and the separator.
    ("res", "ui/jineng/nui_jinnengxuexi2.png", 48, 48, framed((40, 30, 24, 235), (120, 92, 60, 255), 2)),
    ("res", "ui/jineng/nui_jinnengxuexi1.png", 130, 30, framed((30, 24, 20, 235), (170, 130, 70, 255), 2)),
    ("res", "ui/jineng/nui_jinnengxuexi4.png", 260, 34, ribbon((120, 50, 30, 255), stripe=False)),
    ("res", "ui/jineng/nui_jinnengxuexi3.png", 440, 6, separator((214, 170, 90, 255))),
    # The skill learning screen: the window and the panels behind the grid and the details.
    ("res", "ui/jineng/x_jnxuexi01.png", 920, 600, framed((58, 44, 34, 255), GOLD, 4)),
    ("res", "ui/jineng/x_jnxuexi02.png", 500, 470, framed((225, 208, 170, 255), (140, 110, 70, 255), 3)),
    ("res", "ui/jineng/x_jnxuexi03.png", 380, 470, framed((235, 222, 190, 255), (140, 110, 70, 255), 3)),
    # The mix-skill frame: its two backgrounds (opaque), the entry pictures, the caption plate and the
    # message box.
    ("res", "ui/mofa/mofa_bg01.png", 420, 560, framed((40, 36, 60, 255), (120, 110, 180, 255), 3)),
    ("res", "ui/mofa/mofa_bg02.png", 440, 560, framed((36, 40, 60, 255), (110, 120, 180, 255), 3)),
    ("res", "ui/mofa/skill_blank.png", 72, 72, framed((30, 30, 40, 200), (100, 100, 130, 255), 2)),
    ("res", "ui/mofa/skill_00.png", 72, 72, disc((120, 80, 200, 255))),
    ("res", "ui/mofa/yongbing_null.png", 72, 72, framed((40, 30, 30, 200), (130, 100, 100, 255), 2)),
    ("res", "ui/mofa/yongbing_00.png", 72, 72, disc((200, 120, 60, 255))),
    ("res", "com/font_lable.png", 180, 56, button((90, 80, 150, 255))),
    ("res", "dialog_bg.png", 420, 260, framed((50, 40, 32, 255), GOLD, 4)),
    ("res", "button_ok.png", 120, 48, button((70, 130, 60, 255))),
    ("res", "button_ok_sel.png", 120, 48, button((100, 170, 90, 255))),
    ("res", "button_cancel.png", 120, 48, button((150, 60, 50, 255))),
    ("res", "button_cancel_sel.png", 120, 48, button((190, 90, 80, 255))),
]


def skill_learn_layer():
    """The skill learning screen, measured from the centre of the screen: the
    window with its title, the exit button at its top right and the back
    button beside it, the grid of learnable skills on the left (four columns,
    three rows in view) with the arrow pair right of it, and the details of
    the chosen skill on the right with the learn button under them. Buttons
    stand in touchable panels so that they take taps."""
    return {"widgetTree": widget("Panel", "KSkillLearnLayer", children=[
        widget("ImageView", "window", x=0, y=0, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/jineng/x_jnxuexi01.png"}),
        label("title", "技能学习", 0, 262, 26, (250, 214, 110), ax=0.5),
        widget("ImageView", "leftListBg", x=-440, y=-265, ignoreSize=True,
               fileNameData={"path": "ui/jineng/x_jnxuexi02.png"}),
        widget("ScrollView", "leftList", x=-430, y=-255, width=480, height=450, direction=1),
        widget("Panel", "leftListArrow", x=44, y=-30),
        widget("ImageView", "rightListBg", x=70, y=-265, ignoreSize=True,
               fileNameData={"path": "ui/jineng/x_jnxuexi03.png"}),
        widget("ScrollView", "rightList", x=80, y=-170, width=360, height=360, direction=1),
        widget("Panel", "rightMenu", x=80, y=-255, width=360, height=80, touchAble=True),
        widget("Panel", "topButtons", touchAble=True, children=[
            btn("exitBn", "ui/n_gongyong/n_jiemian07.png", "", 434, 274),
            btn("backBn", "ui/n_gongyong/n_jiemian20.png", "返回", 330, 262),
        ]),
    ])}


def main():
    write_table(TABLE)
    write_json("ui/yongbing/KSkillLearnLayer.json", skill_learn_layer())
    return 0


if __name__ == "__main__":
    sys.exit(main())

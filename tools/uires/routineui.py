#!/usr/bin/env python3
"""Writes the daily screens' pictures, the dice task screen's layout file and
the routine entry table.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout and the entry table are built from Python data and written with
sorted keys, so every run writes the same bytes. Run from anywhere:

    python3 tools/uires/routineui.py

The outputs are committed; run it again after changing a row.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from uires import PLACES, ROOT, bar_fill, bar_frame, bubble, glow, slot, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110)
PALE = (232, 230, 211)


def outline(edge, width=4):
    """Only an edge: the inside stays clear (a selection frame)."""
    return framed(CLEAR, edge, width)


def inset(look, left, right):
    """The look drawn between `left` clear columns and `right` clear columns."""
    def drawn(w, h):
        inner = look(w - left - right, h)
        return [[CLEAR] * left + row + [CLEAR] * right for row in inner]
    return drawn


PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.25, 0.25), (0.75, 0.75)],
    3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
    4: [(0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)],
    5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
    6: [(0.25, 0.25), (0.75, 0.25), (0.25, 0.5), (0.75, 0.5), (0.25, 0.75), (0.75, 0.75)],
}


def die(n):
    """A white die with rounded corners showing n pips (one red pip for 1)."""
    def look(w, h):
        r = w // 6
        pip = w / 11
        colour = (200, 30, 30, 255) if n == 1 else (30, 30, 40, 255)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                dx = max(r - x, x - (w - 1 - r), 0)
                dy = max(r - y, y - (h - 1 - r), 0)
                if dx * dx + dy * dy > r * r:
                    row.append(CLEAR)
                    continue
                edge = dx * dx + dy * dy > (r - 3) ** 2 or min(x, y, w - 1 - x, h - 1 - y) < 3
                on_pip = any((x - px * w) ** 2 + (y - py * h) ** 2 <= pip * pip for px, py in PIPS[n])
                row.append(colour if on_pip else (150, 150, 160, 255) if edge else (250, 250, 245, 255))
            rows.append(row)
        return rows
    return look


def chest(body, band):
    """A chest: a box in the body colour with a lid line and a band down the middle."""
    def look(w, h):
        dark = tuple(c // 2 for c in body[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                if min(x, y, w - 1 - x, h - 1 - y) < 2:
                    row.append(dark)
                elif abs(y - h // 3) < 2 or abs(x - w // 2) < 3:
                    row.append(band)
                else:
                    row.append(body)
            rows.append(row)
        return rows
    return look


def arrow_right(w, h):
    """A yellow arrow pointing right: a head over the right half, a stem to its left."""
    fill, rim = (255, 210, 40, 255), (120, 60, 0, 255)
    cy = (h - 1) / 2

    def inside(x, y, grow):
        if x >= w // 2:
            return abs(y - cy) <= (w - x) * (h / 2) / (w / 2) + grow
        return abs(y - cy) <= h / 6 + grow

    return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
            for y in range(h)]


def tick(w, h):
    """A green tick on a clear ground (a goal that is met)."""
    rows = [[CLEAR] * w for _ in range(h)]
    for x in range(w):
        if x < w // 3:
            y = h // 2 + x * (h // 3) // max(1, w // 3)
        else:
            y = h - 4 - (x - w // 3) * (h - 8) // max(1, w - w // 3)
        for t in range(-3, 4):
            if 0 <= y + t < h:
                rows[y + t][x] = (40, 200, 60, 255)
    return rows


def frame_rule(w, h):
    """An ornamental rule across the inner frame: a bronze line two pixels thick along the
    middle, lit on its upper row and fading out towards both ends, with a gold lozenge at its
    centre; clear above and below, so that it reads as the frame's trim and not as a bar."""
    rule, lit, gold = (150, 115, 70), (205, 170, 110), (225, 185, 90)
    mid = h // 2
    cx, half = (w - 1) / 2, max(1, h // 2 - 1)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if abs(x - cx) + abs(y - (mid - 0.5)) * 2 <= half * 2 and abs(x - cx) <= half + 1:
                row.append(gold + (255,))
            elif y in (mid - 1, mid):
                end = min(x, w - 1 - x)
                a = min(255, 255 * end // max(1, w // 6))
                row.append((lit if y == mid - 1 else rule) + (a,))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The dice task screen: its window, the die faces, the vitality bar and the chests. The window
    # is high enough that the close button stands inside its upper right corner, over the last
    # chest's number.
    ("res", "ui/routine/n_suiji01.png", 780, 570, framed((48, 36, 28, 255), (190, 150, 80, 255), 4)),
    ("res", "ui/routine/n_suiji02.png", 640, 22, bar_frame),
    ("res", "ui/routine/n_suiji03.png", 636, 16, bar_fill),
    ("res", "ui/routine/n_suiji04.png", 620, 210, framed((70, 55, 40, 230), (140, 110, 60, 255), 2)),
    ("res", "ui/vip/n_vip4.png", 40, 34, chest((170, 100, 40, 255), (240, 200, 60, 255))),
    ("res", "ui/vip/n_vip5.png", 40, 34, chest((120, 120, 120, 255), (200, 200, 200, 255))),
] + [("res", "ui/routine/dice/%d.png" % n, 96, 96, die(n)) for n in range(1, 7)] + [
    # The routine screen: the card, the list backdrop, the selection frame,
    # the divider and the page arrow.
    ("res", "ui/routine/n_richang1.png", 160, 270, framed((90, 70, 50, 110), (210, 170, 90, 255), 3)),
    ("res", "ui/routine/n_richang4.png", 840, 470, framed((225, 208, 170, 255), (140, 110, 70, 255), 3)),
    ("res", "ui/routine/n_richang5.png", 150, 226, outline((255, 240, 120, 255))),
    ("res", "ui/routine/n_richang6.png", 560, 4, bar_fill),
    ("res", "ui/commoncopy/n_fuben01.png", 30, 44, arrow_right),
    # The goal screen: the row, its selection frame and the met mark; the side
    # panel, the award slot, the panel picture and its ornaments, the title
    # plate, the tabs and the award box.
    # The goal list centres its 553-wide rows on its 546 points at 8 left of the side panel's right
    # edge, so a row starts 4.5 left of that edge, under the description that the side panel wraps
    # 16 short of it: the row's card leaves 18 clear columns on each side, so that it starts 13.5
    # right of the panel, and stays centred on the row's title and condition. The selection frame,
    # set 15 left of the card's corner, leaves 29 clear on its left and 6 on its right, so that
    # its rim lies round the card.
    ("res", "ui/routine/n_mubiao1.png", 553, 104, inset(framed((225, 205, 165, 255), (150, 115, 70, 255), 3), 18, 18)),
    ("res", "ui/routine/n_mubiao2.png", 560, 108, inset(outline((255, 200, 40, 255), 4), 29, 6)),
    ("res", "ui/routine/n_mubiao3.png", 48, 40, tick),
    ("res", "ui/beibao/n_beibao05.png", 346, 516, framed((215, 198, 160, 255), (140, 110, 70, 255), 3)),
    ("res", "ui/beibao/n_beibao09.png", 64, 64, slot),
    ("res", "ui/yongbing/n_yongbing36.png", 344, 510, glow),
    ("res", "ui/yongbing/n_yongbing37.png", 240, 12, frame_rule),
    # The inner frame's foot, as wide as the frame: the compose page centres its two buttons on it
    # from the frame's left edge.
    ("res", "ui/yongbing/n_yongbing03_04.png", 344, 12, frame_rule),
    # The caption plate, 32 high: hung 4 under the top of the 516-high list panel whose list clip
    # ends 36 under its top (the recruit screen), it ends where the first row starts, and its
    # caption (24 points, centred) stands 4 clear of that row.
    ("res", "ui/yongbing/n_yongbing07.png", 180, 32, bubble),
]


def widget(classname, name=None, children=(), **options):
    """One widget object; "name" goes into the options, the children keep their order."""
    opts = dict(options)
    if name is not None:
        opts["name"] = name
    return {"classname": classname, "options": opts, "children": list(children)}


def label(name, text, x, y, size, colour, ax=0.0, ay=0.5):
    r, g, b = colour
    return widget("Label", name, text=text, x=x, y=y, fontSize=size, colorR=r, colorG=g, colorB=b,
                  anchorPointX=ax, anchorPointY=ay, ignoreSize=True)


def btn(name, picture, text, x, y):
    return widget("Button", name, x=x, y=y, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True, text=text,
                  fontSize=20, textColorR=255, textColorG=246, textColorB=220,
                  normalData={"path": picture}, pressedData={"path": picture})


def random_task():
    """The dice task screen, measured from the centre of the screen: the window
    with its title, the close and buy buttons, the chests standing on the
    vitality bar with the vitality number, the dice count, and in the middle
    the dice panel (the die and its hint) or the task panel (the task text and
    its three buttons). Buttons stand in touchable panels so that they take taps."""
    big = "ui/n_gongyong/n_jiemian20.png"
    return {"widgetTree": widget("Panel", "KRandomTask", children=[
        widget("ImageView", "window", x=0, y=0, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/routine/n_suiji01.png"}),
        label("title", "每日随机任务", 0, 228, 28, GOLD, ax=0.5),
        widget("Panel", "topButtons", touchAble=True, children=[
            # The close button is drawn twice its picture's size, 96 points across: it stands 4
            # inside the window's upper right corner (the window reaches 285 up and 390 across).
            btn("exitBn", "ui/n_gongyong/n_jiemian07.png", "", 338, 233),
            btn("buyDiceBn", big, "购买色子", 250, -222),
        ]),
        # The trough comes before the bar, on the window, so that it shows the whole way past the fill.
        widget("ImageView", "vitalityFrame", x=-320, y=120, anchorPointX=0.0, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/routine/n_suiji02.png"}),
        widget("LoadingBar", "vitalityBar", x=-318, y=120, anchorPointX=0.0, anchorPointY=0.5, ignoreSize=True,
               textureData={"path": "ui/routine/n_suiji03.png"}),
        widget("Panel", "awardArea", x=-318, y=120, width=636, height=34),
        label("vitalityCount", "活跃度:0", -318, 86, 20, GOLD),
        label("diceCountLabel", "我的色子: 0", -318, -222, 22, PALE),
        widget("Panel", "diceOperatePanel", children=[
            widget("Panel", "diceMenu", touchAble=True, children=[
                btn("diceBn", "ui/routine/dice/6.png", "", 0, -20),
            ]),
            label("diceHint", "点击色子，获得活跃度和一个随机任务", 0, -110, 20, PALE, ax=0.5),
        ]),
        widget("Panel", "taskOperatePanel", children=[
            widget("ImageView", "taskFrame", x=0, y=-10, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
                   fileNameData={"path": "ui/routine/n_suiji04.png"}),
            widget("ScrollView", "taskDescPanel", x=-300, y=-105, width=600, height=190, direction=1),
            widget("Panel", "taskMenu", touchAble=True, children=[
                btn("giveUpBn", big, "放弃任务", -150, -150),
                btn("gotoBn", big, "前往", 150, -150),
                btn("commitBn", big, "提交任务", 0, -150),
            ]),
        ]),
    ])}


# The screen each routine entry opens, by the entry's id.
ENTRIES = [
    {"id": 0, "name": "KPvpArenaChallengeLayer", "zOrder": 0, "fade": 1},
    {"id": 1, "name": "xpGuildMaoXian", "zOrder": 0, "fade": 1},
    {"id": 2, "name": "KRandomTask", "zOrder": 0, "fade": 1},
    {"id": 3, "name": "KWorldBossCheckLayer", "zOrder": 0, "fade": 0},
    {"id": 4, "name": "KDivineEntryLayer", "zOrder": 0, "fade": 1},
    {"id": 5, "name": "KPrayEntryLayer", "zOrder": 0, "fade": 1},
    {"id": 6, "name": "xpCommonCopy", "zOrder": 0, "fade": 1},
]


def write_json(path, data):
    out = os.path.join(PLACES["res"], path)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        json.dump(data, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    print(os.path.relpath(out, ROOT))


def main():
    write_table(TABLE)
    write_json("ui/routine/KRandomTask.json", random_task())
    write_json("ui/routine/entry.json", ENTRIES)
    return 0


if __name__ == "__main__":
    sys.exit(main())

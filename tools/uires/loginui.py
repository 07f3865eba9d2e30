#!/usr/bin/env python3
"""Writes the login screens' pictures and the server list panel's layout file.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout is built from Python data and written with sorted keys, so every
run writes the same bytes. Run from anywhere:

    python3 tools/uires/loginui.py

The outputs are committed; run it again after changing a row.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import LOADING_BAR_CLEAR, PLACES, ROOT, disc, lowered, ring, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)


def framed(fill, edge, width=2):
    """A filled rectangle with an edge of the given width; the corners cut by one pixel."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                corner = (x in (0, w - 1)) and (y in (0, h - 1))
                if corner:
                    row.append(CLEAR)
                elif x < width or y < width or x >= w - width or y >= h - width:
                    row.append(edge)
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def backdrop(w, h):
    """The start-page stand-in: a dark blue field darkening downwards, a lighter band in the middle."""
    rows = []
    for y in range(h):
        shade = 90 - (60 * y) // max(1, h - 1)
        band = 30 if h // 3 <= y < 2 * h // 3 else 0
        rows.append([(20, 30 + band, shade + band, 255)] * w)
    return rows


def shine(w, h):
    """A soft white streak, brightest in its middle row."""
    mid = (h - 1) / 2
    return [[(255, 255, 255, max(0, int(150 * (1 - abs(y - mid) / (mid + 1)))))] * w for y in range(h)]


def hero(colour):
    """A standing figure in the colour: a round head over a widening robe, on a clear field."""
    def look(w, h):
        skin = (236, 200, 160, 255)
        cx = (w - 1) / 2
        head_r, head_y = w / 7, h * 0.8
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                dy = h - 1 - y  # up from the bottom edge
                if ((x - cx) ** 2 + (dy - head_y) ** 2) ** 0.5 < head_r:
                    row.append(skin)
                elif dy < head_y - head_r and abs(x - cx) < w * (0.12 + 0.3 * (1 - dy / head_y)):
                    row.append(colour)
                else:
                    row.append(CLEAR)
            rows.append(row)
        return rows
    return look


def tip_mark(w, h):
    """The account panels' tip mark: a gold disc with a pale "!" on a clear field. The panels stand
    it 7 points under their card's foot, so the disc fills the width and leaves that foot clear."""
    foot = 8
    size = min(w, h - foot)
    cx, cy, r = (w - 1) / 2, (size - 1) / 2, size / 2
    gold, rim, mark = (220, 170, 60, 255), (250, 225, 140, 255), (255, 250, 230, 255)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if y >= size or d > r:
                row.append(CLEAR)
            elif d > r - 3:
                row.append(rim)
            elif abs(x - cx) < size / 14 and (size * 0.2 <= y < size * 0.6 or size * 0.7 <= y < size * 0.82):
                row.append(mark)
            else:
                row.append(gold)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    ("fixture", "ui/loagin/bg/defaultBg.png", 64, 40, backdrop),
    # The server list panel: its window (opaque, so that the title page does
    # not show through it), the frame of each list, the items
    # (open, under maintenance, selected) and the two buttons.
    ("res", "ui/login/nui_fuwuqi01.png", 640, 460, framed((24, 28, 44, 255), (196, 160, 80, 255), 4)),
    ("res", "ui/login/nui_fuwuqi02.png", 280, 200, framed((12, 14, 24, 255), (110, 96, 60, 255))),
    ("res", "ui/server/nui_fuwuqi03.png", 260, 44, framed((46, 60, 96, 255), (140, 150, 190, 255))),
    ("res", "ui/server/nui_fuwuqi04.png", 260, 44, framed((60, 60, 60, 255), (110, 110, 110, 255))),
    ("res", "ui/server/nui_fuwuqi05.png", 260, 44, framed((96, 70, 24, 255), (240, 210, 90, 255), 3)),
    ("res", "ui/login/nui_anniu01.png", 150, 48, framed((150, 60, 20, 255), (250, 200, 90, 255), 3)),
    ("res", "ui/login/nui_anniu02.png", 150, 48, framed((40, 90, 120, 255), (150, 210, 240, 255), 3)),
    # The older account panels' tip mark beside their warning line.
    ("res", "ui/login/ui_zhzx09.png", 48, 48, tip_mark),
    # The start pages: the loading frame, opaque so that the backdrop does not show through its tip,
    # with its shine (the first-page image and the loading page's logo picture come from
    # tools/resgen).
    ("res", "ui/loading/ui_loading04_564x72.png", 564, 72, framed((30, 26, 20, 255), (196, 160, 80, 255), 3)),
    ("res", "ui/loading/ui_loading02_277x12.png", 277, 12, lowered(shine, LOADING_BAR_CLEAR)),
    # The role creation page: backdrop, logo, name frame, dice button, the
    # buttons, the wheel and its job items (normal and selected), the badge of
    # a job not open yet, the portraits by job id, and a clear box background.
    ("res", "ui/createplayer/n_jsxzbg.png", 960, 640, backdrop),
    ("res", "ui/createplayer/n_logo.png", 320, 90, framed((120, 40, 20, 255), (250, 210, 110, 255), 4)),
    ("res", "ui/createplayer/n_jsxzxmk.png", 330, 56, framed((20, 20, 30, 220), (196, 160, 80, 255), 2)),
    ("res", "ui/createplayer/createplayer_sa.png", 48, 48, disc((170, 110, 30, 255), "hv")),
    ("res", "ui/createplayer/n_jsxzksk.png", 220, 70, framed((150, 60, 20, 255), (250, 200, 90, 255), 4)),
    ("res", "ui/createplayer/n_jsxzfwqxz.png", 200, 56, framed((40, 90, 120, 255), (150, 210, 240, 255), 3)),
    ("res", "ui/createplayer/n_jsxzgh.png", 520, 520, ring),
    ("res", "ui/createplayer/n_jsxzxz01_02.png", 150, 56, framed((120, 30, 30, 255), (200, 120, 100, 255), 3)),
    ("res", "ui/createplayer/n_jsxzxz01_01.png", 150, 56, framed((200, 50, 40, 255), (255, 230, 140, 255), 4)),
    ("res", "ui/createplayer/n_jsxzxz04_02.png", 150, 56, framed((40, 40, 130, 255), (120, 120, 210, 255), 3)),
    ("res", "ui/createplayer/n_jsxzxz04_01.png", 150, 56, framed((70, 70, 220, 255), (255, 230, 140, 255), 4)),
    ("res", "ui/createplayer/n_jsxzxz02_02.png", 150, 56, framed((30, 100, 40, 255), (120, 200, 120, 255), 3)),
    ("res", "ui/createplayer/n_jsxzxz02_01.png", 150, 56, framed((50, 170, 60, 255), (255, 230, 140, 255), 4)),
    ("res", "ui/createplayer/n_jsxzxz03_02.png", 150, 56, framed((150, 130, 40, 255), (230, 220, 150, 255), 3)),
    ("res", "ui/createplayer/n_jsxzxz03_01.png", 150, 56, framed((220, 200, 60, 255), (255, 230, 140, 255), 4)),
    ("res", "ui/createplayer/n_wjs.png", 36, 36, disc((200, 30, 30, 255), "h")),
    ("res", "ui/createplayer/actor0.png", 260, 420, hero((190, 40, 30, 255))),
    ("res", "ui/createplayer/actor8.png", 260, 420, hero((60, 60, 200, 255))),
    ("res", "ui/createplayer/actor12.png", 260, 420, hero((40, 150, 60, 255))),
    ("res", "ui/createplayer/actor4.png", 260, 420, hero((210, 190, 60, 255))),
    ("res", "ui/common/Transparent.png", 8, 8, lambda w, h: [[CLEAR] * w for _ in range(h)]),
]


GOLD = (250, 214, 110)
PALE = (232, 230, 211)


def widget(classname, name=None, children=(), **options):
    """One widget object; "name" goes into the options, the children keep their order."""
    opts = dict(options)
    if name is not None:
        opts["name"] = name
    return {"classname": classname, "options": opts, "children": list(children)}


def label(text, x, y, size, colour, ax=0.0, ay=0.5):
    r, g, b = colour
    return widget("Label", text=text, x=x, y=y, fontSize=size, colorR=r, colorG=g, colorB=b,
                  anchorPointX=ax, anchorPointY=ay, ignoreSize=True)


def button(name, picture, text, x, y, visible):
    return widget("Button", name, x=x, y=y, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
                  visible=visible, text=text, fontSize=22, textColorR=255, textColorG=246, textColorB=220,
                  normalData={"path": picture}, pressedData={"path": picture})


def server_panel():
    """The server list panel, measured from the centre of the screen: the window,
    on its left the last server with all servers below it (or all servers alone),
    on its right the hint and the two buttons (in a menu, so that they take taps) in a pane sized to
    them, level with the middle of the list. The list build shows one of the buttons at a time (enter
    while there are servers, retry while there are none), so they share one place."""
    left = -290
    return {"widgetTree": widget("Panel", "KServerSelectPanel", children=[
        widget("ImageView", "window", x=0, y=0, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/login/nui_fuwuqi01.png"}),
        label("选择服务器", 0, 200, 28, GOLD, ax=0.5),
        widget("Panel", "hasLastArea", visible=False, children=[
            label("上次登录", left, 170, 20, GOLD),
            widget("Panel", "lastLoginMenu", x=left, y=104, width=270, height=48),
            label("全部服务器", left, 80, 20, GOLD),
            widget("ListView", "otherServerList", x=left, y=-215, width=270, height=280, direction=1),
        ]),
        widget("Panel", "noLastArea", visible=False, children=[
            label("全部服务器", left, 170, 20, GOLD),
            widget("ListView", "allServerList", x=left, y=-215, width=270, height=370, direction=1),
        ]),
        widget("ImageView", "sideFrame", x=160, y=-20, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/login/nui_fuwuqi02.png"}),
        label("点击服务器后进入游戏", 160, 40, 18, PALE, ax=0.5),
        widget("Panel", "buttons", touchAble=True, children=[
            button("enterBn", "ui/login/nui_anniu01.png", "进入游戏", 160, -50, False),
            button("retryBn", "ui/login/nui_anniu02.png", "刷新列表", 160, -50, True),
        ]),
    ])}


def write_layouts():
    out = os.path.join(PLACES["res"], "ui/login/KServerSelectPanel.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        json.dump(server_panel(), f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")
    print(os.path.relpath(out, ROOT))


def main():
    write_table(TABLE)
    write_layouts()
    return 0


if __name__ == "__main__":
    sys.exit(main())

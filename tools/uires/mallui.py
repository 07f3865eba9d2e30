#!/usr/bin/env python3
"""Writes the item store's, the mystery shop's and the money tree's pictures
and the layout files of the mystery shop and the money tree.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layouts are built from Python data and written with sorted keys, so every
run writes the same bytes. Run from anywhere:

    python3 tools/uires/mallui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from routineui import btn, label, widget, write_json  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110)
PALE = (235, 225, 200)


def cell(fill, edge, band):
    """A card with a bevelled edge and a darker band across its upper part
    (where the icon and the name stand)."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                m = min(x, y, w - 1 - x, h - 1 - y)
                if m == 0 and (x in (0, w - 1)) and (y in (0, h - 1)):
                    row.append(CLEAR)
                elif m < 2:
                    row.append(edge)
                elif m < 4:
                    row.append(tuple(min(255, c + 30) for c in edge[:3]) + (255,))
                elif band[0] <= y < band[1]:
                    row.append(tuple(int(c * 0.8) for c in fill[:3]) + (fill[3],))
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def arrow_right(w, h):
    """A gold arrow head pointing right with a dark rim (the store's page arrows)."""
    fill, rim = (255, 210, 60, 255), (110, 60, 10, 255)
    cy = (h - 1) / 2

    def inside(x, y, grow):
        return abs(y - cy) <= (w - 1 - x) * (h / 2) / w + grow

    return [[fill if inside(x, y, -2) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
            for y in range(h)]


def tree(w, h):
    """A round crown of leaves with gold coins in it on a brown trunk."""
    trunk, leaf, coin = (110, 70, 35, 255), (60, 150, 60, 255), (250, 205, 60, 255)
    cx = (w - 1) / 2
    crown_cy, crown_r = h * 0.4, min(w, h) * 0.38
    coins = [(cx - crown_r * 0.45, crown_cy - crown_r * 0.2), (cx + crown_r * 0.4, crown_cy - crown_r * 0.35),
             (cx + crown_r * 0.1, crown_cy + crown_r * 0.35), (cx - crown_r * 0.3, crown_cy + crown_r * 0.45)]
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if any((x - px) ** 2 + (y - py) ** 2 < (crown_r * 0.16) ** 2 for px, py in coins):
                row.append(coin)
            elif (x - cx) ** 2 + (y - crown_cy) ** 2 < crown_r ** 2:
                row.append(leaf)
            elif abs(x - cx) < w * 0.07 and y >= crown_cy:
                row.append(trunk)
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The item store: a cell of the grid, the area the grid scrolls in, the page arrow.
    ("res", "ui/mall/n_shangchang1.png", 176, 230,
     cell((72, 54, 40, 255), (170, 135, 75, 255), (0, 96))),
    ("res", "ui/mall/n_shangchang2.png", 564, 490, framed((200, 180, 140, 255), (130, 95, 55, 255), 3)),
    ("res", "ui/n_gongyong/n_jiemian35.png", 30, 60, arrow_right),
    # The mystery shop: its window and an offer's cell (the sold mark, which carries a word, is
    # tools/resgen's).
    ("res", "ui/mall/x_shangdian01.png", 950, 600, framed((48, 36, 28, 255), (190, 150, 80, 255), 4)),
    ("res", "ui/mall/x_shangdian03.png", 290, 170,
     cell((72, 54, 40, 255), (170, 135, 75, 255), (0, 60))),
    ("res", "ui/mall/x_shangdian04.png", 560, 44, framed((230, 215, 180, 255), (150, 115, 70, 255), 2)),
    # The money tree: its window, the tree and the frames of the two figures.
    ("res", "ui/routine/n_yaoqian01.png", 620, 440, framed((48, 36, 28, 255), (190, 150, 80, 255), 4)),
    ("res", "ui/routine/n_yaoqian02.png", 200, 200, tree),
    ("res", "ui/routine/n_yaoqian03.png", 220, 46, framed((70, 52, 38, 255), (170, 135, 75, 255), 2)),
]


def mystery_shop():
    """The mystery shop, measured from the centre of the screen: the window with
    its title and close button, the balances on a light bar along its top, the offers in the
    middle (two rows of three), and along the bottom the next refresh time with
    the refresh and recharge buttons."""
    button = "ui/n_gongyong/n_jiemian20.png"
    return {"widgetTree": widget("Panel", "KMysteryShop", children=[
        widget("ImageView", "window", x=0, y=0, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/mall/x_shangdian01.png"}),
        label("title", "神秘商店", 0, 274, 28, GOLD, ax=0.5),
        widget("Panel", "topButtons", touchAble=True, children=[
            btn("exitBn", "ui/n_gongyong/n_jiemian07.png", "", 440, 266),
        ]),
        widget("ImageView", "infoBg", x=-458, y=200, ignoreSize=True, fileNameData={"path": "ui/mall/x_shangdian04.png"}),
        widget("Panel", "infoArea", x=-458, y=200, width=560, height=44),
        widget("Panel", "itemArea", x=-458, y=-205, width=916, height=396),
        widget("Panel", "timeArea", x=-458, y=-292, width=700, height=60),
        widget("Panel", "bottomButtons", touchAble=True, children=[
            btn("refreshBn", button, "立即刷新", 220, -262),
            btn("rechargeBn", button, "充值", 370, -262),
        ]),
    ])}


def money_tree():
    """The money tree, measured from the centre of the screen: the window with
    its title and close button, the tree on the left, on the right what the next
    shake costs and yields with the shakes left, the use button under them and
    the server's result line along the bottom."""
    frame = {"path": "ui/routine/n_yaoqian03.png"}
    return {"widgetTree": widget("Panel", "KMoneyTreeLayer", children=[
        widget("ImageView", "window", x=0, y=0, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/routine/n_yaoqian01.png"}),
        label("title", "摇钱树", 0, 190, 28, GOLD, ax=0.5),
        widget("Panel", "topButtons", touchAble=True, children=[
            btn("exitBn", "ui/n_gongyong/n_jiemian07.png", "", 280, 190),
        ]),
        widget("ImageView", "tree", x=-160, y=10, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/routine/n_yaoqian02.png"}),
        label("costCaption", "消耗:", -10, 110, 22, PALE),
        widget("ImageView", "diamondFrame", x=170, y=110, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData=frame),
        widget("Panel", "diamondArea", x=60, y=87, width=220, height=46),
        label("gainCaption", "获得:", -10, 50, 22, PALE),
        widget("ImageView", "moneyFrame", x=170, y=50, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData=frame),
        widget("Panel", "moneyArea", x=60, y=27, width=220, height=46),
        label("timesCaption", "剩余次数:", -10, -10, 22, PALE),
        label("remainTimes", "", 100, -10, 22, GOLD),
        widget("Panel", "useMenu", touchAble=True, children=[
            btn("useBn", "ui/n_gongyong/n_jiemian20.png", "摇一摇", 110, -80),
        ]),
        widget("Panel", "resultDesc", x=-280, y=-180, width=560, height=60),
    ])}


def main():
    write_table(TABLE)
    write_json("ui/mall/KMysteryShop.json", mystery_shop())
    write_json("ui/routine/KMoneyTreeLayer.json", money_tree())
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the formation screen's pictures and its layout file.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout is built from Python data and written with sorted keys, so every
run writes the same bytes. Run from anywhere:

    python3 tools/uires/stanceui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from routineui import btn, widget, write_json  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110)


def grid(w, h):
    """Three by three cells on a dark field: each cell a lighter square with a
    bevelled rim, a gap of four pixels between cells."""
    field, cell, rim = (40, 32, 26, 235), (86, 70, 52, 255), (150, 120, 70, 255)
    cw, ch = w / 3, h / 3
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            cx, cy = x - int(x // cw) * cw, y - int(y // ch) * ch
            m = min(cx, cy, cw - 1 - cx, ch - 1 - cy)
            if m < 2:
                row.append(field)
            elif m < 5:
                row.append(rim)
            else:
                row.append(cell)
        rows.append(row)
    return rows


def floor_disc(w, h):
    """A white ellipse fading to its rim: the overlay program gives it the rune's colour."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = ((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2
            a = 0 if d > 1 else int(255 * min(1.0, 1.6 * (1 - d) + 0.25))
            row.append((255, 255, 255, a))
        rows.append(row)
    return rows


def arrow_left(w, h):
    """A gold arrow head pointing left (the selection marker beside a list entry)."""
    fill, rim = (255, 210, 60, 255), (120, 70, 10, 255)
    cy = (h - 1) / 2

    def inside(x, y, grow):
        return abs(y - cy) <= x * (h / 2) / w + grow

    return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
            for y in range(h)]


def ribbon(colour, stripe=True):
    """A small ribbon with a notched right end and a light stripe (a join flag);
    without the stripe it is a plain plate that a caption can stand on."""
    def look(w, h):
        light = tuple(min(255, c + 90) for c in colour[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                notch = x > w - 1 - (h / 2 - abs(y - (h - 1) / 2)) * 0.8
                if notch:
                    row.append(CLEAR)
                elif y < 2 or y >= h - 2 or x < 2:
                    row.append(light)
                elif stripe and abs(y - h // 2) < 2:
                    row.append(light)
                else:
                    row.append(colour)
            rows.append(row)
        return rows
    return look


TABLE = [
    # place, path, width, height, look
    ("res", "ui/prewar/n_beizhan01.png", 920, 600, framed((48, 36, 28, 255), (190, 150, 80, 255), 4)),
    # The lists' backdrop: wide enough that the selection arrow, 28 past the right end of an entry,
    # stands inside it and clear of its border.
    ("res", "ui/prewar/n_beizhan02.png", 416, 470, framed((225, 208, 170, 255), (140, 110, 70, 255), 3)),
    ("res", "ui/prewar/n_beizhan03.png", 420, 330, grid),
    ("res", "ui/prewar/n_beizhan05.png", 420, 130, framed((225, 208, 170, 255), (140, 110, 70, 255), 3)),
    ("res", "ui/prewar/rune001.png", 110, 44, floor_disc),
    ("res", "ui/prewar/n_beizhan4.png", 44, 22, ribbon((40, 150, 60, 255))),
    ("res", "ui/prewar/nui_beizhan03.png", 44, 22, ribbon((60, 90, 190, 255))),
    ("res", "ui/prewar/nui_beizhan04.png", 200, 34, framed((60, 45, 35, 230), (170, 140, 80, 255), 2)),
    # The mercenary list entry of four screens (recruit, star-up, stance, skill page): 88 high, so
    # that the star-up card's 84-point head icon, centred 46 up it, stays on it.
    ("res", "ui/yongbing/n_yongbing05.png", 340, 88, framed((240, 226, 190, 255), (160, 120, 70, 255), 3)),
    ("res", "ui/yongbing/n_yongbing04.png", 22, 40, arrow_left),
]


def stance_layer():
    """The formation screen, measured from the centre of the screen: the window
    with the tab bar and the close button at its top, the list of the shown tab
    on the left (each list inside its tab's panel, with its backdrop), the grid
    of nine slots on the right with the count or faith strip under it, and on
    the rune tab the upgrade panel at the lower right."""
    backdrop = {"path": "ui/prewar/n_beizhan02.png"}
    return {"widgetTree": widget("Panel", "KStanceLayer", children=[
        widget("ImageView", "window", x=0, y=0, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/prewar/n_beizhan01.png"}),
        widget("Panel", "tabPanel", x=-440, y=238),
        widget("Panel", "topButtons", touchAble=True, children=[
            btn("exitBn", "ui/n_gongyong/n_jiemian07.png", "", 424, 264),
        ]),
        widget("LabelBMFont", "leftListTitle", x=-240, y=212, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               text="佣兵选择", fileNameData={"path": "ui/n_fnt_font/fubiaoti6.fnt"}),
        widget("Panel", "mercenaryPanel", children=[
            widget("ImageView", "mercenaryListBg", x=-440, y=-285, ignoreSize=True, fileNameData=backdrop),
            widget("ListView", "mercenaryList", x=-430, y=-275, width=380, height=450, direction=1),
        ]),
        widget("Panel", "runePanel", visible=False, children=[
            widget("ImageView", "runeListBg", x=-440, y=-285, ignoreSize=True, fileNameData=backdrop),
            widget("ListView", "runeList", x=-430, y=-275, width=380, height=450, direction=1),
            widget("ImageView", "updateRuneBg", x=10, y=-295, ignoreSize=True,
                   fileNameData={"path": "ui/prewar/n_beizhan05.png"}),
            widget("Panel", "updateRunePanel", x=10, y=-295, width=420, height=130, children=[
                widget("Panel", "updateRuneDesc", x=0, y=5, width=300, height=120),
                widget("Panel", "updateMenu", touchAble=True, children=[
                    btn("updateRuneBn", "ui/n_gongyong/n_jiemian20.png", "升级", 356, 65),
                ]),
            ]),
        ]),
        widget("ImageView", "stanceGrid", x=10, y=-125, ignoreSize=True, ZOrder=-1,
               fileNameData={"path": "ui/prewar/n_beizhan03.png"}),
        widget("Panel", "rightTopPanel", x=10, y=-125, width=420, height=330),
        widget("Panel", "rightBottomPanel", x=10, y=-163, width=420, height=38),
    ])}


def main():
    write_table(TABLE)
    write_json("ui/prewar/KStanceLayer.json", stance_layer())
    return 0


if __name__ == "__main__":
    sys.exit(main())

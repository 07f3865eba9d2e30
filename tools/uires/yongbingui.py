#!/usr/bin/env python3
"""Writes the pictures of the mercenary screens (the bloodline screen's
window, currency box, bars, table, star slots and the six-tier star strip) and the layout file of the skill spend dialog.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout is written from Python data with GBK texts (as the game reads its
own layout files) and sorted keys, so every run writes the same bytes. Run
from anywhere:

    python3 tools/uires/yongbingui.py

The outputs are committed; run it again after changing a row.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from activityui import paint, plate  # noqa: E402
from loginui import framed  # noqa: E402
from uires import PLACES, ROOT, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110, 255)
RIM = (150, 115, 60, 255)
DARK = (44, 32, 26, 255)

# The star strip's tiers, lowest first: bronze, silver, gold, jade, sapphire, amethyst.
TIERS = [
    ((205, 127, 50, 255), (110, 60, 20, 255)),
    ((215, 220, 230, 255), (110, 115, 130, 255)),
    ((255, 210, 60, 255), (150, 100, 10, 255)),
    ((90, 220, 120, 255), (20, 110, 50, 255)),
    ((90, 160, 255, 255), (20, 60, 150, 255)),
    ((200, 110, 255, 255), (90, 30, 140, 255)),
]


def star_points(w, h):
    """The cells (x, y) inside a five-pointed star filling the box, and those on its rim."""
    import math
    cx, cy = (w - 1) / 2, (h - 1) / 2 + 1
    outer, inner = min(w, h) / 2, min(w, h) / 5
    corners = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    def inside(px, py):
        hit = False
        j = len(corners) - 1
        for i, (xi, yi) in enumerate(corners):
            xj, yj = corners[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    cells = {(x, y) for y in range(h) for x in range(w) if inside(x + 0.5, y + 0.5)}
    rim = {(x, y) for (x, y) in cells
           if any((x + dx, y + dy) not in cells for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))}
    return cells, rim


def star_strip(w, h):
    """Six stars side by side, one per tier, each in its colour with a darker rim."""
    rows = [[CLEAR] * w for _ in range(h)]
    tw = w // len(TIERS)
    cells, rim = star_points(tw, h)
    for t, (fill, edge) in enumerate(TIERS):
        for (x, y) in cells:
            rows[y][t * tw + x] = edge if (x, y) in rim else fill
    return rows


def star_slot(w, h):
    """An empty star place: a dark disc."""
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
    return [[(30, 22, 18, 230) if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else CLEAR for x in range(w)]
            for y in range(h)]


def star_ring(w, h):
    """The gold ring laid over a star place."""
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            row.append(GOLD if r - 2.5 <= d <= r else CLEAR)
        rows.append(row)
    return rows


def xuemai_window(w, h):
    """The shared dark panel in a gold frame. It holds nothing of one screen (a strip behind the
    bloodline's potential stars peeked above the sign-in rewards and behind the recruit name)."""
    return framed(DARK, GOLD, 4)(w, h)


def currency_box(w, h):
    """The light box of the diamonds and training points, a rule between its lines."""
    rows = framed((236, 222, 190, 255), RIM, 2)(w, h)
    paint(rows, 8, h // 2, w - 8, h // 2 + 1, (190, 160, 110, 255))
    return rows


def bar(w, h):
    """The caption bar: its left half the rounded cap, its right half the middle."""
    rows = plate((90, 58, 40, 255), RIM)(w * 2, h)
    return [row[:w // 2] + row[w:w + w - w // 2] for row in rows]


def value_table(w, h):
    """The attribute table: six rows of 30 points from 3 below its top, every other one
    lighter, the three columns apart by thin rules."""
    rows = framed((40, 30, 24, 235), RIM, 2)(w, h)
    for r in range(6):
        top = 3 + 30 * r
        if r % 2 == 0:
            paint(rows, 3, top, w - 3, top + 30, (62, 46, 36, 235))
    for x in (155, 315):
        paint(rows, x, 3, x + 1, h - 3, (110, 85, 55, 255))
    return rows


def item_well(w, h):
    """The dark well behind the spend dialog's learning item, so its light texts stand out."""
    return framed((52, 38, 30, 235), RIM, 2)(w, h)


TABLE = [
    # place, path, width, height, look
    # (The new-mercenary popup's title, which carries words, is tools/resgen's.)
    # The dark panel of seven screens: the bloodline window, the recruit detail panel (365 into
    # the recruit frame, whose opening ends at 906), the gallery's info panel (at 363), the
    # training panel (367 into the bag's frame, 18 up: it ends at the opening's right edge and
    # under the band at 552), the sign-in tab's right panel, the mercenary skills and the skill
    # learning's right panel. 539 wide, the recruit panel's 515-point condition box at 12 has
    # 12 points on its right too.
    ("res", "ui/n_gongyong/n_jiemian24.png", 539, 534, xuemai_window),
    ("res", "ui/yongbing/n_yongbing20.png", 200, 52, currency_box),
    ("res", "ui/yongbing/n_yongbing38.png", 60, 30, bar),
    ("res", "ui/yongbing/n_yongbing39.png", 560, 192, value_table),
    ("res", "ui/yongbing/n_yongbing01.png", 30, 30, star_slot),
    ("res", "ui/yongbing/n_yongbing02.png", 30, 30, star_ring),
    ("res", "ui/gongyong/ui_g46.png", 144, 24, star_strip),
    # The skill spend dialog's item well.
    ("res", "ui/yongbing/n_yongbing21.png", 260, 84, item_well),
]


def spend_dialog():
    """The skill spend dialog, measured from its centre: the message box, the
    question, the learning item (moved 80 to the right by the dialog), the yes
    and no buttons, the hidden buy button and the close button."""
    # The root puts the dialog at the middle of the 960 x 640 window.
    return {"x": 480, "y": 320, "children": [
        {"type": "qorMessageBoxBg", "x": 0, "y": 0, "width": 460, "height": 300},
        {"name": "noteNode", "x": 0, "y": 90},
        {"type": "sprite", "image": "ui/yongbing/n_yongbing21.png", "x": -30, "y": 10},
        {"name": "spendNode", "x": -160, "y": 10},
        {"name": "buyButton", "image": "ui/n_gongyong/n_jiemian23.png", "fntFile": "ui/n_fnt_font/anniu1.fnt",
         "text": "购买", "x": 130, "y": 10},
        {"name": "yesButton", "image": "ui/n_gongyong/n_jiemian23.png", "fntFile": "ui/n_fnt_font/anniu1.fnt",
         "text": "确定", "x": -100, "y": -95},
        {"name": "noButton", "image": "ui/n_gongyong/n_jiemian23.png", "fntFile": "ui/n_fnt_font/anniu1.fnt",
         "text": "取消", "x": 100, "y": -95},
        {"name": "exitButton", "image": "ui/common/ui_g03.png", "x": 206, "y": 126},
    ]}


def write_gbk_json(path, data):
    out = os.path.join(PLACES["res"], path)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    text = json.dumps(data, ensure_ascii=False, indent=1, sort_keys=True) + "\n"
    with open(out, "wb") as f:
        f.write(text.encode("gbk"))
    print(os.path.relpath(out, ROOT))


def main():
    write_table(TABLE)
    write_gbk_json("ui/yongbing/KMercenarySkillSpendDialog.ui.json", spend_dialog())
    return 0


if __name__ == "__main__":
    sys.exit(main())

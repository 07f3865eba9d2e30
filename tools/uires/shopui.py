#!/usr/bin/env python3
"""Writes the pictures of the recharge screen, the VIP strip, the VIP pages and
the first-recharge screen. (The VIP digit strips are rows of uires.py; the
captioned buttons, the page headers and the first-recharge picture the tests
serve come from tools/resgen.)

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/shopui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chatui import badge  # noqa: E402
from loginui import framed  # noqa: E402
from mailui import separator  # noqa: E402
from uires import bar_fill, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (214, 170, 84, 255)


def raised(look, clear):
    """The look drawn over all but the lowest `clear` rows, which stay clear."""
    def draw(w, h):
        return look(w, h - clear) + [[CLEAR] * w for _ in range(clear)]
    return draw


def band(fill, edge):
    """A strip darkening towards its middle, with a light line two pixels
    high along its top and its bottom and rounded ends."""
    def look(w, h):
        rows = []
        r = h // 2
        for y in range(h):
            t = abs(y - (h - 1) / 2) / ((h - 1) / 2)
            body = tuple(int(c * (0.75 + 0.25 * t)) for c in fill[:3]) + (fill[3],)
            row = []
            for x in range(w):
                dx = max(r - x, x - (w - 1 - r), 0)
                if dx > 0 and dx * dx + (y - (h - 1) / 2) ** 2 > r * r:
                    row.append(CLEAR)
                elif y < 2 or y >= h - 2:
                    row.append(edge)
                else:
                    row.append(body)
            rows.append(row)
        return rows
    return look


def capped_trough(w, h):
    """A bar's left end and trough over two clear rows at the bottom, which the bar mirrors for its
    right end: a bronze end cap with a gold stud over the first 26 columns, then the dark trough
    in a light edge one pixel wide, so that a filling standing 27 in from the bar's left end
    starts at the trough's inside."""
    edge, inside = (200, 170, 110, 255), (24, 20, 18, 255)
    bronze, gold = (120, 84, 44, 255), (225, 180, 80, 255)
    low, high, cap = 2, h - 1, 26
    r = (high - low + 1) / 2
    rows = []
    for y in range(h):
        up = h - 1 - y
        row = []
        for x in range(w):
            if not low <= up <= high:
                row.append(CLEAR)
            elif x < cap:
                # The cap's rounded end: the distance from the circle r in from the left.
                cy = low + r - 0.5
                d = ((x + 0.5 - r) ** 2 + (up - cy) ** 2) ** 0.5 if x < r else abs(up - cy)
                stud = abs(x + 0.5 - 14) + abs(up - cy) <= 5
                row.append(CLEAR if d > r else gold if d > r - 1.5 or stud else bronze)
            elif up in (low, high) or x == cap:
                row.append(edge)
            else:
                row.append(inside)
        rows.append(row)
    return rows


def header(fill, edge):
    """A plate with rounded ends and a lighter top half, framed in the edge."""
    def look(w, h):
        r = h // 2
        light = tuple(min(255, c + 35) for c in fill[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                dx = max(r - x, x - (w - 1 - r), 0)
                d = dx * dx + (y - (h - 1) / 2) ** 2
                if dx > 0 and d > r * r:
                    row.append(CLEAR)
                elif (dx > 0 and d > (r - 2) ** 2) or y < 2 or y >= h - 2:
                    row.append(edge)
                else:
                    row.append(light if y < h // 2 else fill)
            rows.append(row)
        return rows
    return look


def gems(count):
    """A pile of count diamonds on a clear field: light blue rhombi with a
    white glint, in rows from the bottom up, the widest row first."""
    def look(w, h):
        rows = [[CLEAR] * w for _ in range(h)]
        per_row = []
        left = count
        width = 3
        while left > 0:
            n = min(width, left)
            per_row.append(n)
            left -= n
            width = max(1, width - 1)
        gw = w // 4
        gh = h // max(2, len(per_row) + 1)
        for level, n in enumerate(per_row):
            cy = h - 1 - gh // 2 - level * (gh * 3 // 4) - 2
            start = (w - n * gw) // 2 + gw // 2
            for i in range(n):
                cx = start + i * gw
                for y in range(h):
                    for x in range(w):
                        d = abs(x - cx) / (gw / 2) + abs(y - cy) / (gh / 2)
                        if d <= 1:
                            glint = x < cx and y < cy and d < 0.45
                            rim = d > 0.82
                            rows[y][x] = ((255, 255, 255, 255) if glint else (40, 110, 190, 255) if rim
                                          else (110, 200, 250, 255))
        return rows
    return look


TABLE = [
    # place, path, width, height, look
    # The screens' frame under the common panel.
    ("res", "ui/vip/nui_xiaozhushou6.png", 60, 60, framed((46, 36, 30, 255), (160, 120, 66, 255), 4)),
    # The VIP strip: its band (PNG data under the name the screens ask for),
    # the line under it, the badge, the bar's trough and its filling.
    ("res", "ui/vip/nui_vip1.jpg", 880, 46, band((40, 52, 96, 235), GOLD)),
    ("res", "ui/vip/nui_vip2.png", 840, 6, separator((214, 170, 84, 255))),
    ("res", "ui/vip/nui_vip17.png", 72, 28, badge((190, 110, 20, 255), "VIP")),
    # The trough is 22 high round the bar's middle, so that the figure the screens centre on the
    # bar (digits of about 16 in a line of 23) stays inside it; the filling stands 12 up in it and
    # 27 in from the bar's left end, 296 long in the star domain's 351, so the end caps take the
    # 26 columns each side.
    ("res", "ui/renwushuxing/n_renwushuxing10.png", 54, 24, capped_trough),
    ("res", "ui/renwushuxing/n_renwushuxing11.png", 16, 6, bar_fill),
    # The VIP pages: the privileges panel and the gift panel. A page stands at the foot of the VIP
    # window's backdrop, with the panels at its bottom, where the window's frame lies over the
    # backdrop, and the page dots stand 18 up the page, 14 high, their marker 18: each panel is
    # drawn from 36 points up and clear below, so that the dots stand in the strip under the
    # panels instead of on their lower rims.
    ("res", "ui/vip/nui_vip3.png", 470, 400, raised(framed((52, 40, 34, 240), (170, 130, 70, 255), 3), 36)),
    ("res", "ui/vip/nui_vip4.png", 380, 400, raised(framed((52, 40, 34, 240), (170, 130, 70, 255), 3), 36)),
    # The recharge rows: the row, its header, its price plate and the six
    # product pictures (one diamond more from each to the next).
    ("res", "ui/chongzhi/nui_chongzhi11.png", 160, 150, framed((70, 52, 40, 245), (190, 150, 80, 255), 3)),
    ("res", "ui/chongzhi/nui_chongzhi2.png", 170, 34, header((60, 40, 90, 255), GOLD)),
    ("res", "ui/chongzhi/nui_chongzhi12.png", 120, 30, header((120, 40, 30, 255), GOLD)),
] + [
    ("res", "ui/chongzhi/nui_chongzhi%d.png" % (11 - n), 120, 88, gems(n)) for n in range(1, 7)
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

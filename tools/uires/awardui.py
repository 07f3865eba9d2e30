#!/usr/bin/env python3
"""Writes the pictures of the award panel's tabs: the tab background, the
online-time banner, cards and reward picture, the login day card and the
claimed stamp, the invite rows and the sign-in calendar.

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/awardui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from activityui import paint  # noqa: E402
from loginui import framed  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110, 255)
RIM = (150, 115, 60, 255)
RED = (200, 40, 30, 255)


def banner(w, h):
    """A thin gold band fading out to both ends."""
    rows = [[CLEAR] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            edge = min(x, w - 1 - x) / (w / 6)
            alpha = int(200 * min(1.0, edge))
            if h // 3 <= y < h - h // 3:
                rows[y][x] = (GOLD[0], GOLD[1], GOLD[2], alpha)
            elif y in (h // 3 - 2, h - h // 3 + 1):
                rows[y][x] = (RIM[0], RIM[1], RIM[2], alpha)
    return rows


# The clear columns at the stamp's left: the sign-in row sets it 15 left of the row, and the rows
# stand 11 or 12 in from the reward list's left edge, so that its drawing starts inside the list.
STAMP_CLEAR = 4


def stamp_mark(w, h):
    """The collected badge, clear in its STAMP_CLEAR columns at the left."""
    inner = stamp(w - STAMP_CLEAR, h)
    return [[CLEAR] * STAMP_CLEAR + row for row in inner]


def stamp(w, h):
    """The collected badge, filling the picture: a red disc in a darker rim with a bold white tick, so
    that it reads as a badge pinned on the row's corner where it stands over the row's edge."""
    rim, tick = (130, 20, 15, 255), (255, 250, 235, 255)
    rows = [[CLEAR] * w for _ in range(h)]
    cx, cy = (w - 1) / 2, (h - 1) / 2
    # The tick: from the left middle down to the bottom third, then up to the top right.
    a, b, c = (w * 0.26, h * 0.52), (w * 0.43, h * 0.70), (w * 0.75, h * 0.32)
    thick = max(2.0, w / 12)

    def near(p, q, x, y):
        (px, py), (qx, qy) = p, q
        dx, dy = qx - px, qy - py
        t = max(0.0, min(1.0, ((x - px) * dx + (y - py) * dy) / (dx * dx + dy * dy)))
        ex, ey = px + t * dx - x, py + t * dy - y
        return ex * ex + ey * ey <= thick * thick

    for y in range(h):
        for x in range(w):
            d = ((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2
            if d > 1.0:
                continue
            if near(a, b, x, y) or near(b, c, x, y):
                rows[y][x] = tick
            else:
                rows[y][x] = rim if d >= 0.75 else RED
    return rows


def gift(w, h):
    """A red present tied with a gold ribbon."""
    rows = [[CLEAR] * w for _ in range(h)]
    paint(rows, w // 8, h // 4, w - w // 8, h - h // 8, RED)
    paint(rows, w // 2 - w // 12, h // 8, w // 2 + w // 12, h - h // 8, GOLD)
    paint(rows, w // 8, h // 2 - h // 16, w - w // 8, h // 2 + h // 16, GOLD)
    return rows


def row_half(fill):
    """The left half of a list row (its right half the stretched middle):
    a rim down the left edge and along the top and bottom."""
    def look(w, h):
        rows = [[fill] * w for _ in range(h)]
        for y in range(h):
            for x in range(w):
                if x < 2 or y < 2 or y >= h - 2:
                    rows[y][x] = RIM
        return rows
    return look


def line(colour):
    return lambda w, h: [[colour] * w for _ in range(h)]


def ring(w, h):
    """A red ring filling the cell: the sign-in stamp, which the calendar centres on a signed day's
    number; its inside is clear, so the number reads inside the ring."""
    rows = [[CLEAR] * w for _ in range(h)]
    cx, cy = (w - 1) / 2, (h - 1) / 2
    for y in range(h):
        for x in range(w):
            d = ((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2
            if 0.8 <= d <= 1.0:
                rows[y][x] = RED
    return rows


TABLE = [
    # The tab background (a nine-slice), the online-time banner and cards. Five cards 10 apart
    # from 10 into their holder, which is centred on the 903-wide background: at 166 wide the
    # last ends 11 before the background's right edge, inside the award window's frame.
    ("res", "ui/award/nui_xiaozhushou6.png", 60, 60, framed((40, 30, 24, 255), RIM, 3)),
    ("res", "ui/award/nui_zaixianjiangli1.png", 820, 24, banner),
    ("res", "ui/award/nui_zaixianjiangli2.png", 166, 360, framed((70, 50, 36, 255), GOLD, 3)),
    ("res", "ui/award/itemImage_194.png", 60, 60, gift),
    # The login day card (the claimed mark, which carries a word, is tools/resgen's).
    ("res", "ui/award/nui_lianxdl1.png", 210, 476, framed((70, 50, 36, 255), GOLD, 3)),
    # The invite tab: the list's right edge, the row separator and the two
    # row backgrounds (the title ribbon, which carries words, is tools/resgen's).
    ("res", "ui/award/nui_yaoqingjl2.png", 6, 560, line(RIM)),
    ("res", "ui/award/nui_yaoqingjl3.png", 480, 3, line(GOLD)),
    ("res", "ui/award/nui_yaoqingjl4.png", 40, 110, row_half((58, 42, 32, 255))),
    ("res", "ui/award/nui_yaoqingjl5.png", 40, 110, row_half((76, 56, 40, 255))),
    # The exchange tab: the present on the left and the panel on the right.
    ("res", "ui/award/nui_yaoqingma1.png", 200, 200, gift),
    ("res", "ui/award/nui_yaoqingma2.png", 380, 440, framed((58, 42, 32, 240), RIM, 3)),
    # The sign-in: the day stamp, the money box, the collected mark, the
    # right panel and the money strip (the calendar sheet, with its weekdays,
    # comes from tools/resgen). The money box is a
    # rim with a clear inside: the sign-in lays it over its money labels'
    # numbers and the mystery shop writes its amounts into it, so that the
    # currency icon before each amount stays the only one.
    ("res", "ui/checkin/n_qiandao1.png", 38, 32, ring),
    ("res", "ui/checkin/n_qiandao3.png", 110, 28, framed(CLEAR, RIM, 2)),
    ("res", "ui/checkin/n_qiandao4.png", 40, 40, stamp_mark),
    ("res", "ui/yongbing/n_yongbing18.png", 500, 40, framed((236, 222, 190, 255), RIM, 2)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

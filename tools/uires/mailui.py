#!/usr/bin/env python3
"""Writes the pictures of the mail tabs: the detail panel's frame and page,
the attachment separator, the envelopes of unread and read titles and the
marker of the selected title, and the board of the problem-type picker.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/mailui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import write_table  # noqa: E402
from loginui import framed  # noqa: E402

CLEAR = (0, 0, 0, 0)


def window_frame(fill, edge, left, bottom, right, top):
    """A filled frame with a clear window; left, bottom, right and top are the
    window's edges in points from the lower left corner. A light line two
    pixels wide rims the window and the outside."""
    def look(w, h):
        rows = []
        for y in range(h):
            up = h - 1 - y
            row = []
            for x in range(w):
                inside = left <= x < right and bottom <= up < top
                rim = left - 2 <= x < right + 2 and bottom - 2 <= up < top + 2
                outer = min(x, y, w - 1 - x, h - 1 - y) < 2
                row.append(CLEAR if inside else edge if rim or outer else fill)
            rows.append(row)
        return rows
    return look


def separator(colour):
    """A thin line in the colour, lighter in its middle row, fading at both ends."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                end = min(x, w - 1 - x)
                a = min(255, 255 * end // max(1, w // 8))
                light = y == h // 2
                c = tuple(min(255, v + 50) for v in colour[:3]) if light else colour[:3]
                row.append(c + (a,))
            rows.append(row)
        return rows
    return look


def envelope(opened):
    """A letter: a pale body with a dark rim; closed, its flap's V points down
    to a red seal; opened, the flap stands up above the body."""
    paper = (240, 232, 205, 255) if not opened else (205, 200, 190, 255)
    line = (110, 80, 50, 255)
    seal = (200, 40, 30, 255)

    def look(w, h):
        body_top = h // 3 if opened else 0
        cx = (w - 1) / 2
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                if y < body_top:
                    # The open flap: a triangle standing on the body's top edge.
                    inside = abs(x - cx) <= (y + 1) * (w / 2) / max(1, body_top)
                    row.append(paper if inside else CLEAR)
                    continue
                yb = y - body_top
                bh = h - body_top
                rim = x in (0, w - 1) or y in (body_top, h - 1)
                v = abs(abs(x - cx) - (cx - yb * cx / max(1, bh * 0.6))) < 1.2 and yb < bh * 0.6
                if not opened and abs(x - cx) < w / 10 and abs(yb - bh * 0.6) < h / 8:
                    row.append(seal)
                elif rim or v:
                    row.append(line)
                else:
                    row.append(paper)
            rows.append(row)
        return rows
    return look


def arrow_right(colour):
    """A triangle pointing right in the colour, with a darker rim."""
    rim = tuple(c // 2 for c in colour[:3]) + (255,)

    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            half = (h - 1) / 2
            for x in range(w):
                reach = w * (1 - abs(y - half) / half) if half else w
                if x < reach - 2:
                    row.append(colour)
                elif x < reach:
                    row.append(rim)
                else:
                    row.append(CLEAR)
            rows.append(row)
        return rows
    return look


TABLE = [
    # place, path, width, height, look
    # The detail panel: its frame with the window the text shows through, and the page under it.
    # The frame ends low enough in the mail box for its sender row to clear the box's tabs. The
    # window is as high as the star domain's dial (416 from y 82: the dial's title hangs from
    # 412), so that the other pages' 372-high contents leave a strip above them. Its rims are 10
    # wide each side of the 520-wide window, as wide as the board that stands in it, which the
    # pages centre pieces of 519 on; and it is 520 high, so that the mercenary star page's icon
    # frames, 108 under its top, end on the board's top (82 + 372).
    ("res", "ui/xingyu/n_xingyu13.png", 540, 520,
     window_frame((70, 52, 38, 255), (190, 150, 90, 255), 10, 82, 530, 498)),
    # The board the detail, the forging pages and the mercenary star page stand on, at the foot of
    # that window: a plain field without a rim of its own, so that where the window is higher than
    # the board (the forging screen lines the rest of it with the same field) the two read as one.
    ("res", "ui/renwushuxing/n_tianfu6.png", 520, 372, framed((48, 40, 46, 255), (48, 40, 46, 255), 3)),
    # The attachment block's separator.
    ("res", "ui/mall/ui_yxiong01.png", 480, 6, separator((200, 170, 110, 255))),
    # The titles: closed envelope (unread), opened envelope (read), the selection marker.
    ("res", "ui/mall/ui_yxiong02.png", 40, 30, envelope(False)),
    ("res", "ui/mall/ui_yxiong03.png", 40, 30, envelope(True)),
    ("res", "ui/renwushuxing/n_tianfu10.png", 24, 40, arrow_right((240, 190, 60, 255))),
    # The board of the GM report's problem-type picker: room for three buttons
    # of 150 x 44, 20 points from its top and 6 apart.
    ("res", "ui/mail/n_youxiang3.png", 190, 178, framed((40, 32, 28, 240), (190, 150, 90, 255), 2)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

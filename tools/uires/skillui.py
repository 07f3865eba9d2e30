#!/usr/bin/env python3
"""Writes the skill window's pictures: the board behind the window's panel,
the right-hand frame of the skill page with the band that carries the
battle-skill bar, the list headers, the cells' learn button, the bar's type
badges, and the owner list's frame, level badge, role mark and stars.

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/skillui.py

The outputs are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from mailui import window_frame  # noqa: E402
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
    # The board under the window's panel (the panel's inside is clear), 16 clear columns first.
    ("res", "ui/jineng/x_jnmianban07.png", 966, 612, board(16)),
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
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the pictures of the illusion copy windows: so far the chapter's
reward chest and the hidden copy's button.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/huanxiangui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import disc, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)


def chest(w, h):
    """A wooden chest: a darker lid over a body, a gold band and lock across."""
    wood = (120, 72, 36, 255)
    lid = (96, 56, 28, 255)
    gold = (236, 196, 80, 255)
    edge = (60, 34, 16, 255)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if min(x, y, w - 1 - x, h - 1 - y) < 2:
                row.append(edge)
            elif abs(x - w // 2) < 5 and h * 0.3 < y < h * 0.55:
                row.append(gold)
            elif abs(y - int(h * 0.4)) < 2:
                row.append(gold)
            else:
                row.append(lid if y < h * 0.4 else wood)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    ("res", "ui/n_fubeng/n_huanxiangzhisen12.png", 72, 60, chest),
    ("res", "ui/n_fubeng/n_huanxiangzhisen11.png", 84, 84, disc((90, 60, 150, 255), "v")),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

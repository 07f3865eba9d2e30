#!/usr/bin/env python3
"""Writes the ranking screens' pictures: the two row backgrounds (the first
three ranks and the others), the highlight of a found row, the search bar,
the three rank-change marks (unchanged, rose, fell) and the inner frame of
the ranking panel.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/rankui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pvpui import mix, panel  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)


def row_band(fill, edge):
    """A see-through band with a thin rim: a highlight under it shows through."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                m = min(x, y, w - 1 - x, h - 1 - y)
                if m < 2:
                    row.append(edge)
                else:
                    row.append(mix(fill, tuple(int(c * 0.75) for c in fill[:3]) + (fill[3],), abs(y - h / 2) / (h / 2)))
            rows.append(row)
        return rows
    return look


def glow(colour):
    """A bright band that fades towards its ends and edges."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                t = 1 - abs(y - (h - 1) / 2) / (h / 2)
                s = min(1.0, min(x, w - 1 - x) / 30)
                row.append(colour[:3] + (int(colour[3] * (0.35 + 0.65 * t) * s),))
            rows.append(row)
        return rows
    return look


def change_mark(kind):
    """A bar for unchanged, a green triangle up for a rise, a red one down for a fall."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                u, v = (x - (w - 1) / 2) / (w / 2), (y - (h - 1) / 2) / (h / 2)
                if kind == "same":
                    row.append((235, 205, 120, 255) if abs(v) < 0.18 and abs(u) < 0.7 else CLEAR)
                elif kind == "up":
                    inside = -0.7 < v < 0.7 and abs(u) < (v + 0.7) / 1.4 * 0.8
                    row.append((70, 200, 70, 255) if inside else CLEAR)
                else:
                    inside = -0.7 < v < 0.7 and abs(u) < (0.7 - v) / 1.4 * 0.8
                    row.append((220, 60, 50, 255) if inside else CLEAR)
            rows.append(row)
        return rows
    return look


TABLE = [
    ("res", "ui/rank/n_paihang1.png", 568, 50, row_band((120, 70, 25, 200), (230, 180, 80, 255))),
    ("res", "ui/rank/n_paihang2.png", 568, 50, row_band((70, 45, 30, 190), (140, 100, 60, 255))),
    ("res", "ui/rank/n_paihang8.png", 568, 50, glow((255, 240, 120, 255))),
    ("res", "ui/rank/n_paihang3.png", 270, 36, panel((245, 240, 225, 255), (150, 110, 60, 255), 2)),
    ("res", "ui/rank/n_paihang7_01.png", 24, 24, change_mark("same")),
    ("res", "ui/rank/n_paihang7_02.png", 24, 24, change_mark("up")),
    ("res", "ui/rank/n_paihang7_03.png", 24, 24, change_mark("down")),
    # The inner frame behind the list, ui/mall/n_shangchang2.png, is the item store's (mallui.py).
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

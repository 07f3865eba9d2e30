#!/usr/bin/env python3
"""Writes the world map's pictures: the name plate under each town's name and
the towns' emblems.

The plate is stretched by a two-part bar (qorScale2Sprite): its left half is
the bar's end (mirrored for the right end), its right half the middle, drawn
the same in every column so that it stretches without a seam. The emblems are
72 x 64 (the towns' buttons): a round badge that fits the picture whole, with
a walled town on it.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/worldmapui.py

The pictures are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
BODY = (52, 38, 26, 235)
EDGE = (205, 165, 90, 255)


def name_plate(w, h):
    """A dark plate in a gold rim two pixels wide: the left half a rounded end, the right
    half the plain middle."""
    r = h // 2
    half = w // 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            top_or_bottom = y < 2 or y >= h - 2
            if x < half and x < r:
                # The rounded end: a half disc of radius r round (r, centre).
                d = math.hypot(x + 0.5 - r, y + 0.5 - h / 2)
                if d > r:
                    row.append(CLEAR)
                elif d > r - 2:
                    row.append(EDGE)
                else:
                    row.append(BODY)
            else:
                row.append(EDGE if top_or_bottom else BODY)
        rows.append(row)
    return rows


def town_badge(colour):
    """A round badge in the colour with a darker rim, and on it a light walled town: a wall
    with battlements and three towers, the middle one the highest, with a dark gate."""
    rim = tuple(c * 2 // 3 for c in colour) + (255,)
    fill = colour + (255,)
    stone, gate = (245, 236, 210, 255), (60, 44, 30, 255)

    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        r = min(w, h) / 2 - 2
        rows = []
        for y in range(h):
            up = h - 1 - y
            row = []
            for x in range(w):
                d = math.hypot(x - cx, y - cy)
                if d > r:
                    row.append(CLEAR)
                    continue
                if d > r - 3:
                    row.append(rim)
                    continue
                dx = x - cx
                # The wall (16 high over the badge's lower part), its battlements, the towers.
                wall = abs(dx) <= 18 and 16 <= up < 30 or (abs(dx) <= 18 and 30 <= up < 33 and int(dx + 18) % 6 < 3)
                side_tower = 12 <= abs(dx) <= 18 and 16 <= up < 38
                middle_tower = abs(dx) <= 5 and 16 <= up < 44
                roof = abs(dx) <= 5 - (up - 44) and 44 <= up < 49
                door = abs(dx) <= 3 and 16 <= up < 25
                if door:
                    row.append(gate)
                elif wall or side_tower or middle_tower or roof:
                    row.append(stone)
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


TABLE = [
    # place, path, width, height, look
    ("res", "ui/worldmap/ui_sjdt17.png", 40, 30, name_plate),
    ("res", "ui/worldmap/city_01.png", 72, 64, town_badge((200, 170, 90))),
    ("res", "ui/worldmap/city_02.png", 72, 64, town_badge((120, 170, 220))),
    ("res", "ui/worldmap/city_03.png", 72, 64, town_badge((210, 110, 90))),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

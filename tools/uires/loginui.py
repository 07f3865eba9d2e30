#!/usr/bin/env python3
"""Writes the login screens' pictures and the server list panel's layout file.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout is built from Python data and written with sorted keys, so every
run writes the same bytes. Run from anywhere:

    python3 tools/uires/loginui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import PLACES, ROOT, png  # noqa: E402

CLEAR = (0, 0, 0, 0)


def framed(fill, edge, width=2):
    """A filled rectangle with an edge of the given width; the corners cut by one pixel."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                corner = (x in (0, w - 1)) and (y in (0, h - 1))
                if corner:
                    row.append(CLEAR)
                elif x < width or y < width or x >= w - width or y >= h - width:
                    row.append(edge)
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def backdrop(w, h):
    """The start-page stand-in: a dark blue field darkening downwards, a lighter band in the middle."""
    rows = []
    for y in range(h):
        shade = 90 - (60 * y) // max(1, h - 1)
        band = 30 if h // 3 <= y < 2 * h // 3 else 0
        rows.append([(20, 30 + band, shade + band, 255)] * w)
    return rows


TABLE = [
    # place, path, width, height, look
    ("fixture", "ui/loagin/bg/defaultBg.png", 64, 40, backdrop),
    # The server list panel: its window, the frame of each list, the items
    # (open, under maintenance, selected) and the two buttons.
    ("res", "ui/login/nui_fuwuqi01.png", 640, 460, framed((24, 28, 44, 235), (196, 160, 80, 255), 4)),
    ("res", "ui/login/nui_fuwuqi02.png", 560, 150, framed((12, 14, 24, 220), (110, 96, 60, 255))),
    ("res", "ui/server/nui_fuwuqi03.png", 260, 44, framed((46, 60, 96, 255), (140, 150, 190, 255))),
    ("res", "ui/server/nui_fuwuqi04.png", 260, 44, framed((60, 60, 60, 255), (110, 110, 110, 255))),
    ("res", "ui/server/nui_fuwuqi05.png", 260, 44, framed((96, 70, 24, 255), (240, 210, 90, 255), 3)),
    ("res", "ui/login/nui_anniu01.png", 150, 48, framed((150, 60, 20, 255), (250, 200, 90, 255), 3)),
    ("res", "ui/login/nui_anniu02.png", 150, 48, framed((40, 90, 120, 255), (150, 210, 240, 255), 3)),
]


def write_pictures():
    for place, path, w, h, look in TABLE:
        rows = look(w, h)
        assert len(rows) == h and all(len(r) == w for r in rows), path
        out = os.path.join(PLACES[place], path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(png(w, h, rows))
        print(os.path.relpath(out, ROOT))


def main():
    write_pictures()
    return 0


if __name__ == "__main__":
    sys.exit(main())

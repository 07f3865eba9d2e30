#!/usr/bin/env python3
"""Writes the arena's pictures: the versus entrance's backdrop, the four job
portraits, the name plate and the VS mark; the arena screen's background,
frame, own panel, tries plate, challenger card, rank plate and challenge
button, the job badges and challenger portraits, the report panel, its
stripe, view button and win and loss marks, and the award panel.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/pvpui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def versus_backdrop(w, h):
    """Red on the left, blue on the right, split by a slanted bright seam, darker at the rims."""
    red, blue, seam = (150, 30, 25, 255), (25, 45, 140, 255), (255, 230, 160, 255)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            split = w / 2 + (y - h / 2) * 0.35
            d = x - split
            base = red if d < 0 else blue
            edge = min(x, w - 1 - x, y, h - 1 - y)
            base = mix((10, 10, 15, 255), base, edge / 120)
            row.append(mix(seam, base, abs(d) / 6) if abs(d) < 6 else base)
        rows.append(row)
    return rows


def portrait(colour, weapon):
    """A fighter's bust facing right: head, shoulders in the job's colour and its weapon (sword, staff, bow, axe)."""
    def look(w, h):
        skin, dark = (235, 200, 160, 255), tuple(c // 2 for c in colour[:3]) + (255,)
        cx = w * 0.45
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                px = CLEAR
                head = ((x - cx) / (w * 0.16)) ** 2 + ((y - h * 0.28) / (h * 0.14)) ** 2
                body = ((x - cx) / (w * 0.40)) ** 2 + ((y - h * 0.95) / (h * 0.52)) ** 2
                if body < 1 and y > h * 0.42:
                    px = dark if body > 0.85 else colour
                if head < 1:
                    px = dark if head > 0.8 else skin
                if head < 1 and y < h * 0.22 and abs(x - cx) < w * 0.16:
                    px = dark  # hair or helmet
                wx = w * 0.80
                if weapon == "sword" and abs(x - wx) < 5 and h * 0.1 < y < h * 0.75:
                    px = (220, 225, 235, 255)
                elif weapon == "staff" and abs(x - wx) < 4 and h * 0.15 < y < h * 0.95:
                    px = (140, 90, 40, 255)
                elif weapon == "staff" and ((x - wx) ** 2 + (y - h * 0.13) ** 2) < 196:
                    px = (120, 220, 255, 255)
                elif weapon == "bow" and abs(((x - w * 0.62) ** 2 + (y - h * 0.5) ** 2) ** 0.5 - h * 0.32) < 3 \
                        and x > w * 0.75:
                    px = (150, 100, 50, 255)
                elif weapon == "axe" and abs(x - wx) < 4 and h * 0.2 < y < h * 0.9:
                    px = (120, 80, 40, 255)
                elif weapon == "axe" and wx < x < wx + w * 0.14 and h * 0.18 < y < h * 0.34:
                    px = (200, 200, 210, 255)
                row.append(px)
            rows.append(row)
        return rows
    return look


# Block letters of the VS mark on a grid of 5 columns by 7 rows.
LETTERS = {
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    # Rounded at all four bends, with both ends curled back, so that it is not read as a 5.
    "S": [".XXX.", "X...X", "X....", ".XXX.", "....X", "X...X", ".XXX."],
}


def vs_mark(w, h):
    """V and S in gold with a dark outline."""
    cell = min(w // 12, h // 8)
    left, top = (w - 11 * cell) // 2, (h - 7 * cell) // 2

    def lit(x, y):
        for i, ch in enumerate("VS"):
            gx, gy = (x - left - i * 6 * cell) // cell, (y - top) // cell
            if 0 <= gx < 5 and 0 <= gy < 7 and x >= left + i * 6 * cell and y >= top and LETTERS[ch][gy][gx] == "X":
                return True
        return False

    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if lit(x, y):
                row.append(mix((255, 240, 120, 255), (230, 140, 20, 255), (y - top) / (7 * cell)))
            elif any(lit(x + dx, y + dy) for dx, dy in ((-4, 0), (4, 0), (0, -4), (0, 4))):
                row.append((60, 20, 10, 255))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def panel(fill, edge, width=3, inner=None):
    """A framed panel whose inside darkens a little downwards; inner draws a second, thin frame 6 inside."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                m = min(x, y, w - 1 - x, h - 1 - y)
                if m == 0 and (x in (0, w - 1)) and (y in (0, h - 1)):
                    row.append(CLEAR)
                elif m < width:
                    row.append(edge)
                elif inner is not None and m == width + 6:
                    row.append(inner)
                else:
                    row.append(mix(fill, tuple(int(c * 0.85) for c in fill[:3]) + (fill[3],), y / max(1, h)))
            rows.append(row)
        return rows
    return look


def cross_swords(fill, edge):
    """A button in the fill with two crossed blades on it."""
    def look(w, h):
        base = panel(fill, edge, 2)(w, h)
        for y in range(h):
            for x in range(w):
                u, v = (x - w / 2) / (h / 2), (y - h / 2) / (h / 2)
                for s in (1, -1):
                    # Along the blade (t) and across it (n); the hilt at the lower end.
                    t, n = (u * s - v) / 1.414, (u * s + v) / 1.414
                    if -0.45 < t < 0.8 and abs(n) < 0.07:
                        base[y][x] = (245, 245, 255, 255)
                    elif -0.5 < t < -0.4 and abs(n) < 0.28:
                        base[y][x] = (240, 200, 80, 255)
                    elif -0.8 < t <= -0.5 and abs(n) < 0.08:
                        base[y][x] = (120, 70, 30, 255)
        return base
    return look


def mark(colour, kind):
    """A round mark: a tick for a win, a cross for a loss."""
    def look(w, h):
        rows = []
        cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
        for y in range(h):
            row = []
            for x in range(w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                u, v = (x - cx) / r, (y - cy) / r
                if d > r:
                    row.append(CLEAR)
                elif kind == "win" and ((abs(v - (u + 0.2) * -1 - 0.1) < 0.18 and -0.5 < u < -0.05) or
                                        (abs(v + (u + 0.05) * 1.3 - 0.35 + 0.6) < 0.18 and -0.1 < u < 0.55)):
                    row.append((255, 255, 255, 255))
                elif kind == "loss" and abs(u) < 0.55 and abs(v) < 0.55 and (abs(u - v) < 0.16 or abs(u + v) < 0.16):
                    row.append((255, 255, 255, 255))
                else:
                    row.append(colour if d < r - 2 else tuple(c // 2 for c in colour[:3]) + (255,))
            rows.append(row)
        return rows
    return look


def badge(colour, weapon):
    """A round job badge: the job's bust with its weapon (as on its portrait) on a pale ground,
    inside a rim of the job's colour."""
    def look(w, h):
        bust = portrait(colour, weapon)(w, h)
        ground, rim = (240, 228, 200, 255), tuple(c // 2 for c in colour[:3]) + (255,)
        cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d > r:
                    row.append(CLEAR)
                elif d > r - 3:
                    row.append(rim if d > r - 1.5 else colour)
                else:
                    row.append(bust[y][x] if bust[y][x] != CLEAR else ground)
            rows.append(row)
        return rows
    return look


TABLE = [
    # The arena screen.
    ("res", "ui/pvp/n_pvp26.png", 48, 48, panel((70, 45, 30, 255), (50, 30, 20, 255), 2)),
    # (The arena's frame, whose band carries the arena's name, is tools/resgen's.)
    # The own panel: no inner line, as the level stands 20 up from its foot, on the line's height.
    ("res", "ui/pvp/nui_pvp01.png", 470, 150, panel((235, 215, 170, 255), (140, 90, 40, 255), 3)),
    ("res", "ui/pvp/nui_pvp08.png", 320, 36, panel((40, 30, 20, 200), (150, 110, 50, 255), 2)),
    # A challenger's card: its reward line stands 100 below the card's top, so the card is 116
    # high to keep that line clear of its lower rim, in a row of 118.
    ("res", "ui/pvp/nui_pvp02.png", 440, 116, panel((230, 205, 160, 255), (130, 80, 35, 255), 3)),
    ("res", "ui/pvp/nui_pvp07.png", 96, 26, panel((120, 30, 25, 255), (220, 170, 70, 255), 2)),
    ("res", "ui/pvp/nui_pvp06.png", 96, 54, cross_swords((190, 60, 30, 255), (110, 30, 10, 255))),
    ("res", "ui/pvp/n_pvp28.png", 500, 380, panel((225, 200, 150, 255), (130, 80, 35, 255), 3)),
    ("res", "ui/pvp/nui_pvp05.png", 500, 125, panel((210, 180, 120, 255), (130, 80, 35, 255), 3)),
    ("res", "ui/pvp/n_pvp27.png", 24, 24, panel((200, 170, 110, 160), (200, 170, 110, 160), 1)),
    ("res", "ui/pvp/n_pvp14.png", 84, 38, panel((90, 140, 60, 255), (40, 80, 25, 255), 2)),
    ("res", "ui/pvp/ui_pvp002.png", 30, 30, mark((170, 50, 40, 255), "loss")),
    ("res", "ui/pvp/ui_pvp003.png", 30, 30, mark((60, 150, 60, 255), "win")),
] + [
    # The job badges by digit: the jobs of codes 0, 4, 8 and 12, as their portraits below.
    ("res", "ui/pvp/ui_pvp_job1%d.png" % i, 56, 56, badge(colour, weapon))
    for i, (colour, weapon) in enumerate([((190, 60, 50, 255), "sword"), ((70, 150, 70, 255), "bow"),
                                          ((90, 80, 190, 255), "staff"), ((170, 120, 40, 255), "axe")])
] + [
    ("res", path, 90, 96, portrait(colour, weapon))
    for path, colour, weapon in [("ui/pvp/n_pvp8.png", (190, 60, 50, 255), "sword"),
                                 ("ui/pvp/nui_pvp10.png", (70, 150, 70, 255), "bow"),
                                 ("ui/pvp/n_pvp7.png", (90, 80, 190, 255), "staff"),
                                 ("ui/pvp/nui_pvp09.png", (170, 120, 40, 255), "axe")]
] + [
    # The versus entrance.
    ("res", "ui/pvp/ui_pvpvs03.png", 1136, 640, versus_backdrop),
    ("res", "ui/pvp/ui_pvpvs01.png", 300, 360, portrait((190, 60, 50, 255), "sword")),
    ("res", "ui/pvp/ui_pvpvs04.png", 300, 360, portrait((70, 150, 70, 255), "bow")),
    ("res", "ui/pvp/ui_pvpvs02.png", 300, 360, portrait((90, 80, 190, 255), "staff")),
    ("res", "ui/pvp/ui_pvpvs05.png", 300, 360, portrait((170, 120, 40, 255), "axe")),
    ("res", "ui/pvp/ui_pvp22.png", 48, 48, framed((40, 25, 20, 220), (230, 170, 60, 255), 3)),
    ("res", "ui/pvp/ui_pvpvs.png", 200, 130, vs_mark),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

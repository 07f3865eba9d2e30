#!/usr/bin/env python3
"""Writes the pictures of the item cells, the bag grid and the item details
popup (and the skill cell's stripe, which the page builder measures), and
the item icons their tests serve.

Pictures come from the table below, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/bagui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from uires import button, disc, slot, tile, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
PANEL = (215, 198, 160, 255)
RIM = (140, 110, 70, 255)
WELL = (72, 58, 44, 255)


def grid_panel(w, h):
    """The bag grid's background: a warm panel with a dark well behind the
    pages (17 to w - 17 across, 108 to h - 18 up from the bottom) and a light
    strip for the currencies under it."""
    base = framed(PANEL, RIM, 4)(w, h)
    for y in range(h):
        up = h - 1 - y
        for x in range(w):
            if 12 <= x < w - 12 and 103 <= up < h - 12:
                edge = min(x - 12, w - 13 - x, up - 103, h - 13 - up)
                base[y][x] = RIM if edge < 2 else WELL
            elif 16 <= x < w - 16 and 8 <= up < 72:
                base[y][x] = (236, 224, 192, 255) if min(x - 16, w - 17 - x, up - 8, 71 - up) >= 1 else RIM
    return base


def separator(w, h):
    """A gold rule across the popup, fading out towards both ends."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            fade = min(x, w - 1 - x) / (w / 4)
            a = int(255 * min(1.0, fade))
            core = abs(y - (h - 1) / 2) <= 1
            row.append((255, 220, 120, a) if core else (150, 110, 50, a // 2))
        rows.append(row)
    return rows


def arrow(fill, rim, up):
    """An arrow with a head over half its height and a stem, pointing up or down."""
    def look(w, h):
        cx = (w - 1) / 2

        def inside(x, y, grow):
            yy = y if up else h - 1 - y
            if yy < h // 2:
                return abs(x - cx) <= (yy + 1) * (w / 2) / (h / 2) + grow
            return abs(x - cx) <= w / 5 + grow

        return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
                for y in range(h)]
    return look


def flame(w, h):
    """A small flame, the mark before the fighting power: a teardrop with a light heart."""
    cx = (w - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            t = y / (h - 1)
            half = (w / 2 - 1) * (t ** 0.8 if t < 0.7 else (1 - (t - 0.7) / 0.3 * 0.45))
            d = abs(x - cx)
            if d <= half * 0.45 and t > 0.45:
                row.append((255, 240, 150, 255))
            elif d <= half - 1.5:
                row.append((250, 140, 30, 255))
            elif d <= half:
                row.append((150, 50, 10, 255))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def side_arrow(fill, rim):
    """An arrow pointing right: a head over the right half and a stem."""
    def look(w, h):
        cy = (h - 1) / 2

        def inside(x, y, grow):
            if x >= w // 2:
                return abs(y - cy) <= (w - x) * (h / 2) / (w / 2) + grow
            return abs(y - cy) <= h / 6 + grow

        return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
                for y in range(h)]
    return look


def rule(w, h):
    """The basket's gold rule: a bright core between two dim edges."""
    return [[(255, 215, 110, 255) if 1 <= y < h - 1 else (140, 100, 45, 255) for _ in range(w)] for y in range(h)]


TABLE = [
    # place, path, width, height, look
    # The bag grid's panel: the bag screen and the bulk-sell screen set it at 367 in their frame,
    # whose opening ends at 906.
    ("res", "ui/beibao/n_beibao01.png", 539, 475, grid_panel),
    # The empty cell: as wide as a sixth of the bag's page (the panel's width less 34) with its
    # gaps, and low enough that four rows of cells, 7 apart above the bulk-sell bag's footer, end
    # under its title.
    ("res", "ui/beibao/n_beibao02_02.png", 77, 75, slot),
    ("res", "ui/n_gongyong/n_jiemian21.png", 14, 14, disc((110, 95, 80, 255))),
    ("res", "ui/n_gongyong/n_jiemian22.png", 18, 18, disc((240, 180, 40, 255))),
    ("res", "ui/wupinxinxi/n_wupinxinxi2.png", 270, 6, separator),
    ("res", "ui/yongbing/ui_yb08_01.png", 16, 22, arrow((230, 60, 40, 255), (110, 20, 10, 255), False)),
    ("res", "ui/yongbing/ui_yb08_02.png", 16, 22, arrow((80, 220, 70, 255), (20, 90, 20, 255), True)),
    ("res", "ui/gongyong/ui_zongzl.png", 22, 28, flame),
    # The skill list's row: low enough that three rows, 5 apart, end above the band of the skill
    # page's frame that carries the battle-skill bar; still 3 higher than the icon frame on each side.
    ("res", "ui/jineng/nui_jinengxuexi2.png", 240, 90, framed((92, 74, 58, 255), RIM, 3)),
    # The bag screen: the role strip's page arrows, the popup's button strip and its buttons.
    ("res", "ui/n_gongyong/n_jiemian36.png", 30, 48, side_arrow((250, 200, 90, 255), (120, 80, 30, 255))),
    ("res", "ui/wupinxinxi/n_wupinxinxi1.png", 307, 118, framed((58, 46, 36, 255), (190, 150, 80, 255), 2)),
    ("res", "ui/wupinxinxi/n_wupinxinxi4.png", 120, 44, button((80, 140, 70, 255))),
    # The bulk-sell basket: the rule above the total and its plate.
    ("res", "ui/beibao/n_beibao06.png", 24, 6, rule),
    ("res", "ui/beibao/n_beibao07.png", 300, 40, framed((92, 70, 46, 255), RIM, 2)),
    # Item icons the tests serve from the resource server, told apart by colour.
    ("fixture", "ui/role/icon_red_60x60.png", 60, 60, tile((190, 50, 40, 255))),
    ("fixture", "ui/role/icon_blue_60x60.png", 60, 60, tile((50, 90, 190, 255))),
    ("fixture", "ui/role/icon_green_60x60.png", 60, 60, tile((50, 160, 70, 255))),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

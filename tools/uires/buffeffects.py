#!/usr/bin/env python3
"""Writes the battle's buff effects: for each one an effect file "ccb/<name>.ccbi"
(the engine's JSON node tree: a node holding one sprite) and its picture
"ccb/<name>.png", one row of the table per effect.

A battle unit shows the effect while the buff lasts, centred on its middle,
over its head or at its feet. The looks are plain shapes, one colour per
effect, so that two buffs on one unit tell apart. The effect files are
written with sorted keys, so every run writes the same bytes. Run from
anywhere:

    python3 tools/uires/buffeffects.py

The outputs are committed; run it again after changing a row.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import PLACES, ROOT, png  # noqa: E402

CLEAR = (0, 0, 0, 0)


def _inside(x, y, w, h):
    """Distance of the pixel from the centre of the picture's ellipse, 1 on its rim."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    return (((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2) ** 0.5


def halo(colour, width=0.18):
    """An elliptic ring in the colour, its band a fraction of the radius wide and brightest mid-band."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                d = _inside(x, y, w, h)
                band = 1 - abs(d - (1 - width / 2)) / (width / 2)
                row.append(colour[:3] + (int(colour[3] * band),) if band > 0 else CLEAR)
            rows.append(row)
        return rows
    return look


def aura(colour):
    """A spot in the colour, fading out from the centre to the rim."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                d = _inside(x, y, w, h)
                row.append(colour[:3] + (int(colour[3] * (1 - d)),) if d < 1 else CLEAR)
            rows.append(row)
        return rows
    return look


def marked(look, colour, mark):
    """The look with a bar across its middle (h), down it (v) or both (hv), a sixth of its size thick."""
    def draw(w, h):
        rows = look(w, h)
        t = max(2, min(w, h) // 6)
        for y in range(h):
            for x in range(w):
                across = "h" in mark and abs(y - h // 2) < t // 2 + 1 and w // 4 <= x < w - w // 4
                down = "v" in mark and abs(x - w // 2) < t // 2 + 1 and h // 4 <= y < h - h // 4
                if across or down:
                    rows[y][x] = colour
        return rows
    return draw


def dots(colour, count):
    """Round dots in the colour spaced evenly along the picture's width (stars over a head)."""
    def look(w, h):
        cell = w / count
        r = min(cell, h) / 2 - 1
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                i = int(x // cell)
                cx = i * cell + (cell - 1) / 2
                d = ((x - cx) ** 2 + (y - (h - 1) / 2) ** 2) ** 0.5
                row.append(colour if d <= r else CLEAR)
            rows.append(row)
        return rows
    return look


def bands(colour, count):
    """Horizontal bands in the colour, count of them, clear between (a binding)."""
    def look(w, h):
        step = h / (2 * count)
        return [[colour if int(y // step) % 2 == 0 and _inside(x, y, w, h) < 1.05 else CLEAR
                 for x in range(w)] for y in range(h)]
    return look


TABLE = [
    # effect name, width, height, look
    ("buff_gedang", 90, 90, halo((200, 200, 210, 230))),
    ("buff_fantan", 90, 90, halo((240, 150, 60, 230))),
    ("buff_jiafan", 80, 80, marked(halo((90, 160, 240, 220)), (90, 160, 240, 255), "v")),
    ("buff_baonu", 90, 110, aura((230, 50, 40, 200))),
    ("buff_zliao", 80, 80, marked(aura((70, 210, 90, 180)), (200, 255, 200, 255), "hv")),
    ("buff_linghuo", 60, 90, aura((80, 140, 255, 210))),
    ("buff_hudun", 110, 120, halo((120, 220, 240, 210), 0.3)),
    ("dbuff_dxue", 70, 70, aura((150, 20, 30, 210))),
    ("dbuff_pojia", 80, 80, marked(halo((150, 150, 150, 220)), (90, 60, 40, 255), "h")),
    ("dbuff_xunyun", 72, 20, dots((250, 220, 60, 255), 3)),
    ("dbuff_hluan", 60, 26, halo((180, 80, 220, 240), 0.4)),
    ("dbuff_jingu01", 70, 100, bands((150, 110, 60, 220), 3)),
    ("dbuff_jingu02", 100, 30, halo((150, 110, 60, 230), 0.35)),
    ("dbuff_chengmo", 36, 36, marked(aura((120, 120, 130, 230)), (240, 240, 240, 255), "h")),
]


def effect(name):
    """The effect file: a node holding the picture, centred on the node."""
    return {
        "root": {
            "type": "node",
            "name": "root",
            "children": [{"type": "sprite", "name": "picture", "file": name + ".png", "position": [0, 0]}],
        }
    }


def main():
    folder = os.path.join(PLACES["res"], "ccb")
    os.makedirs(folder, exist_ok=True)
    for name, w, h, look in TABLE:
        rows = look(w, h)
        assert len(rows) == h and all(len(r) == w for r in rows), name
        picture = os.path.join(folder, name + ".png")
        with open(picture, "wb") as f:
            f.write(png(w, h, rows))
        described = os.path.join(folder, name + ".ccbi")
        with open(described, "w", encoding="utf-8") as f:
            json.dump(effect(name), f, sort_keys=True, indent=1)
            f.write("\n")
        print(os.path.relpath(picture, ROOT))
        print(os.path.relpath(described, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())

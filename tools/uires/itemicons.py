#!/usr/bin/env python3
"""Writes the item icons of the package's cache (cache/itemimage/itemImage_<id>.png): one
pictogram a thing on a dark rounded ground, so that a player tells the items apart, and the
default icon, which reads as "no picture". Run from anywhere:

    python3 tools/uires/itemicons.py

The pictures are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GROUND, RIM = (46, 38, 32, 255), (150, 120, 70, 255)
STEEL, STEEL_DARK = (200, 205, 215, 255), (110, 115, 130, 255)
GOLD, GOLD_DARK = (240, 200, 70, 255), (150, 110, 30, 255)
WOOD, LEATHER = (150, 95, 50, 255), (160, 110, 60, 255)


def icon(*shapes):
    """The ground (a dark rounded square), then each shape: (test, colour), test taking x and y
    from 0 to 1 (y downwards); a later shape covers an earlier one. The ground has no rim: the
    cell an icon stands in draws the frame, and the count a cell writes at the icon's lower right
    corner stands on the plain ground instead of across a line."""
    def look(w, h):
        rows = []
        r = w / 6
        for y in range(h):
            row = []
            for x in range(w):
                dx = max(r - x, x - (w - 1 - r), 0)
                dy = max(r - y, y - (h - 1 - r), 0)
                d = math.hypot(dx, dy)
                if d > r:
                    row.append(CLEAR)
                    continue
                colour = GROUND
                u, v = (x + 0.5) / w, (y + 0.5) / h
                for test, shade in shapes:
                    if test(u, v):
                        colour = shade
                row.append(colour)
            rows.append(row)
        return rows
    return look


def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def round_spot(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def ring_of(cx, cy, r0, r1):
    return lambda u, v: r0 * r0 <= (u - cx) ** 2 + (v - cy) ** 2 <= r1 * r1


def polygon(points):
    """Inside the polygon of (x, y) points (even-odd rule)."""
    def test(u, v):
        inside = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > v) != (y1 > v) and u < x0 + (v - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
        return inside
    return test


def along(x0, y0, x1, y1, half):
    """A band of half width half along the segment."""
    def test(u, v):
        lx, ly = x1 - x0, y1 - y0
        t = max(0, min(1, ((u - x0) * lx + (v - y0) * ly) / (lx * lx + ly * ly)))
        return math.hypot(u - x0 - t * lx, v - y0 - t * ly) <= half
    return test


def both(a, b):
    return lambda u, v: a(u, v) and b(u, v)


def either(*tests):
    return lambda u, v: any(t(u, v) for t in tests)


def darker(colour):
    return tuple(c * 3 // 5 for c in colour[:3]) + (255,)


def lighter(colour):
    return tuple(min(255, c + 80) for c in colour[:3]) + (255,)


def sword(blade=STEEL):
    return [(along(0.3, 0.72, 0.78, 0.22, 0.075), darker(blade)), (along(0.3, 0.72, 0.78, 0.22, 0.045), blade),
            (along(0.2, 0.58, 0.44, 0.82, 0.05), GOLD_DARK), (along(0.14, 0.88, 0.3, 0.72, 0.045), WOOD)]


def gem(colour):
    outline = [(0.5, 0.16), (0.8, 0.4), (0.5, 0.86), (0.2, 0.4)]
    return [(polygon(outline), darker(colour)),
            (polygon([(0.5, 0.22), (0.72, 0.4), (0.5, 0.78), (0.28, 0.4)]), colour),
            (polygon([(0.5, 0.22), (0.62, 0.34), (0.5, 0.42), (0.38, 0.34)]), lighter(colour))]


def helmet():
    return [(both(round_spot(0.5, 0.56, 0.32), box(0, 0, 1, 0.62)), STEEL_DARK),
            (both(round_spot(0.5, 0.56, 0.28), box(0, 0, 1, 0.62)), STEEL),
            (box(0.16, 0.6, 0.84, 0.7), STEEL_DARK), (box(0.46, 0.28, 0.54, 0.62), STEEL_DARK)]


def armour():
    body = [(0.3, 0.2), (0.42, 0.24), (0.58, 0.24), (0.7, 0.2), (0.86, 0.36), (0.74, 0.46), (0.72, 0.84),
            (0.28, 0.84), (0.26, 0.46), (0.14, 0.36)]
    return [(polygon(body), darker(LEATHER)),
            (polygon([(x + (0.5 - x) * 0.12, y + (0.52 - y) * 0.12) for x, y in body]), LEATHER),
            (box(0.28, 0.58, 0.72, 0.64), GOLD_DARK)]


def shield():
    outline = [(0.2, 0.2), (0.8, 0.2), (0.8, 0.5), (0.5, 0.86), (0.2, 0.5)]
    return [(polygon(outline), darker(WOOD)), (polygon([(0.26, 0.26), (0.74, 0.26), (0.74, 0.49), (0.5, 0.78),
                                                       (0.26, 0.49)]), WOOD),
            (box(0.46, 0.26, 0.54, 0.74), GOLD_DARK), (box(0.26, 0.42, 0.74, 0.5), GOLD_DARK)]


def horseshoe():
    return [(both(ring_of(0.5, 0.46, 0.16, 0.32), box(0, 0, 1, 0.5)), STEEL_DARK),
            (box(0.18, 0.46, 0.34, 0.82), STEEL_DARK), (box(0.66, 0.46, 0.82, 0.82), STEEL_DARK),
            (both(ring_of(0.5, 0.46, 0.19, 0.29), box(0, 0, 1, 0.5)), STEEL),
            (box(0.21, 0.46, 0.31, 0.8), STEEL), (box(0.69, 0.46, 0.79, 0.8), STEEL)]


def stone(colour):
    outline = [(0.24, 0.42), (0.4, 0.24), (0.66, 0.26), (0.82, 0.46), (0.74, 0.76), (0.4, 0.8), (0.2, 0.64)]
    return [(polygon(outline), darker(colour)),
            (polygon([(x + (0.5 - x) * 0.14, y + (0.52 - y) * 0.14) for x, y in outline]), colour),
            (round_spot(0.42, 0.4, 0.06), lighter(colour))]


def ingot():
    return [(polygon([(0.16, 0.72), (0.3, 0.42), (0.7, 0.42), (0.84, 0.72)]), GOLD_DARK),
            (polygon([(0.22, 0.68), (0.33, 0.46), (0.67, 0.46), (0.78, 0.68)]), GOLD),
            (box(0.36, 0.48, 0.64, 0.52), lighter(GOLD))]


def star(colour=GOLD):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 0.36 if i % 2 == 0 else 0.15
        points.append((0.5 + r * math.cos(a), 0.53 + r * math.sin(a)))
    return [(polygon(points), colour), (round_spot(0.5, 0.53, 0.07), lighter(colour))]


def candle():
    return [(box(0.38, 0.46, 0.62, 0.84), (235, 225, 200, 255)), (box(0.3, 0.8, 0.7, 0.86), GOLD_DARK),
            (polygon([(0.5, 0.14), (0.62, 0.34), (0.5, 0.44), (0.38, 0.34)]), (255, 150, 40, 255)),
            (polygon([(0.5, 0.24), (0.56, 0.35), (0.5, 0.41), (0.44, 0.35)]), (255, 235, 120, 255))]


def crossed_swords():
    return [(along(0.22, 0.22, 0.74, 0.74, 0.05), STEEL), (along(0.78, 0.22, 0.26, 0.74, 0.05), STEEL),
            (along(0.62, 0.78, 0.8, 0.6, 0.045), GOLD_DARK), (along(0.38, 0.78, 0.2, 0.6, 0.045), GOLD_DARK),
            (round_spot(0.8, 0.8, 0.05), WOOD), (round_spot(0.2, 0.8, 0.05), WOOD)]


def coins():
    return [(round_spot(0.42, 0.6, 0.22), GOLD_DARK), (round_spot(0.42, 0.6, 0.18), GOLD),
            (round_spot(0.6, 0.42, 0.22), GOLD_DARK), (round_spot(0.6, 0.42, 0.18), GOLD),
            (box(0.57, 0.3, 0.63, 0.54), GOLD_DARK)]


def potion(colour):
    return [(round_spot(0.5, 0.62, 0.25), darker(colour)), (round_spot(0.5, 0.62, 0.21), colour),
            (box(0.42, 0.2, 0.58, 0.42), (200, 220, 230, 255)), (box(0.4, 0.14, 0.6, 0.22), WOOD),
            (round_spot(0.42, 0.55, 0.05), lighter(colour))]


def scroll():
    return [(box(0.24, 0.26, 0.76, 0.74), (235, 215, 170, 255)), (box(0.2, 0.2, 0.8, 0.28), WOOD),
            (box(0.2, 0.72, 0.8, 0.8), WOOD), (box(0.32, 0.38, 0.68, 0.41), (120, 90, 60, 255)),
            (box(0.32, 0.48, 0.68, 0.51), (120, 90, 60, 255)), (box(0.32, 0.58, 0.6, 0.61), (120, 90, 60, 255))]


def figure(colour):
    return [(round_spot(0.5, 0.34, 0.14), (240, 200, 150, 255)),
            (both(round_spot(0.5, 0.86, 0.32), box(0, 0, 1, 0.84)), colour)]


def no_picture(w, h):
    """The default icon: a faint dashed outline round a grey question mark on a clear ground."""
    faint, mark = (150, 140, 125, 150), (170, 160, 145, 200)
    rows = [[CLEAR] * w for _ in range(h)]
    for i in range(w):
        if (i // 3) % 2 == 0:
            for j in (1, h - 2):
                rows[j][i] = faint
                rows[i][j] = faint
    query = ["01110", "10001", "00001", "00010", "00100", "00100", "00000", "00100"]
    scale = max(1, w // 12)
    left, top = (w - 5 * scale) // 2, (h - 8 * scale) // 2
    for y, line in enumerate(query):
        for x, bit in enumerate(line):
            if bit == "1":
                for dy in range(scale):
                    for dx in range(scale):
                        rows[top + y * scale + dy][left + x * scale + dx] = mark
    return rows


# The mark of a promoted piece: a gold spot in the upper right corner.
PROMOTED = (round_spot(0.8, 0.2, 0.11), GOLD)


def dragon_head():
    """A red dragon's head in profile facing left: horns swept back, an open jaw with white
    fangs and a yellow eye."""
    red, horn = (200, 50, 40, 255), (235, 220, 180, 255)
    head = [(0.14, 0.5), (0.3, 0.36), (0.52, 0.28), (0.72, 0.3), (0.86, 0.44), (0.86, 0.72), (0.7, 0.84),
            (0.5, 0.8), (0.36, 0.66), (0.16, 0.66)]
    jaw = [(0.14, 0.56), (0.36, 0.52), (0.36, 0.6), (0.14, 0.62)]
    return [(polygon([(0.56, 0.3), (0.72, 0.1), (0.7, 0.32)]), horn),
            (polygon([(0.7, 0.32), (0.9, 0.16), (0.82, 0.4)]), horn),
            (polygon(head), darker(red)),
            (polygon([(x + (0.56 - x) * 0.12, y + (0.56 - y) * 0.12) for x, y in head]), red),
            (polygon(jaw), GROUND),
            (polygon([(0.2, 0.55), (0.23, 0.6), (0.26, 0.55)]), (250, 250, 245, 255)),
            (polygon([(0.28, 0.54), (0.31, 0.59), (0.34, 0.53)]), (250, 250, 245, 255)),
            (round_spot(0.56, 0.44, 0.06), (250, 220, 60, 255)),
            (round_spot(0.57, 0.44, 0.025), GROUND)]


def card_art(sky, *shapes):
    """A routine card's picture: a scene from a sky of the given colour at the top to a dark
    floor, a light rim, the pictogram large on a square in the upper part and a dark band at
    the foot, where the card writes its opening level."""
    def look(w, h):
        side = w * 0.84
        left, top = (w - side) / 2, h * 0.14
        floor = (40, 30, 24)
        rows = []
        for y in range(h):
            t = y / (h - 1)
            base = tuple(int(sky[i] + (floor[i] - sky[i]) * t) for i in range(3)) + (255,)
            row = []
            for x in range(w):
                edge = min(x, y, w - 1 - x, h - 1 - y)
                if edge < 3:
                    row.append(RIM)
                    continue
                colour = GROUND if y > h * 0.8 else base
                u, v = (x + 0.5 - left) / side, (y + 0.5 - top) / side
                if 0 <= u <= 1 and 0 <= v <= 1:
                    for test, shade in shapes:
                        if test(u, v):
                            colour = shade
                row.append(colour)
            rows.append(row)
        return rows
    return look


def item(icon_id, look, side=60):
    return ("res", "cache/itemimage/itemImage_%d.png" % icon_id, side, side, look)


TABLE = [
    # The default icon of an item whose picture is missing.
    ("res", "cache/itemimage/itemImage_1000.png", 32, 32, no_picture),
    # The daily routine's entries: the star reading, the prayer and the copies, each a picture
    # of its card's body (inside its selection frame).
    ("res", "cache/itemimage/itemImage_504.png", 140, 222, card_art((40, 50, 110), *star())),
    ("res", "cache/itemimage/itemImage_505.png", 140, 222, card_art((120, 70, 40), *candle())),
    ("res", "cache/itemimage/itemImage_506.png", 140, 222, card_art((70, 90, 70), *crossed_swords())),
    # The shop's wares, the VIP gifts and the assistant's suggestions.
    item(9101, icon(*potion((210, 50, 50, 255)))),
    item(9102, icon(*scroll())),
    item(9103, icon(*gem((220, 50, 60, 255)))),
    item(9104, icon(*figure((70, 110, 190, 255))), 80),
    item(9105, icon(*star((120, 200, 255, 255))), 80),
    # The assistant's suggestions: the elite copy, buying stamina, the star domain, training
    # the role and the daily activities.
    item(9111, icon(*crossed_swords()), 80),
    item(9112, icon(*potion((240, 190, 60, 255))), 80),
    item(9113, icon(*star((250, 220, 90, 255))), 80),
    item(9114, icon(*figure((200, 120, 60, 255))), 80),
    item(9115, icon(*scroll()), 80),
    # The prizes of the seven days: strengthening stone, gold bag and two more.
    item(9201, icon(*stone((120, 150, 200, 255)))),
    item(9202, icon(*coins())),
    item(9203, icon(*gem((70, 200, 110, 255)))),
    item(9204, icon(*potion((80, 200, 90, 255)))),
    # The worn pieces: helmet, armour, sword, shield and horse.
    item(9301, icon(*helmet())),
    item(9302, icon(*armour())),
    item(9303, icon(*sword())),
    item(9304, icon(*shield())),
    item(9305, icon(*horseshoe())),
    # The worn pieces promoted (their icon + 100): the same things with a gold mark.
    item(9401, icon(*helmet(), PROMOTED)),
    item(9402, icon(*armour(), PROMOTED)),
    item(9403, icon(*sword(), PROMOTED)),
    item(9404, icon(*shield(), PROMOTED)),
    item(9405, icon(*horseshoe(), PROMOTED)),
    # The gems, the promotion stone, the compound ore and what it makes.
    item(9311, icon(*gem((220, 50, 60, 255)))),
    item(9312, icon(*gem((60, 110, 230, 255)))),
    item(9313, icon(*gem((60, 190, 90, 255)))),
    item(9320, icon(*stone((120, 150, 200, 255)))),
    item(9330, icon(*stone((150, 110, 70, 255)))),
    item(9331, icon(*ingot())),
    # The world boss's portrait on its status panel.
    item(9611, icon(*dragon_head())),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

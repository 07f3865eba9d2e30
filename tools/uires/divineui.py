#!/usr/bin/env python3
"""Writes the star-card divination screens' pictures: the card's back, its
two face frames with the type plates and camp badges behind and on them,
today's star caption, the type headers of the catalogue, the small cards and
grade letters of the award rules and the frames they stand in; and the explanation file
"ui/divine/string.json" (GBK): two lines for the game, one for the tests.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/divineui.py

The pictures and files are committed; run it again after changing a row.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import uires  # noqa: E402
from loginui import framed  # noqa: E402
from uires import PLACES, digit_tile, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (235, 195, 80, 255)
DARK_GOLD = (140, 95, 30, 255)

# The card: 186 x 230, a little wider than the portrait's window (183). The
# face frame's window over the portrait (columns and rows from the top: left,
# top, right, bottom), under the name plate and the badge; the back's window
# over its pattern. The catalogue shows the cards at 0.4 in rows 128 apart in a
# 356-point clip that starts 8 above the first row: 230 high (92 shown), and the
# type headers 92 high, the page ends under the third row.
CARD_W, CARD_H = 186, 230
FACE_WINDOW = (10, 68, 176, 212)
BACK_WINDOW = (14, 24, 172, 216)
HEADER_H = 92

# Colours of the card types 1 to 4 (the card's type colours, a little softer).
TYPE_COLOURS = [(70, 190, 90), (60, 180, 200), (200, 80, 200), (230, 150, 40)]

# The explanation lines beside "【卡牌类型】: " and "【星象奖励】: ".
EXPLANATION = ["种族、英雄、能力、星辰四种类型，分属天界众神与炼狱魔鬼两大阵营。",
               "四张卡牌与今日星象一致，可得彩金池一半的钻石！"]


def mix(a, b, t):
    """The colours a and b blended by t, held to 0 to 1 (opaque)."""
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def paint(w, h, colour_at):
    """The rows of a picture whose every pixel is colour_at(x, y)."""
    return [[colour_at(x, y) for x in range(w)] for y in range(h)]


def inside(box, x, y):
    left, top, right, bottom = box
    return left <= x < right and top <= y < bottom


def edge_of(w, h, x, y):
    """How far the pixel lies from the picture's nearest edge."""
    return min(x, y, w - 1 - x, h - 1 - y)


def star_shape(cx, cy, outer, inner, x, y, points=5):
    """Whether (x, y) lies in a star of that many points about (cx, cy)."""
    a = math.atan2(y - cy, x - cx) + math.pi / 2
    d = math.hypot(x - cx, y - cy)
    step = math.pi / points
    k = (a % (2 * step)) / step
    reach = inner + (outer - inner) * abs(1 - k)
    return d <= reach


def darker(colour, by):
    return (colour[0] // by, colour[1] // by, colour[2] // by)


def card_frame(rim, body, window, light):
    """A card frame: a rim, a body with a lighter inner edge and a clear window."""
    def look(w, h):
        def at(x, y):
            edge = edge_of(w, h, x, y)
            if edge < 1 and (x in (0, w - 1)) and (y in (0, h - 1)):
                return CLEAR
            if inside(window, x, y):
                left, top, right, bottom = window
                near = min(x - left, y - top, right - 1 - x, bottom - 1 - y)
                return light if near < 2 else CLEAR
            if edge < 4:
                return rim
            if edge < 6:
                return light
            return mix(body, darker(body, 2), y / h)
        return paint(w, h, at)
    return look


def back_pattern(w, h):
    """The back seen through its window: a night sky with a ring of small
    stars round a large gold one."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    small = [(cx + math.cos(i * math.pi / 4) * w * 0.38, cy + math.sin(i * math.pi / 4) * h * 0.36) for i in range(8)]

    def at(x, y):
        if star_shape(cx, cy, w * 0.3, w * 0.12, x, y):
            return GOLD
        if any(star_shape(sx, sy, 7, 3, x, y) for sx, sy in small):
            return (250, 240, 200, 255)
        return mix((30, 40, 110), (10, 15, 50), math.hypot(x - cx, y - cy) / (h / 2))
    return paint(w, h, at)


def type_plate(colour):
    """What shows through the face frame's window behind the portrait: the
    type's colour in soft rays from the middle."""
    def look(w, h):
        cx, cy = (w - 1) / 2, h * 0.45

        def at(x, y):
            ray = 0.5 + 0.5 * math.cos(math.atan2(y - cy, x - cx) * 12)
            light = mix(colour, (255, 255, 240), 0.35 * ray * (1 - y / h))
            return mix(light, darker(colour, 3), math.hypot(x - cx, y - cy) / h)
        return paint(w, h, at)
    return look


def badge(fill, mark):
    """A round camp badge: a gold rim round the camp's colour and its mark
    (a halo for the gods, two horns for the devils)."""
    def look(w, h):
        cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2 - 1

        def at(x, y):
            d = math.hypot(x - cx, y - cy)
            if d > r:
                return CLEAR
            u, v = (x - cx) / r, (y - cy) / r
            if mark == "halo" and abs(math.hypot(u, v + 0.1) - 0.45) < 0.12:
                return (255, 250, 210, 255)
            if mark == "horns" and v < 0.1 and abs(abs(u) - 0.35 + v * 0.5) < 0.12:
                return (250, 230, 200, 255)
            return GOLD if d > r - 3 else fill
        return paint(w, h, at)
    return look


def caption_star(w, h):
    """Today's star: a large gold star over a dark blue plate with a gold rim."""
    cx, cy = (w - 1) / 2, (h - 1) / 2

    def at(x, y):
        if edge_of(w, h, x, y) < 3:
            return GOLD
        if star_shape(cx, cy, w * 0.42, w * 0.18, x, y):
            return mix(GOLD, (255, 250, 200), 1 - math.hypot(x - cx, y - cy) / (w * 0.4))
        return mix((40, 50, 120), (15, 20, 60), y / h)
    return paint(w, h, at)


def header(colour, points):
    """A type header of the catalogue: a shield in the type's colour with a
    star of as many points as the type needs to be told apart."""
    def look(w, h):
        cx = (w - 1) / 2

        def at(x, y):
            # The shield: straight sides, a pointed bottom.
            half = w / 2 - 4 if y < h * 0.6 else (w / 2 - 4) * (h - y) / (h * 0.4)
            if abs(x - cx) > half or not 2 <= y < h - 1:
                return CLEAR
            if star_shape(cx, h * 0.42, w * 0.3, w * 0.13, x, y, points):
                return (255, 250, 225, 255)
            return GOLD if abs(x - cx) > half - 4 or y < 6 else mix(colour, darker(colour, 2), y / h)
        return paint(w, h, at)
    return look


def small_card(colour, mark):
    """A small card of the rules: a gold-rimmed card in a colour, with a mark
    (a star, a sun, a moon or a crest) that tells one card from another."""
    def look(w, h):
        cx, cy = (w - 1) / 2, h * 0.45

        def marked(x, y):
            d = math.hypot(x - cx, y - cy)
            if mark == "star":
                return star_shape(cx, cy, w * 0.32, w * 0.14, x, y) and (255, 245, 200, 255)
            if mark == "sun":
                ray = int(math.degrees(math.atan2(y - cy, x - cx))) % 45 < 10
                return (d < w * 0.18 or (d < w * 0.34 and ray)) and (255, 220, 90, 255)
            if mark == "moon":
                return (d < w * 0.3 and math.hypot(x - cx - w * 0.12, y - cy + w * 0.06) > w * 0.24
                        and (230, 235, 255, 255))
            narrowing = 1 - max(0.0, (y - cy) / (h * 0.25))
            return (abs(x - cx) < w * 0.25 * narrowing and cy - h * 0.18 < y < cy + h * 0.25
                    and (240, 200, 120, 255))

        def at(x, y):
            edge = edge_of(w, h, x, y)
            if edge < 4:
                return GOLD if edge >= 1 else DARK_GOLD
            if h * 0.8 < y < h * 0.86 and abs(x - cx) < w * 0.3:
                return GOLD
            return marked(x, y) or mix(colour, darker(colour, 3), y / h)
        return paint(w, h, at)
    return look


def letter_a(w, h, colour):
    """An upright A: two strokes rising to a point and a bar across."""
    t = max(2, w // 7)
    cx = (w - 1) / 2

    def at(x, y):
        if not 2 <= y < h - 2:
            return CLEAR
        # The strokes' centres run from the middle at the top to the sides at the bottom.
        spread = (y - 2) / (h - 5) * (w / 2 - t - 1)
        stroke = abs(abs(x - cx) - spread) < t / 2 + 0.5
        bar = abs(y - h * 0.62) < t / 2 and abs(x - cx) < spread
        return colour if stroke or bar else CLEAR
    return paint(w, h, at)


def grade_letter(ch, colour):
    """A grade letter (A or S) in the grade's colour, with a dark outline."""
    def look(w, h):
        tile = letter_a(w, h, colour) if ch == "A" else digit_tile(ch, w, h, colour)
        rim = darker(colour, 3) + (255,)

        def at(x, y):
            if tile[y][x] != CLEAR:
                return tile[y][x]
            near = any(tile[yy][xx] != CLEAR for yy in range(max(0, y - 1), min(h, y + 2))
                       for xx in range(max(0, x - 1), min(w, x + 2)))
            return rim if near else CLEAR
        return paint(w, h, at)
    return look


# The S drawn as the seven-segment tiles draw digits.
uires.SEGMENTS.setdefault("S", "acdfg")

GRADE_COLOURS = [(200, 130, 70, 255), (210, 215, 225, 255), (250, 205, 60, 255)]

TABLE = [
    # place, path, width, height, look
    # The card: its back and the pattern behind the back's window, the face
    # frames of the devils (1) and the gods (2), their badges (14, 15).
    ("res", "ui/divine/n_xingxiangkapai13.png", CARD_W, CARD_H,
     card_frame((70, 50, 20, 255), (40, 50, 120), BACK_WINDOW, GOLD)),
    ("res", "ui/divine/n_xingxiangkapai4.png", 162, 210, back_pattern),
    ("res", "ui/divine/n_xingxiangkapai1.png", CARD_W, CARD_H,
     card_frame((60, 20, 30, 255), (120, 30, 50), FACE_WINDOW, (220, 120, 120, 255))),
    ("res", "ui/divine/n_xingxiangkapai2.png", CARD_W, CARD_H,
     card_frame((120, 85, 25, 255), (230, 215, 170), FACE_WINDOW, GOLD)),
    # The badges stand centred 20 below the card's top: 28 high, they end 34 below it, above the
    # name plate.
    ("res", "ui/divine/n_xingxiangkapai14.png", 28, 28, badge((130, 30, 40, 255), "horns")),
    ("res", "ui/divine/n_xingxiangkapai15.png", 28, 28, badge((60, 110, 200, 255), "halo")),
    # Today's star's caption.
    ("res", "ui/divine/n_xingxiangkapai8.png", 72, 96, caption_star),
] + [
    # The type plates behind the portrait, types 1 to 4.
    ("res", "ui/divine/n_xingxiangkapai00%d.png" % (i + 1), 166, 214, type_plate(colour))
    for i, colour in enumerate(TYPE_COLOURS)
] + [
    # The catalogue's type headers 0 to 3.
    ("res", "ui/divine/n_xingxiangkapai01%d.png" % i, 100, HEADER_H, header(colour, 4 + i))
    for i, colour in enumerate(TYPE_COLOURS)
] + [
    # The entry screen's rules: the cards of the rows, the grade letters. (The portraits' name
    # plates and the rules' titles, which carry words, are tools/resgen's.)
    ("res", "ui/divine/ui_kapai12_01.png", 94, 160, small_card(TYPE_COLOURS[0], "star")),
    ("res", "ui/divine/ui_kapai12_03.png", 94, 160, small_card(TYPE_COLOURS[1], "star")),
    ("res", "ui/divine/ui_kapai12_04.png", 94, 160, small_card(TYPE_COLOURS[2], "star")),
    ("res", "ui/divine/ui_kapai03.png", 94, 160, small_card((150, 40, 50), "crest")),
    ("res", "ui/divine/card/3018.png", 94, 160, small_card((70, 110, 200), "sun")),
    ("res", "ui/divine/card/3024.png", 94, 160, small_card((90, 60, 160), "moon")),
    ("res", "ui/divine/card/3027.png", 94, 160, small_card((60, 150, 120), "crest")),
    ("res", "ui/divine/card/3036.png", 94, 160, small_card((200, 120, 40), "star")),
] + [
    ("res", "ui/divine/font/%s0%d.png" % (letter.lower(), i), 22, 28, grade_letter(letter, colour))
    for letter in "AS" for i, colour in enumerate(GRADE_COLOURS)
] + [
    # The frames: the title's inner and outer frame, the rules' panel and the tables.
    ("res", "ui/kuang/ui_kuang10.png", 48, 48, framed((250, 235, 200, 255), (200, 150, 70, 255), 3)),
    ("res", "ui/kuang/ui_kuang11.png", 48, 48, framed((150, 100, 50, 255), (90, 55, 25, 255), 3)),
    ("res", "ui/kuang/ui_kuang12.png", 48, 48, framed((225, 210, 175, 255), (150, 115, 70, 255), 4)),
    ("res", "ui/kuang/ui_kuang14.png", 48, 48, framed((240, 228, 200, 255), (185, 150, 95, 255), 2)),
]


def write_explanation(place, lines):
    """The explanation file: a GBK JSON document whose member "卡牌简介" holds the lines."""
    out = os.path.join(PLACES[place], "ui", "divine", "string.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    text = json.dumps({"卡牌简介": lines}, ensure_ascii=False, indent=1) + "\n"
    with open(out, "wb") as f:
        f.write(text.encode("gbk"))
    print(os.path.relpath(out, uires.ROOT))


def main():
    write_table(TABLE)
    write_explanation("res", EXPLANATION)
    write_explanation("fixture", EXPLANATION[:1])
    return 0


if __name__ == "__main__":
    sys.exit(main())

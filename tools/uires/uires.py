#!/usr/bin/env python3
"""Writes the widget kit's small pictures: one row of the table per picture.

Each row names where the picture goes (the shipped resources or the test
fixtures), its path there, its size and its look. Looks are drawn so that the
parts a widget cuts out of a picture tell apart in pixels. Run from anywhere:

    python3 tools/uires/uires.py

The pictures are committed; run it again after changing a row.
"""
import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLACES = {
    "res": os.path.join(ROOT, "Resources"),
    "fixture": os.path.join(ROOT, "tests", "fixtures"),
}

RED = (255, 0, 0, 255)
GREEN = (0, 200, 0, 255)
BLUE = (0, 0, 255, 255)
CLEAR = (0, 0, 0, 0)


def halves_across(w, h):
    """Left half blue with a red edge two pixels wide at x 0; right half green."""
    return [[RED if x < 2 else BLUE if x < w // 2 else GREEN for x in range(w)] for y in range(h)]


def halves_down(w, h):
    """Top half blue with a red edge two pixels high at the top row; bottom half green."""
    return [[RED if y < 2 else BLUE if y < h // 2 else GREEN for x in range(w)] for y in range(h)]


# Segments a..g of a seven-segment digit: a top, b top right, c bottom right,
# d bottom, e bottom left, f top left, g middle.
SEGMENTS = {
    "-": "g", "+": "gv", "/": "s",
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def digit_tile(ch, w, h, colour, written_one=False):
    """A seven-segment digit; written_one draws "1" as it is written (a stem in the middle with a
    flag and a foot), so that a lone 1 does not read as a bar."""
    px = [[CLEAR] * w for _ in range(h)]
    t = max(2, w // 8)
    left, right = t, w - 2 * t
    top, mid, bottom = t, h // 2 - t // 2, h - 2 * t

    def fill(x0, y0, x1, y1):
        for y in range(max(0, y0), min(h, y1)):
            for x in range(max(0, x0), min(w, x1)):
                px[y][x] = colour

    if written_one and ch == "1":
        stem = w // 2 - t // 2
        fill(stem, top, stem + t, bottom + t)
        fill(stem - 2 * t, top + t, stem, top + 2 * t)
        fill(stem - t, bottom, stem + 2 * t, bottom + t)
        return px

    for s in SEGMENTS.get(ch, ""):
        if s == "a":
            fill(left, top, right + t, top + t)
        elif s == "b":
            fill(right, top, right + t, mid + t)
        elif s == "c":
            fill(right, mid, right + t, bottom + t)
        elif s == "d":
            fill(left, bottom, right + t, bottom + t)
        elif s == "e":
            fill(left, mid, left + t, bottom + t)
        elif s == "f":
            fill(left, top, left + t, mid + t)
        elif s == "g":
            fill(left, mid, right + t, mid + t)
        elif s == "v":
            fill(w // 2 - t // 2, top + t, w // 2 + t - t // 2, bottom)
        elif s == "s":
            for y in range(top, bottom + t):
                x = right - (right - left) * (y - top) // max(1, bottom - top)
                fill(x, y, x + t, y + 1)
    return px


def digit_strip(chars):
    """One row of seven-segment tiles, one per character, in a warm yellow."""
    def draw(w, h):
        tile = w // len(chars)
        rows = [[] for _ in range(h)]
        for ch in chars:
            t = digit_tile(ch, tile, h, (255, 220, 40, 255))
            for y in range(h):
                rows[y].extend(t[y])
        return rows
    return draw


def coloured_digits(chars, colour, written_one=False):
    """One row of seven-segment tiles, one per character, in that colour."""
    def draw(w, h):
        tile = w // len(chars)
        rows = [[] for _ in range(h)]
        for ch in chars:
            t = digit_tile(ch, tile, h, colour, written_one)
            for y in range(h):
                rows[y].extend(t[y])
        return rows
    return draw


def solid(colour):
    """A flat filling with a lighter top row."""
    def draw(w, h):
        light = tuple(min(255, c + 60) for c in colour[:3]) + (255,)
        return [[light if y == 0 else colour for x in range(w)] for y in range(h)]
    return draw


def head_portrait(back, hair):
    """A head and shoulders on a square of the back colour: hair of the colour over a round
    face with two dark eyes, the shoulders in the hair's colour along the bottom."""
    skin, eye = (240, 200, 150, 255), (40, 30, 30, 255)

    def look(w, h):
        cx, cy, r = (w - 1) / 2, h * 0.42, w * 0.26
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                face = ((x - cx) ** 2 + (y - cy) ** 2) <= r * r
                shoulders = y > h * 0.74 and abs(x - cx) < w * 0.42 - (h - y) * 0.3
                if face and y < cy - r * 0.35:
                    row.append(hair)
                elif face and abs(y - cy) < h * 0.05 and abs(abs(x - cx) - r * 0.42) < w * 0.05:
                    row.append(eye)
                elif face:
                    row.append(skin)
                elif shoulders:
                    row.append(hair)
                else:
                    row.append(back)
            row[0] = row[-1] = tuple(c // 2 for c in back[:3]) + (255,)
            rows.append(row)
        rows[0] = rows[-1] = [tuple(c // 2 for c in back[:3]) + (255,)] * w
        return rows
    return look


def bar_frame(w, h):
    """A dark trough: light border on the top, the bottom and the left end."""
    edge, inside = (170, 150, 110, 255), (30, 24, 20, 255)
    return [[edge if y == 0 or y == h - 1 or x == 0 else inside for x in range(w)] for y in range(h)]


def bar_fill(w, h):
    """An orange filling, lighter at the top; a darker left end two pixels wide."""
    rows = []
    for y in range(h):
        g = 160 - 90 * y // max(1, h - 1)
        row = []
        for x in range(w):
            row.append((150, 60, 0, 255) if x < 2 else (250, g, 20, 255))
        rows.append(row)
    return rows


def lowered(look, top):
    """The look drawn under `top` clear rows."""
    def drawn(w, h):
        return [[CLEAR] * w for _ in range(top)] + look(w, h - top)
    return drawn


# The loading page sets its 27-high bar's middle 8 under the top of its 72-high frame, and its shine
# 7 above that: the trough, the filling and the shine are drawn under this many clear rows, so that
# they start under the frame's gold rim instead of standing over its top edge.
LOADING_BAR_CLEAR = 9


def glow(w, h):
    """A pale yellow spot fading out from its centre."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = ((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2
            a = max(0, int(255 * (1 - d)))
            row.append((255, 250, 180, a))
        rows.append(row)
    return rows


def bright_light(w, h):
    """A pale yellow light: a full core over the inner 85 hundredths of its radius, fading out
    over the rim beyond it, so that what stands on the core reads on light and nothing of what
    lies under it shows through round the figure it frames."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            r = (((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2) ** 0.5
            a = 255 if r <= 0.85 else max(0, int(255 * (1 - r) / 0.15))
            row.append((255, 250, 180, a))
        rows.append(row)
    return rows


def selection_frame(w, h):
    """A glowing gold frame round a clear middle: a bright rim three pixels wide just inside the
    edge, its light fading out over a few pixels on both sides, so that the cell it marks shows
    through untouched."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            m = min(x, y, w - 1 - x, h - 1 - y)
            if 2 <= m < 5:
                row.append((255, 225, 90, 255))
            elif m < 2:
                row.append((255, 210, 70, 110 + 60 * m))
            else:
                row.append((255, 235, 140, max(0, 170 - 28 * (m - 5))))
        rows.append(row)
    return rows


def slot(w, h):
    """A dark slot with a light border three pixels wide."""
    edge, inside = (200, 170, 110, 255), (50, 40, 30, 255)
    return [[edge if min(x, y, w - 1 - x, h - 1 - y) < 3 else inside for x in range(w)] for y in range(h)]


def quadrants(w, h):
    """Four quarters: red top left, green top right, blue bottom left, yellow bottom right."""
    def colour(x, y):
        if y < h // 2:
            return RED if x < w // 2 else GREEN
        return BLUE if x < w // 2 else (255, 220, 0, 255)
    return [[colour(x, y) for x in range(w)] for y in range(h)]


def figure(w, h):
    """A grey standing figure: a round head over a body, the feet on the bottom row."""
    body, edge = (150, 150, 160, 200), (60, 60, 70, 230)
    rows = []
    head_r = w // 4
    cx, head_cy = w / 2, head_r + 2
    for y in range(h):
        row = []
        for x in range(w):
            if (x - cx) ** 2 + (y - head_cy) ** 2 <= head_r ** 2:
                row.append(body)
            elif y > 2 * head_r + 4 and abs(x - cx) < w // 3:
                row.append(edge if abs(x - cx) >= w // 3 - 2 else body)
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def plate(colour, whole=False):
    """A name-plate cap and middle: a dark inside framed in the colour, the left end rounded. A
    whole plate stands alone: framed at both ends, both rounded, and opaque, so that what it
    stands on (a portrait's foot) does not show through its name."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                end = min(x, w - 1 - x) if whole else x
                if end < 3 and (y < 3 - end or y >= h - 3 + end):
                    row.append(CLEAR)
                elif y < 2 or y >= h - 2 or end < 2:
                    row.append(colour)
                else:
                    row.append((20, 20, 30, 255 if whole else 170))
            rows.append(row)
        return rows
    return look


def shadow(w, h):
    """A dark oval fading out to its rim."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = ((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2
            row.append((0, 0, 0, max(0, int(140 * (1 - d)))))
        rows.append(row)
    return rows


def disc(colour, mark=None):
    """A disc in the colour with a light rim; mark draws a pale bar across (h) or down (v) its middle."""
    def look(w, h):
        cx, cy = (w - 1) / 2, (h - 1) / 2
        r = min(w, h) / 2
        rim = tuple(min(255, c + 90) for c in colour[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d > r:
                    row.append(CLEAR)
                elif d > r - 3:
                    row.append(rim)
                elif mark and ((("h" in mark) and abs(y - cy) < h / 12 and abs(x - cx) < w / 3) or
                               (("v" in mark) and abs(x - cx) < w / 12 and abs(y - cy) < h / 3)):
                    row.append((255, 255, 230, 255))
                else:
                    row.append(colour)
            rows.append(row)
        return rows
    return look


def tile(colour):
    """A square icon in the colour: a dark frame four pixels wide around a lighter centre square."""
    def look(w, h):
        light = tuple(min(255, c + 70) for c in colour[:3]) + (255,)
        frame = tuple(c // 3 for c in colour[:3]) + (255,)
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                m = min(x, y, w - 1 - x, h - 1 - y)
                row.append(frame if m < 4 else light if w // 4 <= x < w - w // 4 and h // 4 <= y < h - h // 4
                           else colour)
            rows.append(row)
        return rows
    return look


def ring(w, h):
    """A yellow ring with one bright spoke, so that its turning shows."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    r = min(w, h) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if r - 6 <= d <= r:
                row.append((255, 220, 60, 220))
            elif abs(y - cy) < 2 and x > cx and d < r:
                row.append((255, 255, 200, 230))
            else:
                row.append(CLEAR)
        rows.append(row)
    return rows


def halo(w, h):
    """A soft gold glow round a clear middle: sixteen rays between the middle's edge at 0.66 of
    the radius and the rim, fading outward, so that an icon before it seems to shine and its
    turning shows."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    r = min(w, h) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 / r
            if d < 0.66 or d > 1:
                row.append(CLEAR)
                continue
            angle = math.atan2(y - cy, x - cx)
            ray = abs(math.cos(8 * angle))
            a = int(255 * (1 - (d - 0.66) / 0.34) ** 0.6 * (0.5 + 0.5 * ray ** 2))
            row.append((255, 235, 110, a))
        rows.append(row)
    return rows


def arrow_up(w, h):
    """A yellow arrow pointing up: a head over the top half, a stem below, a dark rim."""
    fill, rim = (255, 210, 40, 255), (120, 60, 0, 255)
    cx = (w - 1) / 2

    def inside(x, y, grow):
        if y < h // 2:
            return abs(x - cx) <= (y + 1) * (w / 2) / (h / 2) + grow
        return abs(x - cx) <= w / 6 + grow

    return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
            for y in range(h)]


def arrow_down(w, h):
    """The same arrow pointing down."""
    return arrow_up(w, h)[::-1]


def rounded_rows(w, h, r, edge, inside):
    """The rows of a w x h box cut round by r at its corners: the inside in an edge two pixels
    wide."""
    def out(x, y):
        dx = max(r - x, x - (w - 1 - r), 0)
        dy = max(r - y, y - (h - 1 - r), 0)
        return dx * dx + dy * dy

    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = out(x, y)
            row.append(CLEAR if d > r * r else edge if d > (r - 2) ** 2 or min(x, y, w - 1 - x, h - 1 - y) < 2
                       else inside)
        rows.append(row)
    return rows


def rounded_bubble(radius=None):
    """A dark rounded text bubble framed in light yellow two pixels wide, opaque: what it stands on
    does not show through its text. Its corners are cut round by the radius (a quarter of the
    shorter side when none is given)."""
    def look(w, h):
        r = min(w, h) // 4 if radius is None else radius
        return rounded_rows(w, h, r, (255, 230, 150, 255), (30, 25, 20, 255))
    return look


bubble = rounded_bubble()


def corner(w, h):
    """The top-left corner of a frame: a bright green L four pixels thick."""
    return [[(80, 255, 80, 255) if (x < 4 or y < 4) else CLEAR for x in range(w)] for y in range(h)]


def hand(w, h):
    """A pointing hand: a round palm at the bottom and a finger up the middle."""
    skin, rim = (250, 215, 180, 255), (150, 90, 60, 255)
    cx, cy, r = w / 2, h * 0.68, w * 0.38

    def inside(x, y, grow):
        palm = (x - cx) ** 2 + (y - cy) ** 2 <= (r + grow) ** 2
        finger = abs(x - cx) <= w * 0.12 + grow and y >= 2 - grow and y <= cy
        return palm or finger

    return [[skin if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
            for y in range(h)]


def window_frame(side, bottom, band_from, rim=(185, 145, 80, 255), band=(120, 88, 50, 255), title_plate=None):
    """A window's frame round a clear opening: a gold line three pixels wide along its outer edge and two
    round the opening, rims `side` wide left and right and `bottom` high, and a band over the whole width
    from `band_from` points above the lower edge to the top. The window's body fills the opening, so
    that nothing of what lies under the window shows between body and frame; the title and the top
    buttons stand on the band. `title_plate`, (width, down_to), hangs a plate of the band down the
    middle of the opening's top to `down_to` points above the lower edge, for a title centred lower
    than the band reaches, so that it stands wholly on the band."""
    def look(w, h):
        cx = w / 2
        pw, down_to = title_plate if title_plate else (0, band_from)

        def in_plate(x, up, grow):
            return abs(x + 0.5 - cx) < pw / 2 + grow and up >= down_to - grow

        rows = []
        for y in range(h):
            up = h - 1 - y
            row = []
            for x in range(w):
                outer = min(x, y, w - 1 - x, up)
                inside = side <= x < w - side and bottom <= up < band_from and not in_plate(x, up, 0)
                if outer < 3:
                    row.append(rim)
                elif inside:
                    row.append(CLEAR)
                elif (side - 2 <= x < w - side + 2 and bottom - 2 <= up < band_from + 2 and
                      not in_plate(x, up, -2)):
                    row.append(rim)
                else:
                    row.append(band)
            rows.append(row)
        return rows
    return look


def button(colour):
    """A button plate: the colour inside a darker border three pixels wide."""
    def look(w, h):
        dark = tuple(c // 2 for c in colour[:3]) + (255,)
        return [[dark if min(x, y, w - 1 - x, h - 1 - y) < 3 else colour for x in range(w)] for y in range(h)]
    return look


def plot_bar(w, h):
    """A near-black band with a thin gold line along its top and bottom edges."""
    gold, dark = (200, 160, 60, 255), (15, 12, 10, 255)
    return [[gold if y < 2 or y >= h - 2 else dark for x in range(w)] for y in range(h)]


def ground(w, h):
    """A battlefield floor: earth darkening downwards, a lighter rim at its top edge."""
    rows = []
    for y in range(h):
        t = y / max(1, h - 1)
        if y < 3:
            colour = (170, 140, 90, 230)
        else:
            colour = (int(120 - 60 * t), int(95 - 45 * t), int(60 - 30 * t), int(150 + 80 * t))
        rows.append([colour] * w)
    return rows


def round_badge(w, h):
    """The round counter's back: a dark shield with a gold rim, round at the bottom."""
    cx = (w - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            dx = abs(x - cx) / (w / 2)
            inside = dx <= 1 and (y < h / 2 or dx ** 2 + ((y - h / 2) / (h / 2)) ** 2 <= 1)
            rim = inside and (y < 3 or dx > 0.9 or dx ** 2 + ((y - h / 2) / (h / 2)) ** 2 > 0.8 and y >= h / 2)
            row.append((230, 190, 90, 255) if rim else ((50, 30, 30, 220) if inside else CLEAR))
        rows.append(row)
    return rows


def buff_sheet(w, h):
    """Four round icons side by side: red, green, blue and gold."""
    colours = [(210, 50, 40, 255), (60, 180, 70, 255), (60, 90, 220, 255), (230, 190, 60, 255)]
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            i, cx = x // h, x % h
            d = ((cx - (h - 1) / 2) ** 2 + (y - (h - 1) / 2) ** 2) ** 0.5
            row.append(colours[i % 4] if d <= h / 2 - 1 else CLEAR)
        rows.append(row)
    return rows


def spark_sheet(w, h):
    """Six frames side by side of a pale spark that grows and fades."""
    frames = 6
    fw = w // frames
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            i = min(x // fw, frames - 1)
            cx, cy = (fw - 1) / 2, (h - 1) / 2
            r = (0.35 + 0.1 * i) * min(fw, h) / 2 * 2
            d = ((x - i * fw - cx) ** 2 + (y - cy) ** 2) ** 0.5 / r
            a = max(0, int((255 - 35 * i) * (1 - d))) if d < 1 else 0
            row.append((255, 240, 160, a))
        rows.append(row)
    return rows


def round_frame(w, h):
    """Two gold wings on either side of the counter, clear in the middle."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            edge = min(x, w - 1 - x)
            wing = edge < w // 4 and abs(y - h / 2) < (h / 2) * (1 - edge / (w / 4)) + 2
            row.append((240, 200, 100, 255) if wing else CLEAR)
        rows.append(row)
    return rows


TABLE = [
    # place, path, width, height, look
    # The titled page's frame: the common titled background sets its 896 x 540 panel at (10, 12),
    # whose top edge the band overlaps by three rows, down to 549, where the ornaments the windows
    # hang 520 up their backdrop end, so that they hang from it; the band holds the title and the
    # close and back buttons. Its lower rim is 20 high, as the backdrop of the elite copies, set at the frame's
    # lower left, must leave its 17 lowest rows clear for the guild screens that hang it from 73
    # points below the frame's top. The common titled background centres its title 68 points under
    # the frame's top, across the panel's top edge: a plate of the band hangs down the middle to 516,
    # wide enough for a title of five characters, so that the title stands wholly on the band.
    ("res", "ui/n_gongyong/n_jiemian01.png", 916, 606, window_frame(10, 20, 549, title_plate=(220, 516))),
    # The copy and world-boss result layers: star slots, header, result box,
    # the claim button, the star index, the boss panels and the bag cell.
    ("res", "ui/copyentrance/ui_fubenjiesuan02.png", 48, 46, slot),
    ("res", "ui/copyentrance/ui_fubenjiesuan03.png", 220, 44, plate((150, 90, 40, 255))),
    ("res", "ui/copyentrance/ui_fubenjiesuan04.png", 300, 90, bar_frame),
    ("res", "ui/fubeng/ui_hxzs0048.png", 96, 44, plate((60, 130, 70, 255))),
    ("res", "ui/gongyong/ui_g15.png", 22, 22, glow),
    ("res", "ui/gongyong/ui_g16.png", 22, 22, slot),
    ("res", "ui/worldboss/nui_sjboss800.png", 48, 48, slot),
    ("res", "ui/worldboss/nui_sjboss11.png", 180, 36, plate((120, 60, 40, 255))),
    ("res", "ui/worldboss/nui_sjboss9.png", 300, 30, plate((90, 70, 40, 255))),
    ("res", "ui/worldboss/nui_sjboss7.png", 300, 64, bar_frame),
    ("res", "ui/worldboss/nui_sjboss8.png", 300, 150, bar_frame),
    # The world boss panel: the boss strip with its help button and hit-point
    # bar, the ranking strip with its unfold arrow and the ranking under it,
    # and the end panel's picture.
    ("res", "ui/worldboss/nui_sjboss2.png", 500, 90, slot),
    ("res", "ui/worldboss/nui_sjboss1.png", 40, 40, disc((70, 130, 200, 255), "v")),
    ("res", "ui/worldboss/nui_sjboss3.png", 49, 20, solid((210, 40, 40, 255))),
    ("res", "ui/worldboss/nui_sjboss5.png", 24, 24, arrow_down),
    ("res", "ui/worldboss/nui_sjboss6.png", 280, 270, slot),
    ("res", "ui/worldboss/nui_sjboss99.png", 240, 56, round_frame),
    # The buy-count dialog: minus, plus and the price plate.
    ("res", "ui/n_gongyong/n_jiemian26_01.png", 46, 46, disc((170, 70, 50, 255), "h")),
    ("res", "ui/n_gongyong/n_jiemian26_02.png", 46, 46, disc((70, 150, 80, 255), "hv")),
    ("res", "ui/yongbing/n_yongbing12.png", 200, 36, slot),
    ("res", "ui/beibao/n_beibao02.png", 70, 70, slot),
    ("fixture", "ui/stretch_across_40x20.png", 40, 20, halves_across),
    ("fixture", "ui/stretch_down_20x40.png", 20, 40, halves_down),
    ("fixture", "ui/digits_24x28.png", 264, 28, digit_strip("-0123456789")),
    ("fixture", "ui/digits_slash_24x28.png", 264, 28, digit_strip("0123456789/")),
    ("fixture", "ui/bar_end_12x30.png", 12, 30, glow),
    ("fixture", "ui/klib/slot_100x120.png", 100, 120, slot),
    ("fixture", "ui/klib/slot_100x100.png", 100, 100, slot),
    ("fixture", "ui/klib/quadrants_100x100.png", 100, 100, quadrants),
    ("fixture", "ui/klib/bar_half_60x20.png", 60, 20, bar_fill),
    ("res", "ui/loading/ui_loading03_282x27.png", 282, 27, lowered(bar_frame, LOADING_BAR_CLEAR)),
    ("res", "ui/loading/ui_loading01_280x25.png", 280, 25, lowered(bar_fill, LOADING_BAR_CLEAR)),
    # The effect nodes: the notice frame, the skill-name back, the gather bar
    # and the battle's entering flash.
    ("res", "ui/common/ui_kuang25.png", 32, 48, bar_frame),
    ("res", "ui/skillname/00.png", 256, 64, glow),
    ("res", "ui/battle/ui_zhujiemian29_04.png", 40, 26, bar_frame),
    ("res", "ui/battle/ui_zhujiemian29_02.png", 30, 18, bar_fill),
    # The battle loading layer's frame and the bar's end effect.
    ("res", "ui/battle/ui_zhujiemian29_05.png", 60, 56, plate((170, 140, 90, 255))),
    ("res", "ui/battle/ui_zhujiemian29_03.png", 16, 26, glow),
    # The battlefield's ground strip (middle and ends) and the round counter.
    ("res", "ui/battle/n_zhandou7.png", 64, 150, ground),
    ("res", "ui/battle/n_zhandou8.png", 64, 150, ground),
    ("res", "ui/battle/ui_zjjs05.png", 72, 60, round_badge),
    ("res", "ui/battle/ui_zdjs001.png", 180, 40, round_frame),
    # (The skill banners' name pictures, which carry words, are tools/resgen's.)
    # The buff icon sheet of "battle/buff.plist": four 32-pixel icons side by side.
    ("res", "battle/buff.png", 128, 32, buff_sheet),
    ("res", "battle/battleEnterEff.png", 32, 32, glow),
    ("res", "ui/common/tmpman.png", 60, 150, figure),
    ("res", "ui/n_gongyong/n_gongneng27.png", 24, 26, plate((255, 217, 64, 255))),
    ("res", "ui/n_gongyong/n_gongneng28.png", 24, 26, plate((0, 200, 220, 255))),
    ("res", "ui/n_gongyong/n_gongneng29.png", 24, 26, plate((200, 200, 200, 255))),
    ("res", "ui/npcfunc/shop.png", 32, 32, glow),
    ("res", "animate/npcshadow.png", 60, 20, shadow),
    # The heads-up layer: the main button, the menu's bar, the fixed buttons,
    # the notice mark and the head panel's pieces (its frame, its function icons,
    # the main menu's entries, the mail button and the copy menu come from tools/resgen).
    ("res", "ui/main/n_gongneng24.png", 96, 96, disc((200, 150, 40, 255), "hv")),
    ("res", "ui/main/ui_zhujiemian17.png", 64, 100, bar_frame),
    ("res", "ui/main/ui_zhujiemian06.png", 100, 100, disc((60, 120, 200, 255), "h")),
    ("res", "ui/main/ui_zhujiemian27.png", 60, 60, disc((230, 60, 40, 255), "v")),
    ("res", "ui/main/ui_zhujiemian31.png", 90, 90, halo),
    ("res", "ui/main/nui_touxiang2.png", 38, 11, bar_fill),
    # The head panel's portraits by job: the same faces as the jobs' portraits in the chat
    # rows, the battle and the skill list (roleIcon1 to 4).
    ("res", "ui/main/nui_touxiang3.png", 80, 90, head_portrait((60, 70, 90, 255), (90, 60, 40, 255))),
    ("res", "ui/main/nui_touxiang4.png", 80, 90, head_portrait((150, 80, 170, 255), (230, 220, 200, 255))),
    ("res", "ui/main/nui_touxiang5.png", 80, 90, head_portrait((70, 140, 80, 255), (200, 120, 40, 255))),
    ("res", "ui/main/nui_touxiang6.png", 80, 90, head_portrait((90, 150, 210, 255), (60, 40, 30, 255))),
    ("res", "ui/main/n_gongneng45.png", 26, 26, disc((220, 30, 30, 255))),
    # The tutorial: step arrow and bubble, the corner of the step's frame, the
    # drag hint's hand, the skip button, the welcome picture and its button,
    # the new-function popup's ornaments, glow and banner.
    ("res", "ui/guide/nui_tishi02.png", 30, 40, arrow_up),
    ("res", "ui/guide/nui_tishi01.png", 150, 44, bubble),
    ("res", "ui/guide/n_tishixinxi7.png", 20, 20, corner),
    ("res", "ui/guide/ui_123.png", 40, 56, hand),
    ("res", "ui/gongyong/skip.png", 90, 36, button((90, 140, 220, 255))),
    ("res", "ui/guide/2.png", 640, 400, bubble),
    ("res", "ui/guide/3.png", 100, 40, button((230, 170, 40, 255))),
    ("res", "ui/guide/nui_gongnengtishi11.png", 30, 60, glow),
    ("res", "ui/guide/nui_gongnengtishi12.png", 30, 60, glow),
    ("res", "ui/yongbing/nui_yingbingtishi2.png", 400, 400, bright_light),
    ("res", "ui/yongbing/nui_yingbingtishi3.png", 200, 30, bar_frame),
    # The battle: flying numbers, the touched-unit panel's bars, the units'
    # HP bars and the portrait bar.
    ("res", "battle/num/ui_zdsz05.png", 264, 28, coloured_digits("-0123456789", (255, 220, 40, 255))),
    ("res", "battle/num/ui_zdsz06.png", 198, 20, coloured_digits("+0123456789", (60, 230, 60, 255))),
    ("res", "battle/num/ui_zdsz07.png", 209, 20, coloured_digits("-0123456789", (255, 90, 60, 255))),
    ("res", "battle/num/ui_zdsz12.png", 209, 20, coloured_digits("-0123456789", (120, 200, 255, 255))),
    ("res", "battle/ui/ui_zdsz09_03.png", 100, 14, bar_frame),
    ("res", "battle/ui/ui_zdsz09_02.png", 92, 10, solid((210, 40, 40, 255))),
    ("res", "battle/ui/ui_zdsz09_04.png", 92, 10, solid((40, 110, 230, 255))),
    ("res", "battle/ui/ui_zdsz10_02.png", 88, 8, bar_frame),
    ("res", "battle/ui/ui_zdsz10_01.png", 86, 6, solid((210, 40, 40, 255))),
    ("res", "ui/battle/nui_zhandou06.png", 84, 30, bar_frame),
    ("res", "ui/battle/nui_zhandou05.png", 16, 8, solid((210, 40, 40, 255))),
    ("res", "ui/battle/nui_zhandou04.png", 16, 8, solid((40, 110, 230, 255))),
    # The spark before a skill's approach and the marks of a critical hit, a
    # dodge and a block.
    ("res", "battle/ui/321.png", 1164, 206, spark_sheet),
    ("res", "ui/battle/ui_zdsz03.png", 96, 48, plate((230, 60, 40, 255))),
    ("res", "ui/battle/ui_zdsz04.png", 96, 48, plate((230, 230, 230, 255))),
    ("res", "ui/battle/ui_zdsz005.png", 96, 48, plate((80, 160, 255, 255))),
    ("res", "ui/beibao/n_beibao10.png", 84, 84, selection_frame),
    ("res", "ui/gongyong/roleIcon1.png", 64, 64, head_portrait((60, 70, 90, 255), (90, 60, 40, 255))),
    # The story plot's bars and the touch note on the top one.
    # The screen stretches the bars to the window's width and 112 high: the picture is that high,
    # so that its gold lines stay 2 rows thin instead of growing into bands over the speaker's name.
    ("res", "ui/task/plotBg.png", 64, 112, plot_bar),
    ("res", "ui/task/nui_zhujiemian01.png", 60, 24, glow),
    # The NPC dialog: the talk box, the name plate, the task entry and the
    # function entry (each normal and pressed).
    # The NPC dialog's box: its name plate stands 10 in and 13 up from its lower left corner, so
    # the corners are cut round by 8 only, which leaves the plate's corner inside the box. The talk
    # text hangs from 264 up the box, so the box is 284 high and its first line stands 20 under the
    # top border.
    ("res", "ui/npcdialog/n_duihua03.png", 760, 284, rounded_bubble(8)),
    ("res", "ui/npcdialog/n_duihua04.png", 190, 40, plate((120, 80, 40, 255), whole=True)),
    ("res", "ui/npcdialog/n_duihua05.png", 300, 50, button((70, 120, 60, 255))),
    ("res", "ui/npcdialog/n_duihua06.png", 300, 50, button((110, 170, 90, 255))),
    ("res", "ui/npcdialog/n_duihua07.png", 220, 44, button((160, 140, 170, 255))),
    ("res", "ui/npcdialog/n_duihua08.png", 220, 44, button((100, 80, 120, 255))),
]


def png(w, h, rows):
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_table(table):
    """Draws every row of a picture table (place, path, width, height, look) and
    writes each picture under its place, printing its path."""
    for place, path, w, h, look in table:
        rows = look(w, h)
        assert len(rows) == h and all(len(r) == w for r in rows), path
        out = os.path.join(PLACES[place], path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(png(w, h, rows))
        print(os.path.relpath(out, ROOT))


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the pictures of the activity screen, the seven-day screen, the assistant screen and its
layout file, the world boss inspire popup, the online-reward icon and the
list arrow hint.

Pictures come from the table below, drawn with the widget kit's PNG writer;
the layout is built from Python data and written with sorted keys, so every
run writes the same bytes. Run from anywhere:

    python3 tools/uires/activityui.py

The outputs are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loginui import framed  # noqa: E402
from routineui import btn, label, widget, write_json  # noqa: E402
from uires import digit_tile, rounded_rows, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (250, 214, 110, 255)
RIM = (150, 115, 60, 255)
DARK = (44, 32, 26, 255)
PANEL = (62, 44, 34, 255)


def paint(rows, x0, y0, x1, y1, colour):
    """Fills the box (top-left origin, ends excluded), clipped to the picture."""
    h, w = len(rows), len(rows[0])
    for y in range(max(0, y0), min(h, y1)):
        for x in range(max(0, x0), min(w, x1)):
            rows[y][x] = colour


def stamp(rows, tile, x0, y0):
    """Lays the opaque pixels of a smaller picture on the rows at (x0, y0)."""
    for y, line in enumerate(tile):
        for x, px in enumerate(line):
            if px[3] > 0 and 0 <= y0 + y < len(rows) and 0 <= x0 + x < len(rows[0]):
                rows[y0 + y][x0 + x] = px


def well(rows, x0, up0, x1, up1, fill, edge):
    """A framed box given by its left, bottom, right and top (y up from the bottom row)."""
    h = len(rows)
    top, bottom = h - up1, h - up0
    paint(rows, x0, top, x1, bottom, edge)
    paint(rows, x0 + 2, top + 2, x1 - 2, bottom - 2, fill)


def sevenday_frame(w, h):
    """The seven-day window: a dark frame; on the left a dusk banner with a big
    gold seven and a few stars; the well behind the day column's scrolled
    rows (the column stands at 384, 83, its rows clipped to 240 points from
    5 up); a strip behind the heading; the dark
    panel behind the day's details (at 468, 41, 446 x 323), a rule between
    its condition side and its ranking side."""
    rows = framed(DARK, GOLD, 4)(w, h)
    well(rows, 16, 16, 368, h - 16, DARK, RIM)
    for y in range(18, h - 18):
        t = (y - 18) / (h - 36)
        paint(rows, 18, y, 366, y + 1, (int(40 + 70 * t), int(30 + 20 * t), int(90 - 30 * t), 255))
    for sx, sy in ((60, 60), (300, 90), (90, 200), (320, 300), (150, 380), (250, 40)):
        paint(rows, sx - 1, sy - 4, sx + 2, sy + 5, (255, 240, 190, 255))
        paint(rows, sx - 4, sy - 1, sx + 5, sy + 2, (255, 240, 190, 255))
    stamp(rows, digit_tile("7", 150, 250, (255, 205, 70, 255)), 117, 95)
    well(rows, 378, 82, 472, 334, (28, 20, 16, 255), RIM)
    well(rows, 400, 392, 900, 430, (90, 45, 30, 255), RIM)
    well(rows, 462, 35, 914, 370, PANEL, RIM)
    paint(rows, 717, h - 330, 719, h - 150, (150, 115, 70, 255))
    return rows


def plate(fill, edge):
    """A rounded plate: the fill inside an edge two pixels wide, corners cut round."""
    def look(w, h):
        return rounded_rows(w, h, h // 3, edge, fill)
    return look


def day_name(n):
    """The day's name: its number in gold on a red plate, a small sun each side, both in the
    plate's upper part (the day's state picture covers its lowest 4 pixels)."""
    def look(w, h):
        rows = plate((150, 40, 30, 255), GOLD)(w, h)
        dh = h - 6
        dw = max(10, dh * 3 // 4)
        stamp(rows, digit_tile(str(n), dw, dh, (255, 225, 120, 255), True), (w - dw) // 2, 2)
        for cx in (12, w - 13):
            for y in range(h):
                for x in range(w):
                    if (x - cx) ** 2 + (y - (h - 4) // 2) ** 2 <= 9:
                        rows[y][x] = (255, 200, 80, 255)
        return rows
    return look


def reached(w, h):
    """A day reached: a green plate with a light tick."""
    rows = plate((40, 130, 60, 255), (160, 230, 150, 255))(w, h)
    tick = (245, 255, 235, 255)
    cx, cy = w // 2 - 3, h // 2 + 4
    # A short stroke down to the tick's corner, then a long one up to the right.
    for i in range(0, 6):
        paint(rows, cx - 6 + i, cy - 6 + i, cx - 3 + i, cy - 3 + i, tick)
    for i in range(0, 12):
        paint(rows, cx + i - 1, cy - i - 1, cx + i + 2, cy - i + 2, tick)
    return rows


def to_come(w, h):
    """A day still to come: a grey plate with a padlock."""
    rows = plate((80, 80, 86, 255), (150, 150, 160, 255))(w, h)
    lock = (210, 210, 215, 255)
    cx = w // 2
    paint(rows, cx - 7, h // 2 - 2, cx + 8, h - 6, lock)
    for y in range(4, h // 2):
        for x in range(cx - 6, cx + 7):
            d = ((x - cx) ** 2 + (y - h // 2 + 1) ** 2) ** 0.5
            if 4 <= d <= 6.5:
                rows[y][x] = lock
    paint(rows, cx - 1, h // 2 + 2, cx + 2, h - 10, (80, 80, 86, 255))
    return rows


def highlight(w, h):
    """The chosen row: a warm glow framed in gold."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            m = min(x, y, w - 1 - x, h - 1 - y)
            if m < 3:
                row.append(GOLD)
            else:
                a = int(150 * (1 - min(1.0, m / (min(w, h) / 2))))
                row.append((255, 200, 90, 60 + a))
        rows.append(row)
    return rows


def gift_button(w, h):
    """The claim button: an orange plate with a gift box on it."""
    rows = plate((200, 110, 30, 255), (250, 220, 120, 255))(w, h)
    bx, by, bw, bh = w // 2 - 14, h // 2 - 9, 28, 20
    paint(rows, bx, by + 5, bx + bw, by + bh, (220, 40, 40, 255))
    paint(rows, bx - 2, by, bx + bw + 2, by + 6, (240, 60, 60, 255))
    paint(rows, bx + bw // 2 - 2, by, bx + bw // 2 + 2, by + bh, (255, 225, 90, 255))
    paint(rows, bx, by + 2, bx + bw, by + 4, (255, 225, 90, 255))
    return rows


def round_icon(fill, rim, rim_width, mark=None, mark_colour=None, hole=None):
    """A disc in the fill with a rim of that width; mark(dx, dy, r) picks the
    pixels drawn in the mark colour, hole(dx, dy, r) those left clear (dx and dy
    from the centre)."""
    def look(w, h):
        cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                dx, dy = x - cx, y - cy
                d = (dx * dx + dy * dy) ** 0.5
                if d > r or (hole is not None and hole(dx, dy, r)):
                    row.append(CLEAR)
                elif d > r - rim_width:
                    row.append(rim)
                elif mark is not None and mark(dx, dy, r):
                    row.append(mark_colour)
                else:
                    row.append(fill)
            rows.append(row)
        return rows
    return look


def cross(dx, dy, r):
    """The two diagonals, short of the rim."""
    return abs(abs(dx) - abs(dy)) < 2.5 and (dx * dx + dy * dy) ** 0.5 < r - 9


def clock_hands(dx, dy, r):
    """The hands at three o'clock and twelve."""
    return (abs(dx) < 2 and -r * 0.55 < dy <= 0) or (abs(dy) < 2 and 0 <= dx < r * 0.4)


def square_hole(dx, dy, r):
    return abs(dx) < r / 4 and abs(dy) < r / 4


def tab_look(w, h):
    """The chosen tab's look: an orange bar, lighter towards its middle."""
    rows = plate((200, 120, 40, 255), (255, 210, 120, 255))(w, h)
    for y in range(3, h - 3):
        light = 1 - abs(y - h / 2) / (h / 2)
        for x in range(3, w - 3):
            if rows[y][x] != CLEAR and rows[y][x] != (255, 210, 120, 255):
                rows[y][x] = (int(200 + 50 * light), int(120 + 60 * light), 40, 255)
    return rows


def separator(w, h):
    """A thin gold rule fading out towards both ends."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            a = int(230 * min(1.0, min(x, w - 1 - x) / (w / 5)))
            row.append((220, 180, 100, a))
        rows.append(row)
    return rows


def price_button(fill, edge):
    """An inspire button: a tall plate with a darker lower band for its price."""
    def look(w, h):
        rows = plate(fill, edge)(w, h)
        band = tuple(c * 2 // 3 for c in fill[:3]) + (255,)
        for y in range(h - 34, h - 4):
            for x in range(4, w - 4):
                if rows[y][x] == fill:
                    rows[y][x] = band
        return rows
    return look


def gem(w, h):
    """A blue diamond: a rhombus with a light facet."""
    cx, cy = (w - 1) / 2, (h - 1) / 2
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            d = abs(x - cx) / (w / 2) + abs(y - cy) / (h / 2)
            if d > 1:
                row.append(CLEAR)
            elif d > 0.85:
                row.append((30, 70, 160, 255))
            elif x < cx and y < cy:
                row.append((170, 220, 255, 255))
            else:
                row.append((70, 150, 240, 255))
        rows.append(row)
    return rows


def flag(colour):
    """A small pennant: a pole and a notched flag in the colour."""
    def look(w, h):
        rows = [[CLEAR] * w for _ in range(h)]
        paint(rows, 2, 0, 5, h, (120, 90, 60, 255))
        for y in range(2, h - 4):
            reach = w - 2 - abs(y - (h - 4) / 2) * 0.6
            paint(rows, 5, y, int(reach), y + 1, colour)
        return rows
    return look


def arrow_down(w, h):
    """A gold arrow head pointing down, with a dark rim."""
    fill, rim = (255, 210, 60, 255), (120, 70, 10, 255)
    cx = (w - 1) / 2

    def inside(x, y, grow):
        return abs(x - cx) <= (h - 1 - y) * (w / 2) / h + grow

    return [[fill if inside(x, y, -1.5) else rim if inside(x, y, 0) else CLEAR for x in range(w)]
            for y in range(h)]


# The columns of the banner over the activity list and the rows its foot gives up there.
BANNER_NOTCH_WIDTH, BANNER_NOTCH_ROWS = 262, 18


def banner(w, h):
    """The activity banner: a deep green band, lighter towards its middle, with a gold rim; its
    foot is cut away at the left end, over the list, the cut edged in gold too."""
    rows = framed((20, 60, 40, 255), GOLD, 2)(w, h)
    for y in range(2, h - 2):
        light = 1 - abs(y - h / 2) / (h / 2)
        for x in range(2, w - 2):
            rows[y][x] = (int(20 + 30 * light), int(60 + 50 * light), int(40 + 20 * light), 255)
    foot = h - BANNER_NOTCH_ROWS
    for y in range(foot - 2, h):
        for x in range(BANNER_NOTCH_WIDTH + 2):
            if y >= foot and x < BANNER_NOTCH_WIDTH:
                rows[y][x] = CLEAR
            elif x >= 2 or y < foot:
                rows[y][x] = GOLD
    return rows


def helper(w, h):
    """The assistant: a round head over a blue robe."""
    rows = [[CLEAR] * w for _ in range(h)]
    cx, r = w // 2, w // 4
    for y in range(h):
        for x in range(w):
            if (x - cx) ** 2 + (y - r - 1) ** 2 <= r * r:
                rows[y][x] = (250, 220, 180, 255)
            elif y > 2 * r and abs(x - cx) <= (y - 2 * r) * 0.6 + 4:
                rows[y][x] = (60, 100, 190, 255)
    return rows


def vertical_rule(w, h):
    """A gold rule down the panel, fading out towards both ends."""
    return [[(220, 180, 100, int(230 * min(1.0, min(y, h - 1 - y) / (h / 6)))) for x in range(w)]
            for y in range(h)]


def stamp_mark(fill, sign):
    """A seal ring in the fill, light inside its rim, with sign(dx, dy, r) drawn in the fill in
    its middle and clear round the sign, so that a text running over it still reads."""
    ring = round_icon(fill, (255, 235, 200, 255), 3,
                      lambda dx, dy, r: r - 8 < (dx * dx + dy * dy) ** 0.5 < r - 6, (255, 235, 200, 255),
                      hole=lambda dx, dy, r: (dx * dx + dy * dy) ** 0.5 < r - 9)

    def look(w, h):
        rows = ring(w, h)
        cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
        for y in range(h):
            for x in range(w):
                dx, dy = x - cx, y - cy
                if (dx * dx + dy * dy) ** 0.5 < r - 9 and sign(dx, dy, r):
                    rows[y][x] = fill
        return rows
    return look


def near_segment(px, py, ax, ay, bx, by, width):
    """Whether (px, py) lies within width / 2 of the segment from a to b."""
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / float(vx * vx + vy * vy)))
    qx, qy = ax + t * vx - px, ay + t * vy - py
    return qx * qx + qy * qy <= (width / 2.0) ** 2


def tick(dx, dy, r):
    """A tick: a short stroke down to the right, then a long one up to the right (y downward)."""
    return (near_segment(dx, dy, -r * 0.42, -r * 0.02, -r * 0.12, r * 0.3, 3.5) or
            near_segment(dx, dy, -r * 0.12, r * 0.3, r * 0.45, -r * 0.34, 3.5))


def strip_bar(fill, edge):
    """A three-slice bar: the left half is the begin cap (its left end rounded, an edge on
    three sides), the right half the middle (an edge along the top and the bottom only)."""
    def look(w, h):
        rows = plate(fill, edge)(w, h)
        for y in range(h):
            for x in range(w // 2, w):
                rows[y][x] = edge if y < 2 or y >= h - 2 else fill
        return rows
    return look


def row_plate(fill, edge):
    """A list row: a plate in the fill with its edge, a lighter top line."""
    def look(w, h):
        rows = framed(fill, edge, 2)(w, h)
        light = tuple(min(255, c + 40) for c in fill[:3]) + (255,)
        paint(rows, 2, 2, w - 2, 4, light)
        return rows
    return look


TABLE = [
    # place, path, width, height, look
    # The activity screen: the backdrop (a nine-slice), the rule between the
    # list and the page, the banner and its assistant, the title bar over the
    # page, the list rows (normal, chosen), their new and can-collect marks,
    # the page's section bar and column rule, the collected and missed marks,
    # and the gift-code page's section bar and input strip (three-slice).
    ("res", "ui/activity/nui_xiaozhushou6.png", 60, 60, framed((44, 32, 26, 255), RIM, 3)),
    ("res", "ui/activity/nui_xiaozhushou3.png", 4, 440, vertical_rule),
    # The banner hangs from 25 under the backdrop's top and ends 92 lower, where the title bar over
    # the page begins, so that the bar stands under it instead of across its foot. The list's first
    # row starts 16 higher, under the banner's left end (the banner starts 25 in, the list's rows
    # end 277 in): there the banner's foot is cut away 18 rows high, so that the row stands 2 under
    # it instead of over its lower rim.
    ("res", "ui/activity/nui_xiaozhushou2.jpg", 860, 92, banner),
    # The assistant hangs from 8 above the banner's lower edge at its left end, behind the first
    # row of the list: 40 high, it ends above that row's lower edge, hidden by it; at 52 its
    # robe showed in the gap under the row.
    ("res", "ui/activity/nui_xiaozhushou1.png", 44, 40, helper),
    # The title bar over the page is 27 high between the banner and the page's head, both where the
    # screen sets them; its rim is one pixel wide, so that the 24-point title keeps clear of it.
    ("res", "ui/activity/nui_huodong2.png", 580, 27, framed((90, 45, 30, 255), RIM, 1)),
    ("res", "ui/activity/nui_huodong4.png", 250, 56, row_plate((70, 50, 36, 255), RIM)),
    ("res", "ui/activity/nui_huodong5.png", 250, 56, row_plate((160, 100, 40, 255), GOLD)),
    ("res", "ui/activity/n_huodong10is.png", 18, 18,
     round_icon((220, 40, 30, 255), (255, 230, 200, 255), 2)),
    ("res", "ui/activity/nui_huodong1.png", 600, 34, framed((90, 45, 30, 255), RIM, 2)),
    ("res", "ui/activity/nui_xiaozhushou4.png", 560, 4, separator),
    # A task's collected mark (a tick) and missed mark (a cross).
    ("res", "ui/activity/n_huodong09.png", 40, 40, stamp_mark((40, 140, 60, 255), tick)),
    ("res", "ui/activity/n_huodong10.png", 40, 40, stamp_mark((150, 60, 50, 255), cross)),
    ("res", "ui/n_gongyong/n_jiemian16.png", 60, 32, strip_bar((90, 45, 30, 255), RIM)),
    # The activity page's task rows are as high as this strip, 8 apart, under a head of 92 points:
    # at 100 the third row ends 2 points above the foot of the page's 410-point clip, the fourth
    # starts below it.
    ("res", "ui/n_gongyong/n_jiemian17_02.png", 60, 100, strip_bar((226, 206, 160, 255), RIM)),
    # The seven-day screen.
    ("res", "ui/activity/sevendays/ui_qirili01.png", 920, 440, sevenday_frame),
    ("res", "ui/activity/sevendays/ui_qirili02.png", 120, 44, gift_button),
    # A day row is as high as this highlight and stands 20 points over the row above, so at 75
    # points four rows fill the column's 240-point clip. The day's name stands 2 points under the
    # row's middle and reaches 20 points under the row's top at 20 high: the fifth row, whose top
    # 20 points are inside the clip, shows nothing there.
    ("res", "ui/activity/sevendays/ui_qirili03.png", 81, 75, highlight),
] + [
    ("res", "ui/activity/sevendays/ui_qirili04_%02d.png" % (n + 1), 70, 19, day_name(n + 1)) for n in range(7)
] + [
    ("res", "ui/activity/sevendays/ui_qirili04_%02d.png" % (n + 8), 60, 26, reached) for n in range(7)
] + [
    ("res", "ui/activity/sevendays/ui_qirili04_15.png", 60, 26, to_come),
    # The close button: placed 3/4 of its width in from the frame's right edge and centred in a touch
    # area twice its width, it ends 3/4 of its width - 2 past the frame, inside the 20 points between
    # the frame and the window's edge.
    ("res", "ui/activity/sevendays/ui_qirili05.png", 28, 28,
     round_icon((190, 50, 40, 255), (250, 210, 160, 255), 3, cross, (250, 250, 250, 255))),
    # The online-reward icon.
    ("res", "ui/main/n_gongneng44.png", 72, 72,
     round_icon((250, 244, 225, 255), (230, 170, 40, 255), 5, clock_hands, (60, 40, 30, 255))),
    # The assistant: its window, the wells behind its lists, the chosen tab and the rule between suggestions.
    ("res", "ui/assistant/nui_xiaozhushou1.png", 920, 600, framed(DARK, GOLD, 4)),
    ("res", "ui/assistant/nui_xiaozhushou2.png", 240, 480, framed((30, 24, 20, 255), RIM, 3)),
    # The suggestions' well: from 4 right of the tab well to 16 inside the window's right edge, the
    # margin the tab well keeps on the left.
    ("res", "ui/assistant/nui_xiaozhushou3.png", 644, 470, framed((30, 24, 20, 255), RIM, 3)),
    ("res", "ui/assistant/nui_xiaozhushou4.png", 560, 4, separator),
    ("res", "ui/assistant/nui_xiaozhushou5.png", 60, 40, tab_look),
    # The world boss inspire: the price buttons (normal and pressed), their coin and gem, their pennants.
    ("res", "ui/worldboss/nui_sjboss12.png", 130, 110, price_button((120, 70, 40, 255), GOLD)),
    ("res", "ui/worldboss/nui_sjboss13.png", 130, 110, price_button((160, 100, 60, 255), (255, 235, 160, 255))),
    ("res", "ui/worldboss/nui_sjboss14.png", 40, 40,
     round_icon((250, 200, 60, 255), (170, 110, 20, 255), 3, hole=square_hole)),
    ("res", "ui/worldboss/nui_sjboss15.png", 36, 40, gem),
    ("res", "ui/worldboss/nui_sjboss16.png", 50, 26, flag((230, 170, 40, 255))),
    ("res", "ui/worldboss/nui_sjboss17.png", 50, 26, flag((70, 150, 240, 255))),
    # The list arrow hint (drawn pointing down).
    ("res", "ui/pvp/nui_pvp03.png", 26, 18, arrow_down),
]


def assistant_layer():
    """The assistant screen, measured from the centre of the screen: the window
    with its title and close button, the tab list on the left and the
    suggestion list on the right, each in its well with its arrows under it,
    and the note panel under the suggestions."""
    return {"widgetTree": widget("Panel", "KAssistantLayer", children=[
        widget("ImageView", "window", x=0, y=0, anchorPointX=0.5, anchorPointY=0.5, ignoreSize=True,
               fileNameData={"path": "ui/assistant/nui_xiaozhushou1.png"}),
        label("title", "小助手", 0, 272, 30, (250, 214, 110), ax=0.5),
        widget("Panel", "topButtons", touchAble=True, children=[
            btn("exitBn", "ui/n_gongyong/n_jiemian07.png", "", 424, 264),
        ]),
        widget("ImageView", "leftListBg", x=-444, y=-268, ignoreSize=True,
               fileNameData={"path": "ui/assistant/nui_xiaozhushou2.png"}),
        widget("ListView", "leftList", x=-436, y=-254, width=224, height=460, direction=1),
        widget("Panel", "leftListArrow", x=-344, y=-286),
        widget("ImageView", "rightListBg", x=-200, y=-268, ignoreSize=True,
               fileNameData={"path": "ui/assistant/nui_xiaozhushou3.png"}),
        widget("ScrollView", "rightList", x=-186, y=-170, width=616, height=375, direction=1),
        widget("Panel", "rightListArrow", x=116, y=-196),
        widget("Panel", "notePanel", x=-186, y=-262, width=616, height=60),
    ])}


def main():
    write_table(TABLE)
    write_json("ui/assistant/KAssistantLayer.json", assistant_layer())
    return 0


if __name__ == "__main__":
    sys.exit(main())

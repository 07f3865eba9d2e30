#!/usr/bin/env python3
"""Writes the chat pictures: the channel badges, the broadcast band, the older
chat page's frame, bar, the portraits of the second to fourth chat jobs, the VIP badge (its level
digits come from tools/resgen), the input bar's expression button and the expression picker's
background, and the strips of the test fixtures' twelve-code expression list.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/chatui.py

The pictures are committed; run it again after changing a row.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import PLACES, ROOT, bubble, disc, head_portrait, slot, write_table  # noqa: E402

CLEAR = (0, 0, 0, 0)

# Letters of the VIP badge, five rows of pixels each.
LETTERS = {
    "V": ["1...1", "1...1", ".1.1.", ".1.1.", "..1.."],
    "I": ["111", ".1.", ".1.", ".1.", "111"],
    "P": ["111.", "1..1", "111.", "1...", "1..."],
}
# Narrower forms, for a word that would otherwise touch the badge's rounded ends.
NARROW_LETTERS = {
    "V": ["1.1", "1.1", "1.1", ".1.", ".1."],
}


def badge(colour, letters="", room=0):
    """A rounded badge in the colour with a light rim, the letters in white across its middle,
    centred in what the room pixels at its right end leave (a picture laid over that end)."""
    def look(w, h):
        rim = tuple(min(255, c + 80) for c in colour[:3]) + (255,)
        r = h // 3
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                dx = max(r - x, x - (w - 1 - r), 0)
                dy = max(r - y, y - (h - 1 - r), 0)
                d = dx * dx + dy * dy
                if d > r * r:
                    row.append(CLEAR)
                elif d > (r - 2) ** 2 or min(x, y, w - 1 - x, h - 1 - y) < 2:
                    row.append(rim)
                else:
                    row.append(colour)
            rows.append(row)
        if letters:
            scale = max(1, (h - 6) // 5)
            glyphs = dict(LETTERS)
            width = (sum(len(glyphs[ch][0]) + 1 for ch in letters) - 1) * scale
            if width > w - room - r:
                glyphs.update(NARROW_LETTERS)
                width = (sum(len(glyphs[ch][0]) + 1 for ch in letters) - 1) * scale
            left, top = (w - room - width) // 2, (h - 5 * scale) // 2
            for ch in letters:
                for gy, line in enumerate(glyphs[ch]):
                    for gx, bit in enumerate(line):
                        if bit != "1":
                            continue
                        for sy in range(scale):
                            for sx in range(scale):
                                x = left + gx * scale + sx
                                y = top + gy * scale + sy
                                if 0 <= x < w and 0 <= y < h:
                                    rows[y][x] = (255, 255, 255, 255)
                left += (len(glyphs[ch][0]) + 1) * scale
        return rows
    return look


def smiley(w, h):
    """A yellow face: two dark eyes and a smile, on a clear field."""
    rows = disc((250, 200, 40, 255))(w, h)
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
    dark = (90, 50, 10, 255)
    for y in range(h):
        for x in range(w):
            eye = any((x - ex) ** 2 + (y - (cy - r * 0.25)) ** 2 <= (r * 0.12) ** 2
                      for ex in (cx - r * 0.35, cx + r * 0.35))
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            smile = y > cy + r * 0.1 and abs(d - r * 0.5) < 1.5
            if eye or smile:
                rows[y][x] = dark
    return rows


def strip(colour, frames):
    """An expression strip: square frames side by side, a disc growing from frame to frame."""
    def look(w, h):
        fw = w // frames
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                i, fx = x // fw, x % fw
                r = fw * (0.3 + 0.15 * i)
                d = ((fx - (fw - 1) / 2) ** 2 + (y - (h - 1) / 2) ** 2) ** 0.5
                row.append(colour if d <= r else CLEAR)
            rows.append(row)
        return rows
    return look


def band(w, h):
    """A dark see-through band with a gold rule two pixels high along its top and
    bottom; both fade out towards the left and right ends."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            edge = min(x, w - 1 - x) / max(1, w // 6)
            fade = min(1.0, edge)
            if y < 2 or y >= h - 2:
                row.append((230, 180, 70, int(255 * fade)))
            else:
                row.append((15, 12, 30, int(190 * fade)))
        rows.append(row)
    return rows


def parchment(w, h):
    """A light parchment panel with a brown border three pixels wide."""
    edge, inside = (120, 80, 40, 255), (236, 222, 190, 255)
    return [[edge if min(x, y, w - 1 - x, h - 1 - y) < 3 else inside for x in range(w)] for y in range(h)]


# The fixtures' twelve-code list lies in its own search folder; codes 1 and
# 12 come from the fixtures' own expression folder below it.
TWELVE = os.path.join("ui", "chat", "twelve")
TWELVE_EXPRESSIONS = os.path.join(TWELVE, "ui", "chat", "expression")
TWELVE_COLOURS = [(200, 60, 60, 255), (220, 130, 30, 255), (200, 190, 30, 255), (120, 190, 40, 255),
                  (40, 160, 90, 255), (30, 160, 170, 255), (40, 110, 200, 255), (90, 60, 210, 255),
                  (150, 50, 190, 255), (200, 60, 160, 255)]

TABLE = [
    # place, path, width, height, look
    # (The channel badges of the chat lines, which carry words, are tools/resgen's.)
    # The input bar: the expression button and the picker's background
    # (three rows of five 62-point cells).
    ("res", "ui/chat/n_duihua15.png", 44, 40, smiley),
    ("res", "ui/chat/n_duihua16.png", 330, 200, bubble),
    # The band of the broadcast bar and of the world scroll strip, stretched
    # across the screen.
    ("res", "ui/chat/n_gongneng26.png", 96, 60, band),
    # The older chat page: the message frame, the sender bar's background and
    # the second job's portrait.
    ("res", "ui/chat/ui_lt06.png", 660, 524, parchment),
    ("res", "ui/pvp/ui_pvp13.png", 168, 132, slot),
    ("res", "ui/gongyong/roleIcon2.png", 64, 64, head_portrait((90, 150, 210, 255), (60, 40, 30, 255))),
    # The portraits of the other jobs in the chat rows and the skill list.
    ("res", "ui/gongyong/roleIcon3.png", 64, 64, head_portrait((150, 80, 170, 255), (230, 220, 200, 255))),
    ("res", "ui/gongyong/roleIcon4.png", 64, 64, head_portrait((70, 140, 80, 255), (200, 120, 40, 255))),
    # The VIP badge: the level's digits are laid over its last 10 pixels, so the word keeps left of them.
    ("res", "ui/vip/n_vip1.png", 48, 20, badge((200, 140, 20, 255), "VIP", 10)),
    # The player cards: the portrait's frame and the unread mark of a friend.
    ("res", "ui/chongzhi/n_chongzhi1.png", 76, 76, slot),
    ("res", "ui/chat/ui_lt01.png", 22, 22, disc((220, 30, 30, 255))),
] + [
    ("fixture", os.path.join(TWELVE_EXPRESSIONS, "%d.png" % code), 64, 32, strip(TWELVE_COLOURS[code - 2], 2))
    for code in range(2, 12)
]


def write_twelve_list():
    """The twelve-code list and the frame times of the codes drawn above."""
    folder = os.path.join(PLACES["fixture"], TWELVE_EXPRESSIONS)
    os.makedirs(folder, exist_ok=True)
    files = {"expression.json": {"expressions": [{"code": str(code)} for code in range(1, 13)]}}
    for code in range(2, 12):
        files["%d.json" % code] = {"frameIntervals": [0.3, 0.3], "keyFrameIndex": 1}
    for name, content in sorted(files.items()):
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write(json.dumps(content) + "\n")
        print(os.path.relpath(path, ROOT))


def main():
    write_table(TABLE)
    write_twelve_list()
    return 0


if __name__ == "__main__":
    sys.exit(main())

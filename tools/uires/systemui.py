#!/usr/bin/env python3
"""Writes the pictures of the system menu, its dialogs and the older screens.

One row of the table per picture, drawn with the widget kit's PNG writer.
Run from anywhere:

    python3 tools/uires/systemui.py

The pictures are committed; run it again after changing a row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import button, disc, plate, slot, tile, window_frame, write_table  # noqa: E402
from loginui import framed  # noqa: E402
from itemicons import along, both, box, coins, figure, icon, polygon, ring_of, round_spot  # noqa: E402

CLEAR = (0, 0, 0, 0)


def note(colour):
    """A music note in the colour on a clear field: a round head low left and a stem up its right side."""
    def look(w, h):
        r = min(w, h) / 4
        cx, cy = w * 0.38, h * 0.7
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                head = (x - cx) ** 2 + (y - cy) ** 2 <= r * r
                stem = cx + r - 3 <= x <= cx + r and h * 0.12 <= y <= cy
                flag = h * 0.12 <= y <= h * 0.22 and cx + r <= x <= cx + r * 2.2
                row.append(colour if head or stem or flag else CLEAR)
            rows.append(row)
        return rows
    return look


def titled(colour, icon):
    """A setting row's title: a plate framed in the colour with the icon look at its left end."""
    def look(w, h):
        rows = plate(colour)(w, h)
        mark = icon(h, h)
        for y in range(h):
            for x in range(h):
                if mark[y][x][3] > 0:
                    rows[y][x + 4 if x + 4 < w else x] = mark[y][x]
        return rows
    return look


def speaker(colour):
    """A loudspeaker in the colour: a box and a cone opening to the right."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                box = w * 0.15 <= x < w * 0.4 and h * 0.35 <= y < h * 0.65
                spread = (x - w * 0.4) * 0.8
                cone = w * 0.4 <= x < w * 0.8 and abs(y - h / 2) <= h * 0.15 + spread
                row.append(colour if box or cone else CLEAR)
            rows.append(row)
        return rows
    return look


def bubble_mark(colour):
    """A speech mark in the colour: a rounded box with a tail at its lower left."""
    def look(w, h):
        rows = []
        for y in range(h):
            row = []
            for x in range(w):
                box = w * 0.12 <= x < w * 0.88 and h * 0.15 <= y < h * 0.65
                tail = h * 0.65 <= y < h * 0.85 and w * 0.2 <= x < w * 0.2 + (h * 0.85 - y)
                row.append(colour if box or tail else CLEAR)
            rows.append(row)
        return rows
    return look


def lowered(top, look):
    """The look drawn below a clear band of the given height, so a title above it stays free."""
    def draw(w, h):
        return [[CLEAR] * w for _ in range(top)] + look(w, h - top)
    return draw


STEEL, PAPER, INK = (200, 205, 215, 255), (236, 226, 200, 255), (120, 90, 60, 255)


def gear():
    """A steel cog: eight teeth round a ring with a hole."""
    def teeth(u, v):
        angle = math.degrees(math.atan2(v - 0.5, u - 0.5)) % 45
        return angle < 22 and ring_of(0.5, 0.5, 0.26, 0.38)(u, v)
    return [(teeth, STEEL), (ring_of(0.5, 0.5, 0.12, 0.3), STEEL), (ring_of(0.5, 0.5, 0.12, 0.16), INK)]


def envelope():
    """A closed letter: a paper face with the flap's fold drawn to its middle."""
    return [(box(0.16, 0.28, 0.84, 0.72), PAPER),
            (along(0.18, 0.3, 0.5, 0.54, 0.03), INK), (along(0.82, 0.3, 0.5, 0.54, 0.03), INK)]


def beetle():
    """A bug seen from above: six legs, a red shell split down the middle, a dark head."""
    shell, dark = (200, 60, 50, 255), (40, 30, 30, 255)
    legs = [(along(0.22, y, 0.78, y, 0.025), dark) for y in (0.44, 0.56, 0.68)]
    return legs + [(round_spot(0.5, 0.6, 0.2), shell), (along(0.5, 0.42, 0.5, 0.8, 0.02), dark),
                   (round_spot(0.5, 0.33, 0.1), dark),
                   (along(0.46, 0.26, 0.38, 0.16, 0.02), dark), (along(0.54, 0.26, 0.62, 0.16, 0.02), dark)]


def swap_arrows():
    """Two arrows the other way round each other: a change of server."""
    light = (230, 220, 250, 255)
    return [(box(0.22, 0.32, 0.62, 0.4), light), (polygon([(0.62, 0.22), (0.8, 0.36), (0.62, 0.5)]), light),
            (box(0.38, 0.6, 0.78, 0.68), light), (polygon([(0.38, 0.5), (0.2, 0.64), (0.38, 0.78)]), light)]


TABLE = [
    # place, path, width, height, look
    # The system menu: the outer frame over the inner panel (opaque over the town), the button
    # plate with one icon per button, and the customer-service pictures. The frame's opening is the
    # 580 x 430 panel set 2 above its lower edge; the band above it holds the title and the close
    # button.
    ("res", "ui/chongzhi/n_chongzhi3.png", 620, 520, window_frame(20, 6, 432)),
    ("res", "ui/chongzhi/n_chongzhi4.png", 580, 430, framed((36, 30, 26, 255), (110, 90, 60, 255), 2)),
    ("res", "ui/system/n_xitong1.png", 120, 90, button((90, 70, 50, 255))),
    # The buttons' pictograms: recharge (coins), settings (a cog), mail (a letter), the account
    # (a person), the bug report (a bug) and the change of server (two arrows).
    ("res", "ui/system/ui_xt08.png", 56, 56, icon(*coins())),
    ("res", "ui/system/ui_xt09.png", 56, 56, icon(*gear())),
    ("res", "ui/system/ui_xt12.png", 56, 56, icon(*envelope())),
    ("res", "ui/system/ui_xt07.png", 56, 56, icon(*figure((80, 150, 90, 255)))),
    ("res", "ui/system/ui_xt10.png", 56, 56, icon(*beetle())),
    ("res", "ui/system/ui_xt100.png", 56, 56, icon(*swap_arrows())),
    ("res", "ui/login/n_denglu04.png", 390, 56, framed((28, 24, 20, 235), (120, 95, 60, 255), 2)),
    ("res", "ui/login/n_denglu05.png", 388, 76, lowered(12, framed((50, 40, 30, 245), (150, 115, 65, 255), 3))),
    ("res", "ui/login/n_denglu09.png", 64, 56, speaker((240, 210, 120, 255))),
    ("res", "ui/n_gongyong/n_bug1.png", 64, 56, bubble_mark((240, 210, 120, 255))),
    # The settings rows' titles: music, effects and prompt boxes.
    ("res", "ui/setting/n_shezhi1.png", 200, 36, titled((220, 180, 90, 255), note((250, 230, 160, 255)))),
    ("res", "ui/setting/n_shezhi2.png", 200, 36, titled((120, 190, 220, 255), speaker((200, 235, 250, 255)))),
    ("res", "ui/setting/n_shezhi3.png", 200, 36, titled((150, 210, 120, 255), bubble_mark((220, 245, 200, 255)))),
    # The older heads-up design: the main menu's buttons (normal and pressed),
    # the chat, event and task-path buttons, the daily-task pictures.
    ("res", "mainscene/ui/menu_main.png", 80, 80, disc((200, 150, 40, 255), "hv")),
    ("res", "mainscene/ui/sel_menu_main.png", 80, 80, disc((250, 200, 80, 255), "hv")),
    ("res", "mainscene/ui/menu_battle.png", 80, 80, disc((200, 60, 50, 255), "h")),
    ("res", "mainscene/ui/sel_menu_battle.png", 80, 80, disc((250, 110, 90, 255), "h")),
    ("res", "mainscene/ui/menu_skill.png", 80, 80, disc((60, 110, 200, 255), "v")),
    ("res", "mainscene/ui/sel_menu_skill.png", 80, 80, disc((110, 160, 250, 255), "v")),
    ("res", "mainscene/ui/menu_equip.png", 80, 80, tile((150, 120, 80, 255))),
    ("res", "mainscene/ui/sel_menu_equip.png", 80, 80, tile((200, 170, 120, 255))),
    ("res", "mainscene/ui/menu_sys.png", 80, 80, disc((120, 120, 130, 255), "hv")),
    ("res", "mainscene/ui/sel_menu_sys.png", 80, 80, disc((170, 170, 180, 255), "hv")),
    ("res", "mainscene/ui/menu_task.png", 80, 80, tile((80, 160, 90, 255))),
    ("res", "mainscene/ui/sel_menu_task.png", 80, 80, tile((130, 210, 140, 255))),
    ("res", "ui/main/ui_zhujiemian07-1.png", 90, 90, disc((90, 70, 40, 255))),
    ("res", "ui/main/ui_zhujiemian07-2.png", 60, 60, tile((220, 190, 90, 255))),
    ("res", "ui/main/ui_zhujiemian07-3.png", 36, 24, plate((230, 60, 40, 255))),
    # The older system menu: its frame and close button (its title and entries, which carry
    # words, are tools/resgen's).
    ("res", "frame_menu.png", 560, 360, framed((30, 36, 50, 255), (150, 170, 210, 255), 4)),
    ("res", "menu_close.png", 40, 40, disc((190, 60, 50, 255), "hv")),
    # The developer screens: a bag cell, the scroll test's backdrop, the edit boxes.
    ("res", "ui/test/beibao_bg05.png", 60, 60, slot),
    ("res", "ui/server/server_bg.png", 960, 640, framed((24, 28, 40, 255), (90, 100, 130, 255), 4)),
    # Deep fills under bright rims: the grey placeholders and the white text both read on them.
    ("res", "extensions/green_edit.png", 48, 48, framed((18, 54, 27, 255), (120, 210, 140, 255), 3)),
    ("res", "extensions/orange_edit.png", 48, 48, framed((76, 44, 12, 255), (240, 180, 100, 255), 3)),
    ("res", "extensions/yellow_edit.png", 48, 48, framed((72, 68, 16, 255), (240, 230, 120, 255), 3)),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the game's short sounds: each a quarter of a second of silence in
MPEG audio (layer III, 44.1 kHz, 128 kbit/s, mono), one row of the table per
file. Every frame is a plain header followed by zero side information and
zero main data, which a decoder plays as silence. Run from anywhere:

    python3 tools/uires/sounds.py

The files are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import PLACES, ROOT  # noqa: E402

# Sync, MPEG-1, layer III, no checksum; 128 kbit/s, 44.1 kHz, no padding; mono.
HEADER = bytes([0xFF, 0xFB, 0x90, 0xC0])
FRAME_BYTES = 144 * 128000 // 44100  # 417
FRAMES = 10  # 1152 samples each: about 0.26 s

TABLE = [
    # The attack sound of the battle's sound table (its default and its skill entry).
    "sound/skillMp3/yinxiao8.mp3",
    # The task goal's ready sound.
    "sound/yinxiao5.mp3",
    # The star domain's sounds of the four job groups.
    "sound/xingyu_xiong.mp3",
    "sound/xingyu_fenghuang.mp3",
    "sound/xingyu_she.mp3",
    "sound/xingyu_lang.mp3",
]


def silence(frames):
    frame = HEADER + bytes(FRAME_BYTES - len(HEADER))
    return frame * frames


def main():
    for path in TABLE:
        out = os.path.join(PLACES["res"], path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(silence(FRAMES))
        print(os.path.relpath(out, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())

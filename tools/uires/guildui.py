#!/usr/bin/env python3
"""Writes the guild screens' pictures: one row of the table per picture,
drawn with the widget kit's PNG writer. Run from anywhere:

    python3 tools/uires/guildui.py

The pictures are committed; run it again after changing a row.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import solid, write_table  # noqa: E402

TABLE = [
    # place, path, width, height, look
    # The donation dialog's divider under the amount field.
    ("res", "ui/guild/n_gonghui21.png", 460, 4, solid((190, 150, 80, 255))),
]


def main():
    write_table(TABLE)
    return 0


if __name__ == "__main__":
    sys.exit(main())

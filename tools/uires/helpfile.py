#!/usr/bin/env python3
"""Writes the default help file "ui/UiHelp.json" of the resources: the lines
each help button shows, by its key. Keys and lines are GBK text, as the
client looks them up and converts them; the file is written with sorted keys,
so every run writes the same bytes. Run from anywhere:

    python3 tools/uires/helpfile.py

The output is committed; run it again after changing an entry.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uires import PLACES, ROOT  # noqa: E402

# Help key -> its lines, top to bottom.
HELP = {
    # The temple prayer contribution ranking.
    "贡献排名": [
        "每次祈祷都可获得贡献度。",
        "周贡献度是本周在三座神殿获得的贡献度之和。",
        "排名按周贡献度从高到低排列，每周重新计算。",
    ],
}


def main():
    out = os.path.join(PLACES["res"], "ui", "UiHelp.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    text = json.dumps(HELP, ensure_ascii=False, indent=1, sort_keys=True) + "\n"
    with open(out, "wb") as f:
        f.write(text.encode("gbk"))
    print(os.path.relpath(out, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the tutorial tables: "ui/guide/guide.json" (the conditions that start
guides and the guides with their steps) and "ui/guide/menu_progress.json" (what
opens each menu item), once as the shipped resources and once as the test
fixtures; and the default help file "ui/UiHelp.json" of the resources (the
lines each help button shows, by its key). Texts are GBK in the files, as the
game reads them. Run from anywhere:

    python3 tools/guideres/guideres.py

The files are committed; run it again after changing a table.
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PLACES = {
    "res": os.path.join(ROOT, "Resources"),
    "fixture": os.path.join(ROOT, "tests", "fixtures"),
}


def condition(guide, **fields):
    row = {"guideid": guide}
    row.update(fields)
    return row


def tap(x, y, w, h, arrow, tips, **fields):
    row = {"x": x, "y": y, "w": w, "h": h, "arrow": arrow, "tips_str": tips}
    row.update(fields)
    return row


def drag(x, y, w, h, flag, movex, movey, **fields):
    row = {"x": x, "y": y, "w": w, "h": h, "dragflagid": flag, "movex": movex, "movey": movey}
    row.update(fields)
    return row


# The shipped tables: the first guide of a new role (the task button, then the
# auto-path button of the heads-up layer), the bag's unlock rows and those of the
# forging screen's tabs.
RES_GUIDE = {
    "guidecondition": [
        condition(1, conditionid=1),
        condition(2, conditionid=2, level=5, new_function=1, ui_res_paht="ui/n_gongyong/gold_icon.png",
                  ui_res_bg_path="ui/guide/3.png", tips_str="背包开放了", x=-1, y=-1),
    ],
    "guidedesc": [
        {"guideid": 1, "guidestep": [
            tap(380, 300, 80, 60, 2, "点击打开任务", stepid=1),
            tap(380, -200, 80, 80, 3, "点击自动寻路", stepid=2),
        ]},
        {"guideid": 2, "guidestep": [tap(-300, -220, 70, 70, 4, "点击打开背包", stepid=1)]},
    ],
}

RES_MENU = {
    "menuprogress": [
        {"tag": 101, "progress": 1, "tips": "完成第一个主线任务后开放"},
        {"tag": 102, "level": 5, "tips": "5级开放"},
        {"tag": 103, "level": 10, "tips": "10级开放"},
        {"tag": 104, "vip": 1, "tips": "VIP1开放"},
        # The mercenary button opens with the level the role of the local world has.
        {"tag": 104, "level": 10, "tips": "10级开放"},
        {"tag": 105, "level": 10, "tips": "10级开放"},
        {"tag": 113, "level": 10, "tips": "10级开放"},
        # The forging screen's tabs: promote, refine, inlay and compose.
        {"tag": 4205, "level": 15, "tips": "15级开放升阶"},
        {"tag": 4201, "level": 20, "tips": "20级开放精炼"},
        {"tag": 4203, "level": 25, "tips": "25级开放镶嵌"},
        {"tag": 4204, "level": 30, "tips": "30级开放合成"},
    ],
}

# The test tables: guides 1, 2 (unforced), 12 and 14 (drag), 16 (announced, flies to
# item 205, highlight), 17 (announced without flight), 51 (the bloodline's two
# steps), 55, 101 (the battle-skill bar: three drag steps over the whole window,
# then a tap), 200 and 201 (bag cells), broken ones (300 without steps, 301 naming
# a missing item, 302 without a record) and a highlight with a second effect (310).
FIXTURE_GUIDE = {
    "guidecondition": [
        condition(1, conditionid=1),
        condition(2, level=5, unforcibly=1),
        condition(12, taskid=12, taskState=0),
        condition(16, level=16, new_function=1, ui_res_paht="ui/n_gongyong/gold_icon.png",
                  ui_res_bg_path="ui/guide/3.png", tips_str="新功能：锻造", x=300, y=20, menuItemTag=205),
        condition(17, taskid=17, taskState=1, new_function=1, ui_res_paht="ui/n_gongyong/exp_icon.png",
                  ui_res_bg_path="ui/guide/3.png", tips_str="新功能：阵型", x=-1, y=-1),
        condition(55, taskid=55, taskState=0),
        condition(200, taskid=200, taskState=1),
        condition(12, taskid=13, taskState=1, level=13),
        condition(302, taskid=302, taskState=0),
    ],
    "guidedesc": [
        {"guideid": 1, "guidestep": [
            tap(-100, 50, 200, 100, 2, "点这里", stepid=1),
            tap(100, -100, 60, 60, 1, "再点这里", stepid=2),
        ]},
        {"guideid": 2, "guidestep": [tap(0, 0, 50, 50, 3, "随便点")]},
        {"guideid": 12, "guidestep": [
            drag(-200, 100, 80, 80, 0, 200, -100, arrow=1, tips_str="拖动技能", move_arrow=1,
                 move_tips_str="放到这里"),
            tap(0, 0, 40, 40, -1, ""),
        ]},
        {"guideid": 14, "guidestep": [drag(-100, 0, 60, 60, 2, 100, 0, arrow=-1)]},
        {"guideid": 16, "guidestep": [tap(0, 0, 10, 10, 2, "锻造", menuitem=205, needplayer=1)]},
        {"guideid": 17, "guidestep": [tap(-50, 50, 100, 100, 4, "阵型")]},
        {"guideid": 51, "guidestep": [
            tap(0, 0, 50, 50, 2, "培养", stepid=1),
            tap(100, 0, 50, 50, 2, "保存", stepid=2),
        ]},
        {"guideid": 53, "guidestep": [tap(0, 0, 50, 50, 2, "精炼", stepid=1)]},
        {"guideid": 55, "guidestep": [tap(10, 10, 30, 30, 2, "")]},
        {"guideid": 101, "guidestep": [
            drag(-480, 320, 960, 640, 1, 0, 0, arrow=-1, stepid=1),
            drag(-480, 320, 960, 640, 1, 0, 0, arrow=-1, stepid=2),
            drag(-480, 320, 960, 640, 1, 0, 0, arrow=-1, stepid=3),
            tap(-480, 320, 960, 640, -1, "", stepid=4),
        ]},
        {"guideid": 200, "guidestep": [
            tap(0, 0, 50, 50, 2, "打开背包", stepid=1),
            tap(300, 300, 86, 86, 3, "穿上装备", stepid=2),
        ]},
        {"guideid": 201, "guidestep": [tap(0, 0, 50, 50, 2, "", stepid=3)]},
        {"guideid": 300, "guidestep": []},
        {"guideid": 301, "guidestep": [tap(0, 0, 50, 50, 2, "", menuitem=999, needplayer=1)]},
        {"guideid": 310, "guidestep": [tap(-40, 40, 80, 80, 2, "", needplayer=3)]},
    ],
}

FIXTURE_MENU = {
    "menuprogress": [
        {"tag": 101, "progress": 3, "tips": "第三章开放"},
        {"tag": 101, "level": 20, "tips": "第二条"},
        {"tag": 102, "progress": 5, "level": 2},
        {"tag": 103, "vip": 3, "tips": "VIP3开放"},
        {"tag": 104, "progress": 50, "task": 88},
        {"tag": 105, "level": 8},
        {"tag": 4000, "progress": 0},
        # The forging screen's tabs: promote, refine, inlay and compose.
        {"tag": 4205, "level": 2},
        {"tag": 4201, "level": 30, "tips": "30级开放精炼"},
        {"tag": 4203, "progress": 90, "tips": "主线任务开放镶嵌"},
        {"tag": 4204, "vip": 4, "tips": "VIP4开放合成"},
        # The mercenary screen's star-up tab.
        {"tag": 4402, "level": 60, "tips": "60级开放升星"},
    ],
}

# Help key -> its lines, top to bottom.
RES_HELP = {
    # The temple prayer contribution ranking.
    "贡献排名": [
        "每次祈祷都可获得贡献度。",
        "周贡献度是本周在三座神殿获得的贡献度之和。",
        "排名按周贡献度从高到低排列，每周重新计算。",
    ],
}

TABLE = [
    ("res", "ui/guide/guide.json", RES_GUIDE),
    ("res", "ui/guide/menu_progress.json", RES_MENU),
    ("fixture", "ui/guide/guide.json", FIXTURE_GUIDE),
    ("fixture", "ui/guide/menu_progress.json", FIXTURE_MENU),
    ("res", "ui/UiHelp.json", RES_HELP),
]


def main():
    for place, path, data in TABLE:
        out = os.path.join(PLACES[place], path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        text = json.dumps(data, ensure_ascii=False, indent=1, sort_keys=False) + "\n"
        with open(out, "wb") as f:
            f.write(text.encode("gbk"))
        print(os.path.relpath(out, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())

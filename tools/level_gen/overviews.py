#!/usr/bin/env python3
"""Draws the overview picture of every chapter map level into docs/levels, with the main path and
the secrets of levels/routes.json marked, and writes docs/levels/README.md, the page that lists
them with what each level is made of.

    python3 tools/level_gen/overviews.py build/tools/overview_tool/triada-overview
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chapter_courses  # noqa: E402
import level_scenes as ls  # noqa: E402

DOCS = os.path.join(os.path.dirname(ls.ASSETS), "docs", "levels")
SCALE = "8"
ROOMS = {"steps": "steps and ledges", "climb": "climb", "drop": "drop", "bridge": "bridge", "gate": "gate",
         "arena": "arena", "gauntlet": "gauntlet", "highroad": "high road / low road"}


def level_line(name, marks):
    ch, n = name.split()[0], int(name.split()[1])
    row = chapter_courses.row(name)
    picture = name.replace(" ", "_") + ".png"
    heights = len({round(y * 2) for _, _, y in marks["path"]})
    extras = []
    if n in chapter_courses.HIDDEN_ROOMS[ch]:
        extras.append("hidden room")
    if n in chapter_courses.DIAMOND_OFF_PATH[ch]:
        extras.append("diamond off the path")
    if n in chapter_courses.GUARDIAN_LEVELS:
        extras.append("guardian before the exit")
    foes = row.fighters + row.extra + row.slugs + row.flyers
    rooms = ", ".join(ROOMS[k] for k in chapter_courses.plan(name))
    return "| [%s](%s) | %s | %d | %d | %d | %s |" % (name, picture, rooms, heights, foes, len(marks["secrets"]),
                                                      "; ".join(extras) or "-")


def page(routed):
    lines = ["# Map levels", "",
             "Overview pictures of levels 3 to 15 of each chapter (and level 1, drawn from its draft), written by",
             "`tools/level_gen/overviews.py`. Each map's main path is drawn in green and its secrets are framed",
             "in magenta; objects are outlined by kind (start green, exit blue, checkpoints cyan, coins yellow,",
             "diamond and ticket purple, pits shaded red, foes orange).", "",
             "Each level's fighting playthrough (`<level>.run.txt`, found by `tools/level_gen/playthrough.py`)",
             "starts from the store a player brings to it: the hero level the chapter expects there, and the",
             "coins the chapter's earlier map levels carry (from level 3 up to the one before; levels 1 and 2,",
             "chests and kill rewards left out) spent on heal potions at 5 coins each, at most the 9 a hero",
             "holds, the rest kept (`chapter_courses.starting_store`, written into levels/runs.json).", ""]
    for ch in chapter_courses.ROWS:
        lines += ["## %s" % ch, "", "![%s 1](%s_1.png)" % (ch, ch), "",
                  "| Level | Rooms, in order | Heights on the path | Foes | Secret areas | Also |",
                  "| --- | --- | --- | --- | --- | --- |"]
        names = [name for name in chapter_courses.names() if name.startswith(ch + " ")]
        lines += [level_line(name, routed[name]) for name in names] + [""]
        for name in names:
            lines += ["### %s" % name, "", "![%s](%s.png)" % (name, name.replace(" ", "_")), ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    levels = os.path.join(ls.ASSETS, "levels")
    routes = os.path.join(levels, "routes.json")
    with open(routes) as f:
        routed = json.load(f)["levels"]
    for name in chapter_courses.names():
        out = os.path.join(DOCS, name.replace(" ", "_") + ".png")
        marks = ["--routes", routes] if name in routed else []
        subprocess.run([sys.argv[1], os.path.join(levels, name + ".tmj"), out, "--scale", SCALE] + marks, check=True)
    with open(os.path.join(DOCS, "README.md"), "w", encoding="utf-8") as f:
        f.write(page(routed))
    return 0


if __name__ == "__main__":
    sys.exit(main())

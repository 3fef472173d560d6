#!/usr/bin/env python3
"""Draws the overview picture of every chapter map level into docs/levels, with the main path and
the secrets of levels/routes.json marked on the levels composed of rooms.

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
    return 0


if __name__ == "__main__":
    sys.exit(main())

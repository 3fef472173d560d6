#!/usr/bin/env python3
"""Draws the overview picture of every chapter map level into docs/levels, the main path and the
secrets of levels/routes.json marked.

    python3 tools/level_gen/overviews.py build/tools/overview_tool/triada-overview
"""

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
    for name in chapter_courses.names():
        out = os.path.join(DOCS, name.replace(" ", "_") + ".png")
        subprocess.run([sys.argv[1], os.path.join(levels, name + ".tmj"), out, "--scale", SCALE,
                        "--routes", os.path.join(levels, "routes.json")], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

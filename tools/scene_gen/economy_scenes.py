#!/usr/bin/env python3
"""Writes the economy's scenes and templates.

Run from the repository root: `python3 tools/scene_gen/economy_scenes.py`. It rewrites the templates
of templates.py under assets/templates/. Edit the tables here, not the JSON.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import templates  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for name, doc in templates.templates().items():
        write(os.path.join(ASSETS, "templates", name + ".json"), doc)
    return 0


if __name__ == "__main__":
    sys.exit(main())

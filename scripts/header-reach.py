#!/usr/bin/env python3
"""How many compiled units read each header given, from the dependency files of a build.

    scripts/header-reach.py [--build DIR] HEADER...
    scripts/header-reach.py nlohmann/json.hpp heroes/art/ArtScript.h

A header is matched by the end of its path. "program" counts the units of src/ (the game, its
engine and main), "all" adds the server, tools, tests and benchmarks.
"""
import argparse
import os
import re
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("headers", nargs="+")
    args = parser.parse_args()
    patterns = {h: re.compile(r"[\s/]" + re.escape(h) + r"(\s|\\|$)") for h in args.headers}
    totals = {"all": 0, "program": 0}
    hits = {h: {"all": 0, "program": 0} for h in args.headers}
    for root, _, files in os.walk(args.build):
        program = os.sep + "src" + os.sep in root + os.sep and os.sep + "tests" + os.sep not in root
        for name in files:
            if not name.endswith(".o.d"):
                continue
            with open(os.path.join(root, name), errors="replace") as f:
                text = f.read()
            groups = ["all", "program"] if program else ["all"]
            for g in groups:
                totals[g] += 1
            for h, pattern in patterns.items():
                if pattern.search(text):
                    for g in groups:
                        hits[h][g] += 1
    if totals["all"] == 0:
        sys.exit(f"no dependency files under {args.build}: build it first")
    print(f"{'header':44} program of {totals['program']:4}   all of {totals['all']:4}")
    for h in args.headers:
        print(f"{h:44} {hits[h]['program']:15}   {hits[h]['all']:11}")


if __name__ == "__main__":
    main()

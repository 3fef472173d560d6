#!/usr/bin/env python3
"""Writes first drafts of level maps: a course table becomes a Tiled map (.tmj) to open and
finish in the editor, with the level scene that loads it and an input script that runs it.

    python3 tools/level_gen/course_to_tmj.py "Art 3"           # a course of this file
    python3 tools/level_gen/course_to_tmj.py --from-level "Art 2" --name "Art 2 draft"

writes assets/levels/<name>.tmj, assets/levels/<name>.blind.txt (the blind runner: hold right,
jump before each gap of the way) and assets/scenes/<name>.json ({"frame": chapter, "map": name});
tools/level_gen/playthrough.py then finds the fighting playthrough, <name>.run.txt. Once a map has
been edited in Tiled, the map is the source: do not rerun this over it. Courses use the tables of
level_scenes.py (ground spans, platforms, coins, chance pickups, checkpoints, exit), plus "blocks"
(x0, y0, x1, y1) solid ground such as a low ceiling, "holes" the same carved out of the ground and
"covers" front tiles that hide a hole as earth, "route" the main path's surfaces (x0, x1, height),
"jumps" where the way leaves the ground and "secrets" the areas off it; and optional decoration:
"back" (x0, x1, height) mounds drawn behind, "decor" (x0, x1, base, height) the chapter's
scenery behind, "mist" (x0, x1[, base]) drawn in front. A ground span may carry a third figure,
its height above the others; heights of pickups and platforms count from the plain ground.
"enemies" are (template, x, height, health, damage), "generators" (template, x, height).
"hero" is the hero level the chapter has reached by the level, which its run is played at.

    python3 tools/level_gen/course_to_tmj.py --all     # every chapter level of chapter_courses.py

also lists each level in build_order.json, its run in levels/runs.json and its main path and
secrets in levels/routes.json.
"""

import argparse
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chapter_courses  # noqa: E402
import level_frames  # noqa: E402
import level_scenes as ls  # noqa: E402
import story_objects  # noqa: E402

LEVELS = os.path.join(ls.ASSETS, "levels")
SCENES = os.path.join(ls.ASSETS, "scenes")

COURSES = {}
COURSES.update({name: chapter_courses.course(name) for name in chapter_courses.names()})
# Build indices of a chapter's levels 1-15.
BUILD_INDICES = {"Art": list(range(1, 11)) + list(range(21, 26)), "Kira": list(range(11, 21)) + list(range(31, 36)),
                 "Fill": list(range(41, 56))}
# What a fighter's behaviour takes from the frame: its patrol point is placed beside it.
FRAME_REFS = {"Enemy": [("Amplification", "Shops")], "Enemyy": [("art", "Art")]}
GROUND_FIGHTERS = ("Enemy", "Enemy1", "Enemy3", "Enemyy")
# The way home behind the start: the return zone to the chapter's hub.
RETURN_ZONES = {"Art": "LoadMenu", "Kira": "LoadMenu1", "Fill": "LoadMenu3"}

TILE_PX = 32
UNITS = 0.5  # world units per tile
SKY_ROWS = 16  # rows above the highest surface
EARTH_ROWS = 14  # rows of earth below the lowest
MARGIN = 12  # units of ground beyond the outer ends (the level_scenes courses have the same)
# Tile ids of the chapter tilesets (tools/tileset_tool), from gid 1.
GROUND_TOP, GROUND, PLATFORM, BACK_EARTH, BACK_TOP, MIST, DECOR = range(1, 8)
HERO_SPEED = {"Art": 6.0, "Kira": 7.0, "Fill": 5.5}  # the heroes' scene speeds in level_scenes.py
FRAME_DT = 0.02


class Grid:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.cells = [0] * (width * height)

    def fill(self, c0, c1, r0, r1, gid):
        for r in range(max(r0, 0), min(r1, self.height)):
            for c in range(max(c0, 0), min(c1, self.width)):
                self.cells[r * self.width + c] = gid


class Course:
    """A course laid out on the tile grid; world x, y to columns and rows."""

    def __init__(self, course):
        self.course = course
        xs = [x for span in course["ground"] for x in span[:2]]
        self.left, self.right = min(xs) - MARGIN, max(xs) + MARGIN
        self.width = int(math.ceil((self.right - self.left) / UNITS))
        lifts = [sp[2] if len(sp) > 2 else 0 for sp in course["ground"]]
        self.high, self.low = max(max(lifts), 0), min(min(lifts), 0)
        self.height = SKY_ROWS + EARTH_ROWS + int(round((self.high - self.low) / UNITS))
        # World y of the map's top edge puts the plain ground surface at the level_scenes height.
        self.top = ls.GROUND_TOP + self.high + SKY_ROWS * UNITS

    def col(self, x):
        return int(round((x - self.left) / UNITS))

    def row(self, y):
        return int(round((self.top - y) / UNITS))

    def px(self, x, y):
        return (x - self.left) / UNITS * TILE_PX, (self.top - y) / UNITS * TILE_PX


def tile_layer(lid, name, grid, props):
    return {"id": lid, "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": grid.width,
            "height": grid.height, "opacity": 1, "visible": True, "data": grid.cells, "properties": props}


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def build_map(name, course):
    ch = name.split()[0]
    lay = Course(course)
    w, h = lay.width, lay.height
    surface = lay.row(ls.GROUND_TOP)
    ground, platforms, back, front = Grid(w, h), Grid(w, h), Grid(w, h), Grid(w, h)
    spans = [tuple(sp) + (0,) * (3 - len(sp)) for sp in course["ground"]]
    for i, (x0, x1, lift) in enumerate(spans):
        c0 = 0 if i == 0 else lay.col(x0)
        c1 = w if i == len(spans) - 1 else lay.col(x1)
        top = lay.row(ls.GROUND_TOP + lift)
        ground.fill(c0, c1, top, top + 1, GROUND_TOP)
        ground.fill(c0, c1, top + 1, h, GROUND)
    # Solid blocks (the ceilings of narrow ways), then hollows carved out of the ground and
    # hidden behind front tiles that look like earth.
    for x0, y0, x1, y1 in course.get("blocks", []):
        ground.fill(lay.col(x0), lay.col(x1), lay.row(ls.GROUND_TOP + y1), lay.row(ls.GROUND_TOP + y0), GROUND)
    for x0, y0, x1, y1 in course.get("holes", []):
        ground.fill(lay.col(x0), lay.col(x1), lay.row(ls.GROUND_TOP + y1), lay.row(ls.GROUND_TOP + y0), 0)
    for x0, y0, x1, y1 in course.get("covers", []):
        front.fill(lay.col(x0), lay.col(x1), lay.row(ls.GROUND_TOP + y1), lay.row(ls.GROUND_TOP + y0), GROUND)
    for x, hh, pw in course["platforms"]:
        r = lay.row(ls.GROUND_TOP + hh)
        platforms.fill(lay.col(x - pw / 2), lay.col(x + pw / 2), r, r + 1, PLATFORM)
    for x0, x1, hh in course.get("back", []):
        r = lay.row(ls.GROUND_TOP + hh)
        back.fill(lay.col(x0), lay.col(x1), r, r + 1, BACK_TOP)
        back.fill(lay.col(x0), lay.col(x1), r + 1, surface, BACK_EARTH)
    for x0, x1, base, hh in course.get("decor", []):
        r, bottom = lay.row(ls.GROUND_TOP + base + hh), lay.row(ls.GROUND_TOP + base)
        back.fill(lay.col(x0), lay.col(x1), r, bottom, DECOR)
    for x0, x1, *base in course.get("mist", []):
        bottom = lay.row(ls.GROUND_TOP + (base[0] if base else 0))
        front.fill(lay.col(x0), lay.col(x1), bottom - 2, bottom, MIST)

    objects = []

    def add(otype, x, y, name="", w_units=0, h_units=0, props=()):
        px, py = lay.px(x - w_units / 2, y + h_units / 2)
        o = {"id": len(objects) + 1, "name": name, "type": otype, "x": round(px, 2), "y": round(py, 2),
             "width": w_units / UNITS * TILE_PX, "height": h_units / UNITS * TILE_PX, "rotation": 0,
             "visible": True}
        if not w_units:
            o["point"] = True
        if props:
            o["properties"] = list(props)
        objects.append(o)

    coin_sound = [prop("a", "string", "AudioCoin")]
    add("HeroStart", course["start"], ls.HERO_Y, "Hero start")
    if name in story_objects.MAP_TALKS:
        lines = json.dumps({"sentences": story_objects.MAP_TALKS[name]}, ensure_ascii=False)
        add("TalkZone", course["start"] + story_objects.MAP_TALK_FROM_START, ls.GROUND_TOP + 1.5, "TalkZone", 4, 3,
            props=[prop("dialogue", "string", lines), prop("SDialogue", "string", level_frames.TALK_PROMPT),
                   prop("dm", "string", "DialogueManager")])
    for i, (x, hh) in enumerate(course["coins"], 1):
        add("Coin", x, ls.GROUND_TOP + hh, "Coin %d" % i, props=coin_sound)
    add("Diamond", course["diamond"][0], ls.GROUND_TOP + course["diamond"][1], "Diamond")
    add("Ticket", course["ticket"][0], ls.GROUND_TOP + course["ticket"][1], "Ticket", props=coin_sound)
    for i, cp in enumerate(course["checkpoints"], 1):
        x, base = cp if isinstance(cp, tuple) else (cp, 0)
        add("Checkpoint", x, ls.GROUND_TOP + base + 0.8, "Checkpoint %d" % i)
    exit_base = next(lift for x0, x1, lift in spans if x0 <= course["exit"] <= x1)
    add(level_frames.EXIT_TEMPLATES[ch], course["exit"], ls.GROUND_TOP + exit_base + 1.25, "Exit")
    pits = [(a, b) for (_, a, _), (b, _, _) in zip(spans, spans[1:]) if b - a > 0.05]
    for i, (a, b) in enumerate(pits, 1):
        add("DeathZone", (a + b) / 2, ls.GROUND_TOP + lay.low - 6, "DeathZone %d" % i, b - a + 2, 3)
    for i, (kind, x, base) in enumerate(course.get("generators", []), 1):
        add(kind, x, ls.GROUND_TOP + base + 0.8, "%s %d" % (kind, i))
    if "guardian" in course:
        # The guardian in the narrow way before the exit: it stands its ground and fights in
        # melee the hero who passes; its health follows the hero level.
        x = course["guardian"]
        y = ls.HERO_Y + next(lift for x0, x1, lift in spans if x0 <= x <= x1)
        add("PatrolPoint", x, y, "Guardian Point")
        add(ls.FIGHTERS[ch], x, y, "Guardian", props=[
            prop("Guardian", "bool", True), prop("GoShotAttack", "bool", False),
            prop("stoppingDistance", "float", 3), prop("damage", "int", 15), prop("point", "string", "Guardian Point"),
            prop("bullet", "string", "GuardianShot"), prop("firePoint", "string", "Guardian Point"),
            prop("SpriteRenderer.size", "string", "1.7, 1.9"), prop("SpriteRenderer.color", "color", "#fffca5a5")])
    for i, (kind, x, base, health, damage) in enumerate(course.get("enemies", []), 1):
        name = "%s %d" % (kind, i)
        if kind == "Chest":
            add(kind, x, ls.GROUND_TOP + base + ls.CHEST_H / 2, name, props=[prop("health", "int", health)])
            continue
        props = [prop("health", "int", health)]
        if not kind.startswith("EnemyFly"):  # a flyer's shots carry its damage
            props.append(prop("damage", "int", damage))
        props += [prop(field, "string", target) for field, target in FRAME_REFS.get(kind, [])]
        y = ls.HERO_Y + base
        if kind in GROUND_FIGHTERS:
            add("PatrolPoint", x, y, name + " Point")
            props.append(prop("point", "string", name + " Point"))
        add(kind, x, y, name, props=props)
    add(RETURN_ZONES[ch], lay.left + MARGIN + 0.5, ls.GROUND_TOP + 2.25, "Way home", 1, 6)
    # Walls at the outer ends of the course keep the hero on it.
    wall_h = 14 + lay.high - lay.low
    wall_y = 2 + (lay.high + lay.low) / 2
    add("Wall", lay.left + MARGIN - 0.5, wall_y, "Wall Left", 1, wall_h)
    add("Wall", lay.right - MARGIN + 0.5, wall_y, "Wall Right", 1, wall_h)

    origin_x = -lay.left / UNITS
    origin_y = lay.top / UNITS
    return {
        "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "compressionlevel": -1,
        "width": w, "height": h, "tilewidth": TILE_PX, "tileheight": TILE_PX,
        "nextlayerid": 6, "nextobjectid": len(objects) + 1,
        "properties": [prop("unitsPerTile", "float", UNITS), prop("originX", "float", origin_x),
                       prop("originY", "float", origin_y)],
        "tilesets": [{"firstgid": 1, "source": "tilesets/%s.tsj" % ch}],
        "layers": [
            tile_layer(1, "Back", back, [prop("sortingOrder", "int", -5)]),
            tile_layer(2, "Ground", ground, [prop("solid", "bool", True)]),
            tile_layer(3, "Platforms", platforms, [prop("solid", "bool", True)]),
            {"id": 4, "name": "Objects", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
             "opacity": 1, "visible": True, "objects": objects},
            tile_layer(5, "Front", front, [prop("sortingOrder", "int", 10)]),
        ],
    }


def map_text(doc):
    """Indented JSON as Tiled saves it, with each layer's tile ids one map row a line."""
    rows = {}
    for layer in doc["layers"]:
        if "data" in layer:
            key = "@data%d@" % layer["id"]
            cells, w = layer["data"], layer["width"]
            rows[key] = ",\n".join(",".join(str(c) for c in cells[i:i + w]) for i in range(0, len(cells), w))
            layer["data"] = key
    text = json.dumps(doc, ensure_ascii=False, indent=1)
    for key, body in rows.items():
        text = text.replace('"%s"' % key, "[\n" + body + "]")
    return text + "\n"


def blind_script(name, course):
    """The blind runner: right from the first frame, a jump a little before each gap of the way,
    timed by the distance at the hero's speed; it neither fights nor climbs."""
    ch = name.split()[0]
    step = HERO_SPEED[ch] * FRAME_DT
    lines = ["# %s: the blind runner, holding right and jumping before each gap; course_to_tmj.py." % name,
             "1 axis Horizontal 1"]
    route = course["route"]
    for (_, edge, _), (nxt, _, _) in zip(route, route[1:]):
        if nxt - edge < 0.3:
            continue
        f = int(round((edge - 0.9 - course["start"]) / step))
        lines += ["%d down JumpButton" % f, "%d up JumpButton" % (f + 2)]
    return "\n".join(lines) + "\n"


def route_marks(course):
    """The main path (surfaces, world x0, x1, y, at the height the tile grid gives them) and the
    secret areas (world x0, y0, x1, y1)."""
    lay = Course(course)

    def surface(h):
        return round(lay.top - lay.row(ls.GROUND_TOP + h) * UNITS, 3)

    return {"path": [[x0, x1, surface(h)] for x0, x1, h in course["route"]],
            "secrets": [[x0, round(ls.GROUND_TOP + y0, 3), x1, round(ls.GROUND_TOP + y1, 3)]
                        for x0, y0, x1, y1 in course["secrets"]]}


def run_frames(name, course):
    """Frames of the run: the way to the exit at the hero's speed, the 3 s before the map and a margin."""
    step = HERO_SPEED[name.split()[0]] * FRAME_DT
    return int((course["exit"] - course["start"]) / step) + 150 + 100


def write_level(name, course):
    os.makedirs(LEVELS, exist_ok=True)
    with open(os.path.join(LEVELS, name + ".tmj"), "w", encoding="utf-8") as f:
        f.write(map_text(build_map(name, course)))
    if "route" in course:  # the chapter courses know their main path
        with open(os.path.join(LEVELS, name + ".blind.txt"), "w", encoding="utf-8") as f:
            f.write(blind_script(name, course))
    ls.write(os.path.join(SCENES, name + ".json"),
             {"comment": "The %s frame and the map assets/levels/%s.tmj." % (name.split()[0], name),
              "frame": name.split()[0], "map": name})


def from_scene_course(name, course):
    """A course of level_scenes.py in this file's terms: its enemies (kind, x, health[, damage])
    stand on the plain ground, "fighter" being the chapter's; its generator stands on the ground."""
    ch = name.split()[0]
    enemies = [(ls.FIGHTERS[ch] if kind == "fighter" else kind, x, 0, stats[0], stats[1] if len(stats) > 1 else 0)
               for kind, x, *stats in course.get("enemies", [])]
    generators = [(course["generator"][0], course["generator"][1], 0)] if "generator" in course else []
    return dict(course, enemies=enemies, generators=generators, hero=1)


def build_index(name):
    ch, n = name.split()
    return BUILD_INDICES[ch][int(n) - 1]


def write_all():
    names = chapter_courses.names()
    for name in names:
        write_level(name, COURSES[name])
    path = os.path.join(ls.ASSETS, "build_order.json")
    with open(path, encoding="utf-8") as f:
        order = {e["index"]: e["scene"] for e in json.load(f)}
    order.update({build_index(name): name for name in names})
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join('  {"index": %d, "scene": %s}' % (i, json.dumps(order[i], ensure_ascii=False))
                                   for i in sorted(order)) + "\n]\n")
    # The runs the tests play: each level from a store at the hero level the chapter expects and
    # with the potions bought with the coins its earlier levels carry, for
    # as many frames as its playthrough took when found (playthrough.py), else an estimate.
    runs_path = os.path.join(LEVELS, "runs.json")
    found = {}
    if os.path.exists(runs_path):
        with open(runs_path, encoding="utf-8") as f:
            found = {r["scene"]: r["frames"] for r in json.load(f)["runs"]}
    runs = [{"scene": name, "buildIndex": build_index(name), "heroLevel": COURSES[name]["hero"],
             "store": chapter_courses.starting_store(name),
             "frames": found.get(name, run_frames(name, COURSES[name]))}
            for name in names]
    ls.write(os.path.join(LEVELS, "routes.json"), {"comment": "The main path and secrets of each map level; "
                                                   "written by tools/level_gen/course_to_tmj.py --all.",
                                                   "levels": {name: route_marks(COURSES[name]) for name in names}})
    ls.write(runs_path, {"comment": "Written by tools/level_gen/course_to_tmj.py --all.",
                                                  "runs": runs})


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("name", nargs="?", help="a course of this file")
    ap.add_argument("--from-level", help="take the course of a level_scenes.py level instead")
    ap.add_argument("--name", dest="out_name", help="the level to write (default: the course's name)")
    ap.add_argument("--all", action="store_true", help="write every chapter level and list them")
    args = ap.parse_args()
    if args.all:
        write_all()
        return 0
    source = args.from_level or args.name
    course = ls.COURSES.get(source) if args.from_level else COURSES.get(source)
    if not course:
        ap.error("no course named %r" % source)
    if args.from_level:
        course = from_scene_course(source, course)
    write_level(args.out_name or source, course)
    return 0


if __name__ == "__main__":
    sys.exit(main())

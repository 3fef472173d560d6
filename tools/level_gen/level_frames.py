#!/usr/bin/env python3
"""Writes each chapter's level frame and the templates that level maps place.

A map level ("Art 3" and on) is its chapter's frame, assets/frames/<Chapter>.json (camera with the
HUD script, backdrop, shops, adverts, level controller, the hero and its HUD), plus its Tiled map.
The frame and the pickups, checkpoints, exits, death zones and walls come from the same pieces
that tools/level_gen/level_scenes.py builds the first six levels from, so they look and behave
alike. Run from the repository root after changing those pieces:
`python3 tools/level_gen/level_frames.py`.
"""

import copy
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_scenes as ls  # noqa: E402
import story_objects  # noqa: E402

FRAMES = os.path.join(ls.ASSETS, "frames")
TEMPLATES = os.path.join(ls.ASSETS, "templates")

# The exit template of each chapter: its trigger behaviour differs.
EXIT_TEMPLATES = {"Art": "Exit", "Kira": "Exit1", "Fill": "Exit3"}
BACKDROP = ("Sky", "Hills", "Forest")
# Sounds the map's pickups name in their "a" property.
SHARED_SOUNDS = ("AudioCoin", "AudioDiamond")
TALK_PROMPT = "Canvas/DialoguePrompt"
CHAPTER_NUMBERS = {"Art": 1, "Kira": 2, "Fill": 3}  # the dialogue manager's `player`
# A long course for sizing the backdrop; maps run right from the hero start.
LONG_COURSE = {"start": -6, "ground": [(-12, 240)], "platforms": [], "coins": [], "diamond": (0, 0),
               "generator": ("Generator", 0), "return_zone": "LoadMenu",
               "ticket": (0, 0), "checkpoints": [], "exit": 0}


def first_level(ch):
    return next(name for name in ls.COURSES if name.split()[0] == ch)


def frame(ch):
    level = first_level(ch)
    # Built under a name of its own so that no level's story (talk zones, encounters, the nest)
    # comes with it: those are placed by the maps.
    name = ch + " frame"
    ls.COURSES[name] = ls.COURSES[level]
    try:
        scene = ls.level_scene(name)
    finally:
        del ls.COURSES[name]
    # What belongs to the first level's course (ground, pickups, its enemies) is left to the map.
    course = {o["name"] for o in ls.course_objects(ls.COURSES[level], ch) + ls.enemy_objects(ls.COURSES[level], ch)}
    objects = [o for o in scene["objects"] if o["name"] not in course or o["name"] in SHARED_SOUNDS]
    backdrop = [o for o in ls.course_objects(LONG_COURSE, ch) if o["name"] in BACKDROP]
    canvas = next(o for o in objects if o["name"] == "Canvas")
    story_objects.frame_talk(ls, CHAPTER_NUMBERS[ch], objects, canvas)
    return {"comment": "Written by tools/level_gen/level_frames.py; a level scene adds its map.",
            "objects": objects[:1] + backdrop + objects[1:]}


def strip_scene_refs(obj, keep_self):
    """A template cannot point at scene objects: drop such references, keep ones to itself."""
    for comp in obj.get("components", []):
        for key, value in list(comp.items()):
            if isinstance(value, dict) and "ref" in value:
                if value["ref"] == keep_self:
                    comp[key] = {"ref": obj["name"]}
                else:
                    del comp[key]
    obj.pop("position", None)
    return obj


def course_piece(ch, prefix):
    level = first_level(ch)
    return next(o for o in ls.course_objects(ls.COURSES[level], ch) if o["name"].startswith(prefix))


def templates():
    out = {}
    for name, prefix in (("Coin", "Coin"), ("Diamond", "Diamond"), ("Ticket", "Ticket"),
                         ("Checkpoint", "Checkpoint"), ("DeathZone", "DeathZone"), ("Wall", "Wall Left")):
        piece = copy.deepcopy(course_piece("Art", prefix))
        self_name = piece["name"]
        piece["name"] = name
        out[name] = strip_scene_refs(piece, self_name)
    # Sized by the rectangle drawn in the map.
    out["DeathZone"]["components"][0]["size"] = [1, 1]
    out["Wall"]["components"][0]["size"] = [1, 1]
    # Where a map's ground fighter patrols: a bare point the map places beside it.
    out["PatrolPoint"] = {"name": "PatrolPoint"}
    # Its lines, prompt and manager are set by the map object's properties.
    out["TalkZone"] = strip_scene_refs(story_objects.talk_zone(ls, "TalkZone", 0, None, [], TALK_PROMPT), None)
    for ch, name in EXIT_TEMPLATES.items():
        piece = copy.deepcopy(course_piece(ch, "Exit"))
        piece["name"] = name
        out[name] = strip_scene_refs(piece, None)
    return out


def main():
    os.makedirs(FRAMES, exist_ok=True)
    for ch in ls.CHAPTERS:
        ls.write(os.path.join(FRAMES, ch + ".json"), frame(ch))
    for name, doc in templates().items():
        ls.write(os.path.join(TEMPLATES, name + ".json"), doc)
    return 0


if __name__ == "__main__":
    sys.exit(main())

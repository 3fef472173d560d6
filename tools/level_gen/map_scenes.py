#!/usr/bin/env python3
"""Writes the Kira and Fill chapter maps ("Map1", "Map3") from the Art map ("Map").

The three maps are one layout; they differ only in the chapter's map behaviour, the scene fields
that name its level buttons, the build indices those buttons pass, the title, the colour and
the hub the back button returns to, and the map behaviour that gives the extra unit of energy. Edit assets/scenes/Map.json and run this from the repository
root: `python3 tools/level_gen/map_scenes.py`.
"""

import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "scenes")

# What sets a chapter's map apart; "levels" are the build indices the buttons pass, in order.
# Buttons 2-15 are named after the scene fields of the map
# behaviour ("level12Btn" ...); the first button is always there and is named "Level 1".
CHAPTERS = {
    "Map1": {
        "hero": "Kira", "title": "Карта уровней: Кира", "colour": "#a8c4f0", "behaviour": "MainMenu1",
        "hub": "LoadMenu1", "levels": list(range(11, 21)) + list(range(31, 36)),
        "buttons": [f"level{n}Btn" for n in list(range(12, 21)) + list(range(31, 36))],
    },
    "Map3": {
        "hero": "Fill", "title": "Карта уровней: Филл", "colour": "#e8b8d8", "behaviour": "MainMenu3",
        "hub": "LoadMenu3", "levels": list(range(41, 56)),
        "buttons": [f"level{n}Btn" for n in range(32, 46)],
    },
}
ART_BUTTONS = [f"level{n}Btn" for n in range(2, 16)]


def find(objects, name):
    return next(o for o in objects if o["name"] == name)


def chapter_map(art, chapter):
    scene = copy.deepcopy(art)
    scene["comment"] = art["comment"].replace("The Art chapter", f"The {chapter['hero']} chapter")
    objects = scene["objects"]
    find(objects, "Main Camera")["components"][0]["backgroundColor"] = chapter["colour"]
    rename = dict(zip(ART_BUTTONS, chapter["buttons"]))

    levels = find(objects, "Levels")["components"][0]
    levels["type"] = chapter["behaviour"]
    renamed = {}
    for key, value in levels.items():
        if key in rename:
            value = {"ref": "Canvas/LevelButtons/" + rename[key]}
            key = rename[key]
        renamed[key] = value
    levels.clear()
    levels.update(renamed)

    canvas = find(objects, "Canvas")["children"]
    find(canvas, "Title")["components"][1]["text"] = chapter["title"]
    for button, index in zip(find(canvas, "LevelButtons")["children"], chapter["levels"]):
        if button["name"] in rename:
            button["name"] = rename[button["name"]]
            button["children"][0]["name"] = button["name"] + " Label"
        button["components"][2]["onClick"][0]["arg"] = index
    find(canvas, "BackButton")["components"][2]["onClick"][0]["method"] = chapter["hub"]
    # The chapter maps give their unit of energy through their own map behaviour.
    find(canvas, "EnergyPlusButton")["components"][2]["onClick"][0].update(target="Levels", method="end1")
    return scene


def main():
    with open(os.path.join(SCENES, "Map.json"), encoding="utf-8") as f:
        art = json.load(f)
    for name, chapter in CHAPTERS.items():
        with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(chapter_map(art, chapter), f, ensure_ascii=False, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()

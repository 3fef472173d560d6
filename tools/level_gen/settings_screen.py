#!/usr/bin/env python3
"""Writes the settings screen ("Настройки"), assets/templates/Settings.json.

The screen is a template put over whatever screen opened it (the hero choice, a level's pause
panel). It has two pages: the general settings and the key and pad bindings, one row per action
of assets/input_bindings.json. Sizes are canvas units of a 1080-unit-high screen that scales
with the screen's height, large enough for a finger on a 6-inch phone. Run from the repository
root: `python3 tools/level_gen/settings_screen.py`.
"""

import json
import os

from level_scenes import ASSETS, button, call, ref, rect, stretch, text_obj, write

ROOT_NAME = "Settings"
ROW_TEXT = "#ffffff"
PAGE = (1760, 1040)

# The general page: (caption, operations of the "−"/"+" pair or of the one button, value text).
STEPPERS = [("Музыка", "MusicDown", "MusicUp", "MusicValue"),
            ("Звуки", "SoundDown", "SoundUp", "SoundValue")]
TOGGLES = [("Во весь экран", "Fullscreen"), ("Размер окна", "WindowSize"),
           ("Экранные кнопки", "TouchControls"), ("Вспышка при ударе", "HitFlash")]


def path(*parts):
    return "/".join((ROOT_NAME,) + parts)


def scope(page, back):
    return {"type": "FocusScope", "back": ref(path(page, back))}


def page(name, title, rows, bottom, back, active):
    o = {"name": name, "components": [rect((0.5, 0.5), (0, 0), PAGE), {"type": "Image", "sprite": "Panel"},
                                      scope(name, back)],
         "children": [text_obj(name + " Title", (0.5, 1), (0, -70), (PAGE[0] - 80, 100), title, 64,
                               ROW_TEXT, bold=True)] + rows + bottom +
         [text_obj("Notice", (0.5, 0), (0, 190), (PAGE[0] - 120, 60), "", 34,
                   "#fde68a")]}
    if not active:
        o["active"] = False
    return o


def general_page():
    screen = ROOT_NAME
    rows = []
    y = 330
    for caption, down, up, value in STEPPERS:
        rows.append(text_obj(caption + " Caption", (0.5, 0.5), (-380, y), (520, 100), caption, 46, ROW_TEXT, "Left"))
        rows.append(button(down + "Button", (0.5, 0.5), (60, y), (130, 100), text="−",
                           on_click=[call(screen, down)], font=60))
        rows.append(text_obj(value, (0.5, 0.5), (250, y), (220, 100), "", 46, ROW_TEXT, bold=True))
        rows.append(button(up + "Button", (0.5, 0.5), (440, y), (130, 100), text="+",
                           on_click=[call(screen, up)], font=60))
        y -= 120
    for caption, op in TOGGLES:
        rows.append(text_obj(caption + " Caption", (0.5, 0.5), (-380, y), (520, 100), caption, 46, ROW_TEXT, "Left"))
        rows.append(button(op + "Button", (0.5, 0.5), (250, y), (510, 100), text=" ",
                           on_click=[call(screen, op)], font=42))
        y -= 120
    bottom = [
        button("BindingsButton", (0.5, 0), (-300, 90), (560, 110), text="Клавиши и кнопки",
               on_click=[call(screen, "ShowBindings")], font=42),
        button("BackButton", (0.5, 0), (300, 90), (560, 110), text="Назад", on_click=[call(screen, "Back")],
               font=42),
    ]
    return page("General", "Настройки", rows, bottom, "BackButton", True)


def bindings_page(actions):
    screen = ROOT_NAME
    rows = []
    columns = 3
    per_column = (len(actions) + columns - 1) // columns
    for i, action in enumerate(actions):
        col, row = divmod(i, per_column)
        # Three columns of label, key and pad button, 40 units apart.
        x = (col - 1) * 580
        y = 350 - row * 84
        rows.append(text_obj("Action%d" % i, (0.5, 0.5), (x - 155, y), (270, 76), action["label"], 26, ROW_TEXT,
                             "Left"))
        rows.append(button("Key%d" % i, (0.5, 0.5), (x + 60, y), (150, 76), text=" ",
                           on_click=[call(screen, "BindKey", i)], font=26))
        rows.append(button("Pad%d" % i, (0.5, 0.5), (x + 200, y), (100, 76), text=" ",
                           on_click=[call(screen, "BindPad", i)], font=26))
    bottom = [
        button("ResetBindingsButton", (0.5, 0), (-300, 90), (560, 110), text="По умолчанию",
               on_click=[call(screen, "ResetBindings")], font=42),
        button("BindingsBackButton", (0.5, 0), (300, 90), (560, 110), text="Назад",
               on_click=[call(screen, "ShowGeneral")], font=42),
    ]
    return page("Bindings", "Клавиши и кнопки", rows, bottom, "BindingsBackButton", False)


def settings_screen():
    with open(os.path.join(ASSETS, "input_bindings.json"), encoding="utf-8") as f:
        actions = json.load(f)["actions"]
    # The dimmed backdrop takes every press, so nothing under the screen is pressed through it.
    return {"name": ROOT_NAME, "components": [
        {"type": "UiCanvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1, "sortingOrder": 50},
        {"type": "SettingsScreen"}],
        "children": [{"name": "Backdrop", "components": [stretch(), {"type": "Image", "sprite": "White",
                                                                     "color": [0, 0, 0, 0.7]}]},
                     general_page(), bindings_page(actions)]}


def main():
    write(os.path.join(ASSETS, "templates", ROOT_NAME + ".json"), settings_screen())


if __name__ == "__main__":
    main()

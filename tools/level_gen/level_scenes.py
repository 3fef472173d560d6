#!/usr/bin/env python3
"""Writes the six game level scenes (Art 1/2, Kira 1/2, Fill 1/2), their templates and the enemies'
animator controllers.

The levels share one frame (camera with the HUD script, background, shops, adverts, the hero and
its HUD); what differs per level is the course table below and the hero of the chapter. Run from
the repository root: `python3 tools/level_gen/level_scenes.py` rewrites assets/scenes/<level>.json,
assets/templates/*.json and the enemies' assets/anim/*.json. The e2e tests play the written files;
edit the tables, not the JSON.
"""

import json
import os
import sys

import story_objects

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scene_gen"))
import templates as economy_templates  # noqa: E402  the generators and return zones

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

PLAYER_LAYER_MASK = 1 << 8  # "Player" in assets/layers.json
GROUND_LAYER_MASK = 1 << 10  # "Ground"
ENEMY_LAYER_MASK = 1 << 9  # "Enemy"
GROUND_TOP = -3.25  # height of the ground's surface
GROUND_H = 16.0  # deep enough that the view never shows sky below the ground
GROUND_Y = GROUND_TOP - GROUND_H / 2
HERO_H = 1.4
HERO_Y = GROUND_TOP + HERO_H / 2 + 0.02

# A course: ground spans [x0, x1] (gaps between them are pits), platforms (x, height above the
# ground top, width), coins (x, height above the ground top), the chance pickups, checkpoints
# and the exit. The hero starts at `start` and runs right. `enemies` places the foes: (kind, x,
# health, damage), where "fighter" is the chapter's ground fighter (Enemy, Enemy1, Enemy3), "slug"
# its slug (Slugs, Slugs1, Slugs3), "flyer" its flyer (EnemyFly, ...; health only, it cruises
# overhead) and "Chest" takes no damage figure; each fighter patrols around where it stands. A checkpoint that an
# enemy walks through forgets the hero, so foes stand more than their aggro radius past a
# checkpoint, not just before it. `generator` charges when the hero touches it (template, x);
# `return_zone` leads back to the chapter's hub: a narrow zone against the wall behind the start,
# past the story's nest and gate guardian there, so only a hero who goes all the way back leaves.
COURSES = {
    "Art 1": {
        "start": -6, "generator": ("Generator", 8), "return_zone": "LoadMenu", "ground": [(-12, 30), (33.5, 88)],
        "platforms": [(12, 2.6, 4), (52, 2.6, 5)],
        "coins": [(-2, 0.8), (0, 0.8), (2, 0.8), (4, 0.8), (11, 3.6), (12, 3.6), (13, 3.6),
                  (20, 0.8), (22, 0.8), (31.7, 3.0), (40, 0.8), (42, 0.8), (51, 3.6), (53, 3.6),
                  (60, 0.8), (62, 0.8), (64, 0.8)],
        "diamond": (26, 1.2), "ticket": (57, 1.2), "checkpoints": [45], "exit": 78,
        "enemies": [("flyer", 9, 80), ("slug", 62, 60, 8), ("fighter", 6, 40, 10), ("fighter", 12, 40, 10), ("Chest", 24, 60), ("fighter", 58, 40, 10),
                    ("Enemyy", 66, 60, 10), ("Chest", 72, 60)],
    },
    "Art 2": {
        "start": -6, "generator": ("Generator2", 12), "return_zone": "LoadMenu", "ground": [(-12, 18), (21.5, 44), (47.5, 96)],
        "platforms": [(8, 2.4, 4), (30, 2.8, 3), (36, 4.4, 3), (64, 2.6, 6)],
        "coins": [(-1, 0.8), (1, 0.8), (8, 3.4), (19.7, 3.0), (30, 3.8), (36, 5.4), (45.7, 3.0),
                  (55, 0.8), (57, 0.8), (63, 3.6), (65, 3.6), (72, 0.8), (74, 0.8)],
        "diamond": (40, 1.2), "ticket": (68, 1.2), "checkpoints": [26, 58], "exit": 86,
        "enemies": [("flyer", 9, 100), ("slug", 28, 80, 12), ("slug", 60, 80, 12), ("flyer", 70, 100), ("fighter", 8, 60, 15), ("fighter", 12, 60, 15), ("Chest", 16, 90), ("fighter", 30, 60, 15),
                    ("Enemyy", 38, 80, 15), ("fighter", 62, 60, 15), ("fighter", 66, 60, 15), ("Enemyy", 74, 80, 15),
                    ("Chest", 78, 90)],
    },
    "Kira 1": {
        "start": -6, "generator": ("Generator3", 8), "return_zone": "LoadMenu1", "ground": [(-12, 34), (37.5, 92)],
        "platforms": [(16, 2.6, 4), (58, 2.6, 5)],
        "coins": [(-2, 0.8), (0, 0.8), (2, 0.8), (15, 3.6), (17, 3.6), (24, 0.8), (26, 0.8),
                  (35.7, 3.0), (44, 0.8), (46, 0.8), (57, 3.6), (59, 3.6), (66, 0.8), (68, 0.8)],
        "diamond": (30, 1.2), "ticket": (62, 1.2), "checkpoints": [50], "exit": 84,
        "enemies": [("slug", 52, 60, 8), ("flyer", 54, 80), ("fighter", 6, 250, 10), ("fighter", 11, 250, 10), ("fighter", 16, 250, 10), ("fighter", 21, 250, 10),
                    ("fighter", 26, 250, 10), ("fighter", 31, 250, 10), ("fighter", 56, 250, 10),
                    ("fighter", 64, 250, 10), ("fighter", 72, 250, 10)],
    },
    "Kira 2": {
        "start": -6, "generator": ("GeneratorA", 14), "return_zone": "LoadMenu1", "ground": [(-12, 22), (25.5, 50), (53.5, 100)],
        "platforms": [(10, 2.4, 4), (36, 2.8, 4), (70, 2.6, 6)],
        "coins": [(0, 0.8), (2, 0.8), (10, 3.4), (23.7, 3.0), (36, 3.8), (51.7, 3.0), (60, 0.8),
                  (62, 0.8), (69, 3.6), (71, 3.6), (80, 0.8)],
        "diamond": (44, 1.2), "ticket": (76, 1.2), "checkpoints": [30, 64], "exit": 90,
        "enemies": [("slug", 32, 80, 12), ("flyer", 46, 100), ("slug", 66, 80, 12), ("flyer", 80, 100), ("fighter", 5, 320, 15), ("fighter", 12, 320, 15), ("fighter", 18, 320, 15), ("fighter", 32, 320, 15),
                    ("fighter", 40, 320, 15), ("fighter", 68, 320, 15), ("fighter", 72, 320, 15), ("fighter", 76, 320, 15),
                    ("fighter", 84, 320, 15)],
    },
    "Fill 1": {
        "start": -6, "generator": ("GeneraotrB", 6), "return_zone": "LoadMenu3", "ground": [(-12, 26), (29.5, 72)],
        "platforms": [(10, 2.6, 4), (44, 2.6, 5)],
        "coins": [(-2, 0.8), (0, 0.8), (2, 0.8), (9, 3.6), (11, 3.6), (18, 0.8), (20, 0.8),
                  (27.7, 3.0), (36, 0.8), (38, 0.8), (43, 3.6), (45, 3.6), (52, 0.8)],
        "diamond": (22, 1.2), "ticket": (48, 1.2), "checkpoints": [34], "exit": 62,
        "enemies": [("slug", 37, 60, 8), ("flyer", 42, 80), ("fighter", 6, 150, 10), ("fighter", 14, 150, 10), ("Chest", 20, 60), ("fighter", 36, 150, 10),
                    ("fighter", 48, 150, 10)],
    },
    "Fill 2": {
        "start": -6, "generator": ("GeneratorC", 10), "return_zone": "LoadMenu3", "ground": [(-12, 18), (21.5, 40), (43.5, 80)],
        "platforms": [(6, 2.4, 4), (30, 2.8, 4), (54, 2.6, 5)],
        "coins": [(0, 0.8), (2, 0.8), (6, 3.4), (19.7, 3.0), (30, 3.8), (41.7, 3.0), (48, 0.8),
                  (50, 0.8), (53, 3.6), (55, 3.6), (62, 0.8)],
        "diamond": (34, 1.2), "ticket": (58, 1.2), "checkpoints": [26, 50], "exit": 70,
        "enemies": [("slug", 28, 80, 12), ("flyer", 38, 100), ("slug", 52, 80, 12), ("flyer", 66, 100), ("fighter", 8, 220, 15), ("fighter", 10, 220, 15), ("Chest", 14, 90), ("fighter", 28, 220, 15),
                    ("fighter", 34, 220, 15), ("fighter", 52, 220, 15), ("fighter", 58, 220, 15), ("Chest", 64, 90)],
    },
}

# What differs between the chapters: hero, controller, exit, hub, revive operation, colours.
CHAPTERS = {
    "Art": {"hero": "Art", "script": "ArtScript", "controller": "LevelController", "exit": "NextLevel",
            "menu": "Menu", "play": "Play", "who": 0, "energyColor": "#3b82f6", "sky": "#8fc8f0"},
    "Kira": {"hero": "Kira", "script": "KiraScript", "controller": "LC1", "exit": "NextLvL1",
             "menu": "Menu1", "play": "Play1", "who": 2, "energyColor": "#22d3ee", "sky": "#a8d8f0"},
    "Fill": {"hero": "Fill", "script": "FillScript", "controller": "LC3", "exit": "NextLvL3",
             "menu": "Menu3", "play": "Play3", "who": 3, "energyColor": "#facc15", "sky": "#c4b5fd"},
}


def ref(path):
    return {"ref": path}


def call(target, method, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


# ---- UI pieces -------------------------------------------------------------------------------

def rect(anchor, pos, size, pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot if pivot else (0.5, 0.5)), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text_obj(name, anchor, pos, size, text, font=40, color="#ffffff", align="Center", bold=False,
             pivot=None, active=True):
    o = {"name": name, "components": [rect(anchor, pos, size, pivot),
                                      {"type": "Text", "text": text, "fontSize": font, "color": color,
                                       "alignment": align, "bold": bold}]}
    if not active:
        o["active"] = False
    return o


def label(name, text, font=34, color="#ffffff"):
    return {"name": name, "components": [stretch(), {"type": "Text", "text": text, "fontSize": font,
                                                     "color": color, "alignment": "Center", "bold": True}]}


def icon(name, sprite, size, color="#ffffff"):
    return {"name": name, "components": [rect((0.5, 0.5), (0, 0), size),
                                         {"type": "Image", "sprite": sprite, "color": color,
                                          "raycastTarget": False}]}


def button(name, anchor, pos, size, text=None, on_click=None, sprite="Button", icon_sprite=None,
           behaviours=(), active=True, color="#ffffff", font=34, children=()):
    comps = [rect(anchor, pos, size), {"type": "Image", "sprite": sprite, "color": color}]
    if on_click is not None:
        comps.append({"type": "Button", "onClick": on_click})
    comps.extend(behaviours)
    kids = []
    if icon_sprite:
        kids.append(icon(name + " Icon", icon_sprite, (size[0] * 0.55, size[1] * 0.55)))
    if text:
        kids.append(label(name + " Label", text, font))
    kids.extend(children)
    o = {"name": name, "components": comps}
    if kids:
        o["children"] = kids
    if not active:
        o["active"] = False
    return o


def bar(name, anchor, pos, size, color, pivot=(0, 1), caption=None, fill=1):
    kids = [{"name": name, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10]},
        {"type": "Image", "sprite": "BarFill", "color": color, "fillMethod": "Horizontal", "fillAmount": fill,
         "raycastTarget": False}]}]
    if caption:
        kids.append(label(name + " Caption", caption, max(24, int(size[1] * 0.6))))
    return {"name": name + " Back", "components": [rect(anchor, pos, size, pivot),
                                                   {"type": "Image", "sprite": "Bar", "raycastTarget": False}],
            "children": kids}


def panel(name, size, title, children, active=False, back=None):
    window = {"name": name + " Window", "components": [rect((0.5, 0.5), (0, 0), size),
                                                       {"type": "Image", "sprite": "Panel"}],
              "children": [text_obj(name + " Title", (0.5, 1), (0, -70), (size[0] - 60, 90), title, 58,
                                    "#ffffff", bold=True)] + children}
    # A shown panel keeps the keyboard focus to itself; Escape or pad B press its `back` button.
    focus = {"type": "FocusScope"}
    if back:
        focus["back"] = ref("Canvas/%s/%s Window/%s" % (name, name, back))
    o = {"name": name, "components": [stretch(), {"type": "Image", "sprite": "White",
                                                   "color": [0, 0, 0, 0.55]}, focus],
         "children": [window]}
    if not active:
        o["active"] = False
    return o


# ---- the HUD -----------------------------------------------------------------------------------

BR = (1, 0)  # bottom-right anchor
BL = (0, 0)
TL = (0, 1)
TR = (1, 1)


# The HUD keeps to a tenth of the screen: compact bars top left, the level bar top centre, the
# purse top right on a dark plate (light type reads over every sky), the controls semi-transparent
# in the lower corners. Sizes are in reference units of a canvas that follows the screen's height;
# no type is smaller than 24 units (2.2 % of the height).
CONTROL_TINT = [1, 1, 1, 0.72]
HUD_INK = "#ffffff"
PLATE = [0.06, 0.08, 0.16, 0.45]


def plate(name, anchor, pos, size, pivot=None):
    return {"name": name, "components": [rect(anchor, pos, size, pivot),
                                         {"type": "Image", "sprite": "Panel", "color": PLATE, "raycastTarget": False}]}


def control(name, pos, size, **kw):
    kw.setdefault("sprite", "ButtonRound")
    kw.setdefault("color", CONTROL_TINT)
    return button(name, BR, pos, size, **kw)


def common_hud(ch, hero):
    c = CHAPTERS[ch]
    cam = "Main Camera"
    energy_caption = "Щит" if ch == "Art" else "Энергия"
    potions = "ConHealthf" if ch == "Fill" else "ConHealth"
    items = [
        bar("healthBar", TL, (20, -14), (320, 34), "#ef4444", caption="Здоровье"),
        bar("SheildBar", TL, (20, -52), (320, 34), c["energyColor"], caption=energy_caption),
        plate("LevelPlate", (0.5, 1), (0, -10), (520, 40), pivot=(0.5, 1)),
        bar("LevelBar", (0.5, 1), (20, -17), (370, 24), "#22c55e", pivot=(0.5, 1), fill=0),
        text_obj("LevelCaption", (0.5, 1), (-205, -13), (70, 34), "Ур.", 26, HUD_INK, "Right", True,
                 pivot=(0.5, 1)),
        text_obj("LevelText", (0.5, 1), (235, -13), (50, 34), "1", 28, HUD_INK, "Left", True,
                 pivot=(0.5, 1)),
        # Art's purse also counts the guardians beaten towards the Krip ally: one row more.
        plate("PursePlate", TR, (-310, -84 if ch == "Art" else -68), (200, 150 if ch == "Art" else 118)),
        {"name": "MoneyIcon", "components": [rect(TR, (-385, -32), (32, 32)),
                                             {"type": "Image", "sprite": "Coin", "raycastTarget": False}]},
        text_obj("MoneyTxT", TR, (-305, -32), (110, 34), "0", 30, HUD_INK, "Left", True),
        {"name": "DiamondIcon", "components": [rect(TR, (-385, -68), (32, 32)),
                                               {"type": "Image", "sprite": "Diamond", "raycastTarget": False}]},
        text_obj("DiamondTxT", TR, (-305, -68), (110, 34), "0", 30, HUD_INK, "Left", True),
        text_obj("ScoreCaption", TR, (-345, -104), (110, 30), "Врагов:", 24, HUD_INK, "Left"),
        text_obj("ScoRE", TR, (-250, -104), (80, 30), "0", 26, HUD_INK, "Left", True),
        button("PauseButton", TR, (-50, -46), (68, 68), sprite="Pause",
               on_click=[call(cam, "Pause"), call("ClickSound", "audio")]),
        {"name": "Joystick", "components": [rect(BL, (140, 140), (180, 180)),
                                            {"type": "Image", "sprite": "Joystick", "color": [1, 1, 1, 0.6]},
                                            {"type": "JoystickController"}],
         "children": [{"name": "JoystickKnob", "components": [
             rect((0.5, 0.5), (0, 0), (80, 80)),
             {"type": "Image", "sprite": "JoystickKnob", "color": [1, 1, 1, 0.85], "raycastTarget": False}]}]},
        control("JumpButton", (-90, 90), (120, 120), icon_sprite="IconJump", behaviours=[{"type": "btnJ"}]),
        button("PotionButton", BL, (56, 310), (72, 72), sprite="ButtonRound", icon_sprite="IconPotion",
               on_click=[call(hero, "AddHealth")], color=CONTROL_TINT,
               children=[text_obj(potions, (1, 0), (-16, 17), (30, 30), "0", 24, "#ffffff", "Right", True)]),
        button("PotionBuyButton", BL, (160, 310), (110, 54), text="Купить",
               on_click=[call(hero, "CountHealth")], font=24, color=CONTROL_TINT),
    ]
    return items


def art_hud(hero):
    items = [
        bar("JetBootsBar", TL, (20, -90), (320, 34), "#f97316", caption="Реактивные ботинки"),
        # Guardians beaten towards the Krip ally ("n/15"), written by the hero's KripProgress.
        text_obj("GuardianCaption", TR, (-345, -138), (110, 30), "Стражи:", 24, HUD_INK, "Left"),
        text_obj("Progress3", TR, (-250, -138), (80, 30), "0/15", 26, HUD_INK, "Left", True),
        control("AttackButton", (-230, 70), (100, 100), icon_sprite="IconAttack", behaviours=[{"type": "btn"}]),
        control("ShieldButton", (-90, 230), (90, 90), icon_sprite="IconShield", behaviours=[{"type": "BTN1"}]),
        control("UltimateButton", (-220, 200), (84, 84), icon_sprite="IconUltimate",
                behaviours=[{"type": "btn"}], active=False),
        control("WaveButton", (-360, 70), (84, 84), icon_sprite="IconWave", on_click=[call(hero, "wave")],
                active=False),
        control("ReplButton", (-350, 200), (80, 80), text="⇄", on_click=[call("Canvas/ReplButton", "Rep")],
                behaviours=[{"type": "ReplacementBtn"}], active=False, font=40),
        control("JetButton", (-90, 350), (80, 80), icon_sprite="IconJet", on_click=[call(hero, "jB")],
                active=False),
        {"name": "ShotgunPanel", "active": False, "components": [stretch()], "children": [
            control("FireButton", (-230, 70), (104, 104), icon_sprite="IconFire", behaviours=[{"type": "btn"}]),
            text_obj("BulletText", BR, (-230, 146), (100, 34), "7", 28, HUD_INK, bold=True),
        ]},
        button("ShopButton", TR, (-130, -46), (68, 68), text="₽", sprite="ButtonRound",
               on_click=[call(hero, "ButtonShop")], font=40),
        panel("PanelShop", (980, 620), "Магазин уровня", [
            button("Btnshop", (0.5, 0.5), (-220, 40), (400, 130), text="Волна за рекламу",
                   on_click=[call(hero, "ButtonWave")]),
            text_obj("a", (0.5, 0.5), (-220, 40), (400, 130), "Волна открыта", 36, "#86efac", active=False),
            button("BtnshopBullet", (0.5, 0.5), (220, 40), (400, 130), text="Двойной урон за рекламу",
                   on_click=[call(hero, "ButtonBullet")], font=30),
            text_obj("b", (0.5, 0.5), (220, 40), (400, 130), "Урон удвоен", 36, "#86efac", active=False),
            button("ShopPotionButton", (0.5, 0.5), (-220, -140), (400, 110), text="Зелье за 5 монет",
                   on_click=[call(hero, "CountHealth")], font=30),
            button("ShopCloseButton", (0.5, 0.5), (220, -140), (400, 110), text="Закрыть",
                   on_click=[call(hero, "ButtonExitShop")]),
        ], back="ShopCloseButton"),
    ]
    return items


def kira_hud(hero):
    return [
        control("FireButton", (-230, 70), (104, 104), icon_sprite="IconFire", behaviours=[{"type": "btn"}]),
        control("SpeedButton", (-90, 230), (90, 90), text="»", on_click=[call(hero, "Speed1")], active=False,
                font=44),
        {"name": "BtnStealth", "active": False, "components": [
            rect(BR, (-220, 200), (84, 84)), {"type": "Image", "sprite": "ButtonRound", "color": CONTROL_TINT,
                                                "fillMethod": "Horizontal", "fillAmount": 1},
            {"type": "Button", "onClick": [call(hero, "Stealth")]}],
         "children": [icon("BtnStealth Icon", "IconShield", (48, 48), "#94a3b8"),
                      text_obj("StealthTxT", (0.5, 0.5), (0, 0), (80, 36), "", 28, "#ffffff", bold=True)]},
        control("ButtonClone", (-360, 70), (84, 84), text="Клон", on_click=[call(hero, "btnKiraClone")],
                font=24, active=False,
                children=[text_obj("CountCloneText", (0.5, 1), (0, 18), (80, 30), "2/2", 24, HUD_INK,
                                   bold=True)]),
        text_obj("AdvertCaption", BL, (280, 130), (320, 30), "Бонусы за рекламу:", 24, HUD_INK, "Left",
                 pivot=(0, 0.5)),
        button("btnSp", BL, (350, 84), (140, 50), text="Скорость", on_click=[call(hero, "ButtonSpeed")],
               font=24, color=CONTROL_TINT),
        text_obj("aa", BL, (350, 84), (140, 50), "Скорость есть", 24, "#86efac", active=False),
        button("BtnshopBullet1", BL, (500, 84), (140, 50), text="Урон x2", on_click=[call(hero, "ButtonBullet1")],
               font=24, color=CONTROL_TINT),
        text_obj("bb", BL, (500, 84), (140, 50), "Урон удвоен", 24, "#86efac", active=False),
    ]


BALLS = [  # choice button, scene bar, raise/lower ops, ball sprite, level it opens at
    ("Fier", "FireBall", "AddFireBall", "AndFireBall", "FireBall", "Огонь"),
    ("Ice", "IceBall", "AddIceBall", "AndIceBall", "IceBall", "Лёд"),
    ("Yad", "YadBall", "AddYadBall", "AndYadBall", "PoisonBall", "Яд"),
    ("Energy", "EnergyBall", "AddEnergyBall", "AndEnergyBall", "EnergyBall", "Энергия"),
    ("ReZero", "ReZeroBall", "AddReZeroBall", "AndReZeroBall", "ReZeroBall", "Залп"),
]


def fill_hud(hero):
    rows = [text_obj("Tablet Title", (0.5, 1), (0, -50), (780, 70), "Планшет: шар и сила", 46, "#ffffff", bold=True)]
    for i, (choice, bar_name, up, down, sprite, title) in enumerate(BALLS):
        y = 150 - i * 95
        rows.append(button(choice, (0.5, 0.5), (-270, y), (200, 80), text=title,
                           on_click=[call(hero, "AddNumberBull%d" % (i + 1))], active=(i == 0), font=30))
        rows.append(button(bar_name + " Less", (0.5, 0.5), (-115, y), (70, 70), text="−",
                           on_click=[call(hero, down)], sprite="ButtonRound", font=48))
        rows.append(bar(bar_name, (0.5, 0.5), (-70, y), (330, 50), "#a855f7", pivot=(0, 0.5), caption=title))
        rows.append(button(bar_name + " More", (0.5, 0.5), (315, y), (70, 70), text="+",
                           on_click=[call(hero, up)], sprite="ButtonRound", font=48))
    # Beside the hero, not over it: the tablet stays open while Fill runs and throws. Open, it
    # takes the menu keys (arrows and Enter choose); Escape or pad B close it as its button does.
    tablet = {"name": "Tablet", "active": False,
              "components": [rect((0, 0.5), (30, 120), (840, 600), pivot=(0, 0.5)),
                             {"type": "Image", "sprite": "Panel"}, {"type": "Animator"},
                             {"type": "FocusScope", "back": ref("Canvas/TabletButton")}],
              "children": rows}
    return [
        control("FireButton", (-230, 70), (104, 104), icon_sprite="IconFire", behaviours=[{"type": "btn"}]),
        control("TabletButton", (-90, 230), (90, 90), text="Шар", on_click=[call(hero, "OpenTablet")], font=28),
        tablet,
    ]


def panels(ch):
    c = CHAPTERS[ch]
    cam = "Main Camera"
    return [
        panel("PanelPause", (760, 680), "Пауза", [
            button("ResumeButton", (0.5, 0.5), (0, 120), (480, 105), text="Продолжить",
                   on_click=[call(cam, "OffPause")]),
            button("PauseSettingsButton", (0.5, 0.5), (0, 0), (480, 105), text="Настройки",
                   on_click=[call("Canvas/PanelPause/PanelPause Window/PauseSettingsButton", "Open")],
                   behaviours=[{"type": "SettingsOpener", "screen": {"template": "Settings"}}]),
            button("PauseRestartButton", (0.5, 0.5), (0, -120), (480, 105), text="Заново",
                   on_click=[call(cam, "OffPause"), call(cam, "RestartLevel")]),
            button("PauseMenuButton", (0.5, 0.5), (0, -240), (480, 105), text="В меню",
                   on_click=[call(cam, "OffPause"), call(cam, c["menu"])]),
        ], back="ResumeButton"),
        panel("Panel", (760, 560), "Продолжить?", [
            text_obj("ContinueText", (0.5, 0.5), (0, 70), (300, 110), "5", 90, "#ffffff", bold=True),
            bar("PlayBar", (0.5, 0.5), (-250, -30), (500, 40), "#f59e0b", pivot=(0, 0.5)),
            button("ReviveButton", (0.5, 0.5), (0, -170), (520, 120), text="Смотреть рекламу",
                   on_click=[call(cam, c["play"])]),
        ]),
        panel("PanelDeath", (760, 520), "Вы погибли", [
            button("RestartButton", (0.5, 0.5), (0, 20), (480, 120), text="Заново",
                   on_click=[call(cam, "RestartLevel")]),
            button("DeathMenuButton", (0.5, 0.5), (0, -130), (480, 110), text="В меню",
                   on_click=[call(cam, c["menu"])]),
        ], back="DeathMenuButton"),
    ]


# The joystick and the action buttons (of the levels and of the arena): the player's setting may
# hide them while keys are in use, and menu keys leave them to the hero.
ON_SCREEN_CONTROLS = {"Joystick", "JumpButton", "AttackButton", "ShieldButton", "UltimateButton", "WaveButton",
                      "ReplButton", "JetButton", "FireButton", "SpeedButton", "BtnStealth", "ButtonClone",
                      "TabletButton", "PotionButton",
                      "JoystickBG", "gunBtn", "btnAttack", "btnShield", "Replbtn"}


def mark_controls(items):
    for o in items:
        if o["name"] in ON_SCREEN_CONTROLS:
            o["components"].append({"type": "OnScreenControl"})
        mark_controls(o.get("children", []))
    return items


# ---- the hero ------------------------------------------------------------------------------------

def sound(name, clip, volume=0.6):
    return {"name": name, "components": [{"type": "AudioSource", "clip": clip, "volume": volume}]}


def hero_body(ch, x):
    c = CHAPTERS[ch]
    return {
        "name": c["hero"], "tag": "Player", "layer": "Player", "position": [x, HERO_Y, 0],
        "components": [
            {"type": "SpriteRenderer", "sprite": c["hero"], "size": [1.1, 1.5], "sortingOrder": 5},
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "gravityScale": 3},
            {"type": "CapsuleCollider2D", "size": [0.8, HERO_H], "friction": 0},
            {"type": "Animator", "controller": c["hero"]},
            {"type": "Money"},
        ],
        "children": [
            {"name": "Feet", "position": [0, -HERO_H / 2]},
            {"name": "FirePoint", "position": [0.75, 0.15]},
            {"name": "KripPoint", "position": [-1.4, 0.3]},
            sound("SndJump", "jump"),
            sound("SndShot", "shot"),
            step_lift(c["who"]),
        ],
    }


# The lift's trigger sits in the lower front corner of the hero's box, between the round bottom of
# its body and the box's edge: a curb or a ledge's lip that catches the hero's feet reaches into it
# and the hero is lifted over, while flat ground below and a wall in front (both touching the
# body's straight sides) never do. The lift moves itself by this much in world units on start,
# so it is written that much short of its place.
STEP_LIFT_SHIFT = (0.83, -0.03, 2.33)
STEP_LIFT_BOX = ((0.2, -HERO_H / 2 + 0.08), (0.36, -HERO_H / 2 + 0.25))  # corners, from the hero's centre


def step_lift(who):
    (x0, y0), (x1, y1) = STEP_LIFT_BOX
    at = [(x0 + x1) / 2, (y0 + y1) / 2, 0]
    return {"name": "DopJump", "layer": "Feeler",
            "position": [round(a - s, 4) for a, s in zip(at, STEP_LIFT_SHIFT)], "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [round(x1 - x0, 4), round(y1 - y0, 4)]},
                {"type": "DopJump", "who": who}]}


def art_hero(x):
    h = hero_body("Art", x)
    h["components"].insert(5, {"type": "Diam"})
    h["components"].insert(6, {"type": "Ticke"})
    h["children"] += [
        {"name": "AttackPos", "position": [0.85, 0]},
        sound("SndEmpty", "click"), sound("SndAttack", "hit"), sound("SndJet", "jump"),
        sound("SndWave", "explosion"), sound("SndUltimate", "explosion"),
        {"name": "Wave1", "active": False, "position": [1.6, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "White", "size": [2.6, 1.6], "color": [0.55, 0.85, 1, 0.55],
             "sortingOrder": 6}]},
    ]
    hud = "Canvas/"
    h["components"].append({
        "type": "ArtScript", "speed": 6, "jumpForce": 14, "health": 100, "JB": 14, "startJB": 14,
        "checkRadius": 0.2, "whatIsGround": GROUND_LAYER_MASK, "attackRange": 1.1, "isEnemy": ENEMY_LAYER_MASK,
        "da1mage": 10, "bullet": {"template": "ArtBullet"},
        "feetpos": ref("Art/Feet"), "attackPos": ref("Art/AttackPos"), "firePoint": ref("Art/FirePoint"),
        "Jump": ref("Art/SndJump"), "Shot1": ref("Art/SndShot"), "Shot2": ref("Art/SndEmpty"),
        "Attak1": ref("Art/SndAttack"), "ShielD": ref("Art/SndJet"), "AudioWave": ref("Art/SndWave"),
        "AudUltimate": ref("Art/SndUltimate"), "Wave1": ref("Art/Wave1"),
        "shop": ref("Shops"), "shop1": ref("Shops"), "shop3": ref("Shops"), "shop4": ref("Shops"),
        "Amplification": ref("Shops"), "AdsM": ref("Ads"), "Money": ref("Art"),
        "joystick": ref(hud + "Joystick"), "RB": ref(hud + "ReplButton"),
        "btnJump": ref(hud + "JumpButton"), "btnShield": ref(hud + "ShieldButton"),
        "btnAttack": ref(hud + "AttackButton"), "gunBtn": ref(hud + "ShotgunPanel/FireButton"),
        "btnUltimate": ref(hud + "UltimateButton"), "btnWave": ref(hud + "WaveButton"),
        "ShotgunPanel": ref(hud + "ShotgunPanel"), "Replbtn": ref(hud + "ReplButton"), "JB2": ref(hud + "JetButton"),
        "PanelShop": ref(hud + "PanelShop"), "Btnshop": ref(hud + "PanelShop/PanelShop Window/Btnshop"),
        "a": ref(hud + "PanelShop/PanelShop Window/a"),
        "BtnshopBullet": ref(hud + "PanelShop/PanelShop Window/BtnshopBullet"),
        "b": ref(hud + "PanelShop/PanelShop Window/b"),
        "bulletText": ref(hud + "ShotgunPanel/BulletText"), "levelText": ref(hud + "LevelText"),
        "ConHealth": ref(hud + "PotionButton/ConHealth"), "ScoRE": ref(hud + "ScoRE"),
    })
    h["components"].append({"type": "KripProgress"})
    return h


def kira_hero(x):
    h = hero_body("Kira", x)
    h["children"] += [sound("SndSpeed", "levelup")]
    hud = "Canvas/"
    h["components"].append({
        "type": "KiraScript", "speed": 7, "jumpForce": 14, "healthk": 100, "energy1": 600, "StealthTimer": 15,
        "checkRadius": 0.2, "whatIsGround": GROUND_LAYER_MASK,
        "bullet": {"template": "KiraBullet"}, "KiraClone": {"template": "KiraClone"},
        "feetpos": ref("Kira/Feet"), "firePoint": ref("Kira/FirePoint"),
        "Jump": ref("Kira/SndJump"), "Attackk": ref("Kira/SndShot"), "AudioSpeed": ref("Kira/SndSpeed"),
        "shop": ref("Shops"), "shop1": ref("Shops"), "shop3": ref("Shops"), "shop4": ref("Shops"),
        "AdsM": ref("Ads"), "Money": ref("Kira"), "joystick": ref(hud + "Joystick"),
        "btnJump": ref(hud + "JumpButton"), "gunBtn": ref(hud + "FireButton"),
        "BtnSpeed": ref(hud + "SpeedButton"), "btnStealth": ref(hud + "BtnStealth"),
        "StealthTxT": ref(hud + "BtnStealth/StealthTxT"),
        "btnSp": ref(hud + "btnSp"), "aa": ref(hud + "aa"), "BtnshopBullet1": ref(hud + "BtnshopBullet1"),
        "bb": ref(hud + "bb"), "levelText": ref(hud + "LevelText"),
        "ConHealth": ref(hud + "PotionButton/ConHealth"), "ScoRE": ref(hud + "ScoRE"),
    })
    return h


FILL_BALL_TEMPLATES = ["BallFire", "BallIce", "BallPoison", "BallEnergy", "BallReZero"]
FILL_BALL_DAMAGE = [40, 30, 25, 35, 30]


def fill_hero(x):
    h = hero_body("Fill", x)
    h["children"] += [{"name": "FirePoint%d" % i, "position": p}
                      for i, p in ((1, [0.6, 1.9]), (2, [0.6, 1.3]), (3, [-0.3, 2.2]), (4, [1.2, 2.2]))]
    hud = "Canvas/"
    comp = {
        "type": "FillScript", "speed": 5.5, "jumpForce": 13.5, "healthf": 100, "energy1f": 600,
        "checkRadius": 0.2, "whatIsGround": GROUND_LAYER_MASK,
        "forceFireBall": 30, "forceIceBall": 30, "forceYadBall": 30, "forceEnergyBall": 30, "forceReZeroBall": 30,
        "feetpos": ref("Fill/Feet"), "firePoint": ref("Fill/FirePoint"),
        "firePoint1": ref("Fill/FirePoint1"), "firePoint2": ref("Fill/FirePoint2"),
        "firePoint3": ref("Fill/FirePoint3"), "firePoint4": ref("Fill/FirePoint4"),
        "Jump": ref("Fill/SndJump"), "Attackk": ref("Fill/SndShot"),
        "anim": ref("Fill"), "rb": ref("Fill"), "TabletAnim": ref(hud + "Tablet"), "Tablet": ref(hud + "Tablet"),
        "shop": ref("Shops"), "shop1": ref("Shops"), "shop3": ref("Shops"), "shop4": ref("Shops"),
        "AdsM": ref("Ads"), "Money": ref("Fill"), "joystick": ref(hud + "Joystick"),
        "gunBtn": ref(hud + "FireButton"), "levelText": ref(hud + "LevelText"),
        "ConHealthf": ref(hud + "PotionButton/ConHealthf"), "ScoRE": ref(hud + "ScoRE"),
    }
    for field, (choice, *_rest) in zip(["Fier", "Ice", "Yad", "Energy", "ReZero"], BALLS):
        comp[field] = ref(hud + "Tablet/" + choice)
    for i, t in enumerate(FILL_BALL_TEMPLATES):
        comp["bullet" if i == 0 else "bullet%d" % (i + 1)] = {"template": t}
    h["components"].append(comp)
    return h


# ---- enemies --------------------------------------------------------------------------------------

# The chapter's ground fighter and its look; Enemyy is the Art chapter's plain melee enemy.
FIGHTERS = {"Art": "Enemy", "Kira": "Enemy1", "Fill": "Enemy3"}
ENEMY_W = 0.9
CHEST_H = 0.85


def health_bar(name, y, width=1.0):
    # The bar shrinks along x about its centre; the dark back stays.
    return [{"name": "HealthBack", "position": [0, y], "components": [
                {"type": "SpriteRenderer", "sprite": "White", "size": [width + 0.06, 0.16], "color": "#1d1a2b",
                 "sortingOrder": 7}]},
            {"name": "HealthBar", "position": [0, y], "components": [
                {"type": "SpriteRenderer", "sprite": "White", "size": [width, 0.1], "color": "#ef4444",
                 "sortingOrder": 8}]}]


# The chapter fighters fall with a puff and a sound; `Art` is the Effects' value that watches that
# fighter (Enemy, Enemy1, Enemy3).
FALL_WATCH = {"Enemy": 1, "Enemy1": 0, "Enemy3": 3}


def ground_enemy(kind, name, x, health, damage, point=None):
    """A walking fighter (Enemy, Enemy1, Enemy3 or Enemyy) standing on the ground at x."""
    fields = {"type": kind, "flip": 0, "flip1": 180, "jumpForce": 9, "positionOfPatrol": 1,
              "stoppingDistance": 7, "attackRange": 0.7, "isPlayer": PLAYER_LAYER_MASK, "damage": damage,
              "health": health, "a": 1.3, "attackPos": ref(name + "/AttackPos"),
              "healthBarEnemy": ref(name + "/HealthBar")}
    if kind == "Enemyy":
        if point:  # the hero of a scene; a template cannot point at it
            fields["art"] = ref("Art")
    else:
        if kind == "Enemy" and point:  # the attack upgrade adds to the hero's melee hits
            fields["Amplification"] = ref("Shops")
        fields.update({"Attak1": ref(name + "/SndStrike"), "Damagee": ref(name + "/SndHurt")})
    if point:
        fields["point"] = ref(point)
    falls = []
    if kind in FALL_WATCH:
        falls = [{"type": "Effects", "effect": {"template": "DeathPuff"}, "AudioEffect": ref(name + "/SndFall"),
                  "Art": FALL_WATCH[kind]}]
    return {
        "name": name, "tag": "Enemy", "layer": "Enemy", "position": [x, HERO_Y, 0],
        "components": [
            {"type": "SpriteRenderer", "sprite": kind, "size": [1.3, 1.5], "sortingOrder": 4},
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "gravityScale": 3},
            {"type": "CapsuleCollider2D", "size": [ENEMY_W, HERO_H], "friction": 0},
            {"type": "Animator", "controller": kind},
            fields] + falls,
        "children": [{"name": "AttackPos", "position": [0.9, 0]},
                     # A sensor ahead of the body, above the feet: a wall or a step in the way makes
                     # it hop. Its own layer meets only the ground and the default layer (death
                     # zones), so a hero's strike finds the body alone and crowds of enemies make
                     # no contacts among themselves.
                     {"name": "Sensor", "tag": "Enemy", "layer": "EnemySensor", "components": [
                         {"type": "BoxCollider2D", "size": [0.25, 0.7], "offset": [0.6, 0.15], "isTrigger": True}]},
                     sound("SndStrike", "hit", 0.5), sound("SndHurt", "hurt", 0.5)]
                    + ([sound("SndFall", "explosion", 0.4)] if falls else []) + health_bar(name, 0.95),
    }


def chest(name, x, health):
    return {
        # On the enemy layer: heroes and enemies pass it by, the heroes' shots break it.
        "name": name, "layer": "Enemy", "position": [x, GROUND_TOP + CHEST_H / 2, 0],
        "components": [
            {"type": "SpriteRenderer", "sprite": "Chest", "size": [0.95, CHEST_H], "sortingOrder": 3},
            {"type": "Rigidbody2D", "bodyType": "Static"},
            {"type": "BoxCollider2D", "size": [0.9, CHEST_H]},
            {"type": "Animator", "controller": "Chest"},
            {"type": "AudioSource", "clip": "hurt", "volume": 0.5},
            {"type": "Chest", "health": health, "healthBarEnemy": ref(name + "/HealthBar"), "Damagee": ref(name)}],
        "children": health_bar(name, 0.7, 0.8),
    }


# Slugs and flyers come from their own templates (assets/templates/<kind>.json), placed by name
# with their patrol point taken out into the scene.
SLUGS = {"Art": "Slugs", "Kira": "Slugs1", "Fill": "Slugs3"}
FLYERS = {"Art": "EnemyFly", "Kira": "EnemyFly1", "Fill": "EnemyFly3"}
FLYER_HEIGHT = 4.5  # cruising height above the ground's surface
SLUG_Y = GROUND_TOP + 0.55


def placed_template(kind, name, position, stats):
    """A copy of the kind's template as a scene object: references into the template are renamed,
    the template's own patrol point becomes a scene object at `position`, stats override fields."""
    with open(os.path.join(ASSETS, "templates", kind + ".json"), encoding="utf-8") as f:
        text = f.read()
    # References inside a template start with its root's name.
    doc = json.loads(text.replace('"ref": "%s/' % kind, '"ref": "%s/' % name).replace('"ref": "%s"' % kind,
                                                                                     '"ref": "%s"' % name))
    doc["name"] = name
    doc["position"] = list(position)
    point = name + " Point"
    doc["children"] = [c for c in doc.get("children", []) if c["name"] != "Point"]
    for comp in doc["components"]:
        if comp["type"] != kind:
            continue
        comp.update(stats)
        for field, value in list(comp.items()):
            if value == ref(name + "/Point"):
                comp[field] = ref(point)
    return [{"name": point, "position": list(position)}, doc]


def enemy_objects(course, ch):
    """The course's foes, numbered per kind in the order of the table ("Enemy 1", "Slugs 1", ...)."""
    objs = []
    numbers = {}

    def named(kind):
        numbers[kind] = numbers.get(kind, 0) + 1
        return "%s %d" % (kind, numbers[kind])

    for kind, x, *stats in course.get("enemies", []):
        if kind == "Chest":
            objs.append(chest(named("Chest"), x, stats[0]))
        elif kind == "slug":
            objs += placed_template(SLUGS[ch], named(SLUGS[ch]), (x, SLUG_Y, 0),
                                    {"health": stats[0], "damage": stats[1]})
        elif kind == "flyer":
            objs += placed_template(FLYERS[ch], named(FLYERS[ch]), (x, GROUND_TOP + FLYER_HEIGHT, 0),
                                    {"health": stats[0]})
        else:
            kind = FIGHTERS[ch] if kind == "fighter" else kind
            name = named(kind)
            point = name + " Point"
            objs.append({"name": point, "position": [x, HERO_Y, 0]})
            objs.append(ground_enemy(kind, name, x, stats[0], stats[1], point))
    return objs


def enemy_controller(kind):
    """Animations of a ground fighter: idle, walk, strike (with its wind-up), hurt (the hit flash),
    shield, summon, death. Frames are "<kind>/<clip>/<index>", made from the fighter's poses."""
    def state(name, clip, frames, fps, loop=True):
        st = {"name": name, "frames": ["%s/%s/%d" % (kind, clip, i) for i in range(frames)] if clip else frames,
              "fps": fps}
        if not loop:
            st["loop"] = False
        return st
    return {
        "parameters": {"isRun": "bool", "Shield": "bool", "AAA": "bool", "Idle2": "bool", "isRunning": "bool",
                       "Attack": "trigger", "Attack1": "trigger", "Hurt": "trigger", "death": "trigger"},
        "default": "Idle",
        "states": [
            state("Idle", "idle", 4, 6),
            state("Run", "walk", 6, 10),
            state("Attack", "strike", 5, 16.667, loop=False),
            state("Hurt", "hurt", 2, 14, loop=False),
            state("Shield", "shield", 4, 6),
            state("Appeal", None, [kind + "/strike/2", kind + "/idle/0"], 4),
            state("Death", "death", 5, 10, loop=False),
        ],
        "transitions": [
            {"from": "Any", "to": "Death", "conditions": [{"param": "death", "op": "trigger"}]},
            {"from": "Any", "to": "Attack", "conditions": [{"param": "Attack", "op": "trigger"}]},
            {"from": "Any", "to": "Attack", "conditions": [{"param": "Attack1", "op": "trigger"}]},
            {"from": "Any", "to": "Hurt", "conditions": [{"param": "Hurt", "op": "trigger"}]},
            {"from": "Any", "to": "Shield", "conditions": [{"param": "Shield", "op": "true"}]},
            {"from": "Any", "to": "Appeal", "conditions": [{"param": "AAA", "op": "true"}]},
            {"from": "Idle", "to": "Run", "conditions": [{"param": "isRun", "op": "true"}]},
            {"from": "Run", "to": "Idle", "conditions": [{"param": "isRun", "op": "false"}]},
            {"from": "Shield", "to": "Idle", "conditions": [{"param": "Shield", "op": "false"}]},
            {"from": "Appeal", "to": "Idle", "conditions": [{"param": "AAA", "op": "false"}]},
            {"from": "Attack", "to": "Idle", "hasExitTime": True},
            {"from": "Hurt", "to": "Idle", "hasExitTime": True},
        ],
    }


CONTROLLERS = {
    "Chest": {"parameters": {"death": "trigger"}, "default": "Idle",
              "states": [{"name": "Idle", "frames": ["Chest/idle/0", "Chest/idle/1"], "fps": 2},
                         {"name": "Broken", "frames": ["Chest/crack/0", "Chest/crack/1", "Chest/crack/2"], "fps": 6,
                          "loop": False}],
              "transitions": [{"from": "Any", "to": "Broken", "conditions": [{"param": "death", "op": "trigger"}]}]},
    "Krip": {"parameters": {}, "default": "Idle",
             "states": [{"name": "Idle", "frames": ["Krip", "Krip Walk", "Krip", "Krip Attack"], "fps": 4}],
             "transitions": []},
    # Kira's clone fires by a trigger, one shot pose per round, and walks on afterwards; the hero
    # holds her shooting poses by bools instead, so the two cannot share a controller.
    "KiraClone": {"parameters": {"Attack": "trigger"},
                  "default": "Idle",
                  "states": [{"name": "Idle", "frames": ["Kira/idle/%d" % i for i in range(4)], "fps": 6},
                             {"name": "Shoot", "frames": ["Kira/shot/0", "Kira/shot/1"], "fps": 12, "loop": False}],
                  "transitions": [{"from": "Any", "to": "Shoot", "conditions": [{"param": "Attack", "op": "trigger"}]},
                                  {"from": "Shoot", "to": "Idle", "conditions": [], "hasExitTime": True,
                                   "exitTime": 1}]},
}


def hostile_bullet():
    return {"name": "BulletRat", "layer": "Projectile", "components": [
        {"type": "SpriteRenderer", "sprite": "EnemyBullet", "size": [0.4, 0.4], "sortingOrder": 6},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": True},
        {"type": "BulletRat", "speed": 10, "daamage1": 10}]}


# ---- the world ------------------------------------------------------------------------------------

def course_objects(course, ch):
    objs = []
    xs = [x for span in course["ground"] for x in span]
    left, right = min(xs), max(xs)
    mid, width = (left + right) / 2, right - left
    objs.append({"name": "Sky", "position": [course["start"], 1, 5], "components": [
        {"type": "SpriteRenderer", "sprite": "Sky", "size": [26, 14], "sortingOrder": -30},
        {"type": "ParallaxLayer", "factor": 1}]})
    objs.append({"name": "Hills", "position": [mid * 0.45, -0.6, 4], "components": [
        {"type": "SpriteRenderer", "sprite": "Hills", "size": [width * 0.6 + 40, 7], "sortingOrder": -20},
        {"type": "ParallaxLayer", "factor": 0.55}]})
    objs.append({"name": "Forest", "position": [mid * 0.8, -1.4, 3], "components": [
        {"type": "SpriteRenderer", "sprite": "Forest", "size": [width * 0.85 + 30, 5], "sortingOrder": -10},
        {"type": "ParallaxLayer", "factor": 0.2}]})
    for i, (x0, x1) in enumerate(course["ground"], 1):
        x0 = x0 - 12 if x0 == left else x0
        x1 = x1 + 12 if x1 == right else x1
        w = x1 - x0
        objs.append({"name": "Ground %d" % i, "tag": "Ground", "layer": "Ground",
                     "position": [(x0 + x1) / 2, GROUND_Y], "components": [
                         {"type": "SpriteRenderer", "sprite": "Ground", "size": [w, GROUND_H]},
                         {"type": "BoxCollider2D", "size": [w, GROUND_H], "friction": 0}],
                     "children": [{"name": "Ground %d Top" % i, "position": [0, GROUND_H / 2 - 0.2], "components": [
                         {"type": "SpriteRenderer", "sprite": "GroundTop", "size": [w, 0.45], "sortingOrder": 1}]}]})
        # Walls at the outer ends keep the hero on the course.
    objs.append({"name": "Wall Left", "tag": "Ground", "layer": "Ground", "position": [left - 0.5, 2],
                 "components": [{"type": "BoxCollider2D", "size": [1, 14], "friction": 0}]})
    objs.append({"name": "Wall Right", "tag": "Ground", "layer": "Ground", "position": [right + 0.5, 2],
                 "components": [{"type": "BoxCollider2D", "size": [1, 14], "friction": 0}]})
    for i, (x, h, w) in enumerate(course["platforms"], 1):
        objs.append({"name": "Platform %d" % i, "tag": "Ground", "layer": "Ground",
                     "position": [x, GROUND_TOP + h - 0.25], "components": [
                         {"type": "SpriteRenderer", "sprite": "Platform", "size": [w, 0.5]},
                         {"type": "BoxCollider2D", "size": [w, 0.5], "friction": 0}]})
    objs.append({"name": "DeathZone", "tag": "DeathZone", "position": [mid, GROUND_TOP - 6],
                 "components": [{"type": "BoxCollider2D", "size": [width + 20, 3], "isTrigger": True}]})
    objs.append(sound("AudioCoin", "coin", 0.5))
    objs.append(sound("AudioDiamond", "levelup", 0.5))
    for i, (x, h) in enumerate(course["coins"], 1):
        objs.append({"name": "Coin %d" % i, "tag": "Money", "layer": "Pickup", "position": [x, GROUND_TOP + h],
                     "components": [{"type": "SpriteRenderer", "sprite": "Coin", "size": [0.6, 0.6], "sortingOrder": 2},
                                    {"type": "CircleCollider2D", "radius": 0.32, "isTrigger": True},
                                    {"type": "moneY1", "a": ref("AudioCoin")}]})
    dx, dh = course["diamond"]
    objs.append({"name": "Diamond", "tag": "diamond", "layer": "Pickup", "position": [dx, GROUND_TOP + dh],
                 "components": [{"type": "SpriteRenderer", "sprite": "Diamond", "size": [0.7, 0.7], "sortingOrder": 2},
                                {"type": "CircleCollider2D", "radius": 0.35, "isTrigger": True},
                                {"type": "DiamondScript"}, {"type": "diamonD1"}]})
    tx, th = course["ticket"]
    objs.append({"name": "Ticket", "tag": "ticket", "layer": "Pickup", "position": [tx, GROUND_TOP + th],
                 "components": [{"type": "SpriteRenderer", "sprite": "Ticket", "size": [0.8, 0.5], "sortingOrder": 2},
                                {"type": "BoxCollider2D", "size": [0.8, 0.5], "isTrigger": True},
                                {"type": "DiamondScript"}, {"type": "moneY1", "a": ref("AudioCoin")}]})
    hero = CHAPTERS[ch]["hero"]
    for i, x in enumerate(course["checkpoints"], 1):
        name = "Checkpoint %d" % i
        objs.append({"name": name, "position": [x, GROUND_TOP + 0.8], "components": [
            {"type": "SpriteRenderer", "sprite": "Checkpoint", "size": [0.8, 1.6], "sortingOrder": 1},
            {"type": "BoxCollider2D", "size": [1, 3], "isTrigger": True},
            {"type": "Animator", "controller": "Checkpoint"},
            {"type": "CheckpointController", "Checkpoint": ref(name), "Player": ref(hero)}]})
    # The event courses have neither: their scenes bring their own way home.
    economy = economy_templates.templates()
    if "generator" in course:
        gen, gx = course["generator"]
        objs.append(dict(economy[gen], position=[gx, GROUND_TOP + 0.8]))
    if "return_zone" in course:
        zone = economy[course["return_zone"]]
        zone = dict(zone, position=[left + 0.5, GROUND_TOP + 2.25],
                    components=[dict(c, size=[1.0, 6]) if c["type"] == "BoxCollider2D" else c
                                for c in zone["components"]])
        objs.append(zone)
    objs.append({"name": "Exit", "position": [course["exit"], GROUND_TOP + 1.25], "components": [
        {"type": "SpriteRenderer", "sprite": "Exit", "size": [1.6, 2.5], "sortingOrder": 1},
        {"type": "BoxCollider2D", "size": [1.2, 3], "isTrigger": True},
        {"type": CHAPTERS[ch]["exit"]}]})
    return objs


def shops(ch):
    comps = [{"type": "Shop"}, {"type": "Shop1"}, {"type": "Shop3"}, {"type": "Shop4"}]
    comps.append({"type": {"Art": "Amplification", "Kira": "Amplification1", "Fill": "Amplification3"}[ch]})
    diam = {"Art": [{"type": "DiamondShop"}, {"type": "AllAbilites"}],
            "Kira": [{"type": "DiamondShop1"}, {"type": "AllAbilites"}],
            "Fill": [{"type": "AllAbilites"}]}[ch]
    return [{"name": "Shops", "components": comps}, {"name": "Diam", "components": diam}]


# In the Art chapter the ally fires a round of its own every 2 s while the hero's shotgun is held.
KRIP_GUN = {"Art": [{"type": "Gun", "firePoint": ref("Krip/KripAttack"),
                     "gunBtn": ref("Canvas/ShotgunPanel/FireButton"), "bullet": {"template": "ArtBullet"}}]}


def level_scene(name):
    ch = name.split()[0]
    c = CHAPTERS[ch]
    course = COURSES[name]
    hero = c["hero"]
    start = course["start"]
    make_hero = {"Art": art_hero, "Kira": kira_hero, "Fill": fill_hero}[ch]
    hud = common_hud(ch, hero) + {"Art": art_hud, "Kira": kira_hud, "Fill": fill_hud}[ch](hero)
    hud = mark_controls(hud) + panels(ch)
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [start + 3, HERO_Y + 2.2, -10],
              "components": [
                  {"type": "Camera", "orthographicSize": 5.5, "backgroundColor": c["sky"]},
                  {"type": "CamCont", "player": ref(hero)},
                  {"type": "UIScript", "PanelPause": ref("Canvas/PanelPause"), "PanelDeath": ref("Canvas/PanelDeath"),
                   "Panel": ref("Canvas/Panel"), "Text": ref("Canvas/Panel/Panel Window/ContinueText"), "Time1": 5,
                   "Ads": ref("Ads"), "ArtOrKiraOrFill": c["who"]},
                  {"type": "AudioSource", "clip": "music_level", "loop": True, "playOnAwake": True, "volume": 0.3},
                  {"type": "Flip", "Flipp1": 1, "Flipp2": -1}]}
    objs = [camera]
    objs += course_objects(course, ch)
    objs.append({"name": "Ads", "components": [{"type": "AdsManager", "money": ref(hero)}]})
    objs.append({"name": "LevelController", "components": [{"type": c["controller"]}]})
    objs.append({"name": "AddHealth_0", "components": [{"type": "Animator"}]})
    objs.append(sound("AddHealth(Audio)", "heal"))
    # The pause button's click.
    objs.append({"name": "ClickSound", "components": [{"type": "AudioSource", "clip": "click", "volume": 0.6},
                                                      {"type": "rpl"}]})
    objs += enemy_objects(course, ch)
    objs.append(make_hero(start))
    # The ally waits beside the hero; enemies entering its sight make it fight. It comes after the
    # hero: the Kira and Fill heroes reload their experience from the store at the start of their
    # frame, and the enemies store it on theirs, so experience the Krip's hits credit later in the
    # frame reaches the store before the hero reads it again.
    objs.append({"name": "Krip", "active": False, "position": [start - 1.4, HERO_Y + 0.3], "components": [
        {"type": "SpriteRenderer", "sprite": "Krip", "size": [0.9, 0.8], "sortingOrder": 4},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "CircleCollider2D", "radius": 3, "isTrigger": True},
        {"type": "Animator", "controller": "Krip"},
        {"type": "AudioSource", "clip": "hit", "volume": 0.5},
        {"type": "Krip", "attackPos": ref("Krip/KripAttack"), "attackRange": 1, "isEnemy": ENEMY_LAYER_MASK,
         "damage": 15, "Attak1": ref("Krip")}] + KRIP_GUN.get(ch, []),
        "children": [{"name": "KripAttack", "position": [0.6, 0]}]})
    # After the hero: the diamond shops take the wallets the hero adds to itself on start.
    objs += shops(ch)
    story_objects.add(name, objs, hud, sys.modules[__name__], {"Art": 1, "Kira": 2, "Fill": 3}[ch])
    objs.append({"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [1920, 1080],
                                                   "matchWidthOrHeight": 1}],
                 "children": hud})
    return {"objects": objs}


# ---- templates --------------------------------------------------------------------------------------

def shot(name, sprite, behaviour, size, speed, circle=False, damage=None):
    collider = ({"type": "CircleCollider2D", "radius": size[0] / 2, "isTrigger": True} if circle else
                {"type": "BoxCollider2D", "size": list(size), "isTrigger": True})
    return {"name": name, "layer": "Projectile", "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "size": list(size), "sortingOrder": 6},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
        collider, dict({"type": behaviour, "speed": speed}, **({"damage1": damage} if damage else {}))]}


def templates():
    t = {
        "ArtBullet": shot("ArtBullet", "Bullet", "Bullet", (0.5, 0.2), 14),
        "KiraBullet": shot("KiraBullet", "Bullet1", "Bullet1", (0.45, 0.18), 16),
    }
    for i, (tpl, ball) in enumerate(zip(FILL_BALL_TEMPLATES, [b[4] for b in BALLS])):
        t[tpl] = shot(tpl, ball, "Bullet3%d" % (i + 1), (0.6, 0.6), 9 if i < 4 else 10, circle=True,
                      damage=FILL_BALL_DAMAGE[i])
    # One template per enemy kind; a spawner sets the patrol point of a fighter it places.
    for kind in list(FIGHTERS.values()) + ["Enemyy"]:
        t[kind] = ground_enemy(kind, kind, 0, 60, 10)
    t["Chest"] = chest("Chest", 0, 60)
    t["BulletRat"] = hostile_bullet()
    t["KiraClone"] = {
        "name": "KiraClone", "components": [
            {"type": "SpriteRenderer", "sprite": "Kira", "size": [1.1, 1.5], "color": [0.7, 0.9, 1, 0.7],
             "sortingOrder": 4},
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "gravityScale": 3},
            {"type": "CapsuleCollider2D", "size": [0.8, HERO_H], "friction": 0},
            # The clone's sight: enemies in it are shot, ground entering it makes the clone hop.
            {"type": "BoxCollider2D", "size": [5, HERO_H + 0.2], "offset": [2, 0], "isTrigger": True},
            {"type": "Animator", "controller": "KiraClone"},
            {"type": "AudioSource", "clip": "shot", "volume": 0.4},
            {"type": "KiraScript", "CloneKira": 1, "speed": 4, "jumpForce": 9, "healthk": 100,
             "bullet": {"template": "KiraBullet"}, "firePoint": ref("KiraClone/FirePoint"),
             "Attackk": ref("KiraClone")}],
        "children": [{"name": "FirePoint", "position": [0.8, 0.15]}],
    }
    return t


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for name in COURSES:
        write(os.path.join(ASSETS, "scenes", name + ".json"), level_scene(name))
    for kind in list(FIGHTERS.values()) + ["Enemyy"]:
        write(os.path.join(ASSETS, "anim", kind + ".json"), enemy_controller(kind))
    for name, doc in CONTROLLERS.items():
        write(os.path.join(ASSETS, "anim", name + ".json"), doc)
    os.makedirs(os.path.join(ASSETS, "templates"), exist_ok=True)
    for name, doc in templates().items():
        write(os.path.join(ASSETS, "templates", name + ".json"), doc)
    return 0


if __name__ == "__main__":
    sys.exit(main())

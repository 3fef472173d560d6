#!/usr/bin/env python3
"""Writes the economy's scenes and templates, and adds the economy buttons to the three hubs.

Scenes written: the shops ("Shop", "Shop1", "Shop(1)", "ShopFill", "Shop3", "Shop4"), the diamond
shops ("DiamondShop", "DiamondShop(1)", "DiamondShop(2)"), the information screens ("Information",
"Information2", "InfEnemy", "I1nformation", "InformationFill") and the New Year event scenes
("NewYear", "NewYear(1)", "NewYear(2)"); the templates of templates.py; and in each hub ("Menu",
"Menu(1)", "Menu(3)") the objects named in HUB_OBJECTS, put back in place on every run while the
rest of the hub file is left as it is. Run from the repository root:
`python3 tools/scene_gen/economy_scenes.py`. Edit the tables here, not the JSON.
"""

import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "level_gen"))
import templates  # noqa: E402
import level_scenes as lv  # noqa: E402  (the UI pieces and the course builder of the levels)
from level_scenes import ref, call, rect, text_obj, button  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
INK = "#1d2a44"

# ---- the rows of the shop screens ------------------------------------------------------------------
# A row is one line of a shop screen: ("timed", behaviour, slot fields, title, effect, price)
# and the like; the slot fields are the scene field names of the behaviour for that row.

TIMED = {  # slot fields: flag display, text, buy button (None: the shop keeps its button), op
    "Shop": [("timerText11", "timerText", None, "ButtonTimer"),
             ("timerText21", "timerText1", None, "ButtonTimer1"),
             ("timerText31", "timerText2", None, "ButtonTimer2")],
    "Shop1": [("timerText41", "timerText4", None, "ButtonTimer4"), ("timerText51", "timerText5", None, "ButtonTimer5")],
    "DiamondShop": [("timerText11Diamond", "timerTextDiamond", "ButtonDiamond", "ButtonTimerDiamond"),
                    ("timerText11Diamond2", "timerTextDiamond2", "ButtonDiamond2", "ButtonTimerDiamond2")],
    "DiamondShop1": [("timerText11Diamondk", "timerTextDiamondk", "ButtonDiamondk", "ButtonTimerDiamond"),
                     ("timerText11Diamond2k", "timerTextDiamond2k", "ButtonDiamond2k", "ButtonTimerDiamond2")],
    "AllAbilites": [("timerText11Diamond3", "timerTextDiamond3", "ButtonDiamond3", "ButtonTimerDiamond111")],
}
PERMANENT = {  # slot fields: owned display, buy button, op
    "Shop3": [("timerText11", "a", "ButtonTimer"), ("timerText21", "b", "ButtonTimer1"),
              ("timerText31", "c", "ButtonTimer2")],
    "Shop4": [("timerText11", "a", "ButtonTimer"), ("timerText21", "b", "ButtonTimer1")],
    "a": [("timerText77", "t", "ButtonTim"), ("timerText88", "d", "ButtonTim3")],
}
UPGRADES = {  # row fields: price text (its object also hides at the maximum), buy button, bar, op
    "Amplification": [("GunText", "GunText1", "GunButton", "GunBar", "Gun"),
                      ("AttackText", "AttackText1", "AttackButton", "AttackBar", "Attack"),
                      ("BulletText", "BulletText1", "BulletButton", "BulletBar", "Bullet")],
    "Amplification1": [("KGunText", "KGunText1", "KGunButton", "GunBar", "Gun")],
    "Amplification3": [("FGunText", "FGunText1", "FGunButton", "GunBar", "GunFill")] + [
        ("FGunTextBull%d" % n, "FGunText1Bull%d" % n, "FGunButtonBull%d" % n, "GunBarBull%d" % n,
         "GunFillBull%d" % n) for n in range(1, 6)],
}
START_PRICES = {"Amplification": {"Mon": 30, "Mon1": 20, "Mon2": 60}, "Amplification1": {"KMon": 30},
                "Amplification3": {"FMon": 30, **{"FMonBull%d" % n: 25 for n in range(1, 6)}}}
EXCHANGES = [("AddMoney1", "5 алмазов → 75 монет"), ("AddMoney2", "10 алмазов → 150 монет"),
             ("AddMoney3", "15 алмазов → 250 монет")]

# Screens: scene -> title, hub op of the back button, colour, behaviours and rows in order.
# A row: (kind, behaviour, index into its table, title, what it does, price text).
SHOPS = {
    "Shop": ("Магазин Арта", "LoadMenu", "#f5e7c8", ["Shop", "Shop1"], [
        ("timed", "Shop", 0, "Сила", "Урон +20 на 300 с", "50 монет"),
        ("timed", "Shop", 1, "Здоровье", "Здоровье +100 на 300 с", "50 монет"),
        ("timed", "Shop", 2, "Щит", "Щит +450 на 300 с", "50 монет"),
        ("timed", "Shop1", 0, "Патроны", "Патроны +10 на 300 с", "75 монет"),
        # The second slot counts its 300 s only while the shop is open; it boosts nothing.
        ("timed", "Shop1", 1, "Отсчёт", "300 с, пока открыт магазин", "75 монет"),
    ]),
    "Shop1": ("Улучшения Арта", "LoadMenu", "#e8dcc0", ["Amplification", "shop2"], [
        ("upgrade", "Amplification", 0, "Дробовик", "Урон выстрела +15 за уровень", None),
        ("upgrade", "Amplification", 1, "Удар", "Урон удара +7 за уровень", None),
        ("upgrade", "Amplification", 2, "Магазин", "Патроны +5 за уровень", None),
    ]),
    "Shop3": ("Навсегда: Арт", "LoadMenu", "#dfe8c8", ["Shop3"], [
        ("permanent", "Shop3", 0, "Сила навсегда", "Урон Арта +20", "Подарок"),
        ("permanent", "Shop3", 1, "Здоровье навсегда", "Здоровье Арта и Филл +100", "Подарок"),
        ("permanent", "Shop3", 2, "Щит навсегда", "Щит Арта +450", "Подарок"),
    ]),
    # Opened from the Kira and the Fill hubs: back returns to the one it came from.
    "Shop4": ("Навсегда и коллекция", "BackToHub", "#e4d8f0", ["Shop4", "a"], [
        ("permanent", "Shop4", 0, "Патроны навсегда", "Патроны Арта +10", "Подарок"),
        ("permanent", "Shop4", 1, "Двойной урон", "Выстрелы Киры и шары Филл x2", "Подарок"),
        ("permanent", "a", 0, "Золотой кубок", "Трофей коллекции", "500 монет"),
        ("permanent", "a", 1, "Звезда героя", "Трофей коллекции", "500 монет"),
    ]),
    "Shop(1)": ("Магазин Киры", "LoadMenu1", "#d6e6f5", ["Shop", "Amplification1"], [
        ("timed", "Shop", 0, "Сила", "Урон выстрелов +20 на 300 с", "50 монет"),
        ("timed", "Shop", 1, "Здоровье", "Здоровье +100 на 300 с", "50 монет"),
        ("timed", "Shop", 2, "Энергия", "Энергия +450 на 300 с", "50 монет"),
        ("upgrade", "Amplification1", 0, "Бластер", "Урон выстрела +5 за уровень", None),
    ]),
    "ShopFill": ("Магазин Филл", "LoadMenu3", "#f0dcea", ["Shop", "Amplification3"], [
        ("timed", "Shop", 0, "Сила", "Урон шаров +20 на 300 с", "50 монет"),
        ("timed", "Shop", 1, "Здоровье", "Здоровье +100 на 300 с", "50 монет"),
        ("timed", "Shop", 2, "Энергия", "Энергия +450 на 300 с", "50 монет"),
        ("upgrade", "Amplification3", 0, "Все шары", "Урон каждого шара +5", None),
        ("upgrade", "Amplification3", 1, "Огонь", "Огненный шар +5", None),
        ("upgrade", "Amplification3", 2, "Лёд", "Ледяной шар +5", None),
        ("upgrade", "Amplification3", 3, "Яд", "Ядовитый шар +5", None),
        ("upgrade", "Amplification3", 4, "Энергия", "Энергетический шар +5", None),
        ("upgrade", "Amplification3", 5, "Залп", "Шар залпа +5", None),
    ]),
    "DiamondShop": ("Алмазы: Арт", "LoadMenu", "#d8f0ec", ["DiamondShop", "AllAbilites"], [
        ("timed", "DiamondShop", 0, "Волна", "Кнопка волны на 600 с", "4 алмаза"),
        ("timed", "DiamondShop", 1, "Двойной урон", "Урон пуль x2 на 600 с", "5 алмазов"),
        ("timed", "AllAbilites", 0, "Регенерация", "Здоровье и щит растут 600 с", "3 алмаза"),
    ] + [("exchange", "AllAbilites", i, "Обмен", text, None) for i, (_, text) in enumerate(EXCHANGES)]),
    "DiamondShop(1)": ("Алмазы: Кира", "LoadMenu1", "#d8e4f4", ["DiamondShop1", "AllAbilites"], [
        ("timed", "DiamondShop1", 0, "Рывок", "Кнопка рывка на 600 с", "4 алмаза"),
        ("timed", "DiamondShop1", 1, "Двойной урон", "Урон пуль x2 на 600 с", "5 алмазов"),
        ("timed", "AllAbilites", 0, "Регенерация", "Здоровье и энергия растут 600 с", "3 алмаза"),
    ] + [("exchange", "DiamondShop1", i, "Обмен", text, None) for i, (_, text) in enumerate(EXCHANGES)]),
    "DiamondShop(2)": ("Алмазы: Филл", "LoadMenu3", "#f0e0f0", ["AllAbilites"], [
        ("timed", "AllAbilites", 0, "Регенерация", "Здоровье и энергия растут 600 с", "3 алмаза"),
    ] + [("exchange", "AllAbilites", i, "Обмен", text, None) for i, (_, text) in enumerate(EXCHANGES)]),
}
HERO_HOLDERS = {"shop2": ("ArtScript", "art")}  # behaviours that need a switched-off hero holder

# ---- information screens ---------------------------------------------------------------------------
# scene -> behaviour, hero, hero field, title, back op, links (op on the screen or None for the
# map behaviour, label), entries (field, text; a field of None is a line shown at every level).
INFO = {
    "Information": ("Information", "ArtScript", "art", "Умения Арта", "LoadMenu", "#efe6d2",
                    [("LoadInf2", "Дальше"), ("InfEnemy", "Враги")], [
        ("TxT", "Умения открываются с уровнем героя."),
        ("LvL1", "Удар мечом и выстрел из дробовика. Щит держит удары, пока не опустеет."),
        ("LvL2", "Уровень 3: удар становится сильнее, щит крепче."),
        ("LvL3", "Уровень 5: больше патронов в магазине."),
        ("LvL4", "Уровень 7: зелья лечат быстрее."),
        ("LvL5", "Уровень 8: ульта — мощный удар по всем рядом."),
    ]),
    "Information2": ("Information2", "ArtScript", "art", "Умения Арта: страница 2", "LoadMenu", "#efe6d2",
                     [("LoadInf1", "Назад")], [
        ("TxT", "Дальше — умения опытного героя."),
        ("LvL6", "Уровень 11: волна отбрасывает врагов."),
        ("LvL7", "Уровень 13: реактивные ботинки дольше держат в воздухе."),
        ("LvL8", "Уровень 15: союзник Крип сражается рядом."),
        ("LvL9", "Уровень 17: щит восстанавливается быстрее."),
        ("LvL10", "Уровень 19: выстрел пробивает сильнее."),
        ("LvL11", "Уровень 21: ульта заряжается быстрее."),
    ]),
    "I1nformation": ("Info", "KiraScript", "kira", "Умения Киры", "LoadMenu1", "#dde8f5", [], [
        ("TxTk", "Выстрелы Киры тратят энергию."),
        ("LvL1k", "Быстрые выстрелы из бластера."),
        ("LvL2k", "Уровень 3: рывок скорости."),
        ("LvL3k", "Уровень 5: невидимость — враги теряют Киру."),
        ("LvL5k", "Уровень 8: больше энергии."),
        ("LvL10k", "Уровень 10: клон Киры стреляет по врагам."),
        ("LvL13k", "Уровень 13: фотонный выстрел."),
        ("LvL15k", "Уровень 15: два клона сразу."),
    ]),
    "InformationFill": ("InfFill3", "FillScript", "Fill", "Умения Филл", "LoadMenu3", "#f2e2ee", [], [
        (None, "Филл бросает шары. Умения открываются с уровнем героя."),
        ("LvL3", "Уровень 3: огненный шар."),
        ("LvL5", "Уровень 5: ледяной шар замедляет врагов."),
        ("LvL8", "Уровень 8: ядовитый шар ранит со временем."),
        ("LvL11", "Уровень 11: энергетический шар."),
        ("LvL15", "Уровень 15: залп шаров."),
        ("LvL17", "Уровень 17: сила шаров выше."),
        ("LvL19", "Уровень 19: больше энергии."),
        ("LvL23", "Уровень 23: шары летят дальше."),
        ("LvL26", "Уровень 26: лечение сильнее."),
        ("LvL29", "Уровень 29: залп шаров мощнее."),
    ]),
}
ENEMY_TEXT = [
    "Враги ходят дозором и бросаются за героем, когда замечают его.",
    "Стражи крепче обычных врагов; победи пятнадцать — и Крип станет союзником.",
    "Слизни ползут и прыгают, летуны падают сверху и стреляют.",
    "Враги растут вместе с уровнем героя.",
]

# ---- the New Year event scenes: short Art courses ending in a way back to the Art hub ------------
EVENTS = {
    "NewYear": {"start": -6, "ground": [(-12, 40)], "platforms": [(10, 2.4, 4), (22, 3.0, 4)],
                "coins": [(0, 0.8), (2, 0.8), (10, 3.4), (22, 4.0), (30, 0.8)],
                "diamond": (16, 1.2), "ticket": (26, 1.2), "checkpoints": [], "exit": 34,
                "sky": "#cfe3f7"},
    "NewYear(1)": {"start": -6, "ground": [(-12, 20), (23.5, 48)], "platforms": [(8, 2.6, 4), (30, 2.6, 5)],
                   "coins": [(-1, 0.8), (1, 0.8), (8, 3.6), (21.7, 3.0), (30, 3.6), (38, 0.8)],
                   "diamond": (14, 1.2), "ticket": (34, 1.2), "checkpoints": [26], "exit": 42,
                   "sky": "#dde6f8"},
    "NewYear(2)": {"start": -6, "ground": [(-12, 16), (19.5, 34), (37.5, 56)],
                   "platforms": [(6, 2.4, 4), (26, 2.8, 4), (46, 2.6, 5)],
                   "coins": [(0, 0.8), (6, 3.4), (17.7, 3.0), (26, 3.8), (35.7, 3.0), (46, 3.6)],
                   "diamond": (30, 1.2), "ticket": (42, 1.2), "checkpoints": [28], "exit": 50,
                   "sky": "#e6e0f6"},
}

# ---- the hubs ----------------------------------------------------------------------------------------
# hub -> buttons of the economy column: (label, target object, op); the map behaviour is "Navigation".
HUBS = {
    "Menu": [("Магазин", "Navigation", "LoadShop"), ("Улучшения", "Navigation", "LoadShop1"),
             ("Навсегда", "Navigation", "LoadShop3"), ("Алмазы", "Navigation", "DiamondShop"),
             ("Информация", "Navigation", "LoadInf1")],
    "Menu(1)": [("Магазин", "Navigation", "LoadShop11"), ("Алмазы", "Navigation", "DiamondShop1"),
                ("Навсегда", "Navigation", "LoadShop4"), ("Информация", "Navigation", "LoadInf11")],
    "Menu(3)": [("Магазин", "Navigation", "LoadShopFill"), ("Алмазы", "Navigation", "DiamondShop2"),
                ("Навсегда", "Navigation", "LoadShop4"), ("Информация", "Navigation", "LoadInfFill")],
}
HUB_OBJECTS = ["Player", "Economy Canvas", "Missions Canvas"]
MISSION_TEXTS = [
    "Победить 100 врагов", "Победить 200 врагов", "Победить 5 стражей", "Победить 400 врагов",
    "Победить 500 врагов", "Победить 15 стражей", "Арт: уровень 31", "Кира: уровень 22",
    "Филл: уровень 30", "Победить 1000 врагов", "Победить 50 стражей",
]
MISSION_REWARDS = ["100 монет", "150 монет", "15 алмазов", "250 монет", "400 монет", "25 алмазов",
                   "600 монет, 35 алмазов", "400 монет, 25 алмазов", "600 монет, 35 алмазов", "1700 монет",
                   "250 алмазов"]
EVENT_BUTTONS = [("Ёлка", "ButtonNewYear"), ("Снежный лес", "ButtonNewYear2"), ("Ледяная гора", "ButtonNewYear3")]


def ink(name, anchor, pos, size, text, font=38, align="Center", bold=False, color=INK, pivot=None):
    return text_obj(name, anchor, pos, size, text, font, color, align, bold, pivot)


def canvas(name, children, order=0):
    # Scaled by the screen's height: a wider screen gains room at the sides, never loses it at
    # the top and bottom, so rows laid out for 1080 units keep clear of the title.
    return {"name": name, "components": [{"type": "UiCanvas", "referenceResolution": [1920, 1080],
                                          "matchWidthOrHeight": 1, "sortingOrder": order}], "children": children}


def camera(colour):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": colour}]}


def wallets():
    """The hero's wallets, shown top right; shops, missions and the exchange pay into them."""
    return {"name": "Player", "tag": "Player", "components": [{"type": "Money"}, {"type": "Diam"}]}


def balance():
    return [
        {"name": "Coin Icon", "components": [rect((1, 1), (-500, -70), (64, 64)),
                                             {"type": "Image", "sprite": "Coin", "raycastTarget": False}]},
        ink("MoneyTxT", (1, 1), (-365, -70), (190, 80), "0", 48, "Left", True),
        {"name": "Diamond Icon", "components": [rect((1, 1), (-230, -70), (64, 64)),
                                                {"type": "Image", "sprite": "Diamond", "raycastTarget": False}]},
        ink("DiamondTxT", (1, 1), (-110, -70), (160, 80), "0", 48, "Left", True),
    ]


def back_button(op, text="Назад"):
    return button("BackButton", (0, 0), (220, 70), (360, 100), text=text, on_click=[call("Navigation", op)],
                  font=42)


ROW_W = 1560


def row_frame(name, i, count, children):
    top, step, height = (330, 104, 92) if count <= 7 else (372, 90, 82)
    return {"name": name, "components": [rect((0.5, 0.5), (0, top - i * step), (ROW_W, height)),
                                         {"type": "Image", "sprite": "Panel", "color": "#ffffff"}],
            "children": children}


def row_texts(name, title, effect):
    return [ink(name + " Title", (0, 0.5), (30, 0), (330, 70), title, 38, "Left", True, "#ffffff", (0, 0.5)),
            ink(name + " Effect", (0, 0.5), (370, 0), (480, 70), effect, 30, "Left", False, "#ffffff", (0, 0.5))]


def shop_row(scene_name, spec, i, count, comps):
    kind, behaviour, slot, title, effect, price = spec
    name = "%s %d" % (behaviour, slot + 1)
    kids = row_texts(name, title, effect)
    comp = comps[behaviour]
    if kind == "timed":
        display, text, buy, op = TIMED[behaviour][slot]
        kids.append({"name": name + " Running", "components": [rect((0, 0.5), (960, 0), (260, 70), (0, 0.5))],
                     "children": [ink(name + " Left", (0, 0.5), (0, 0), (130, 70), "Идёт:", 30, "Left", False,
                                      "#fde68a", (0, 0.5)),
                                  ink(name + " Timer", (0, 0.5), (130, 0), (130, 70), "", 36, "Left", True,
                                      "#fde68a", (0, 0.5))]})
        comp[display] = ref("Canvas/%s/%s Running" % (name, name))
        comp[text] = ref("Canvas/%s/%s Running/%s Timer" % (name, name, name))
        kids.append(ink(name + " Price", (1, 0.5), (-330, 0), (200, 70), price, 32, "Center", False, "#ffffff"))
        kids.append(button(name + " Buy", (1, 0.5), (-120, 0), (210, 72), text="Купить",
                           on_click=[call("Shops", op)], font=34))
        if buy:
            comp[buy] = ref("Canvas/%s/%s Buy" % (name, name))
    elif kind == "permanent":
        display, buy, op = PERMANENT[behaviour][slot]
        kids.append(ink(name + " Owned", (1, 0.5), (-120, 0), (230, 70), "Куплено", 36, "Center", True, "#a7f3d0"))
        kids.append(ink(name + " Price", (1, 0.5), (-330, 0), (200, 70), price, 32, "Center", False, "#ffffff"))
        kids.append(button(name + " Buy", (1, 0.5), (-120, 0), (210, 72), text="Взять" if behaviour != "a" else
                           "Купить", on_click=[call("Shops", op)], font=34))
        comp[display] = ref("Canvas/%s/%s Owned" % (name, name))
        comp[buy] = ref("Canvas/%s/%s Buy" % (name, name))
    elif kind == "upgrade":
        text, text_obj_field, buy, bar_name, op = UPGRADES[behaviour][slot]
        kids.append(lv.bar(bar_name, (0, 0.5), (860, 0), (240, 40), "#f59e0b", pivot=(0, 0.5), fill=0))
        kids.append(ink(name + " Price", (1, 0.5), (-370, 0), (200, 70), "", 30, "Center", True, "#fde68a"))
        # Wide enough that "Улучшить" keeps clear of the button's rounded ends.
        kids.append(button(name + " Buy", (1, 0.5), (-135, 0), (240, 72), text="Улучшить",
                           on_click=[call("Shops", op)], font=30))
        comp[text] = ref("Canvas/%s/%s Price" % (name, name))
        comp[text_obj_field] = ref("Canvas/%s/%s Price" % (name, name))
        comp[buy] = ref("Canvas/%s/%s Buy" % (name, name))
    elif kind == "exchange":
        op = EXCHANGES[slot][0]
        kids.append(button(name + " Exchange", (1, 0.5), (-120, 0), (210, 72), text="Обменять",
                           on_click=[call("Shops", op)], font=32))
        name = "%s Exchange %d" % (behaviour, slot + 1)
        for k in kids:
            k["name"] = k["name"].replace("%s %d" % (behaviour, slot + 1), name, 1)
    return row_frame(name, i, count, kids)


def shop_scene(name):
    title, back, colour, behaviours, rows = SHOPS[name]
    comps = {b: {"type": b} for b in behaviours}
    for b, prices in START_PRICES.items():
        if b in comps:
            comps[b].update(prices)
    for b in behaviours:
        if b in ("Shop", "Shop1", "a") or b.startswith("Amplification"):
            comps[b]["Money"] = ref("Player")
    rows_ui = [shop_row(name, spec, i, len(rows), comps) for i, spec in enumerate(rows)]
    objects = [camera(colour), {"name": "Navigation", "components": [{"type": "Map"}]}, wallets()]
    for b, (hero, field) in HERO_HOLDERS.items():
        if b in comps:
            objects.append({"name": "HeroStats", "components": [{"type": hero, "enabled": False}]})
            comps[b][field] = ref("HeroStats")
    # After the hero's wallets: the diamond shops take them when they start.
    objects.append({"name": "Shops", "components": [comps[b] for b in behaviours]})
    # Clear of the balance at the top right even for the longest title.
    ui = [ink("Title", (0.5, 1), (0, -70), (1100, 110), title, 60, bold=True)] + balance() + rows_ui
    ui.append(back_button(back, "Выбор героя" if back == "one" else "Назад"))
    objects.append(canvas("Canvas", ui))
    return {"comment": "Written by tools/scene_gen/economy_scenes.py.", "objects": objects}


def info_scene(name):
    behaviour, hero, field, title, back, colour, links, entries = INFO[name]
    comp = {"type": behaviour, field: ref("HeroStats")}
    ui = [ink("Title", (0.5, 1), (0, -70), (1400, 110), title, 72, bold=True)]
    for i, (f, text) in enumerate(entries):
        col, line = divmod(i, 6) if len(entries) > 8 else (0, i)
        x = -470 + col * 940 if len(entries) > 8 else 0
        w = 900 if len(entries) > 8 else 1500
        ui.append(ink(f or "Note %d" % (i + 1), (0.5, 0.5), (x, 300 - line * 100), (w, 90), text, 36,
                      "Left" if w == 900 else "Center"))
        if f:
            comp[f] = ref("Canvas/" + f)
    for i, (op, text) in enumerate(links):
        ui.append(button(op + "Button", (1, 0), (-230 - i * 420, 80), (380, 110), text=text,
                         on_click=[call("Screen", op)], font=44))
    ui.append(back_button(back, "В меню"))
    return {"comment": "Written by tools/scene_gen/economy_scenes.py.", "objects": [
        camera(colour), {"name": "Navigation", "components": [{"type": "Map"}]},
        {"name": "HeroStats", "components": [{"type": hero, "enabled": False}]},
        {"name": "Screen", "components": [comp]}, canvas("Canvas", ui)]}


def enemy_scene():
    ui = [ink("Title", (0.5, 1), (0, -70), (1400, 110), "Враги", 72, bold=True)]
    for i, text in enumerate(ENEMY_TEXT):
        ui.append(ink("Enemy Text %d" % (i + 1), (0.5, 0.5), (0, 250 - i * 120), (1500, 100), text, 38))
    ui.append(button("InformationButton", (1, 0), (-230, 80), (380, 110), text="Умения",
                     on_click=[call("Navigation", "LoadInf1")], font=44))
    ui.append(back_button("LoadMenu", "В меню"))
    return {"comment": "Written by tools/scene_gen/economy_scenes.py.", "objects": [
        camera("#efe0d8"), {"name": "Navigation", "components": [{"type": "Map"}]}, canvas("Canvas", ui)]}


def event_scene(name):
    """An Art course from the level builder; its end is a way back to the Art hub, not a level exit."""
    course = dict(EVENTS[name])
    key = "Art " + name  # the level builder takes the chapter from the first word
    art = lv.CHAPTERS["Art"]
    lv.COURSES[key] = course
    lv.CHAPTERS["Art"] = dict(art, sky=course["sky"])
    try:
        scene = lv.level_scene(key)
    finally:
        del lv.COURSES[key]
        lv.CHAPTERS["Art"] = art
    objects = [o for o in scene["objects"] if o["name"] not in ("Exit", "LevelController")]
    zone = copy.deepcopy(templates.return_zone("LoadMenu"))
    zone["name"] = "Way Home"
    zone["position"] = [course["exit"], lv.GROUND_TOP + 1.25]
    objects.insert(len(objects) - 1, zone)
    return {"comment": "Written by tools/scene_gen/economy_scenes.py: a New Year course.", "objects": objects}


def missions_panel():
    rows = []
    for i in range(11):
        n = i + 1
        y = 330 - i * 66
        rows += [
            ink("Mission %d" % n, (0.5, 0.5), (-420, y), (620, 60), MISSION_TEXTS[i], 32, "Left", False, "#ffffff"),
            ink("Progress%d" % n, (0.5, 0.5), (20, y), (220, 60), "", 32, "Center", True, "#fde68a"),
            ink("Mission %d Reward" % n, (0.5, 0.5), (340, y), (420, 60), MISSION_REWARDS[i], 28, "Center", False,
                "#ffffff"),
            button("Reward%d" % n, (0.5, 0.5), (655, y), (200, 58), text="Забрать",
                   on_click=[call("Missions Canvas/PanelMissions", "reward%d" % n)], font=28),
            ink("s%d" % n, (0.5, 0.5), (655, y), (200, 58), "Получено", 28, "Center", True, "#a7f3d0"),
        ]
    window = {"name": "Missions Window", "components": [rect((0.5, 0.5), (0, 0), (1640, 1000)),
                                                        {"type": "Image", "sprite": "Panel"}],
              "children": [ink("Missions Title", (0.5, 1), (0, -60), (1200, 90), "Задания", 58, bold=True,
                               color="#ffffff")] + rows + [
                  button("CloseMissions", (0.5, 0), (0, 70), (360, 90), text="Закрыть",
                         on_click=[call("Economy Canvas/MissionsButton", "ClosePanel")], font=40)]}
    return {"name": "PanelMissions", "components": [
        lv.stretch(), {"type": "Image", "sprite": "White", "color": [0, 0, 0, 0.55]},
        {"type": "ArtScript", "enabled": False}, {"type": "KiraScript", "enabled": False},
        {"type": "FillScript", "enabled": False},
        {"type": "Missions", "ImageMiss": ref("Economy Canvas/MissionsButton/ImageMiss")},
        # Shown, the panel keeps the menu keys; Escape or pad B close it.
        {"type": "FocusScope", "back": ref("Missions Canvas/PanelMissions/Missions Window/CloseMissions")}],
        "children": [window]}


def hub_objects(hub):
    buttons = []
    for i, (text, target, op) in enumerate(HUBS[hub]):
        buttons.append(button("Economy %d" % (i + 1), (1, 1), (-250, -200 - i * 120), (420, 100), text=text,
                              on_click=[call(target, op)], font=40))
    y = -200 - len(HUBS[hub]) * 120
    buttons.append(button("MissionsButton", (1, 1), (-250, y), (420, 100), text="Задания",
                          on_click=[call("Economy Canvas/MissionsButton", "OpenPanel")], font=40,
                          behaviours=[{"type": "MissionsButton", "PanelMissions": ref("Missions Canvas/PanelMissions")}],
                          children=[{"name": "ImageMiss", "components": [
                              rect((1, 1), (-10, -10), (36, 36)),
                              {"type": "Image", "sprite": "ButtonRound", "color": "#ef4444", "raycastTarget": False}]}]))
    buttons.append({"name": "Badge", "components": [
        {"type": "Imagemiss", "ImgMiss": ref("Economy Canvas/MissionsButton/ImageMiss"),
         "Missions": ref("Missions Canvas/PanelMissions")}]})
    event = {"name": "PanelNewYear", "components": [rect((0.5, 0), (0, 165), (1000, 250)),
                                                    {"type": "Image", "sprite": "Panel", "color": "#dbeafe"},
                                                    {"type": "Ticke"}, {"type": "NEwYearPanel"}],
             "children": [
                 ink("NewYear Title", (0, 1), (30, -45), (520, 70), "Новый год: билеты", 38, "Left", True,
                     "#ffffff", (0, 0.5)),
                 {"name": "Ticket Icon", "components": [rect((1, 1), (-250, -45), (70, 46)),
                                                        {"type": "Image", "sprite": "Ticket", "raycastTarget": False}]},
                 ink("TicketsText", (1, 1), (-120, -45), (180, 70), "0/5", 42, "Left", True, "#ffffff"),
                 # A line of its own between the title and the play buttons.
                 ink("NewYear Price", (0.5, 1), (0, -110), (900, 50), "Игра стоит 5 билетов", 32, "Center", False,
                     "#ffffff"),
                 {"name": "ButtonPlay", "components": [rect((0.5, 0), (0, 60), (1000, 100))], "children": [
                     button("Event %d" % (i + 1), (0.5, 0.5), (-320 + i * 320, 0), (300, 90), text=t,
                            on_click=[call("Economy Canvas/PanelNewYear", op)], font=34)
                     for i, (t, op) in enumerate(EVENT_BUTTONS)]},
             ]}
    return [wallets(), canvas("Economy Canvas", balance() + buttons + [event], 1),
            canvas("Missions Canvas", [missions_panel()], 5)]


def update_hub(hub):
    path = os.path.join(ASSETS, "scenes", hub + ".json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    objects = [o for o in doc["objects"] if o["name"] not in HUB_OBJECTS]
    at = next(i for i, o in enumerate(objects) if o["name"] == "Navigation") + 1
    doc["objects"] = objects[:at] + hub_objects(hub) + objects[at:]
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    scenes = {name: shop_scene(name) for name in SHOPS}
    scenes.update({name: info_scene(name) for name in INFO})
    scenes["InfEnemy"] = enemy_scene()
    scenes.update({name: event_scene(name) for name in EVENTS})
    for name, doc in scenes.items():
        write(os.path.join(ASSETS, "scenes", name + ".json"), doc)
    for name, doc in templates.templates().items():
        write(os.path.join(ASSETS, "templates", name + ".json"), doc)
    for hub in HUBS:
        update_hub(hub)
    return 0


if __name__ == "__main__":
    sys.exit(main())

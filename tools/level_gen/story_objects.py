"""The story pieces of the game levels: talk zones with their dialogue box, the egg hatching, rain
and light zones. `level_scenes.py` calls `add(name, objs, hud, ui)` for each level; `ui` is that
module, whose HUD helpers (rect, text_obj, button, ref, call) these pieces are built with.
"""

ELDER = "Старик"
HERBALIST = "Травница"

# Per level: the talk zone (x, speaker sprite, sentences), an egg nest, rain, light zones.
STORY = {
    "Art 1": {
        "talk": (-2.5, "Elder", [
            ELDER + ": Арт, ты пришёл! Лес уже третью ночь не спит.",
            ELDER + ": Из-за холмов пришли рогатые. Их ведёт Моргарт.",
            "Арт: Значит, с него и начнём. Где его искать?",
            ELDER + ": Иди на восток, к старой заставе. Стражи просто так не пропустят.",
            "Арт: Пусть попробуют.",
        ]),
    },
    "Art 2": {
        "light": [(14, True), (24, False)], "guardian": -10.5,
        "talk": (-2.5, None, [
            "Моргарт: Так это ты, Арт, гоняешь моих рогатых?",
            "Арт: Уводи их обратно за холмы. Пока я прошу.",
            "Моргарт: Дальше тебя ждут мои куклы. Разбудишь одну — встанут все.",
            "Арт: Значит, встречу всех сразу.",
            "Моргарт: Посмотрим, надолго ли тебя хватит.",
        ]),
        "morgart": {"figure": -1.2, "retreat": 9, "puppets": [31, 33, 35, 37], "walker": 40, "goal": 43},
    },
    "Kira 2": {"guardian": -10.5},
    "Kira 1": {
        "talk": (-2.5, None, [
            "Моргарт: А, Кира. Пришла за своими людьми?",
            "Кира: Отпусти их, Моргарт. По-хорошему.",
            "Моргарт: Они теперь мои куклы. Тронешь одну — проснутся все.",
            "Кира: Тогда я разбужу их сама.",
            "Моргарт: Смелая. Встретимся у заставы.",
        ]),
        # The figure in the talk zone walks off to its retreat point after the talk; the puppets
        # wait further on.
        "morgart": {"figure": -1.2, "retreat": 9, "puppets": [44, 47.5, 51, 54.5], "walker": 58, "goal": 66},
    },
    "Fill 1": {
        "talk": (-2.5, "Elder", [
            HERBALIST + ": Филл, планшет снова ловит тепло? Значит, гнездо рядом.",
            HERBALIST + ": Это яйцо огнептицы. Моргарт хочет забрать его себе.",
            "Филл: Не отдам. Пусть вылупится здесь, под защитой.",
            HERBALIST + ": Тогда береги его. И себя тоже.",
        ]),
        "nest": (-9.5, [
            "Филл: Скорлупа треснула... Кто-то стучится изнутри!",
            "Филл: Тише, малыш. Я рядом.",
        ]),
    },
    "Fill 2": {
        "rain": True, "guardian": -10.5,
        "talk": (-2.5, None, [
            "Моргарт: Травница прячет от меня яйцо. Ты ведь знаешь, где оно, Филл?",
            "Филл: Знаю. И ты его не получишь.",
            "Моргарт: Дождь смоет твои следы, а мои куклы найдут гнездо.",
            "Филл: Пусть сначала пройдут мимо меня.",
            "Моргарт: Как скажешь. Они уже ждут.",
        ]),
        "morgart": {"figure": -1.2, "retreat": 9, "puppets": [30, 32, 34, 36], "walker": 38, "goal": 39.5},
    },
    # The New Year courses (built by the level builder under these names): five snowmen 5 s after
    # the start, and in the first one Father Frost with his ice staff before the way home.
    "Art NewYear": {"music": "music_newyear", "snowmen": [8, 12.5, 17, 21.5, 26], "father_frost": 29},
    "Art NewYear(1)": {"music": "music_newyear", "snowmen": [2, 8, 14, 28, 36]},
    "Art NewYear(2)": {"music": "music_newyear", "snowmen": [2, 8, 24, 30, 44]},
}

# The talk zones of the map levels: the middle and the end of each chapter's story. Each stands
# just past the hero start (course_to_tmj.py places it) and is served by the frame's prompt.
MAP_TALKS = {
    "Art 8": [
        "Арт: Вот и застава. Ворота открыты, стражей нет.",
        ELDER + ": Арт! Я шёл по твоим следам. Моргарт ушёл дальше, в горы.",
        "Арт: А рогатые?",
        ELDER + ": Идут за ним. Без него они разбегутся.",
        "Арт: Тогда догоню его первым.",
    ],
    "Art 15": [
        ELDER + ": Это последний перевал. За ним логово Моргарта.",
        "Арт: Скоро лес снова будет спать спокойно.",
        ELDER + ": Его страж сильнее всех, кого ты встречал.",
        "Арт: Я дошёл сюда. Дойду и до конца.",
    ],
    "Kira 8": [
        "Кира: Застава позади, а моих людей всё нет.",
        "Моргарт: Ищешь их, Кира? Они спят там, куда тебе не дойти.",
        "Кира: Двоих я уже разбудила. Разбужу и остальных.",
        "Моргарт: Посмотрим, надолго ли тебя хватит.",
    ],
    "Kira 15": [
        "Кира: Вот и твоё логово, Моргарт.",
        "Моргарт: Упрямая. Даже куклы тебя не остановили.",
        "Кира: Они не куклы. Это мои люди, и они идут домой.",
        "Моргарт: Тогда подойди и забери их.",
    ],
    "Fill 8": [
        HERBALIST + ": Филл, птенец растёт быстрее, чем я думала.",
        "Филл: Он уже греет мне руки. Только шума в лесу боится.",
        HERBALIST + ": Это разведчики Моргарта. Они ищут гнездо.",
        "Филл: Пусть ищут. Я уведу их подальше.",
    ],
    "Fill 15": [
        HERBALIST + ": Дальше края леса Моргарт не пройдёт.",
        "Филл: Птенец со мной. Теперь он сам меня бережёт.",
        HERBALIST + ": Огнептица помнит тех, кто её вырастил.",
        "Филл: Тогда закончим это. Вместе.",
    ],
}
MAP_TALK_FROM_START = 3.5  # as far past the start as the first level's zone

GROUND_TOP = -3.25
GROUND_LAYER_MASK = 1 << 10


def dialogue_hud(ui, zone_call):
    """The box (top centre, slides down when open) and the talk prompt (bottom centre)."""
    box = {"name": "DialogueBox", "components": [
        ui.rect((0.5, 1), (-80, 420), (1000, 240)), {"type": "Image", "sprite": "Panel"},
        {"type": "Animator", "controller": "DialogueBox"},
        {"type": "BoxSlide", "param": "startOpen", "shown": [-80, -330], "hidden": [-80, 420]}],
        "children": [
            ui.text_obj("DialogueText", (0.5, 0.5), (-40, 20), (840, 180), "", 40, "#ffffff", "Left"),
            ui.button("ContinueButton", (1, 0), (-110, 60), (190, 80), text="Далее",
                      on_click=[ui.call("DialogueManager", "DisplayNextSentence")], font=32),
        ]}
    prompt = ui.button("DialoguePrompt", (0.5, 0), (0, -200), (380, 110), text="Поговорить",
                       on_click=[zone_call], font=36,
                       behaviours=[{"type": "Animator", "controller": "DialoguePrompt"},
                                   {"type": "BoxSlide", "param": "Open", "shown": [0, 300],
                                    "hidden": [0, -200]}])
    return [box, prompt]


def frame_talk(ui, chapter, objs, canvas):
    """A level frame's manager, box and prompt; the prompt talks in the zone the hero is in."""
    objs.append(manager(ui, chapter, False))
    canvas["children"] += dialogue_hud(ui, ui.call("DialogueManager", "TalkInZone"))


def manager(ui, chapter, morgart):
    fields = {"type": "DialogueManager", "dialogueText": ui.ref("Canvas/DialogueBox/DialogueText"),
              "Dialogue": ui.ref("Canvas/DialogueBox"), "SDialogue": ui.ref("Canvas/DialoguePrompt"),
              "player": chapter}
    if morgart:
        fields.update({"Morgart": ui.ref("Morgart"), FIGHTERS[chapter]: ui.ref("Morgart")})
    return {"name": "DialogueManager", "components": [fields]}


def talk_zone(ui, name, x, sprite, sentences, prompt):
    return {"name": name, "position": [x, GROUND_TOP + 1.5], "components": [
        {"type": "BoxCollider2D", "size": [4, 3], "isTrigger": True},
        {"type": "DialogueAnim", "SDialogue": ui.ref(prompt), "dm": ui.ref("DialogueManager")},
        {"type": "DialogueTrigger", "dialogue": {"sentences": sentences}}],
        "children": [] if not sprite else [{"name": name + " Speaker", "position": [1.2, -0.6], "rotation": [0, 180, 0],
                                            "components": [{"type": "SpriteRenderer", "sprite": sprite,
                                                            "size": [1.2, 1.6], "sortingOrder": 3}]}]}


def nest(ui, x, sentences):
    """The egg and its creatures, and a prompt that starts the hatching conversation once."""
    y = GROUND_TOP
    world = [
        {"name": "Egg", "position": [x, y + 0.55], "components": [
            {"type": "SpriteRenderer", "sprite": "Egg", "size": [0.8, 1.0], "sortingOrder": 3},
            {"type": "Animator", "controller": "Egg"}]},
        creature("LitlePriority", x - 0.4, 0.7, 7),
        creature("BigPriority", x + 1.4, 1.4, 5),
        {"name": "EggCrack", "components": [{"type": "AudioSource", "clip": "hit", "volume": 0.6}]},
        {"name": "EggChirp", "components": [{"type": "AudioSource", "clip": "coin", "volume": 0.6}]},
        {"name": "Nest", "position": [x, y + 1.5], "components": [
            {"type": "BoxCollider2D", "size": [4, 3], "isTrigger": True},
            {"type": "DialogueAnim", "SDialogue": ui.ref("Canvas/EggPrompt"), "dm": ui.ref("DialogueManager")}]},
        {"name": "Hatching", "components": [{
            "type": "PriorityStart", "LitlePriority": ui.ref("LitlePriority"), "BigPriority": ui.ref("BigPriority"),
            "Egg": ui.ref("Egg"), "egg": ui.ref("Egg"), "egz": ui.ref("EggCrack"), "Zvuk": ui.ref("EggChirp"),
            "Timee": 15, "Timer": ui.ref("Canvas/HatchCountdown"), "Tim": ui.ref("Canvas/HatchCountdown"),
            "box": ui.ref("Canvas/HatchBox")}]},
    ]
    hud = [
        ui.button("EggPrompt", (0.5, 0), (0, -200), (420, 110), text="Осмотреть яйцо",
                  on_click=[ui.call("Canvas/EggPrompt", "StrPrior")], font=34,
                  behaviours=[{"type": "Animator", "controller": "DialoguePrompt"},
                              {"type": "BoxSlide", "param": "Open", "shown": [0, 300], "hidden": [0, -200]},
                              {"type": "DialogueTrigger", "dialogue": {"sentences": sentences}}]),
        ui.text_obj("HatchCountdown", (0.5, 1), (0, -120), (600, 80), "", 60, "#fde047", bold=True,
                    active=False),
        {"name": "HatchBox", "active": False, "components": [
            ui.rect((0.5, 0.5), (0, 0), (760, 300)), {"type": "Image", "sprite": "Panel"}],
         "children": [ui.text_obj("HatchBox Text", (0.5, 0.5), (0, 0), (700, 200), "Птенец вырос и остался с тобой!",
                                  40, "#ffffff", bold=True)]},
    ]
    return world, hud


def creature(name, x, size, jump):
    return {"name": name, "active": False, "layer": "Pickup", "position": [x, GROUND_TOP + size / 2 + 0.05],
            "components": [
                {"type": "SpriteRenderer", "sprite": "Chick", "size": [size, size], "sortingOrder": 3},
                {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "gravityScale": 3},
                {"type": "CircleCollider2D", "radius": size * 0.4},
                {"type": "Animator", "controller": "Priority"},
                {"type": "Priority", "feetpos": {"ref": name + "/Feet"}, "checkRadius": 0.12,
                 "whatIsGround": GROUND_LAYER_MASK, "jumpForce": jump}],
            "children": [{"name": "Feet", "position": [0, -size * 0.42]}]}


def rain(ui):
    return [{"name": "Rain", "position": [0, 1, -1], "components": [
        {"type": "SpriteRenderer", "sprite": "Rain", "size": [26, 14], "sortingOrder": 20,
         "color": [1, 1, 1, 0.8]},
        {"type": "ParallaxLayer", "factor": 1},
        {"type": "AudioSource", "clip": "rain", "loop": True, "volume": 0.35},
        {"type": "Rain", "Rainn": ui.ref("Rain")}]}]


def light_zones(zones):
    """Shade between the zones: walking out of the first dims the hero, out of the second brightens."""
    out = []
    for i, (x, on) in enumerate(zones, 1):
        out.append({"name": "LightZone %d" % i, "position": [x, GROUND_TOP + 2], "components": [
            {"type": "BoxCollider2D", "size": [1, 5], "isTrigger": True},
            {"type": "Lightscr", "LightOpen": on}]})
    (x0, _), (x1, _) = zones[0], zones[-1]
    out.append({"name": "Shade", "position": [(x0 + x1) / 2, GROUND_TOP + 3, -0.5], "components": [
        {"type": "SpriteRenderer", "sprite": "Forest", "size": [x1 - x0, 6], "sortingOrder": -5,
         "color": [0.35, 0.4, 0.5, 0.9]}]})
    return out


def snowmen(ui, xs):
    """The spawner and its five points; the snowmen face the hero coming from the left."""
    points = [{"name": "Snowman Point %d" % i, "position": [x, GROUND_TOP + 0.7, 0], "rotation": [0, 180, 0]}
              for i, x in enumerate(xs, 1)]
    spawner = {"name": "Snowmen", "components": [dict(
        {"type": "Appeall", "Snowman": {"template": "Snowman"}},
        **{"Point%d" % i: ui.ref("Snowman Point %d" % i) for i in range(1, 6)})]}
    return points + [spawner]


def father_frost(ui, x):
    """Father Frost ("ДедМороз", who pays no kill) and his gun, an ice staff floating beside him."""
    name = "ДедМороз"
    objs = fighter(ui, 1, name, x, 900, 12, FatherFrost=1, Other=1, stoppingDistance=8, a=1.3,
                   bullet={"template": "Snowball"}, firePoint=ui.ref(name + "/FirePoint"))
    body = objs[1]
    body["rotation"] = [0, 180, 0]
    comps = body["components"]
    comps[0].update({"sprite": "FatherFrost", "size": [1.6, 1.9]})
    # No hop sensor (it would report the ground to the contact rule); a sight on the default layer
    # sees the hero, whom the enemy layer does not touch.
    body["components"] = [c for c in comps if not c.get("isTrigger")]
    for c in body["components"]:
        if c["type"] == "Animator":
            c["controller"] = "FatherFrostPose"
    body["children"] += [{"name": "FirePoint", "position": [0.9, 0.3]},
                         {"name": "Sight", "components": [
                             {"type": "BoxCollider2D", "size": [8, 1.6], "offset": [0, 0.75], "isTrigger": True}]}]
    staff = {"name": "Посох", "position": [x + 1.6, GROUND_TOP + 2.2, 0], "rotation": [0, 180, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "Snowball", "size": [0.8, 0.8], "color": "#7dd3fc", "sortingOrder": 5},
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [6, 3], "isTrigger": True},
        {"type": "FatherFrost", "point": ui.ref("Посох Point"), "positionOfPatrol": 1, "stoppingDistance": 6,
         "a": 3, "art": ui.ref("Art"), "Other": 1, "bullet": {"template": "Snowball"},
         "firePoint": ui.ref("Посох/Muzzle")}],
        "children": [{"name": "Muzzle", "position": [0.5, 0]}]}
    return objs + [{"name": "Посох Point", "position": staff["position"]}, staff]


def music_object(objs, tune=None):
    """The level's tune moves from the camera onto a music object of its own, which carries it on
    across restarts and the map without starting over."""
    camera = objs[0]
    sources = [c for c in camera["components"] if c["type"] == "AudioSource"]
    for c in sources:
        camera["components"].remove(c)
        if tune:
            c["clip"] = tune
    return {"name": "Music", "components": sources + [{"type": "Audio", "aud": {"ref": "Music"}}]}


FIGHTERS = {1: "Enemy", 2: "Enemy1", 3: "Enemy3"}




def fighter(ui, chapter, name, x, health, damage, **fields):
    """A ground fighter of the chapter from the level generator's own (which falls with a puff and
    a sound), with role fields on top."""
    kind = FIGHTERS[chapter]
    point = name + " Point"
    body = ui.ground_enemy(kind, name, x, health, damage, point)
    next(c for c in body["components"] if c["type"] == kind).update(fields)
    return [{"name": point, "position": [x, body["position"][1], 0]}, body]


def guardian(ui, chapter, x):
    """The guardian of the old gate behind the start: it waits for a hero who turns back and fights
    in melee (a guardian at the gate has no room to shoot)."""
    name = "Guardian"
    objs = fighter(ui, chapter, name, x, 2700, 15, Guardian=True, GoShotAttack=False, stoppingDistance=3, a=1.3,
                   bullet={"template": "GuardianShot"}, firePoint=ui.ref(name + "/FirePoint"),
                   GuardianAttack=ui.ref(name + "/SndGuard"))
    body = objs[1]
    body["components"][0].update({"size": [1.7, 1.9], "color": "#fca5a5"})
    body["children"] += [{"name": "FirePoint", "position": [0.9, 0.25]}, ui.sound("SndGuard", "explosion", 0.5)]
    return objs


def morgart_encounter(ui, chapter, plan):
    """The Morgart figure who talks in the zone, then walks off; the held puppets further on."""
    objs = [{"name": "Morgart Retreat", "position": [plan["retreat"], GROUND_TOP + 0.7, 0]}]
    figure = fighter(ui, chapter, "Morgart", plan["figure"], 400, 20, AndPoint=ui.ref("Morgart Retreat"),
                     GoPoint=ui.ref("Morgart Retreat"), stoppingDistance=6)
    figure[1]["rotation"] = [0, 180, 0]
    figure[1]["components"][0].update({"color": "#c4b5fd", "size": [1.5, 1.7]})
    figure[1]["components"].insert(-1, {"type": "Morgart", "Morgartt": 1})
    objs += figure
    for i, x in enumerate(plan["puppets"], 1):
        puppet = fighter(ui, chapter, "Puppet %d" % i, x, 250, 10, jumpForce=0)
        comps = puppet[1]["components"]
        comps[0]["color"] = "#94a3b8"
        # Passable while held; it floats, since a passable body would drop through the ground.
        comps[1]["gravityScale"] = 0
        comps[2]["isTrigger"] = True
        comps.insert(-1, {"type": "Morgart"})
        objs += puppet
    # Morgart's shadow: it never fights; once the puppets wake it heads for its goal, and when four
    # of them are down it backs away from the hero.
    objs.append({"name": "Shadow Goal", "position": [plan["goal"], GROUND_TOP + 0.7, 0]})
    walker = fighter(ui, chapter, "Shadow", plan["walker"], 300, 0, GoPoint=ui.ref("Shadow Goal"), jumpForce=0)
    walker[1]["rotation"] = [0, 180, 0]
    walker[1]["components"][0]["color"] = "#6d28d9"
    walker[1]["components"].insert(-1, {"type": "Morgart", "ThisMorgart": 1})
    return objs + walker


def add(name, objs, hud, ui, chapter):
    """Adds the story pieces of level `name` to its world objects and its HUD."""
    story = STORY.get(name, {})
    objs.append(music_object(objs, story.get("music")))
    if "talk" in story or "nest" in story:
        objs.append(manager(ui, chapter, "morgart" in story))
        zone_call = ui.call("TalkZone", "TriggerDialogue")
        hud += dialogue_hud(ui, zone_call)
    if "talk" in story:
        x, sprite, sentences = story["talk"]
        objs.append(talk_zone(ui, "TalkZone", x, sprite, sentences, "Canvas/DialoguePrompt"))
    if "nest" in story:
        world, extra = nest(ui, *story["nest"])
        objs += world
        hud += extra
    if "morgart" in story:
        objs += morgart_encounter(ui, chapter, story["morgart"])
    if "guardian" in story:
        objs += guardian(ui, chapter, story["guardian"])
    if "snowmen" in story:
        objs += snowmen(ui, story["snowmen"])
    if "father_frost" in story:
        objs += father_frost(ui, story["father_frost"])
    if story.get("rain"):
        objs += rain(ui)
    if "light" in story:
        objs += light_zones(story["light"])

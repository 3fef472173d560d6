#!/usr/bin/env python3
"""Writes the online arena's scenes ("Lobby", "Lobby1", "Arcades", "Arcades 1") and the networked
templates (ArtNet, KiraNet, PhotonKiraBullet), with the HUD pieces of the level scenes.

"Lobby" leads to the Art arena "Arcades" (LobbyManager, GameMan, PlayerTop); "Lobby1" to the Kira
arena "Arcades 1" (LobbyMan, ManagerGame, KiraTop). Run from the repository root:
`python3 tools/level_gen/arena_scenes.py`; edit this file, not the JSON.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_scenes as L  # noqa: E402

PLAYER_LAYER_MASK = 1 << 8  # "Player": the arena's heroes hit each other
ARENA = {
    "Arcades": {"manager": "GameMan", "top": "PlayerTop", "topField": "Top", "lobby": "Lobby",
                "sky": "#f4c27a", "enemy": "Enem1"},
    "Arcades 1": {"manager": "ManagerGame", "top": "KiraTop", "topField": "Top1", "lobby": "Lobby1",
                  "sky": "#9ad0ec", "enemy": "Enem2"},
}
ENEMY_X = 12  # the arena's own foe patrols the far right; each client fights its own copy
LOBBY = {"Lobby": "LobbyManager", "Lobby1": "LobbyMan"}
GROUND = (-16, 16)
PLATFORMS = [(-8, 2.4, 4), (8, 2.4, 4), (0, 4.6, 5)]
C = (0.5, 0.5)


def lobby_scene(name):
    behaviour = LOBBY[name]
    target = "Lobby"
    hud = [
        L.text_obj("Title", (0.5, 1), (0, -110), (1400, 140), "Арена", 96, "#1d2a44", bold=True),
        L.text_obj("NickCaption", C, (-420, 230), (380, 70), "Имя игрока:", 44, "#1d2a44", "Right"),
        {"name": "NickNameInput", "components": [
            L.rect(C, (120, 230), (620, 100)), {"type": "Image", "sprite": "Panel"},
            {"type": "InputField", "placeholder": "Имя", "characterLimit": 16, "fontSize": 48,
             "textColor": "#ffffff"}]},
        L.button("CreateButton", C, (-300, 60), (520, 130), text="Создать комнату",
                 on_click=[L.call(target, "CreateRoom")]),
        L.button("JoinButton", C, (300, 60), (520, 130), text="Войти в комнату",
                 on_click=[L.call(target, "JoinRoom")]),
        {"name": "LogPanel", "components": [L.rect(C, (0, -250), (1240, 380)),
                                            {"type": "Image", "sprite": "Panel", "color": [1, 1, 1, 0.9]}],
         "children": [L.text_obj("LogText", C, (0, 0), (1180, 340), "", 34, "#ffffff", "Left")]},
        L.button("BackButton", (0, 1), (150, -100), (220, 110), text="Назад",
                 on_click=[L.call("Navigation", "one")]),
    ]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#30507a"}]},
        {"name": "Navigation", "components": [{"type": "Map"}]},
        {"name": target, "components": [{"type": behaviour, "LogText": L.ref("Canvas/LogPanel/LogText"),
                                         "NickNameInput": L.ref("Canvas/NickNameInput")}]},
        {"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [1920, 1080],
                                           "matchWidthOrHeight": 1}],
         "children": hud},
    ]}


def world():
    x0, x1 = GROUND
    w = x1 - x0 + 24
    objs = [{"name": "Sky", "position": [0, 1, 5], "components": [
        {"type": "SpriteRenderer", "sprite": "Sky", "size": [60, 20], "sortingOrder": -30}]},
        {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, L.GROUND_Y], "components": [
            {"type": "SpriteRenderer", "sprite": "Ground", "size": [w, L.GROUND_H]},
            {"type": "BoxCollider2D", "size": [w, L.GROUND_H], "friction": 0}],
         "children": [{"name": "Ground Top", "position": [0, L.GROUND_H / 2 - 0.2], "components": [
             {"type": "SpriteRenderer", "sprite": "GroundTop", "size": [w, 0.45], "sortingOrder": 1}]}]},
        {"name": "Wall Left", "tag": "Ground", "layer": "Ground", "position": [x0 - 0.5, 2],
         "components": [{"type": "BoxCollider2D", "size": [1, 20], "friction": 0}]},
        {"name": "Wall Right", "tag": "Ground", "layer": "Ground", "position": [x1 + 0.5, 2],
         "components": [{"type": "BoxCollider2D", "size": [1, 20], "friction": 0}]},
        {"name": "ArtPoint", "position": [-2, L.HERO_Y, 0]},
        {"name": "KiraPoint", "position": [2, L.HERO_Y, 0]},
    ]
    for i, (x, h, pw) in enumerate(PLATFORMS, 1):
        objs.append({"name": "Platform %d" % i, "tag": "Ground", "layer": "Ground",
                     "position": [x, L.GROUND_TOP + h - 0.25], "components": [
                         {"type": "SpriteRenderer", "sprite": "Platform", "size": [pw, 0.5]},
                         {"type": "BoxCollider2D", "size": [pw, 0.5], "friction": 0}]})
    return objs


def arena_enemy(kind):
    name = "Enemy"
    return [{"name": name + " Point", "position": [ENEMY_X, L.HERO_Y, 0]},
            {"name": name, "tag": "Enemy", "layer": "Enemy", "position": [ENEMY_X, L.HERO_Y, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "Enemy", "size": [1.3, 1.5], "sortingOrder": 4},
                {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "gravityScale": 3},
                {"type": "CapsuleCollider2D", "size": [0.9, 1.4], "friction": 0},
                {"type": "Animator", "controller": "Enemy"},
                {"type": kind, "Flipp1": 1, "Flipp2": 1, "jumpForce": 9, "positionOfPatrol": 1,
                 "stoppingDistance": 6, "attackRange": 0.7, "isPlayer": PLAYER_LAYER_MASK, "damage": 10,
                 "health": 150, "a": 1.3, "attackPos": L.ref(name + "/AttackPos"),
                 "healthBarEnemy": L.ref(name + "/HealthBar"), "Attak1": L.ref(name + "/SndStrike"),
                 "Damagee": L.ref(name + "/SndHurt"), "point": L.ref(name + " Point")}],
             "children": [{"name": "AttackPos", "position": [0.9, 0]},
                          L.sound("SndStrike", "hit", 0.5), L.sound("SndHurt", "hurt", 0.5),
                          {"name": "HealthBar", "position": [0, 0.95], "components": [
                              {"type": "SpriteRenderer", "sprite": "White", "size": [1.0, 0.1],
                               "color": "#ef4444", "sortingOrder": 8}]}]}]


def arena_hud(a):
    manager = "Room"
    lines = [L.text_obj("Line %d" % i, (0.5, 1), (0, -30 - 52 * (i - 1)), (420, 50), "", 34, "#ffffff", "Left",
                        pivot=(0.5, 1)) for i in range(1, 6)]
    art_only = {"name": "ArtCanvas", "components": [L.stretch()], "children": [
        L.button("btnAttack", L.BR, (-370, 110), (160, 160), sprite="ButtonRound", icon_sprite="IconAttack",
                 behaviours=[{"type": "btn"}]),
        L.button("btnShield", L.BR, (-150, 370), (150, 150), sprite="ButtonRound", icon_sprite="IconShield",
                 behaviours=[{"type": "BTN1"}]),
        L.button("Replbtn", L.BR, (-570, 320), (130, 130), text="⇄", sprite="ButtonRound",
                 on_click=[L.call("Canvas/ArtCanvas/Replbtn", "Rep")], behaviours=[{"type": "Repllobby"}], font=56),
        {"name": "ShotgunPanel", "components": [L.stretch()], "children": [
            L.text_obj("BulletText", L.BR, (-370, 470), (160, 50), "7", 40, "#1d2a44", bold=True)]},
    ]}
    return L.mark_controls([
        L.bar("healthBar", L.TL, (30, -30), (460, 44), "#ef4444", caption="Здоровье"),
        L.bar("SheildBar", L.TL, (30, -84), (460, 44), "#3b82f6", caption="Щит / энергия"),
        L.bar("JetBootsBar", L.TL, (30, -138), (460, 36), "#f97316", caption="Реактивные ботинки"),
        L.bar("LevelBar", (0.5, 0), (0, 28), (640, 30), "#22c55e", pivot=(0.5, 0), fill=0),
        L.text_obj("Level", (0.5, 0), (0, 64), (300, 44), "1", 40, "#1d2a44", "Center", True, pivot=(0.5, 0)),
        {"name": "Top", "components": [L.rect(L.TR, (-260, -20), (460, 290), pivot=(0.5, 1)),
                                       {"type": "Image", "sprite": "Panel", "color": [1, 1, 1, 0.85]},
                                       {"type": a["top"]}], "children": lines},
        L.button("LeaveButton", L.TL, (660, -70), (240, 100), text="Выйти", on_click=[L.call(manager, "Leave")]),
        {"name": "JoystickBG", "components": [L.rect(L.BL, (240, 230), (300, 300)),
                                              {"type": "Image", "sprite": "Joystick", "color": [1, 1, 1, 0.85]},
                                              {"type": "JoystickController"}],
         "children": [{"name": "JoystickKnob", "components": [
             L.rect(C, (0, 0), (130, 130)), {"type": "Image", "sprite": "JoystickKnob", "raycastTarget": False}]}]},
        L.button("JumpButton", L.BR, (-150, 150), (190, 190), sprite="ButtonRound", icon_sprite="IconJump",
                 behaviours=[{"type": "Jump"}, {"type": "Jump1"}]),
        L.button("gunBtn", L.BR, (-570, 110), (170, 170), sprite="ButtonRound", icon_sprite="IconFire",
                 behaviours=[{"type": "btn"}]),
        art_only,
        {"name": "KiraCanvas", "components": [L.stretch()]},
        L.text_obj("ReconnectNotice", C, (0, 100), (1300, 80), "Связь потеряна. Переподключение…", 52, "#1d2a44",
                   "Center", True, active=False),
    ] + L.panels("Art"))


def arena_scene(name):
    a = ARENA[name]
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, L.HERO_Y + 2.2, -10], "components": [
        {"type": "Camera", "orthographicSize": 5.5, "backgroundColor": a["sky"]},
        {"type": "CamCont1"},
        {"type": "UIScript", "PanelPause": L.ref("Canvas/PanelPause"), "PanelDeath": L.ref("Canvas/PanelDeath"),
         "Panel": L.ref("Canvas/Panel"), "Text": L.ref("Canvas/Panel/Panel Window/ContinueText"), "Time1": 5},
        {"type": "AudioSource", "clip": "music_level", "loop": True, "playOnAwake": True, "volume": 0.3}]}
    room = {"type": a["manager"], a["topField"]: L.ref("Canvas/Top"), "ArtPrefab": {"template": "ArtNet"},
            "KiraPrefab": {"template": "KiraNet"}, "OR": L.ref("OR"), "ReconnectNotice": L.ref("Canvas/ReconnectNotice")}
    objs = [camera] + world() + arena_enemy(a["enemy"]) + [
        {"name": "OR", "components": [{"type": "OR", "Or": 0}]},
        {"name": "Shops", "components": [{"type": "Shop"}, {"type": "Shop1"}, {"type": "Shop4"},
                                         {"type": "Amplification1"}]},
        {"name": "Diam", "components": [{"type": "DiamondShop"}, {"type": "DiamondShop1"}, {"type": "AllAbilites"}]},
        {"name": "Room", "components": [room]},
        # Names of heroes standing close are stacked, not drawn over each other.
        {"name": "NameTags", "components": [{"type": "NameTags"}]},
        {"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [1920, 1080]},
                                          {"type": "Canvas", "OR": L.ref("OR"), "ArtCanvas": L.ref("Canvas/ArtCanvas"),
                                           "KiraCanvas": L.ref("Canvas/KiraCanvas")}],
         "children": arena_hud(a)},
    ]
    return {"objects": objs}


def net_hero(name, sprite, script, extra):
    h = {"name": name, "tag": "Player", "layer": "Player", "position": [0, 0, 0],
         "components": [
             {"type": "SpriteRenderer", "sprite": sprite, "size": [1.1 / 2.15, 1.5 / 2.15], "sortingOrder": 5},
             {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True, "gravityScale": 3},
             {"type": "CapsuleCollider2D", "size": [0.8 / 2.15, L.HERO_H / 2.15], "friction": 0},
             {"type": "Animator", "controller": sprite},
             # The wallets the arena's shops pay from, as on every hero.
             {"type": "Money"},
             {"type": "Diam"},
             {"type": "PhotonView"}],
         "children": [
             {"name": "Feet", "position": [0, -L.HERO_H / 2 / 2.15]},
             {"name": "FirePoint", "position": [0.75 / 2.15, 0.15 / 2.15]},
             {"name": "AttackPos", "position": [0.85 / 2.15, 0]},
             {"name": "Nickname", "position": [0, 0.55], "components": [
                 {"type": "Text", "text": "", "fontSize": 26, "alignment": "Center", "bold": True,
                  "color": "#1d2a44"}]},
             L.sound("SndJump", "jump"), L.sound("SndShot", "shot"), L.sound("SndEmpty", "click"),
             L.sound("SndAttack", "hit"), L.sound("SndJet", "jump"), L.sound("SndUltimate", "explosion")]}
    comp = {"type": script, "speed": 6, "jumpForce": 14, "checkRadius": 0.2, "whatIsGround": L.GROUND_LAYER_MASK,
            "feetpos": L.ref(name + "/Feet"), "firePoint": L.ref(name + "/FirePoint"),
            "Jump": L.ref(name + "/SndJump"), "NicknameText": L.ref(name + "/Nickname"),
            "Money": L.ref(name)}
    comp.update(extra(name))
    h["components"].append(comp)
    return h


def art_extra(name):
    return {"health": 100, "JB": 14, "startJB": 14, "attackRange": 0.9, "isEnemy": PLAYER_LAYER_MASK,
            "attackPos": L.ref(name + "/AttackPos"), "Shot1": L.ref(name + "/SndShot"),
            "Shot2": L.ref(name + "/SndEmpty"), "Attak1": L.ref(name + "/SndAttack"),
            "ShielD": L.ref(name + "/SndJet"), "AudUltimate": L.ref(name + "/SndUltimate"),
            "bullet": {"template": "ArtBullet"}}


def kira_extra(name):
    return {"speed": 7, "healthk": 100, "energy1": 600, "Attackk": L.ref(name + "/SndShot"),
            "bullet": {"template": "PhotonKiraBullet"}}


def templates():
    art = net_hero("ArtNet", "Art", "ArtScr1", art_extra)
    kira = net_hero("KiraNet", "Kira", "KiraScr1", kira_extra)
    # The arena heroes stand at their scale (2.15 and 2.35), which sprites, colliders and child
    # points take: their sizes above are divided by it.
    art["scale"] = [2.150412, 2.150413, 1]
    kira["scale"] = [2.349294, 2.349294, 1]
    for c in kira["components"]:
        if c["type"] in ("SpriteRenderer", "CapsuleCollider2D"):
            c["size"] = [v * 2.15 / 2.349294 for v in c["size"]]
    bullet = L.shot("PhotonKiraBullet", "Bullet1", "PhotonKiraBullet", (0.45, 0.18), 16)
    bullet["components"].append({"type": "PhotonView"})
    return {"ArtNet": art, "KiraNet": kira, "PhotonKiraBullet": bullet}


def main():
    for name in LOBBY:
        L.write(os.path.join(L.ASSETS, "scenes", name + ".json"), lobby_scene(name))
    for name in ARENA:
        L.write(os.path.join(L.ASSETS, "scenes", name + ".json"), arena_scene(name))
    for name, doc in templates().items():
        L.write(os.path.join(L.ASSETS, "templates", name + ".json"), doc)
    return 0


if __name__ == "__main__":
    sys.exit(main())

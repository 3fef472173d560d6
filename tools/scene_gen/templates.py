"""Templates of the economy's level objects: the six generators and the three return zones.

A level places them by name; `economy_scenes.py` writes them with the scenes.
"""

GENERATORS = [  # behaviour, tint of its sprite; the flag field and key live in the game's table
    ("Generator", "#fde68a"), ("Generator2", "#a7f3d0"), ("Generator3", "#bfdbfe"),
    ("GeneratorA", "#fbcfe8"), ("GeneraotrB", "#ddd6fe"), ("GeneratorC", "#fed7aa"),
]
SILENT = {"Generator"}  # the first generator has no hum
RETURN_ZONES = ["LoadMenu", "LoadMenu1", "LoadMenu3"]


def generator(behaviour, tint):
    obj = {"name": behaviour, "components": [
        {"type": "SpriteRenderer", "sprite": "Checkpoint", "size": [1.4, 1.6], "color": tint, "sortingOrder": 2},
        {"type": "BoxCollider2D", "size": [1.4, 2.4], "isTrigger": True},
        {"type": "Animator", "controller": "Generator"},
        {"type": behaviour}]}
    if behaviour not in SILENT:
        # Generators find their hum by the object name "Brrr".
        obj["children"] = [{"name": "Brrr", "components": [
            {"type": "AudioSource", "clip": "heal", "loop": True, "volume": 0.35}]}]
    return obj


def return_zone(behaviour):
    return {"name": behaviour, "components": [
        {"type": "SpriteRenderer", "sprite": "Exit", "size": [1.6, 2.5], "color": "#c4b5fd", "sortingOrder": 1},
        {"type": "BoxCollider2D", "size": [1.6, 6], "isTrigger": True},
        {"type": behaviour}]}


def templates():
    out = {name: generator(name, tint) for name, tint in GENERATORS}
    out.update({name: return_zone(name) for name in RETURN_ZONES})
    return out

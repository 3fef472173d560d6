"""The courses of the chapter levels from 3 to 15.

Each level is one row of its chapter's table (what it holds: foes by kind and strength, the
generator, the hero level reached by then) and one plan (the rooms it is made of, segments.py);
`course(name)` lays the plan out and fills its slots with the row's foes and the pickups, as a
course table of course_to_tmj.py. The sizes are drawn from a generator seeded by the level's
name, so no two levels share a layout.
"""

import collections
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import segments  # noqa: E402

# fighters, extra (the second ground kind: Enemyy in Art, none elsewhere), slugs,
# flyers, chests: enemy counts; health, damage: a fighter's base figures (others are derived);
# generator: the generator kind placed, or None. `hero` is the hero level the player has reached
# by then, which the level's run is played at.
Row = collections.namedtuple("Row", "fighters extra slugs flyers chests health damage "
                                    "generator hero")

ROWS = {
    "Art": {
        3: Row(5, 1, 1, 0, 1, 50, 10, None, 3),
        4: Row(5, 1, 1, 0, 1, 60, 12, None, 4),
        5: Row(6, 1, 1, 0, 1, 70, 12, "Generator", 5),
        6: Row(6, 1, 2, 1, 1, 70, 14, None, 6),
        7: Row(7, 2, 2, 1, 1, 80, 14, None, 7),
        8: Row(7, 2, 2, 1, 2, 80, 15, "GeneratorA", 8),
        9: Row(8, 2, 2, 2, 1, 90, 15, None, 9),
        10: Row(8, 2, 3, 2, 2, 90, 16, None, 10),
        11: Row(9, 2, 3, 2, 1, 100, 16, "Generator", 11),
        12: Row(9, 2, 3, 2, 2, 100, 17, None, 12),
        13: Row(10, 2, 3, 3, 2, 110, 17, None, 13),
        14: Row(10, 2, 3, 3, 2, 110, 18, "GeneratorA", 14),
        15: Row(13, 4, 4, 4, 3, 120, 18, "Generator", 15),
    },
    "Kira": {
        3: Row(6, 0, 1, 0, 0, 320, 15, None, 3),
        4: Row(6, 0, 1, 0, 1, 330, 15, None, 4),
        5: Row(7, 0, 1, 1, 1, 340, 16, "Generator2", 5),
        6: Row(7, 0, 2, 1, 1, 350, 16, None, 6),
        7: Row(8, 0, 2, 1, 1, 360, 17, None, 7),
        8: Row(8, 0, 2, 2, 2, 370, 17, "GeneraotrB", 8),
        9: Row(9, 0, 3, 2, 1, 380, 18, None, 9),
        10: Row(9, 0, 3, 2, 2, 390, 18, None, 10),
        11: Row(10, 0, 3, 2, 1, 400, 19, "Generator2", 11),
        12: Row(10, 0, 3, 3, 2, 410, 19, None, 12),
        13: Row(11, 0, 4, 3, 2, 420, 20, None, 13),
        14: Row(11, 0, 4, 3, 2, 430, 20, "GeneraotrB", 14),
        15: Row(14, 0, 5, 4, 3, 450, 21, "Generator2", 15),
    },
    "Fill": {
        3: Row(5, 0, 1, 0, 1, 220, 15, None, 3),
        4: Row(6, 0, 1, 0, 1, 230, 15, None, 4),
        5: Row(6, 0, 1, 1, 1, 240, 16, "Generator3", 5),
        6: Row(7, 0, 2, 1, 1, 250, 16, None, 6),
        7: Row(7, 0, 2, 1, 2, 260, 17, None, 7),
        8: Row(8, 0, 2, 2, 1, 270, 17, "GeneratorC", 8),
        9: Row(8, 0, 3, 2, 2, 280, 18, None, 9),
        10: Row(9, 0, 3, 2, 2, 290, 18, None, 10),
        11: Row(9, 0, 3, 2, 1, 300, 19, "Generator3", 11),
        12: Row(10, 0, 3, 3, 2, 310, 19, None, 12),
        13: Row(10, 0, 4, 3, 2, 320, 20, None, 13),
        14: Row(11, 0, 4, 3, 2, 330, 20, "GeneratorC", 14),
        15: Row(13, 0, 5, 4, 3, 350, 21, "Generator3", 15),
    },
}


# The chapter's enemy templates: ground fighter, slug, flyer.
KINDS = {"Art": ("Enemy", "Slugs", "EnemyFly"), "Kira": ("Enemy1", "Slugs1", "EnemyFly1"),
         "Fill": ("Enemy3", "Slugs3", "EnemyFly3")}
# Levels 1 and 2 are scene files; the first map of each chapter is 3.
FIRST_MAP = 3
START = -6.0
FLYER_HEIGHT = 4.2  # above the ground under it: over the hero's head, below the jump's top
GUARDIAN_LEVELS = (5, 10, 15)  # met in the narrow way before the exit
# Checkpoints and coins each level carries.
CHECKPOINTS = {"Art": [3, 4, 4, 5, 4, 4, 4, 5, 6, 7, 6, 6, 8], "Kira": [2, 3, 3, 3, 3, 3, 5, 4, 5, 5, 6, 4, 7],
               "Fill": [2, 3, 3, 3, 3, 4, 5, 5, 5, 5, 5, 5, 6]}
COINS = {"Art": [23, 27, 29, 37, 34, 29, 40, 38, 33, 41, 43, 44, 51], "Kira": [14, 28, 25, 32, 29, 30, 35, 37, 35, 35, 39, 40, 49],
         "Fill": [18, 21, 25, 32, 30, 28, 33, 34, 31, 41, 42, 31, 54]}
# The base (Art) order of rooms by level; each chapter plays them in its own order.
PLANS = {
    3: ["steps", "bridge"],
    4: ["climb", "gauntlet"],
    5: ["highroad", "drop", "steps"],
    6: ["bridge", "gate", "steps"],
    7: ["climb", "arena", "drop"],
    8: ["gauntlet", "highroad", "gate"],
    9: ["drop", "bridge", "climb"],
    10: ["arena", "steps", "gate"],
    11: ["gate", "climb", "bridge", "drop"],
    12: ["highroad", "gauntlet", "arena", "steps"],
    13: ["climb", "gate", "drop", "bridge"],
    14: ["arena", "bridge", "gauntlet", "climb"],
    15: ["steps", "bridge", "gate", "climb", "arena", "drop", "gauntlet"],
}
ORDER = {"Art": lambda p: p, "Kira": lambda p: p[1:] + p[:1], "Fill": lambda p: p[::-1]}
# Levels whose drop hides a room in its cliff, and whose diamond lies off the way.
HIDDEN_ROOMS = {"Art": (7, 13), "Kira": (5, 11), "Fill": (9, 15)}
# A level drawn from another seed than its name: the first whose way has enough heights and a
# playthrough (playthrough.py --redraw).
VARIANTS = {"Art 13": 3, "Art 9": 1, "Fill 3": 1, "Fill 6": 1, "Fill 8": 3, "Fill 10": 3, "Kira 11": 1}
DIAMOND_OFF_PATH = {"Art": (5, 7, 8, 12, 13), "Kira": (5, 8, 11, 12), "Fill": (5, 8, 9, 12, 15)}


# The key of the heal potions each hero carries, their shop price and how many it holds at most.
POTIONS = {"Art": "countHealth", "Kira": "countKHealth", "Fill": "countHealthf"}
POTION_PRICE, POTIONS_HELD = 5, 9


def starting_store(name):
    """What a player brings into the level besides its hero level: the coins the chapter's
    earlier map levels carry (levels 1 and 2, the chests and the kills' rewards left out, so no
    more than a player who took everything has), spent on as many heal potions as the hero holds.
    The keys and values its store starts with."""
    ch, n = name.split()[0], int(name.split()[1])
    coins = sum(COINS[ch][:n - FIRST_MAP])
    potions = min(POTIONS_HELD, coins // POTION_PRICE)
    return {"Money": coins - potions * POTION_PRICE, POTIONS[ch]: potions}


def names():
    return ["%s %d" % (ch, n) for ch, rows in ROWS.items() for n in sorted(rows)]


def row(name):
    ch, n = name.split()
    return ROWS[ch][int(n)]


def plan(name):
    ch, n = name.split()[0], int(name.split()[1])
    return ORDER[ch](PLANS[n])


def lay_out(name, rnd):
    """The rooms of the level laid out: each is taught once, easier, then tested; the sizes rise
    with the level number."""
    ch, n = name.split()[0], int(name.split()[1])
    b = segments.Builder(ch, rnd)
    rooms = plan(name)
    order = [(kind, 0.6) for kind in rooms[:2 if n < 15 else 1]] + [(kind, 1.0) for kind in rooms]
    for i, (kind, ease) in enumerate(order):
        b.connector(up=(i + n) % 3 != 0 and b.h < 5)
        if b.h > 9:
            b.span(b.r(5, 7), b.h - b.r(2.5, 3.5))  # back down off the heights
        room(b, kind, n, ((n - FIRST_MAP) / 12) * ease, n in HIDDEN_ROOMS[ch] and ease == 1.0)
        b.flat(rnd.uniform(4, 7) if n >= 6 else rnd.uniform(6, 9))  # a breath between rooms
    if n in GUARDIAN_LEVELS:
        b.guardian_approach()
    b.span(16.0)  # the exit stretch, the exit in sight
    b.end()
    return b


def room(b, kind, n, t, hidden):
    gap = (0.45 + 0.15 * t, 0.55 + 0.25 * t)
    if kind == "steps":
        b.steps(2 + n // 6, 0.55 + 0.25 * t, (3.0, 4.5))
    elif kind == "climb":
        b.climb(3 + n // 5, 0.5 + 0.2 * t)
    elif kind == "drop":
        b.drop(3.0 + 2.0 * t, hidden)
    elif kind == "bridge":
        b.bridge(2 + n // 5, gap)
    elif kind == "gate":
        b.gate(b.r(5, 7))
    elif kind == "arena":
        b.arena(b.r(11, 14), b.r(1.2, 2.0))
    elif kind == "gauntlet":
        b.gauntlet(2 + n // 5, gap)
    elif kind == "highroad":
        b.highroad(b.r(18, 22))


def course(name):
    ch, n = name.split()[0], int(name.split()[1])
    r = ROWS[ch][n]
    rnd = random.Random("%s/%d" % (name, VARIANTS[name]) if name in VARIANTS else name)
    b = lay_out(name, rnd)
    exit_x = round(b.spans[-1][1] - 6, 1)
    spans = [s for s in b.spans if s[1] > s[0]]

    def ground_under(x):
        return next((s for s in spans if s[0] + 1.0 <= x <= s[1] - 1.0), None)

    # Foes: the chapter's fighters where they must be met first, then the flats; slugs on what is
    # left; flyers over the jumps.
    fighter, slug, flyer = KINDS[ch]
    must = [s for s in b.slots if s.kind == "must" and ground_under(s.x)]
    flats = [s for s in b.slots if s.kind == "flat" and ground_under(s.x) and s.x > START + 10]
    air = [s for s in b.slots if s.kind == "air"]
    ground_kinds = [(fighter, r.health, r.damage)] * r.fighters + [("Enemyy", r.health + 20, r.damage)] * r.extra
    slug_figures = (30, 6) if name == "Art 3" else (r.health // 2, max(6, r.damage // 2))
    enemies, taken = [], []

    def free(x, room=2.0):
        return all(abs(x - q) >= room for q in taken) and x < exit_x - 3

    def place(kind, x, h, health, damage):
        taken.append(x)
        enemies.append((kind, round(x, 1), round(h, 2), health, damage))

    pool = must + flats
    extra_spots = sorted({round(x, 1) for s in spans if s[1] - s[0] > 5 and s[0] > START + 8
                          for x in (s[0] + 2.5, (s[0] + s[1]) / 2, s[1] - 2.5)})
    pool += [segments.Slot("flat", x, ground_under(x)[2]) for x in extra_spots if ground_under(x)]
    queue = list(ground_kinds) + [(slug, *slug_figures)] * r.slugs
    for s in pool:
        if not queue:
            break
        g = ground_under(s.x)
        if g and free(s.x) and s.x > START + 10:
            place(*queue[0][:1], s.x, g[2], *queue[0][1:])
            queue.pop(0)
    assert not queue, "%s: no room for %d foes" % (name, len(queue))
    # Flyers over the jumps first; else over a flat where no ground foe fights already.
    quiet = [s for s in flats if all(abs(s.x - e[1]) > 5 for e in enemies)]
    flyer_spots = [s for s in air] + [segments.Slot("air", s.x, s.h) for s in quiet + flats]
    for s in flyer_spots[:r.flyers]:
        enemies.append((flyer, s.x, round(s.h + FLYER_HEIGHT, 2), r.health * 2 // 3, r.damage))
    assert len([e for e in enemies if e[0] == flyer]) == r.flyers, name

    # Checkpoints on the ground of the way, spread along it, with no foe just past them (a foe that
    # walks through a checkpoint makes it forget the hero).
    want = CHECKPOINTS[ch][n - FIRST_MAP]
    ground_x = [x for s in spans if s[0] > START + 8 for x in frange(s[0] + 1.5, s[1] - 1.5, 1.0) if x < exit_x - 4]
    cands = [x for x in ground_x if all(not (x - 1.5 < e[1] < x + 7.5) for e in enemies)]
    cands += [x for x in ground_x if x not in cands and all(not (x - 1.5 < e[1] < x + 3) for e in enemies)] * (
        len(cands) < 2 * want)
    checkpoints = []
    for k in range(want):
        goal = START + (exit_x - START) * (k + 1) / (want + 1)
        c = min((x for x in cands if all(abs(x - q) > 5 for q, _ in checkpoints)), key=lambda x: abs(x - goal))
        checkpoints.append((round(c, 1), ground_under(c)[2]))
    checkpoints.sort()

    # Coins lead along the way and over its jumps, up the high road and into the hidden rooms.
    coins = [(s.x, round(s.h + 1.0, 2)) for s in b.slots if s.kind in ("high", "secret")]
    coins += [(s.x, round(s.h + 0.8, 2)) for s in b.slots if s.kind == "coin"]
    coins += [(round(x + 1.2, 1), round(max(h0, h1) + 2.2, 2))
              for (a0, x, h0), (x1, _, h1) in zip(b.route, b.route[1:]) if x1 - x > 1.0]
    route_ground = [s for s in b.route if s[1] - s[0] >= 3]
    need = COINS[ch][n - FIRST_MAP]
    k = 0
    while len(coins) < need:
        s = route_ground[k % len(route_ground)]
        f = (0.3, 0.7, 0.5)[(k // len(route_ground)) % 3]
        coins.append((round(s[0] + (s[1] - s[0]) * f, 1), round(s[2] + 0.8, 2)))
        k += 1
    coins = coins[:need]

    secret_spots = [s for s in b.slots if s.kind in ("secret", "high")]
    path_spots = [(round(x, 1), g[2]) for x in frange(START + 20, exit_x - 6, 7.0) if (g := ground_under(x))
                  and all(abs(x - e[1]) > 1.5 for e in enemies)]
    if n in DIAMOND_OFF_PATH[ch] and secret_spots:
        best = max(secret_spots, key=lambda s: s.h)
        diamond = (round(best.x, 1), round(best.h + 1.2, 2))
    else:
        dx, dh = path_spots[len(path_spots) // 3]
        diamond = (dx, round(dh + 1.2, 2))
    tx, th = path_spots[2 * len(path_spots) // 3]
    generators = []
    if r.generator:
        gx, gh = path_spots[len(path_spots) // 2]
        generators = [(r.generator, gx, gh)]

    chests = place_chests(name, b, spans, enemies, checkpoints, exit_x)

    back, decor, mist = [], [], []
    for s in spans:
        if s[1] - s[0] > 9 and rnd.random() < 0.6:
            d0 = round(rnd.uniform(s[0], s[1] - 8), 1)
            back.append((d0, round(d0 + rnd.uniform(5, 8), 1), round(s[2] + rnd.choice((2.0, 2.5)), 2)))
        if s[1] - s[0] > 8 and rnd.random() < 0.4:
            d0 = round(rnd.uniform(s[0] + 1, s[1] - 7), 1)
            decor.append((d0, round(d0 + rnd.uniform(4, 6), 1), s[2], rnd.choice((2.0, 2.5, 3.0))))
        if s[1] - s[0] > 8 and rnd.random() < 0.25:
            m0 = round(rnd.uniform(s[0] + 1, s[1] - 6), 1)
            mist.append((m0, m0 + 5, s[2]))

    extra = {"guardian": b.guardian} if n in GUARDIAN_LEVELS else {}
    return extra | {
        "start": START, "ground": spans, "platforms": b.platforms, "blocks": b.blocks, "holes": b.holes,
        "covers": b.covers, "coins": coins, "diamond": diamond, "ticket": (tx, round(th + 1.2, 2)),
        "checkpoints": checkpoints, "exit": exit_x, "enemies": enemies + chests, "generators": generators,
        "back": back, "decor": decor, "mist": mist, "hero": r.hero,
        "route": b.route, "jumps": b.jumps, "secrets": b.secrets,
    }


def chest_health(name):
    ch, n = name.split()[0], int(name.split()[1])
    return 60 if name == "Art 3" else 60 + 10 * n


def place_chests(name, b, spans, enemies, checkpoints, exit_x):
    """The level's chests: first where its secrets lie (the hidden room, the high road), a reward
    for the detour; the rest on the ground of the way, clear of its foes and checkpoints. Heroes
    pass through them, their shots break them."""
    want = row(name).chests
    spots = [(s.x, s.h) for s in b.slots if s.kind in ("secret", "high")][1::2]
    taken = [e[1] for e in enemies] + [c[0] for c in checkpoints]
    for f in (0.55, 0.3, 0.8):
        spots += [(round(s[0] + (s[1] - s[0]) * f, 1), s[2]) for s in spans if s[1] - s[0] > 6 and s[0] > START + 12]
    chests = []
    for x, h in spots:
        if len(chests) == want:
            break
        if x < exit_x - 4 and all(abs(x - q) > 2.2 for q in taken):
            chests.append(("Chest", round(x, 1), round(h, 2), chest_health(name), 0))
            taken.append(x)
    assert len(chests) == want, "%s: room for %d of %d chests" % (name, len(chests), want)
    return chests


def frange(a, b, step):
    out, x = [], a
    while x <= b:
        out.append(round(x, 1))
        x += step
    return out

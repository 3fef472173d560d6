"""The courses of the chapter levels from 4 to 15 (Art 3 is drawn by hand in course_to_tmj.py).

Each level is one row of its chapter's table; `course(name)` lays the row out as a course table of
course_to_tmj.py: ground spans with pits between them (some raised, so the hero jumps up and down),
platforms with coins, checkpoints, the chance pickups, the enemies, generators and decoration. The
layout is drawn from a generator seeded by the level's name, so no two levels share one.
"""

import collections
import random

# spans: ground spans after the first; gap: (narrowest, widest) pit; raised: spans lifted by
# `lift` units; fighters, extra (the second ground kind: Enemyy in Art, none elsewhere), slugs,
# flyers, chests: enemy counts; health, damage: a fighter's base figures (others are derived);
# generator: the generator kind placed, or None. `hero` is the hero level the player has reached
# by then, which the level's run is played at.
Row = collections.namedtuple("Row", "spans gap raised lift fighters extra slugs flyers chests health damage "
                                    "generator hero")

ROWS = {
    "Art": {
        4: Row(5, (2.5, 3.0), 1, 1.0, 5, 1, 1, 0, 1, 60, 12, None, 4),
        5: Row(5, (2.5, 3.0), 1, 1.0, 6, 1, 1, 0, 1, 70, 12, "Generator", 5),
        6: Row(6, (2.6, 3.2), 1, 1.2, 6, 1, 2, 1, 1, 70, 14, None, 6),
        7: Row(6, (2.6, 3.2), 2, 1.2, 7, 2, 2, 1, 1, 80, 14, None, 7),
        8: Row(6, (2.8, 3.4), 2, 1.4, 7, 2, 2, 1, 2, 80, 15, "GeneratorA", 8),
        9: Row(7, (2.8, 3.4), 2, 1.4, 8, 2, 2, 2, 1, 90, 15, None, 9),
        10: Row(7, (2.8, 3.5), 2, 1.5, 8, 2, 3, 2, 2, 90, 16, None, 10),
        11: Row(7, (3.0, 3.5), 3, 1.5, 9, 2, 3, 2, 1, 100, 16, "Generator", 11),
        12: Row(8, (3.0, 3.6), 3, 1.5, 9, 2, 3, 2, 2, 100, 17, None, 12),
        13: Row(8, (3.0, 3.6), 3, 1.6, 10, 2, 3, 3, 2, 110, 17, None, 13),
        14: Row(8, (3.0, 3.7), 3, 1.6, 10, 2, 3, 3, 2, 110, 18, "GeneratorA", 14),
        15: Row(10, (3.0, 3.8), 4, 1.6, 13, 4, 4, 4, 3, 120, 18, "Generator", 15),
    },
    "Kira": {
        3: Row(3, (2.6, 3.0), 0, 0, 6, 0, 1, 0, 0, 320, 15, None, 3),
        4: Row(4, (2.6, 3.2), 1, 1.0, 6, 0, 1, 0, 1, 330, 15, None, 4),
        5: Row(4, (2.8, 3.2), 1, 1.0, 7, 0, 1, 1, 1, 340, 16, "Generator2", 5),
        6: Row(5, (2.8, 3.4), 1, 1.2, 7, 0, 2, 1, 1, 350, 16, None, 6),
        7: Row(5, (3.0, 3.5), 2, 1.2, 8, 0, 2, 1, 1, 360, 17, None, 7),
        8: Row(5, (3.0, 3.6), 2, 1.4, 8, 0, 2, 2, 2, 370, 17, "GeneraotrB", 8),
        9: Row(6, (3.0, 3.8), 2, 1.4, 9, 0, 3, 2, 1, 380, 18, None, 9),
        10: Row(6, (3.2, 4.0), 2, 1.5, 9, 0, 3, 2, 2, 390, 18, None, 10),
        11: Row(6, (3.2, 4.0), 3, 1.5, 10, 0, 3, 2, 1, 400, 19, "Generator2", 11),
        12: Row(7, (3.2, 4.2), 3, 1.5, 10, 0, 3, 3, 2, 410, 19, None, 12),
        13: Row(7, (3.4, 4.2), 3, 1.6, 11, 0, 4, 3, 2, 420, 20, None, 13),
        14: Row(7, (3.4, 4.4), 3, 1.6, 11, 0, 4, 3, 2, 430, 20, "GeneraotrB", 14),
        15: Row(9, (3.4, 4.4), 4, 1.6, 14, 0, 5, 4, 3, 450, 21, "Generator2", 15),
    },
    "Fill": {
        3: Row(3, (2.4, 2.8), 0, 0, 5, 0, 1, 0, 1, 220, 15, None, 3),
        4: Row(4, (2.4, 2.8), 1, 1.0, 6, 0, 1, 0, 1, 230, 15, None, 4),
        5: Row(4, (2.5, 2.9), 1, 1.0, 6, 0, 1, 1, 1, 240, 16, "Generator3", 5),
        6: Row(5, (2.5, 3.0), 1, 1.2, 7, 0, 2, 1, 1, 250, 16, None, 6),
        7: Row(5, (2.6, 3.0), 2, 1.2, 7, 0, 2, 1, 2, 260, 17, None, 7),
        8: Row(5, (2.6, 3.1), 2, 1.3, 8, 0, 2, 2, 1, 270, 17, "GeneratorC", 8),
        9: Row(6, (2.7, 3.1), 2, 1.3, 8, 0, 3, 2, 2, 280, 18, None, 9),
        10: Row(6, (2.7, 3.2), 2, 1.4, 9, 0, 3, 2, 2, 290, 18, None, 10),
        11: Row(6, (2.8, 3.2), 3, 1.4, 9, 0, 3, 2, 1, 300, 19, "Generator3", 11),
        12: Row(7, (2.8, 3.2), 3, 1.4, 10, 0, 3, 3, 2, 310, 19, None, 12),
        13: Row(7, (2.8, 3.3), 3, 1.5, 10, 0, 4, 3, 2, 320, 20, None, 13),
        14: Row(7, (2.9, 3.3), 3, 1.5, 11, 0, 4, 3, 2, 330, 20, "GeneratorC", 14),
        15: Row(9, (2.9, 3.4), 4, 1.5, 13, 0, 5, 4, 3, 350, 21, "Generator3", 15),
    },
}

# The chapter's enemy templates: ground fighter, slug, flyer.
KINDS = {"Art": ("Enemy", "Slugs", "EnemyFly"), "Kira": ("Enemy1", "Slugs1", "EnemyFly1"),
         "Fill": ("Enemy3", "Slugs3", "EnemyFly3")}
# Levels 1 and 2 are scene files; the first map of each chapter is 3.
FIRST_MAP = 3
START = -6.0
FLYER_HEIGHT = 4.2  # above the ground under it: over the hero's head, below the jump's top
CHECKPOINT_EVERY = 28.0
GUARDIAN_LEVELS = (5, 10, 15)  # the gate behind their start is guarded
GUARDIAN_AT = -10.0
# The layout drawn for each level (the generator's seed beside its name): the first draw whose
# scripted run reaches the exit at the row's hero level.
VARIANTS = {"Art 7": 1, "Art 10": 17, "Art 11": 16, "Art 12": 86, "Art 13": 77, "Art 14": 17, "Art 15": 9, "Fill 10": 1}


def names():
    return ["%s %d" % (ch, n) for ch, rows in ROWS.items() for n in sorted(rows)]


def row(name):
    ch, n = name.split()
    return ROWS[ch][int(n)]


def course(name, variant=None):
    ch, n = name.split()[0], int(name.split()[1])
    r = ROWS[ch][n]
    variant = VARIANTS.get(name, 0) if variant is None else variant
    rnd = random.Random("%s/%d" % (name, variant) if variant else name)
    finale = n == 15

    # Ground: the first span holds the start; pits between spans; some spans raised. A raised
    # span is entered by a jump up, so the pit before it stays narrow.
    raised = set(rnd.sample(range(1, r.spans), r.raised)) if r.raised else set()
    spans, x = [], rnd.uniform(12, 18)
    spans.append((-12.0, round(x, 1), 0.0))
    for i in range(1, r.spans + 1):
        lift = r.lift if i in raised else 0.0
        up = lift > spans[-1][2]
        gap = rnd.uniform(r.gap[0], min(r.gap[1], 2.9) if up else r.gap[1])
        x0 = round(x + gap, 1)
        length = rnd.uniform(30, 40) if i == r.spans else rnd.uniform(16, 26 if finale else 24)
        x = x0 + length
        spans.append((x0, round(x, 1), lift))
    exit_x = round(spans[-1][1] - 10, 1)

    def span_at(px):
        return next(s for s in spans if s[0] <= px <= s[1])

    def inner(s, margin):
        return s[0] + margin, s[1] - margin

    platforms, coins, decor_back, decor, mist = [], [], [], [], []
    for i, s in enumerate(spans):
        a, b = inner(s, 4.5)
        if i == 0:
            a = START + 5
        if b - a > 6 and rnd.random() < 0.8:
            px = round(rnd.uniform(a + 1.5, b - 1.5), 1)
            ph = round(s[2] + rnd.choice((2.4, 2.6, 2.8)), 1)
            pw = rnd.choice((3, 4, 5))
            platforms.append((px, ph, pw))
            coins += [(px - 1, ph + 1.0), (px + 1, ph + 1.0)]
            if rnd.random() < 0.5:
                platforms.append((round(px + rnd.choice((-1, 1)) * 4.5, 1), round(ph + 1.8, 1), 3))
        # Coins along the ground where the hero runs, and one over each pit.
        for k in range(rnd.choice((2, 3))):
            cx = round(rnd.uniform(max(s[0], START) + 2, s[1] - 3), 1)
            coins.append((cx, s[2] + 0.8))
        if i + 1 < len(spans):
            coins.append((round((s[1] + spans[i + 1][0]) / 2, 1), max(s[2], spans[i + 1][2]) + 3.0))
        if rnd.random() < 0.6:
            d0 = round(rnd.uniform(s[0], s[1] - 8), 1)
            decor_back.append((max(d0, -12), round(min(d0 + rnd.uniform(5, 9), s[1]), 1), s[2] + rnd.choice((2.0, 2.5, 3.0))))
        if rnd.random() < 0.5:
            d0 = round(rnd.uniform(max(s[0], -12) + 1, s[1] - 7), 1)
            decor.append((d0, round(min(d0 + rnd.uniform(4, 6), s[1]), 1), s[2], rnd.choice((2.0, 2.5, 3.0))))
        if rnd.random() < 0.35:
            m0 = round(rnd.uniform(s[0] + 1, s[1] - 6), 1)
            mist.append((m0, m0 + 5, s[2]))

    # Checkpoints every stretch of the way, on ground away from pits.
    checkpoints, want = [], START + CHECKPOINT_EVERY
    while want < exit_x - 12:
        s = span_at_or_next(spans, want)
        cx = max(want, s[0] + 3)
        if cx < s[1] - 3:
            checkpoints.append((round(cx, 1), s[2]))
        want = cx + CHECKPOINT_EVERY

    # Places for things on the ground: spread over the course past the start, never at a pit's
    # edge, and a little past each checkpoint rather than before it.
    def ground_spots(count, lo=START + 10):
        out = []
        for _ in range(count * 20):
            if len(out) == count:
                break
            px = rnd.uniform(lo, exit_x - 4)
            s = next((s for s in spans if s[0] + 2.5 <= px <= s[1] - 2.5), None)
            if not s or any(c - 3 < px < c + 1 for c, _ in checkpoints) or any(abs(px - q) < 2.5 for q, _ in out):
                continue
            out.append((round(px, 1), s[2]))
        return sorted(out)

    fighter, slug, flyer = KINDS[ch]
    enemies = []
    for px, h in ground_spots(r.fighters):
        enemies.append((fighter, px, h, r.health, r.damage))
    for px, h in ground_spots(r.extra):
        enemies.append(("Enemyy", px, h, r.health + 20, r.damage))
    for px, h in ground_spots(r.slugs):
        enemies.append((slug, px, h, r.health // 2, max(6, r.damage // 2)))
    for px, h in ground_spots(r.flyers):
        enemies.append((flyer, px, h + FLYER_HEIGHT, r.health * 2 // 3, r.damage))
    for px, h in ground_spots(r.chests):
        enemies.append(("Chest", px, h, 60 + 10 * n, 0))

    (dx, dh), (tx, th) = ground_spots(2, START + 20)
    generators = [(r.generator, *ground_spots(1, START + 30)[0])] if r.generator else []
    extra = {"guardian": GUARDIAN_AT} if n in GUARDIAN_LEVELS else {}
    return extra | {
        "start": START, "ground": spans, "platforms": platforms, "coins": coins,
        "diamond": (dx, dh + 1.2), "ticket": (tx, th + 1.2),
        "checkpoints": checkpoints, "exit": exit_x, "enemies": enemies, "generators": generators,
        "back": decor_back, "decor": decor, "mist": mist, "hero": r.hero,
    }


def span_at_or_next(spans, x):
    return next((s for s in spans if x <= s[1]), spans[-1])

"""The rooms a chapter level is composed of: a small vocabulary of segments laid one after the
other from left to right by a Builder.

Heights are lifts above the plain ground (world units), x is world x. Each segment adds terrain
(ground spans, floating platforms, solid blocks, hollows carved out and hidden behind front
tiles), the main path it makes (the surfaces the way runs on and where the hero leaves the ground
to follow it) and slots: places where foes must be met, where flyers patrol, where the optional
coins and the secrets lie. chapter_courses.py chooses the segments of each level and fills the
slots with the level's foes and pickups.

J is the hero's highest jump, W its longest over a gap on flat ground, both from its physics
(jump speed, run speed, gravity 3 x 9.81): a segment sizes its steps and gaps as parts of them.
"""

import collections

GRAVITY = 9.81 * 3
HERO = {"Art": (6.0, 14.0), "Kira": (7.0, 14.0), "Fill": (5.5, 13.5)}  # run speed, jump speed
HALF_WIDTH = 0.45  # of the hero's body: it meets a wall this far before its centre does
CEILING = 2.0  # a passage this high lets the hero walk but not jump


def reach(chapter):
    """(J, W) of the chapter's hero."""
    speed, jump = HERO[chapter]
    return jump * jump / (2 * GRAVITY), speed * 2 * jump / GRAVITY


def takeoff_before_wall(chapter, rise):
    """How far before a wall of this rise the hero's centre leaves the ground to land on top:
    it must be above the rise (with a margin) when its body meets the wall."""
    speed, jump = HERO[chapter]
    target = rise + 0.25
    # Earliest time the jump is that high; meet the wall a little after it.
    disc = jump * jump - 2 * GRAVITY * target
    t = (jump - disc ** 0.5) / GRAVITY if disc > 0 else jump / GRAVITY
    return speed * (t + 0.06) + HALF_WIDTH


Slot = collections.namedtuple("Slot", "kind x h")  # kind: must, flat, air, secret, coin


class Builder:
    def __init__(self, chapter, rnd, x0=-12.0, start_len=16.0):
        self.chapter, self.rnd = chapter, rnd
        self.J, self.W = reach(chapter)
        self.spans = [(x0, x0 + start_len, 0.0)]
        self.x, self.h = x0 + start_len, 0.0
        self.platforms, self.blocks, self.holes, self.covers = [], [], [], []
        self.route = [(x0, x0 + start_len, 0.0)]  # surfaces of the main path
        self.jumps = []  # (x where the hero's centre leaves the ground, x where it comes down) on the way
        self.slots, self.secrets, self.marks = [], [], []  # secrets: (x0, y0, x1, y1) areas
        self.ends = []  # x at the end of each segment: where checkpoints may stand

    # --- primitives
    def span(self, length, lift=None, gap=0.0):
        lift = self.h if lift is None else lift
        x0 = round(self.x + gap, 1)
        x1 = round(x0 + length, 1)
        land = round(x0 + min(length / 2, 1.6), 2)
        if gap > 0:
            self.jumps.append((round(self.x - 0.55, 2), land))
        elif lift - self.h > 0.45:
            self.jumps.append((round(x0 - takeoff_before_wall(self.chapter, lift - self.h), 2), land))
        self.spans.append((x0, x1, round(lift, 2)))
        self.route.append((x0, x1, round(lift, 2)))
        self.x, self.h = x1, round(lift, 2)
        return x0, x1

    def slot(self, kind, x, h=None):
        self.slots.append(Slot(kind, round(x, 1), self.h if h is None else h))

    def end(self):
        self.ends.append((self.route[-1][0], self.route[-1][1], self.route[-1][2]))

    def r(self, a, b):
        return self.rnd.uniform(a, b)

    # --- the vocabulary
    def flat(self, length):
        x0, x1 = self.span(length)
        self.slot("flat", (x0 + x1) / 2)
        self.end()

    def steps(self, n, rise, tread):
        """Steps and ledges: a staircase up, a foe on the top step."""
        for i in range(n):
            x0, x1 = self.span(self.r(*tread), self.h + rise * self.J * self.r(0.85, 1.0))
            self.slot("coin", (x0 + x1) / 2)
        x0, x1 = self.span(self.r(6, 8))
        self.slot("must", x0 + 2.5)
        self.end()

    def climb(self, n, rise):
        """A vertical section: narrow ledges, each above the last, up a cliff; the camera shows
        the way up. The top is a ledge with a foe."""
        for i in range(n):
            self.span(self.r(2.2, 2.8), self.h + rise * self.J)
        x0, x1 = self.span(self.r(7, 9))
        self.slot("must", x0 + 3.0)
        self.slot("coin", x0 + 1.0)
        self.end()

    def drop(self, depth, room):
        """A deep drop into a lower section; with `room`, a hidden room is carved into the cliff
        under the upper ground, its mouth at the foot of the drop, behind front tiles."""
        cliff = self.x
        low = self.h - depth
        x0, x1 = self.span(self.r(9, 12), low)
        if room:
            depth_in = 5.5
            self.holes.append((cliff - depth_in, low, cliff, low + 2.4))
            self.covers.append((cliff - depth_in, low, cliff, low + 2.4))
            self.secrets.append((cliff - depth_in, low, cliff, low + 2.4))
            for k in range(4):
                self.slot("secret", cliff - depth_in + 1 + k * 1.2, low)
        self.slot("must", x0 + 5.0)
        self.end()

    def bridge(self, n, gap):
        """A row of floating platforms over a long pit, a flyer patrolling above."""
        pit0 = self.x
        base = self.h
        px = self.x
        for i in range(n):
            g = self.W * self.r(*gap)
            w = self.r(2.4, 3.2)
            lift = base + self.r(0.4, 1.4) * (1 if i % 2 == 0 else 0.5)
            x0 = round(px + g, 1)
            self.jumps.append((round(px - 0.55, 2), round(x0 + w / 2, 2)))
            self.platforms.append((round(x0 + w / 2, 2), round(lift, 2), round(w, 1)))
            self.route.append((x0, round(x0 + w, 1), round(lift, 2)))
            self.slot("coin", x0 + w / 2, lift)
            px = x0 + w
        self.x, self.h = px, lift
        x0, x1 = self.span(self.r(8, 10), base, gap=self.W * self.r(*gap))
        self.slot("air", (pit0 + x0) / 2, base)
        self.slot("must", x0 + 4.0)
        self.end()

    def gate(self, length):
        """A narrow passage: the ceiling is too low to jump the foe inside it."""
        x0, x1 = self.span(self.r(4, 6))
        g0 = x1
        x0, x1 = self.span(length)
        self.blocks.append((g0, self.h + CEILING, x1, self.h + 40))
        self.slot("must", g0 + length * 0.55)
        self.end()

    def arena(self, width, drop):
        """A walled hollow where foes wait; the only way on is over the far wall."""
        top = self.h
        x0, x1 = self.span(width, top - drop)
        for f in (0.35, 0.6, 0.8):
            self.slot("must", x0 + width * f)
        self.span(self.r(7, 9), top - drop + 0.78 * self.J)
        self.end()

    def gauntlet(self, n, gap):
        """Short stretches between pits, each guarded: fight, jump, fight."""
        for i in range(n):
            x0, x1 = self.span(self.r(5, 6.5), self.h + self.r(-0.6, 0.6), gap=self.W * self.r(*gap))
            self.slot("must", x0 + 3.0)
            self.slot("air", x0 - 1.5)
        self.end()

    def highroad(self, length):
        """Two routes: the low road on the ground, the high road of floating platforms above it
        with the coins."""
        x0, x1 = self.span(length)
        hx, hl = x0 + 3, self.h + 0.75 * self.J
        k = 0
        while hx + 3 < x1:
            w = 3.0
            self.platforms.append((round(hx + w / 2, 2), round(hl, 2), w))
            for c in (0.7, 2.3):
                self.slot("high", hx + c, hl)
            hx += w + 2.4
            hl += 0.6 * self.J if k == 0 else 0
            k += 1
        self.secrets.append((x0 + 3, self.h + 0.75 * self.J - 0.5, hx, hl + 1.6))
        self.slot("flat", x0 + length * 0.5)
        self.slot("must", x1 - 3)
        self.end()

    def connector(self, up):
        """A short piece between rooms that changes the height: a step or a pit."""
        if up and self.rnd.random() < 0.5:
            self.span(self.r(5, 8), self.h + self.r(0.35, 0.6) * self.J)
        elif up:
            self.span(self.r(5, 8), self.h + self.r(0.2, 0.4) * self.J, gap=self.W * self.r(0.35, 0.5))
        else:
            self.span(self.r(5, 8), self.h - self.r(0.8, 1.8))
        self.slot("flat", self.x - 2.5)

    def guardian_approach(self):
        """A breather, then the guardian where the way narrows before the exit."""
        self.span(self.r(10, 12))
        self.end()
        g0 = self.x
        self.span(8.0)
        self.blocks.append((g0, self.h + CEILING + 0.4, self.x, self.h + 40))
        self.guardian = round(g0 + 4.0, 1)

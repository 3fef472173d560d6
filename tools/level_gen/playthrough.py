#!/usr/bin/env python3
"""Writes the fighting playthrough of each chapter map level: an input script, found by playing
the game itself headless, that fights the foes in the hero's way and reaches the exit at the hero
level the chapter expects there.

    python3 tools/level_gen/playthrough.py --game build/src/app/triada --prefs build/tools/prefs_tool/triada-prefs [NAME...]

Each step plays the script so far to its last frame, reads the state dump and chooses the next
inputs (the store holding the hero level and the heal potions bought with the coins the
chapter's earlier levels carry): run right; stand and strike (Art swings, Kira shoots, Fill throws the fire ball) while a
ground foe is in reach; jump where the level's main path leaves the ground; low on health, drink a heal potion. A jump that ends in a
pit or a death is tried again a few frames earlier or later. Writes assets/levels/<name>.run.txt
and the run's frames into levels/runs.json.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import course_to_tmj as ct  # noqa: E402
import level_scenes as ls  # noqa: E402

STEP = 20  # frames between looks at the game
HERO_OBJECT = {"Art": "Art", "Kira": "Kira", "Fill": "Fill"}
HERO_KEYS = {"Art": ("Level", "score"), "Kira": ("Lev", "sc"), "Fill": ("Levelf", "scf")}
FIRST_THRESHOLD = 20
# What each hero presses to fight, first at the start: Fill takes a ball from its tablet, the
# poison ball from the level that opens it (its foes go on losing health once hit), before that
# the ice ball (a chilled foe stands still and does not strike), else fire. Taking a ball closes
# the tablet.
BALLS = ((11, "Yad"), (8, "Ice"), (1, "Fier"))  # from hero level, the tablet's button


def arming(chapter, hero_level):
    if chapter != "Fill":
        return []
    ball = next(button for level, button in BALLS if hero_level >= level)
    return ["5 click TabletButton", "8 click %s" % ball]
STRIKE = {"Art": "AttackButton", "Kira": "FireButton", "Fill": "FireButton"}
# Art also holds its ultimate all along (it strikes whenever charged) and its shield while it stands.
ALWAYS = {"Art": ["UltimateButton"], "Kira": [], "Fill": []}
SHIELD = {"Art": "ShieldButton", "Kira": None, "Fill": None}
REACH = {"Art": 2.2, "Kira": 6.0, "Fill": 6.0}  # how far ahead a foe makes the hero stand and fight
FIGHT_FROM = 12  # frames into the level before the strike button is held
MAX_PLAYS = 700
SHIELD_LOW = 120  # Art stands to fight only with this much shield left; with less it runs on
MIN_KILLS = 3  # a playthrough downs at least this many foes  # looks at the game before the level counts as too hard as drawn
GIVE_UP = {"Art": 600, "Kira": 400, "Fill": 900}  # frames of fighting one foe before passing it by
# The tries on each drawing: fight each foe a while, run past them all, fight each a shorter while.
TRIES = ((False, 1.0), (True, 1.0), (False, 0.5))
RUSH, RUSH_FRAMES = 1000, 300  # a retry that runs past the foes for a while after a jump
REST_BELOW, REST_FRAMES = 0.6, 100  # a hero with less of its health left stands to heal, looking this often
# A potion heals this much once so much is missing, less to full health: it is drunk once that
# much is missing or the health is below this part of the most seen.
LARGE_HEAL = {"Art": 125, "Kira": 70, "Fill": 125}
DRINK_BELOW = 0.45
POTION_GAP = 30  # frames between two potions
GROUND_FOES = ("Enemy", "Enemy1", "Enemy3", "Enemyy", "Slugs", "Slugs1", "Slugs3")


class Game:
    def __init__(self, game, prefs, name, hero_level, work):
        self.game, self.prefs, self.name, self.work = game, prefs, name, work
        self.chapter = name.split()[0]
        self.hero_level = hero_level
        self.store = ct.chapter_courses.starting_store(name)

    def play(self, lines, frames):
        store = os.path.join(self.work, "store.db")
        if os.path.exists(store):
            os.remove(store)
        level_key, counter_key = HERO_KEYS[self.chapter]
        for key, value in [(level_key, self.hero_level), (counter_key, FIRST_THRESHOLD)] + list(self.store.items()):
            subprocess.run([self.prefs, store, "set", key, "int", str(value)], check=True, capture_output=True)
        script = os.path.join(self.work, "script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        dump = os.path.join(self.work, "dump.json")
        subprocess.run([self.game, "--headless", "--dt", "0.02", "--prefs", store, "--dump", dump,
                        "--scene", self.name, "--frames", str(frames), "--input", script],
                       check=True, capture_output=True)
        with open(dump) as f:
            return State(json.load(f), self.chapter, self.name)


class State:
    def __init__(self, dump, chapter, name):
        self.scene = dump["scene"]
        self.done = self.scene != name
        objs = dump.get("objects", [])
        hero = next((o for o in objs if o["name"] == HERO_OBJECT[chapter]), None)
        self.kills = dump.get("prefs", {}).get("ScorE", 0)
        if self.done or not hero:
            self.x = self.y = 0
            self.dead = not self.done
            self.grounded, self.foes = False, []
            return
        self.x, self.y = hero["position"][0], hero["position"][1]
        fields = next((c for t, c in hero["components"].items() if t.endswith("Script")), {})
        self.grounded = fields.get("isGrounded", False)
        health = fields.get("health", fields.get("healthk", fields.get("healthf", 1)))
        panel = next((o for o in objs if o["name"] == "PanelDeath"), None)
        self.dead = health <= 0 or bool(panel and panel.get("active"))
        self.health, self.shield = health, fields.get("shield1", 0)
        self.foes = []
        for o in objs:
            kind = next((t for t in o.get("components", {}) if t in GROUND_FOES), None)
            if not kind or not o.get("active") or o["name"] == "Guardian":
                continue
            c = o["components"][kind]
            if c.get("death") or c.get("health", 1) <= 0:
                continue
            self.foes.append((o["position"][0], o["position"][1], o["name"], c.get("health", 0)))


def plan(name, game, prefs, log=print, rush=False, patience=1.0):
    """The fighting playthrough of the level; `rush` runs on past every foe, striking all along
    (the fallback where standing to fight loses); `patience` scales how long one foe is fought
    before it is passed by."""
    course = ct.COURSES[name]
    ch = name.split()[0]
    step = ct.HERO_SPEED[ch] * ct.FRAME_DT
    low = ls.GROUND_TOP + min(min(s[2] for s in course["ground"]), 0) - 3
    with tempfile.TemporaryDirectory() as work:
        g = Game(game, prefs, name, course["hero"], work)
        lines = ["1 axis Horizontal 1"] + arming(ch, course["hero"]) + ["%d down %s" % (FIGHT_FROM, b) for b in [STRIKE[ch]] + ALWAYS[ch]]
        frame, moving, nxt, standing, last_x = 1, True, 0, 0, -1e9
        hurt, fighting, shielded, facing, rush_until = {}, {}, False, 1, 0
        top_health, rested_at = 0, None  # the most health seen; the health when a rest began
        drank_at = -POTION_GAP
        jumps = sorted(course["jumps"])
        offsets = {}  # jump index -> the frame offsets tried, the last in use
        marks = []  # (frame, lines, moving, jump index) before each jump: where a retry starts
        best_x, best_at = -1e9, 0
        limit = ct.run_frames(name, course) * 4
        plays = 0
        while frame < limit:
            plays += 1
            if plays > MAX_PLAYS:
                raise RuntimeError("%s: no way found in %d plays (at frame %d)" % (name, MAX_PLAYS, frame))
            st = g.play(lines, frame)
            if os.environ.get("PLAN_DEBUG"):
                log("%s %d x %.2f y %.2f g %s hp %s sh %s foes %s %s" % (name, frame, st.x, st.y, st.grounded, getattr(st, "health", 0), getattr(st, "shield", 0), [(round(f[0],1),round(f[1],1),f[3]) for f in st.foes[:3]], lines[-2:]))
            if st.done and st.kills < MIN_KILLS:
                raise RuntimeError("%s: exit with only %d foes down" % (name, st.kills))
            if st.done:
                log("%s: exit at frame %d, %d foes down%s" % (name, frame, st.kills, " (rushing)" if rush else ""),
                    flush=True)
                return lines, frame, st.kills
            if st.dead or st.y < low or frame - best_at > 400:
                # Back to before the last jump whose offsets are not all tried, with the next one.
                while marks:
                    f0, n0, mv, ji = marks.pop()
                    left = [o for o in (-2, 2, RUSH, -4, 4, -6, 6, -9, 9) if o not in offsets.setdefault(ji, [0])]
                    if left:
                        offsets[ji].append(left[0])
                        break
                    offsets.pop(ji)
                else:
                    raise RuntimeError("%s: lost at frame %d (x %.1f, y %.1f)" % (name, frame, st.x, st.y))
                lines, frame, moving, nxt, facing, rush_until = lines[:n0], f0, mv, ji, 1, 0
                shielded = held(lines, SHIELD[ch])
                best_x, best_at, drank_at = -1e9, frame, -POTION_GAP
                continue
            if st.x > best_x + 0.3:
                best_x, best_at = st.x, frame
            top_health = max(top_health, st.health)
            low_now = st.health <= top_health - LARGE_HEAL[ch] or st.health < DRINK_BELOW * top_health
            if low_now and frame - drank_at >= POTION_GAP:
                lines.append("%d click PotionButton" % frame)  # a no-op once none are left
                drank_at = frame
            # A foe the strikes do not hurt (a slug under Fill's fire balls), or not enough to end
            # it in a long while, is left behind.
            def ignored(fname, now):
                since = fighting.get(fname, now)
                return since < now - GIVE_UP[ch] * patience or (since < now - 200 and hurt[fname][1] < now - 200)

            for fx, fy, fname, fhealth in st.foes:
                seen = hurt.setdefault(fname, [fhealth, frame])
                if fhealth < seen[0]:
                    hurt[fname] = [fhealth, frame]
            near = [fx - st.x for fx, fy, fname, _ in st.foes if abs(fy - st.y) < 1.3 and -1.2 < fx - st.x < REACH[ch]
                    and not ignored(fname, frame)]
            for fx, fy, fname, _ in st.foes:
                if abs(fy - st.y) < 1.3 and -1.2 < fx - st.x < REACH[ch]:
                    fighting.setdefault(fname, frame)
            if rush or frame < rush_until or (SHIELD[ch] and st.shield < SHIELD_LOW):
                near = []  # run on past them: told to, or too little shield left to stand
            guard = any(abs(d) < 1.7 for d in near)  # a foe close enough to strike
            if guard and not shielded and SHIELD[ch]:
                lines.append("%d down %s" % (frame, SHIELD[ch]))
                shielded = True
            elif not guard and shielded:
                lines.append("%d up %s" % (frame, SHIELD[ch]))
                shielded = False
            if near:
                # Stand and strike when in reach (close in after a while for the ranged heroes);
                # else walk up to the foe.
                standing = standing + 1 if not moving else 0
                d = min(near, key=abs)
                # Art closes in on a foe its swings have not hurt for a while.
                dull = hurt_since(st.foes, d, st.x, hurt, frame) > 60
                close = (abs(d) < (0.8 if dull else 1.5)) or (ch != "Art" and standing < 12)
                face = facing if abs(d) < 0.3 else (1 if d > 0 else -1)  # a foe inside the hero is in reach
                if close and face != facing:  # turn to the foe, then stand
                    lines += ["%d axis Horizontal %d" % (frame, face), "%d axis Horizontal 0" % (frame + 1)]
                elif close and moving:
                    lines.append("%d axis Horizontal 0" % frame)
                elif not close:
                    lines.append("%d axis Horizontal %d" % (frame, face))
                facing = face
                moving = not close and face == 1
                last_x = -1e9
                best_at = frame  # fighting is not being stuck
                frame += STEP // 2
                continue
            # Worn down with no foe near: stand and get health back, as long as standing does.
            alone = all(abs(fx - st.x) > 8 or abs(fy - st.y) > 3 for fx, fy, *_ in st.foes)
            if st.grounded and alone and st.health < REST_BELOW * top_health and rested_at != -1:
                if rested_at is not None and st.health <= rested_at:
                    rested_at = -1  # this hero does not heal by standing
                else:
                    if moving:
                        lines.append("%d axis Horizontal 0" % frame)
                        moving = False
                    rested_at = st.health if rested_at is None else rested_at
                    best_at = frame
                    frame += REST_FRAMES
                    continue
            elif rested_at != -1:
                rested_at = None
            if not moving and not st.grounded:
                frame += 4  # coming down onto a landing: wait for the ground
                continue
            if not moving:
                lines.append("%d axis Horizontal 1" % frame)
                moving, facing = True, 1
            while nxt < len(jumps) and jumps[nxt][0] < st.x - 1.2:
                nxt += 1  # landed past it (a fight moved the hero on)
            if moving and st.grounded and abs(st.x - last_x) < 0.1:
                # Pressed against a wall (a step it came to while fighting): jump up it from here.
                marks.append((frame, len(lines), moving, max(nxt - 1, 0)))
                lines = lines + ["%d down JumpButton" % (frame + 1), "%d up JumpButton" % (frame + 3)]
                last_x = -1e9
                frame += 8
                continue
            last_x = st.x
            if nxt < len(jumps) and st.grounded and jumps[nxt][0] - st.x <= STEP * step:
                # Jump, and let go of right over the landing so as to come down on it.
                take, land = jumps[nxt]
                marks.append((frame, len(lines), moving, nxt))
                ahead = max(0, int(round((take - st.x) / step)))
                offset = offsets.get(nxt, [0])[-1]
                jf = frame + max(1, ahead + (0 if offset == RUSH else offset))
                if offset == RUSH:  # this try runs past the foes after the jump
                    rush_until = jf + RUSH_FRAMES
                over = jf + max(3, int(round((land - max(take, st.x)) / step)))
                lines = lines + ["%d down JumpButton" % jf, "%d up JumpButton" % (jf + 2), "%d axis Horizontal 0" % over]
                moving = False
                nxt += 1
                frame = over + 2
                continue
            # Nothing near: look again later.
            clear = all(not (-2 < fx - st.x < 9) for fx, *_ in st.foes) and (
                nxt >= len(jumps) or jumps[nxt][0] - st.x > 2.2 * STEP * step)
            frame += 2 * STEP if clear else STEP
        raise RuntimeError("%s: no exit within %d frames" % (name, limit))


def plan_or_redraw(name, game, prefs, redraws):
    """The playthrough of the level as drawn, else of the first of its redraws that has one (the
    map is rewritten; the seed to keep goes into chapter_courses.VARIANTS)."""
    chapter_courses = ct.chapter_courses
    first = chapter_courses.VARIANTS.get(name, 0)
    for v in range(first, first + redraws + 1):
        if redraws:
            if v:
                chapter_courses.VARIANTS[name] = v
            ct.COURSES[name] = chapter_courses.course(name)
            ct.write_level(name, ct.COURSES[name])
            print("%s: drawn with seed %d" % (name, v), flush=True)
        for rush, patience in TRIES:
            try:
                return plan(name, game, prefs, rush=rush, patience=patience)
            except RuntimeError as e:
                if v == first + redraws and (rush, patience) == TRIES[-1]:
                    raise
                print(e, flush=True)


def hurt_since(foes, d, x, hurt, frame):
    """Frames since the foe at distance d was last hurt."""
    for fx, fy, fname, _ in foes:
        if abs(fx - x - d) < 1e-6:
            return frame - hurt[fname][1]
    return 0


def held(lines, button):
    """Whether the script leaves `button` held at its end."""
    last = None
    for ln in sorted(lines, key=lambda t: int(t.split()[0])):
        parts = ln.split()
        if button and parts[1] in ("down", "up") and parts[2] == button:
            last = parts[1]
    return last == "down"


def write(name, lines, frames, kills):
    """The script, and its frames in levels/runs.json."""
    path = os.path.join(ct.LEVELS, "runs.json")
    with open(path) as f:
        doc = json.load(f)
    for r in doc["runs"]:
        if r["scene"] == name:
            r["frames"] = frames + 100
    ls.write(path, doc)
    head = ["# %s: the fighting playthrough, found by playing the level (tools/level_gen/playthrough.py);" % name,
            "# it stands and strikes while a ground foe is in reach, %d of them down by the exit." % kills]
    lines = sorted(lines, key=lambda s: int(s.split()[0]))
    with open(os.path.join(ct.LEVELS, name + ".run.txt"), "w") as f:
        f.write("\n".join(head + lines) + "\n")


def main():
    global MAX_PLAYS
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", required=True)
    ap.add_argument("--prefs", required=True)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--redraw", type=int, default=0,
                    help="redraw a level the playthrough cannot finish from up to this many other seeds")
    ap.add_argument("--plays", type=int, default=MAX_PLAYS,
                    help="looks at the game one try may take (a long level of slow fights needs more)")
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    MAX_PLAYS = args.plays
    names = args.names or list(ct.chapter_courses.names())
    results, failed = {}, []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(plan_or_redraw, n, args.game, args.prefs, args.redraw): n for n in names}
        for fut in concurrent.futures.as_completed(futures):
            n = futures[fut]
            try:
                results[n] = fut.result()
                write(n, *results[n])
            except (RuntimeError, subprocess.CalledProcessError) as e:  # a failed game run fails only its level
                print(e, flush=True)
                failed.append(n)
    print("%d of %d levels played through; failed: %s" % (len(results), len(names), ", ".join(failed) or "none"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

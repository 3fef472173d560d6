/*
 * Makes animation frames out of finished still sprites by moving, scaling, turning and tinting
 * them. rows() lists the clips, each with the names of its base sprites, a frame count and a
 * Motion; posedArt() looks the bases up by name, asks moveOf() for each frame's Move and stores
 * both in a closure, which paintMoved() carries out when the frame is painted. Names are the only
 * link to the painted art, so renaming a sprite means changing the rows as well.
 */
#include "platform/render/art/SpriteArt.h"

#include <cmath>

namespace triada {

namespace {

constexpr float kTau = 6.2831853f;

// How one frame moves a painted pose: offset, scale about the feet, a turn, a tint and opacity.
struct Move {
    float dx = 0, dy = 0, sx = 1, sy = 1, turn = 0;
    Color tint{1, 1, 1, 1};
};

enum class Motion { Breathe, Stride, Strike, Recoil, Collapse, Flap, Crawl, Spin, Glint, Flutter, Wave, Swirl, Hum, Shake };

// Starts from a Move that changes nothing, and each case sets only what it needs. s runs through
// one sine wave per clip, so motions built on it loop. A positive turn tips the top towards +x,
// and a negative dy lifts.
Move moveOf(Motion m, int i, int n) {
    float t = float(i) / float(n), s = std::sin(t * kTau);
    Move v;
    switch (m) {
    case Motion::Breathe:
        v.sy = 1 + 0.035f * s;
        v.sx = 1 - 0.02f * s;
        break;
    case Motion::Stride:
        // The absolute value lifts the body twice per clip, once for each step, while the signed
        // turn rocks it one way and then the other.
        v.dy = -2.5f * std::fabs(s);
        v.turn = 4 * s;
        v.sy = 1 + 0.03f * std::fabs(s);
        break;
    case Motion::Strike: { // a clear wind-up: back and low, then the lunge, then back
        static const float lean[] = {-12, -4, 10, 4, 0};
        static const float push[] = {-4, -2, 5, 2, 0};
        // The tables describe five frames. A creature's three-frame shoot uses only the first
        // three, -12, -4 and 10, and so ends on the lunge.
        v.turn = lean[i % 5];
        v.dx = push[i % 5];
        v.sy = i == 0 ? 0.92f : 1.0f;
        break;
    }
    case Motion::Recoil:
        v.dx = i % 2 ? -2.0f : -5.0f;
        v.sx = 0.92f;
        v.sy = 1.06f;
        v.tint = {1, 0.7f, 0.7f, 1};
        break;
    case Motion::Collapse:
        // Steps by frame number and not by phase: the fifth frame has height 0.4, width 1.32 and
        // opacity 0.36. The height would drop below zero at the eighth frame, so a clip can have
        // seven at most.
        v.sy = 1 - 0.15f * float(i);
        v.sx = 1 + 0.08f * float(i);
        v.tint = {1, 1, 1, 1 - 0.16f * float(i)};
        break;
    case Motion::Flap:
        v.dy = -3 * s;
        v.sy = 1 + 0.06f * std::cos(t * kTau);
        break;
    case Motion::Crawl:
        v.sx = 1 + 0.08f * s;
        v.sy = 1 - 0.06f * s;
        break;
    case Motion::Spin:
        // Half a turn per clip is enough, as both faces look alike. Six frames give widths of 1,
        // 0.87, 0.5, 0.12, 0.5 and 0.87. The floor of 0.12 keeps the edge-on coin visible and
        // keeps paintMoved() from dividing by zero.
        v.sx = std::fmax(0.12f, std::fabs(std::cos(t * kTau / 2)));
        v.tint = i == 0 ? Color{1.15f, 1.15f, 1.1f, 1} : Color{1, 1, 1, 1};
        break;
    case Motion::Glint:
        // Only the upper half of the wave brightens, so with four frames just the second one
        // flashes, at 1.3.
        v.tint = Color{1 + 0.3f * std::fmax(0.0f, s), 1 + 0.3f * std::fmax(0.0f, s), 1 + 0.3f * std::fmax(0.0f, s), 1};
        v.dy = -1.5f * s;
        break;
    case Motion::Flutter:
        v.turn = 8 * s;
        v.dy = -2 * std::fabs(s);
        break;
    case Motion::Wave:
        v.sx = 1 - 0.06f * std::fabs(s);
        v.turn = 3 * s;
        break;
    case Motion::Swirl:
        v.sx = 1 + 0.04f * s;
        v.sy = 1 - 0.04f * s;
        v.tint = Color{1 + 0.2f * s, 1, 1 + 0.25f * std::cos(t * kTau), 1};
        break;
    case Motion::Hum:
        v.tint = Color{1 + 0.25f * std::fmax(0.0f, s), 1 + 0.3f * std::fmax(0.0f, s), 1 + 0.1f * std::fmax(0.0f, s), 1};
        v.sy = 1 + 0.015f * s;
        break;
    case Motion::Shake:
        // Jumps from side to side on alternate frames with no easing, so that it reads as a jolt.
        v.dx = i % 2 ? 2.5f : -2.5f;
        v.turn = i % 2 ? 3.0f : -3.0f;
        break;
    }
    return v;
}

// A clip made from painted poses: frame i shows bases[i % bases.size()] moved by the motion.
struct Row {
    std::string name; // "<actor>/<clip>"
    std::vector<std::string> bases;
    int frames;
    Motion motion;
};

// Actors' poses are named with a space and a capital, as in "Enemy Walk", while the creatures
// below use an underscore, as in "Slugs_move".
void addActorRows(std::vector<Row>& rows, const std::string& a) {
    rows.push_back({a + "/idle", {a}, 4, Motion::Breathe});
    rows.push_back({a + "/walk", {a + " Walk", a}, 6, Motion::Stride});
    rows.push_back({a + "/strike", {a, a, a + " Attack", a + " Attack", a}, 5, Motion::Strike});
    rows.push_back({a + "/hurt", {a + " Hurt"}, 2, Motion::Recoil});
    rows.push_back({a + "/death", {a + " Hurt", a + " Dead", a + " Dead", a + " Dead", a + " Dead"}, 5, Motion::Collapse});
    rows.push_back({a + "/shield", {a + " Shield"}, 4, Motion::Breathe});
}

void addCreatureRows(std::vector<Row>& rows, const std::string& a, const char* moveSuffix, Motion move) {
    std::string moving = a + moveSuffix;
    rows.push_back({a + "/idle", {a}, 4, Motion::Breathe});
    // Alternating the resting and moving sprites is what beats a flyer's wings or stretches a
    // slug; the motion only adds to it.
    rows.push_back({a + "/move", {a, moving}, 4, move});
    rows.push_back({a + "/shoot", {a + "_attack", a + "_attack", a}, 3, Motion::Strike});
    rows.push_back({a + "/hurt", {a + "_hurt"}, 2, Motion::Recoil});
    rows.push_back({a + "/death", {a + "_hurt", a + "_death", a + "_death", a + "_death"}, 4, Motion::Collapse});
}

std::vector<Row> rows() {
    std::vector<Row> r;
    for (const char* a : {"Enemy", "Enemy1", "Enemy3", "Enemyy"}) addActorRows(r, a);
    for (const char* a : {"Slugs", "Slugs1", "Slugs3"}) addCreatureRows(r, a, "_move", Motion::Crawl);
    for (const char* a : {"EnemyFly", "EnemyFly1", "EnemyFly3"}) addCreatureRows(r, a, "_move", Motion::Flap);
    r.push_back({"Coin/spin", {"Coin"}, 6, Motion::Spin});
    r.push_back({"Diamond/glint", {"Diamond"}, 4, Motion::Glint});
    r.push_back({"Ticket/flutter", {"Ticket"}, 4, Motion::Flutter});
    r.push_back({"Checkpoint/flag", {"Checkpoint"}, 4, Motion::Wave});
    r.push_back({"CheckpointActive/flag", {"CheckpointActive"}, 4, Motion::Wave});
    r.push_back({"Exit/swirl", {"Exit"}, 6, Motion::Swirl});
    r.push_back({"Chest/idle", {"Chest"}, 2, Motion::Breathe});
    r.push_back({"Chest/crack", {"Chest", "Chest Broken", "Chest Broken"}, 3, Motion::Shake});
    // A clip's name need not match its base: the generator borrows the checkpoint's sprites.
    r.push_back({"Generator/hum", {"Checkpoint"}, 4, Motion::Hum});
    r.push_back({"Generator/glow", {"CheckpointActive"}, 4, Motion::Hum});
    return r;
}

void paintMoved(ArtCanvas& c, const SpriteArt& base, Move m) {
    // The base is painted upright on a canvas of its own first, since the move has to act on the
    // finished picture as a whole.
    ArtCanvas src(base.width, base.height);
    base.paint(src);
    float w = float(c.width()), h = float(c.height());
    Vec2 pivot{w / 2, h}; // the feet
    float a = m.turn * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    c.stamp(
        src,
        [&](Vec2 p) {
            // Maps a point of the frame back to the point of the base that shows there, so each
            // step is the inverse and runs in reverse order: shift, turn, scale. At a height of
            // 0.5, a point 10 above the feet reads from 20 above them. Both canvases must be the
            // same size, because they share the pivot.
            Vec2 d = p - pivot - Vec2{m.dx, m.dy};
            Vec2 r{d.x * cs + d.y * sn, -d.x * sn + d.y * cs}; // undo the turn
            return pivot + Vec2{r.x / m.sx, r.y / m.sy};
        },
        m.tint);
}

} // namespace

// Foes', pickups' and props' frames, "<actor>/<clip>/<index>", made from their painted poses.
std::vector<SpriteArt> posedArt(const std::vector<SpriteArt>& painted) {
    auto find = [&](const std::string& name) -> const SpriteArt* {
        for (const SpriteArt& a : painted)
            if (a.name == name) return &a;
        return nullptr;
    };
    std::vector<SpriteArt> out;
    for (const Row& row : rows()) {
        for (int i = 0; i < row.frames; ++i) {
            // Points into `painted`, and if a name occurs twice the first one wins.
            const SpriteArt* base = find(row.bases[size_t(i) % row.bases.size()]);
            if (!base) continue; // a pose no family paints: the clip's check in the tests names it
            // The base is copied into the closure below, so the frames do not depend on `painted`
            // staying alive.
            Move m = moveOf(row.motion, i, row.frames);
            out.push_back({row.name + "/" + std::to_string(i), base->width, base->height,
                           [b = *base, m](ArtCanvas& c) { paintMoved(c, b, m); }});
        }
    }
    return out;
}

} // namespace triada

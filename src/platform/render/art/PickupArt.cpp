/*
 * Paints shots, collectables and level objects, each on a canvas of the size listed with it in
 * pickupArt. The shots share paintShot and differ by a ShotLook; the other painters use fixed
 * coordinates that fit only their own canvas size. pickupArt just pairs names and sizes with
 * painters, and the drawing happens when a painter is called.
 */
#include "platform/render/art/SpriteArt.h"

namespace triada {

namespace {

// Shots: a bright core inside a soft glow, round balls or stretched tracers (flying right).
struct ShotLook {
    const char* name;
    Color core, glow;
    bool tracer;
};

void paintShot(ArtCanvas& c, const ShotLook& s) {
    // Shots scale with the canvas, so the sizes given in pickupArt decide their shape.
    float w = float(c.width()), h = float(c.height());
    if (s.tracer) {
        c.ellipse(w * 0.5f, h * 0.5f, w * 0.5f, h * 0.45f, Color{s.glow.r, s.glow.g, s.glow.b, 0.45f});
        // The corner radius is half the height, which rounds the ends fully. On a 32 by 12 canvas
        // this body runs from x 4.8 to 30.4, and the core starts only at 14.4, so the bright part
        // sits towards the front.
        c.roundRect(w * 0.15f, h * 0.3f, w * 0.8f, h * 0.4f, h * 0.2f, s.glow);
        c.roundRect(w * 0.45f, h * 0.38f, w * 0.48f, h * 0.24f, h * 0.12f, s.core);
        return;
    }
    // The radius comes from the width alone and also serves as the y centre, so a ball needs a
    // square canvas. At 32 pixels the layers have radii 16, 11.52 and 6.72, the largest first so
    // that the smaller ones stay visible.
    float r = w * 0.5f;
    c.circle(r, r, r, Color{s.glow.r, s.glow.g, s.glow.b, 0.35f});
    c.circle(r, r, r * 0.72f, s.glow);
    c.circle(r, r, r * 0.42f, s.core);
    c.circle(r * 0.8f, r * 0.8f, r * 0.14f, rgb(0xffffff));
}

void paintCoin(ArtCanvas& c) {
    c.circle(16, 16, 15, rgb(0xc98a12));
    c.circle(16, 16, 12.5f, rgb(0xffc933));
    c.ring(16, 16, 9, 1.6f, rgb(0xe0a21f));
    c.rect(14.5f, 10, 3, 12, rgb(0xe0a21f));
    c.ellipse(11, 10, 3, 2, rgb(0xfff2b0));
    c.outline(inkColor(), 1.2f);
}

void paintDiamond(ArtCanvas& c) {
    c.polygon({{6, 12}, {12, 4}, {26, 4}, {32, 12}, {19, 30}}, rgb(0x2fc6e8));
    // The facets are laid over the full gem: first the darker part below y 12, then the light top,
    // then a lighter strip left of the middle line at x 19.
    c.polygon({{6, 12}, {32, 12}, {19, 30}}, rgb(0x1f93c4));
    c.polygon({{12, 4}, {19, 12}, {26, 4}}, rgb(0x9af0ff));
    c.polygon({{13, 12}, {19, 12}, {19, 28}}, rgb(0x5ad8f2));
    c.outline(inkColor(), 1.2f);
}

void paintTicket(ArtCanvas& c) {
    c.roundRect(2, 6, 36, 20, 3, rgb(0xf2734a));
    c.rect(26, 6, 1.5f, 20, rgb(0xffd7a8));
    c.polygon({{10, 11},
               {12, 15},
               {16, 15.5f},
               {13, 18},
               {14, 22},
               {10, 20},
               {6, 22},
               {7, 18},
               {4, 15.5f},
               {8, 15}},
              rgb(0xfff0a0));
    // Bites a half-round notch into the middle of both short edges, at x 2 and x 38. Erasing is a
    // canvas mode, so it has to be switched off again before the outline is drawn.
    c.setErasing(true);
    c.circle(2, 16, 3.5f, rgb(0));
    c.circle(38, 16, 3.5f, rgb(0));
    c.setErasing(false);
    c.outline(inkColor(), 1.2f);
}

void paintCheckpoint(ArtCanvas& c, Color flag) {
    c.roundRect(10, 58, 20, 6, 2, rgb(0x4a4f5c));
    c.rect(14, 6, 4, 54, rgb(0xb8bfcc));
    c.circle(16, 6, 3.5f, rgb(0xffd34d));
    // The flag starts at x 18, the pole's right edge, and the point at x 40 cuts a notch between
    // the two tips at x 48. Only the colour is a parameter, so both checkpoint sprites line up
    // exactly.
    c.polygon({{18, 9}, {48, 15}, {40, 22}, {48, 30}, {18, 30}}, flag);
    c.outline(inkColor(), 1.4f);
}

void paintExit(ArtCanvas& c) {
    // The four arches share the centre line x 32 and all end at y 64, the canvas bottom, so the
    // door stands on the lower edge.
    c.roundRect(8, 10, 48, 54, 22, rgb(0x4c3a2a));
    c.roundRect(13, 15, 38, 49, 18, rgb(0x7d4bd0));
    c.roundRect(19, 22, 26, 42, 13, rgb(0xb58cff));
    c.roundRect(25, 30, 14, 34, 7, rgb(0xf0e4ff));
    c.outline(inkColor(), 1.4f);
}

void paintGenerator(ArtCanvas& c) {
    c.roundRect(6, 18, 52, 42, 6, rgb(0x56657a));
    c.roundRect(12, 24, 40, 24, 4, rgb(0x2a3340));
    c.polygon({{34, 26}, {22, 38}, {30, 38}, {26, 47}, {40, 33}, {32, 33}}, rgb(0xffd23f));
    c.rect(14, 52, 8, 4, rgb(0x6be36b));
    c.rect(26, 52, 8, 4, rgb(0x6be36b));
    // The two posts reach y 19, one pixel into the body that starts at 18, so no gap shows between
    // them.
    c.rect(10, 10, 6, 9, rgb(0x8795a8));
    c.rect(48, 10, 6, 9, rgb(0x8795a8));
    c.outline(inkColor(), 1.4f);
}

void paintChest(ArtCanvas& c) {
    c.roundRect(4, 26, 56, 32, 3, rgb(0x8a5a2b));
    c.roundRect(4, 12, 56, 18, 8, rgb(0xa8703a));
    // This band covers y 27 to 31 and hides the lid's lower edge at 30, so it must follow both
    // body and lid.
    c.rect(4, 27, 56, 4, rgb(0xe3b341));
    c.rect(12, 12, 5, 46, rgb(0xe3b341));
    c.rect(47, 12, 5, 46, rgb(0xe3b341));
    c.roundRect(27, 28, 10, 12, 2, rgb(0xffd75e));
    c.circle(32, 33, 1.8f, inkColor());
    c.outline(inkColor(), 1.4f);
}

} // namespace

std::vector<SpriteArt> pickupArt() {
    const ShotLook shots[] = {
        {"Bullet", rgb(0xfff6c0), rgb(0xffb020), true},
        {"Bullet1", rgb(0xe8ffff), rgb(0x30d0f0), true},
        {"EnemyBullet", rgb(0xffd0d0), rgb(0xe02020), true},
        {"FireBall", rgb(0xfff0a0), rgb(0xff5a1a), false},
        {"IceBall", rgb(0xffffff), rgb(0x7fe6ff), false},
        {"PoisonBall", rgb(0xe0ffb0), rgb(0x3fcf3a), false},
        {"EnergyBall", rgb(0xffffff), rgb(0xffe040), false},
        {"ReZeroBall", rgb(0xffd0ff), rgb(0xb02ad0), false},
    };
    std::vector<SpriteArt> out;
    // The painter copies s, since the shots array is gone once this function returns.
    for (const ShotLook& s : shots)
        out.push_back({s.name, 32, s.tracer ? 12 : 32, [s](ArtCanvas& c) { paintShot(c, s); }});
    out.push_back({"Coin", 32, 32, paintCoin});
    out.push_back({"Diamond", 38, 34, paintDiamond});
    out.push_back({"Ticket", 40, 32, paintTicket});
    out.push_back({"Checkpoint", 56, 64, [](ArtCanvas& c) { paintCheckpoint(c, rgb(0x9aa0ab)); }});
    out.push_back({"CheckpointActive", 56, 64, [](ArtCanvas& c) { paintCheckpoint(c, rgb(0x3fd65a)); }});
    out.push_back({"Exit", 64, 64, paintExit});
    out.push_back({"Generator", 64, 64, paintGenerator});
    out.push_back({"Chest", 64, 60, paintChest});
    return out;
}

} // namespace triada

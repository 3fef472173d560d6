/*
 * Paints a setting's scenery: sky, cloud band, three horizon layers, decorations and ground
 * pieces. worldSettingArt splits a sprite name, finds the setting and stores a closure in the
 * SpriteArt; nothing is drawn until that closure gets a canvas. The closures keep a pointer into
 * the static settings table, where the painters find their palette and switches. Random shapes
 * come from a Dice local to each paint call, so painters share no state. Later shapes cover
 * earlier ones, which makes the order of calls part of the picture.
 */
#include "platform/render/art/SpriteArt.h"
#include "platform/render/art/WorldSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace triada {

namespace {

// A fixed sequence per seed, so every run paints the same stones and trees.
struct Dice {
    // The whole state of the sequence. Each draw moves it on, so adding or removing one draw in a
    // painter changes every shape drawn after it.
    uint32_t state;
    float next(float lo, float hi) {
        // Unsigned arithmetic wraps, which the sequence needs. The top 24 bits become a fraction
        // from 0 to just under 1, and 24 bits fit a float exactly. From state 0 the first draw is
        // 3960563 / 16777216, about 0.236, so next(20, 40) gives about 24.7.
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(state >> 8) / float(1u << 24);
    }
};

// t = 0 gives a and t = 1 gives b, alpha included; t is not clamped.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Replaces the alpha and does not multiply it, so a colour that was already translucent loses its
// old value.
Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
}

void cloud(ArtCanvas& c, float x, float y, float r, Color col) {
    c.ellipse(x, y, r * 2.0f, r * 0.7f, col);
    c.circle(x - r * 0.7f, y - r * 0.3f, r * 0.75f, col);
    c.circle(x + r * 0.4f, y - r * 0.55f, r, col);
}

void paintSky(ArtCanvas& c, const WorldSetting& s) {
    c.verticalGradient(s.skyTop, s.skyBottom);
    // The seed is the same for all settings, so two places with the same sky detail share its
    // layout and differ in colour. The coordinates below are fixed for the 256 x 256 canvas that
    // worldSettingArt asks for.
    Dice d{17};
    switch (s.sky) {
    case SkyDetail::Clouds:
        c.circle(205, 48, 12, withAlpha(shade(s.skyBottom, 1.3f), 0.6f)); // the sun's haze
        c.circle(205, 48, 7, withAlpha(rgb(0xfff6d0), 0.95f));
        for (int i = 0; i < 4; ++i) cloud(c, d.next(20, 236), d.next(30, 130), d.next(10, 18), rgb(0xffffff, 0.85f));
        break;
    case SkyDetail::Stars:
        for (int i = 0; i < 60; ++i) {
            // y is drawn first because it also sets the fade: alpha falls from about 0.89 at y = 2
            // to 0.3 at y = 150, so stars dim towards the horizon.
            float y = d.next(2, 150);
            c.circle(d.next(2, 254), y, d.next(0.4f, 0.9f), rgb(0xffffff, 0.9f - y / 250.0f));
        }
        c.circle(200, 50, 9, rgb(0xfdf6d8));
        // The crescent is made by covering the moon with a sky-coloured disc shifted right and up.
        // Erasing instead would cut a hole in the gradient behind it.
        c.circle(204, 47, 8, withAlpha(s.skyTop, 0.95f)); // a crescent
        break;
    case SkyDetail::Smog:
        for (int i = 0; i < 6; ++i)
            c.ellipse(d.next(0, 256), d.next(60, 200), d.next(60, 120), d.next(8, 16), withAlpha(shade(s.far, 1.2f), 0.35f));
        c.circle(70, 70, 14, rgb(0xffd9a0, 0.55f));
        break;
    case SkyDetail::CaveGlow:
        for (int i = 0; i < 14; ++i) c.circle(d.next(0, 256), d.next(20, 240), d.next(6, 18), withAlpha(s.accent, 0.08f));
        for (int i = 0; i < 30; ++i) c.circle(d.next(0, 256), d.next(0, 256), d.next(0.6f, 1.4f), withAlpha(s.accent, 0.7f));
        break;
    }
}

// Silhouettes along the bottom of a 512 x 256 layer; `depth` 0 far .. 2 near makes them larger.
void paintLine(ArtCanvas& c, const WorldSetting& s, Skyline line, Color col, int depth, uint32_t seed) {
    Dice d{seed};
    // Depths 0, 1 and 2 give scales of 0.7, 0.95 and 1.2.
    float H = 256, scale = 0.7f + 0.25f * float(depth);
    Color lit = shade(col, 1.18f), dark = shade(col, 0.8f);
    // Settings without lit windows still get panes, in a translucent light tone of the wall's own
    // colour.
    Color window = s.windows ? withAlpha(rgb(0xffd86b), 0.9f) : withAlpha(lit, 0.6f);
    switch (line) {
    case Skyline::Mountains:
    case Skyline::Peaks: {
        // The tallest Peaks measure 170 * 0.7 * 1.4, about 167 pixels, at depth 0 and 226 at depth
        // 1. At depth 2 they could reach 286, more than the layer's 256.
        float sharp = line == Skyline::Peaks ? 1.4f : 1.0f;
        // Like most of the loops below, this one starts left of the canvas and runs past its 512
        // pixels, so the edges cut through shapes instead of showing a gap.
        for (float x = -40; x < 560; x += d.next(70, 120)) {
            float h = d.next(90, 170) * scale * sharp, w = d.next(70, 110);
            c.polygon({{x - w, H}, {x, H - h}, {x + w, H}}, col);
            c.polygon({{x, H - h}, {x + w, H}, {x + w * 0.35f, H}}, dark);
            // Peaks wear snow whatever the setting's snow flag says. The cap's shoulders sit 0.28
            // w to each side and 0.28 h below the tip, which is exactly on the slopes: for w = 100
            // and h = 150, 28 across and 42 down. Changing one factor alone moves the snow off the
            // outline.
            if (s.snow || line == Skyline::Peaks)
                c.polygon({{x - w * 0.28f, H - h * 0.72f}, {x, H - h}, {x + w * 0.28f, H - h * 0.72f},
                           {x + w * 0.1f, H - h * 0.78f}, {x - w * 0.08f, H - h * 0.7f}},
                          rgb(0xf6fbff));
        }
        break;
    }
    case Skyline::Hills:
        for (float x = -60; x < 580; x += d.next(110, 170)) {
            float r = d.next(90, 150) * scale;
            // The centre lies below the canvas, so only the crown shows: r = 100 gives a hill 50
            // pixels high, since 0.75 r reaches up from 0.25 r under the edge. The snow band at
            // 0.45 r sits just beneath that crest.
            c.ellipse(x, H + r * 0.25f, r * 1.3f, r * 0.75f, col);
            c.ellipse(x - r * 0.3f, H - r * 0.3f, r * 0.5f, r * 0.12f, withAlpha(lit, 0.5f));
            if (s.snow) c.ellipse(x, H - r * 0.45f, r * 0.7f, r * 0.08f, rgb(0xf6fbff, 0.8f));
        }
        break;
    case Skyline::Pines:
        // Dividing by scale packs the near trees closer while they also grow: steps run from about
        // 25 to 43 pixels at depth 0 and from about 15 to 25 at depth 2.
        for (float x = 0; x < 530; x += d.next(22, 38) / scale * 0.8f) {
            float h = d.next(90, 170) * scale, w = d.next(16, 26) * scale;
            c.rect(x - 2.5f, H - 26, 5, 26, shade(col, 0.6f));
            for (int t = 0; t < 3; ++t) {
                // Each tier is 0.42 h tall and starts 0.22 h below the one before, so neighbours
                // overlap by 0.2 h and no sky shows between them. The half-width grows from 0.6 w
                // to 1.1 w down the tree.
                float top = H - h + float(t) * h * 0.22f, base = top + h * 0.42f, half = w * (0.6f + 0.25f * float(t));
                c.polygon({{x, top}, {x + half, base}, {x - half, base}}, t % 2 ? dark : col);
                if (s.snow) c.polygon({{x, top}, {x + half * 0.45f, top + h * 0.14f}, {x - half * 0.45f, top + h * 0.14f}},
                                      rgb(0xf6fbff, 0.9f));
            }
            // In the settings table only Winter has both a starry sky and snow, so only its
            // nearest pines carry lights.
            if (line == Skyline::Pines && s.sky == SkyDetail::Stars && depth == 2 && s.snow)
                for (int k = 0; k < 5; ++k) // garland lights
                    c.circle(x - w * 0.8f + float(k) * w * 0.4f, H - h * 0.35f + float(k % 2) * 3, 1.8f,
                             k % 2 ? rgb(0xffd84d) : rgb(0xff4d4d));
        }
        break;
    case Skyline::RoundTrees:
        for (float x = 10; x < 530; x += d.next(50, 90)) {
            float h = d.next(60, 110) * scale, r = d.next(20, 32) * scale;
            c.rect(x - 3, H - h * 0.6f, 6, h * 0.6f, shade(col, 0.55f));
            c.circle(x, H - h, r, col);
            c.circle(x - r * 0.7f, H - h + r * 0.4f, r * 0.75f, dark);
            c.circle(x + r * 0.7f, H - h + r * 0.35f, r * 0.7f, col);
            c.circle(x - r * 0.3f, H - h - r * 0.4f, r * 0.35f, withAlpha(lit, 0.8f));
        }
        break;
    case Skyline::Ruins:
    case Skyline::Columns:
        for (float x = 10; x < 530; x += d.next(60, 110)) {
            float h = d.next(70, 150) * scale, w = line == Skyline::Ruins ? d.next(30, 50) : d.next(12, 18) * scale;
            // About half of the pieces get a real break. With broken = 20 the cut below takes 20
            // pixels at the right side, 8 at 40% of the width and nothing at the left.
            float broken = d.next(0, 1) > 0.5f ? d.next(8, 24) : 0;
            c.rect(x, H - h, w, h, col);
            // The cut comes before the battlements or the capital are added, so it cannot take
            // them away. Erasing has to be switched off again, or the shapes that follow would cut
            // as well.
            c.setErasing(true); // a broken top
            c.polygon({{x, H - h - 1}, {x + w, H - h - 1}, {x + w, H - h + broken}, {x + w * 0.4f, H - h + broken * 0.4f}}, col);
            c.setErasing(false);
            if (line == Skyline::Ruins) {
                for (float cx = x; cx < x + w - 4; cx += 10) c.rect(cx, H - h - 7, 6, 7, col);
                c.roundRect(x + w * 0.3f, H - h * 0.6f, w * 0.4f, h * 0.22f, w * 0.2f, dark);
            } else {
                c.rect(x - 4, H - h - 6, w + 8, 6, lit);
                for (float fx = x + 3; fx < x + w - 1; fx += 5) c.rect(fx, H - h, 1.5f, h, dark);
                if (d.next(0, 1) > 0.5f) c.ring(x + w + 30, H, 34 * scale, 9, col); // an arch
            }
        }
        break;
    case Skyline::Cranes:
        // Painted first, so that the crane masts and the hulls stand in front of it.
        c.rect(0, H - 24, 512, 24, withAlpha(shade(s.skyTop, 0.75f), 1)); // the water
        for (float x = 0; x < 512; x += 23) c.rect(x + d.next(0, 10), H - 22 + d.next(0, 16), 10, 1.5f, withAlpha(lit, 0.6f));
        for (float x = 30; x < 530; x += d.next(110, 170)) {
            float h = d.next(110, 170) * scale;
            c.line(x, H - 20, x, H - h, 5, col);
            c.line(x - 20, H - h, x + 70 * scale, H - h, 4, col);
            c.line(x, H - h - 18, x + 60 * scale, H - h, 1.5f, col);
            c.line(x, H - h - 18, x - 20, H - h, 1.5f, col);
            c.line(x + 50 * scale, H - h, x + 50 * scale, H - h + 40, 1.2f, dark);
            c.rect(x + 45 * scale, H - h + 40, 10, 8, s.accent);
            // The jib grows with scale, while the hull and its offsets from the mast are in plain
            // pixels and keep their size range at each depth.
            float hull = d.next(60, 110);
            c.polygon({{x + 70, H - 30}, {x + 70 + hull, H - 30}, {x + 60 + hull, H - 14}, {x + 78, H - 14}}, dark);
            c.rect(x + 90, H - 44, 24, 14, col);
        }
        break;
    case Skyline::Warehouses:
        for (float x = -10; x < 530; x += d.next(80, 120)) {
            float h = d.next(50, 90) * scale, w = d.next(70, 100);
            c.rect(x, H - h, w, h, col);
            c.polygon({{x - 4, H - h}, {x + w * 0.5f, H - h - 22 * scale}, {x + w + 4, H - h}}, dark);
            c.rect(x + w * 0.35f, H - h * 0.55f, w * 0.3f, h * 0.55f, dark);
            for (float wx = x + 8; wx < x + w - 10; wx += 16) c.rect(wx, H - h + 10, 8, 6, window);
        }
        break;
    case Skyline::Chimneys:
        for (float x = 0; x < 530; x += d.next(70, 120)) {
            float h = d.next(120, 190) * scale, w = d.next(12, 18);
            c.rect(x, H - h, w, h, col);
            c.rect(x - 2, H - h, w + 4, 6, dark);
            c.rect(x, H - h + 16, w, 4, withAlpha(s.accent, 0.8f));
            // The smoke drifts to the right as it rises: the puffs have radii of 8, 12 and 16,
            // each 9 pixels further right and 12 higher than the last.
            for (int k = 0; k < 3; ++k)
                c.circle(x + w * 0.5f + float(k) * 9, H - h - 10 - float(k) * 12, 8 + float(k) * 4,
                         withAlpha(shade(s.skyBottom, 0.92f), 0.55f));
            c.rect(x + 20, H - h * 0.45f, d.next(60, 90), h * 0.45f, dark);
            // The hall's random width is not kept, so the windows stop before x + 70. That fits
            // even the narrowest hall, which runs from x + 20 to x + 80.
            for (float p = x + 24; p < x + 70; p += 12) c.rect(p, H - h * 0.4f, 6, 5, window);
        }
        break;
    case Skyline::Towers:
        for (float x = -10; x < 530; x += d.next(30, 55)) {
            float h = d.next(80, 220) * scale, w = d.next(26, 46);
            c.rect(x, H - h, w, h, col);
            if (d.next(0, 1) > 0.6f) c.line(x + w * 0.5f, H - h, x + w * 0.5f, H - h - 18, 1.5f, col);
            if (d.next(0, 1) > 0.7f) c.rect(x + 2, H - h + 8, w - 4, 3, withAlpha(d.next(0, 1) > 0.5f ? s.accent : rgb(0xff3cac), 0.9f));
            // Each window cell makes its own draw and is painted with a chance of about 45%.
            // Taller or wider towers therefore use up more draws and change the towers after them.
            for (float wy = H - h + 16; wy < H - 8; wy += 11)
                for (float wx = x + 4; wx < x + w - 5; wx += 9)
                    if (d.next(0, 1) > 0.55f) c.rect(wx, wy, 4, 5, window);
        }
        break;
    case Skyline::Crystals:
        for (float x = 10; x < 530; x += d.next(40, 80)) {
            float h = d.next(40, 110) * scale, w = d.next(10, 18) * scale;
            Color glow = withAlpha(s.accent, 0.12f);
            c.circle(x, H - h * 0.5f, h * 0.6f, glow);
            // The side prisms stand 1.2 w from the middle one and are w wide, which leaves a gap
            // of 0.2 w. They are 0.6 as tall and take less of the accent, so the middle one stands
            // out.
            for (int k = -1; k <= 1; ++k) {
                float kh = h * (k == 0 ? 1.0f : 0.6f), kx = x + float(k) * w * 1.2f;
                c.polygon({{kx - w * 0.5f, H}, {kx - w * 0.5f, H - kh * 0.8f}, {kx, H - kh}, {kx + w * 0.5f, H - kh * 0.8f},
                           {kx + w * 0.5f, H}},
                          k == 0 ? mix(col, s.accent, 0.45f) : mix(col, s.accent, 0.25f));
                c.polygon({{kx, H - kh}, {kx + w * 0.5f, H - kh * 0.8f}, {kx + w * 0.5f, H}, {kx, H}}, withAlpha(lit, 0.35f));
            }
        }
        break;
    case Skyline::Stalactites:
        for (float x = -10; x < 530; x += d.next(18, 34)) {
            float h = d.next(30, 110) * scale, w = d.next(10, 20);
            // Each hanging spike has one rising from the floor at the same x, 0.7 as tall. Even at
            // depth 2 the pair takes at most 132 + 92 = 224 of the 256 pixels, so the tips do not
            // meet.
            c.polygon({{x - w, 0}, {x + w, 0}, {x, h}}, col);
            c.polygon({{x - w * 0.8f, H}, {x + w * 0.8f, H}, {x, H - h * 0.7f}}, dark);
        }
        c.rect(0, 0, 512, 10, col);
        break;
    }
    // A strip in the layer's colour ties the separate shapes together into one unbroken base.
    c.rect(0, H - 8, 512, 8, col);
}

void paintTop(ArtCanvas& c, const WorldSetting& s, int seed, bool left, bool right) {
    float W = float(c.width()), H = float(c.height());
    // The cast and the product wrap, so a negative seed works too, and the multiplier sets
    // neighbouring seeds far apart. paintBody uses other constants, so a top and a body with one
    // seed do not follow the same sequence.
    Dice d{uint32_t(seed) * 2654435761u + 7};
    // A piece 48 pixels high gets a lip of about 20 with soil beneath. One lower than 24 is lip
    // from top to bottom and has no soil.
    bool cap = H >= 24; // a whole cell: a cap over soil
    float lip = cap ? H * 0.42f : H;
    Color top = s.groundTop, light = shade(top, 1.25f), dark = shade(top, 0.75f);
    if (cap) {
        c.rect(0, lip - 2, W, H - lip + 2, s.groundBody);
        for (int i = 0; i < int(W / 10); ++i)
            c.ellipse(d.next(2, W - 2), d.next(lip + 3, H - 2), d.next(1.5f, 3.5f), d.next(1, 2.5f), shade(s.groundBody, d.next(0.7f, 1.2f)));
    }
    c.rect(0, 0, W, lip * 0.8f, top);
    // A wavy lower rim: grass blades, snow drips or a metal lip with rivets.
    for (float x = 0; x < W; x += d.next(3, 7)) {
        // The blades start at 0.75 of the lip, above the strip's edge at 0.8, so they join it
        // without a seam. Their tips end between 0.93 and 1.18 of the lip, and the longer ones
        // hang over the soil.
        float h = d.next(lip * 0.15f, lip * 0.4f);
        if (s.snow) c.ellipse(x, lip * 0.8f, d.next(3, 6), h * 0.8f, top);
        else c.polygon({{x - 3, lip * 0.75f}, {x + 3, lip * 0.75f}, {x + d.next(-1, 1), lip * 0.78f + h}}, top);
    }
    c.rect(0, 0, W, std::max(2.0f, lip * 0.16f), light);
    for (int i = 0; i < int(W / 18); ++i) // variety along the run: tufts, pebbles, cracks
        c.ellipse(d.next(2, W - 2), d.next(lip * 0.25f, lip * 0.6f), d.next(1.5f, 4), d.next(0.8f, 1.6f), withAlpha(dark, 0.6f));
    // Sparkles for nearly white ground, judged by colour and not by the snow flag. With channels
    // from 0 to 1, 0xf2fbff adds up to about 2.93 and passes, while 0xc7b8f0 gives 2.44 and does
    // not.
    if (s.groundTop.r + s.groundTop.g + s.groundTop.b > 2.6f)
        for (int i = 0; i < int(W / 40); ++i) c.circle(d.next(2, W - 2), d.next(1, lip * 0.5f), 0.9f, rgb(0xffffff));
    // The corner cut grows with the lip up to 10 pixels: a lip of 12 gives 7.2, one of 20 gives
    // the full 10.
    float r = std::min(lip * 0.6f, 10.0f);
    // The corners are cut after the surface is finished, so the cut goes through all of its
    // layers. The dark side edges follow once erasing is off; drawn earlier, they would lose their
    // upper ends.
    c.setErasing(true);
    if (left) c.polygon({{0, 0}, {r, 0}, {0, r}}, rgb(0));
    if (right) c.polygon({{W, 0}, {W - r, 0}, {W, r}}, rgb(0));
    c.setErasing(false);
    if (left) c.rect(0, r * 0.5f, 2, H - r * 0.5f, dark);
    if (right) c.rect(W - 2, r * 0.5f, 2, H - r * 0.5f, dark);
}

void paintBody(ArtCanvas& c, const WorldSetting& s, int seed, bool left, bool right) {
    float W = float(c.width()), H = float(c.height());
    Dice d{uint32_t(seed) * 2246822519u + 3};
    c.verticalGradient(s.groundBody, shade(s.groundBody, 0.7f));
    // The first band lies 10 to 30 pixels down, so a very low piece may have none.
    for (float y = d.next(10, 30); y < H; y += d.next(20, 40)) // strata
        c.rect(0, y, W, d.next(1.5f, 3), withAlpha(shade(s.groundBody, 0.8f), 0.6f));
    // The count follows the area, so large and small pieces look equally stony: 96 x 96 pixels
    // give 18 stones.
    int stones = int(W * H / 500.0f);
    for (int i = 0; i < stones; ++i) {
        float x = d.next(0, W), y = d.next(0, H), rx = d.next(1.5f, 5), ry = rx * d.next(0.5f, 0.8f);
        c.ellipse(x, y, rx, ry, shade(s.groundBody, d.next(0.62f, 1.3f)));
    }
    // The extra one gives pieces narrower than 40 pixels a glowing speck too.
    if (s.sky == SkyDetail::CaveGlow)
        for (int i = 0; i < int(W / 40) + 1; ++i) c.circle(d.next(0, W), d.next(4, H), d.next(1, 2), withAlpha(s.accent, 0.8f));
    // Only the ends of a run get a dark side; on an inner piece it would show as a seam against
    // its neighbour.
    if (left) c.rect(0, 0, 3, H, shade(s.groundBody, 0.55f));
    if (right) c.rect(W - 3, 0, 3, H, shade(s.groundBody, 0.55f));
}

void paintPlatform(ArtCanvas& c, const WorldSetting& s, int seed, bool left, bool right) {
    float W = float(c.width()), H = float(c.height());
    Dice d{uint32_t(seed) + 99};
    Color slab = mix(s.groundBody, s.groundTop, 0.35f);
    // A side that is not an end is pushed 8 pixels off the canvas. The corner radius is at most 6,
    // so the rounding falls outside and the slab meets the next piece with a straight edge. An
    // inner piece thus spans from -8 to W + 8.
    c.roundRect(left ? 0 : -8, 1, W + (left ? 0 : 8) + (right ? 0 : 8), H - 2, std::min(6.0f, H * 0.3f), slab);
    c.rect(0, 1, W, std::max(2.0f, H * 0.28f), s.groundTop);
    c.rect(0, 1, W, std::max(1.0f, H * 0.08f), shade(s.groundTop, 1.25f));
    for (float x = d.next(20, 34); x < W - 6; x += d.next(26, 40)) {
        c.line(x, H * 0.35f, x, H - 2, 1.2f, shade(slab, 0.7f));
        c.circle(x - 5, H * 0.62f, 1.3f, shade(slab, 0.55f));
    }
    if (s.snow)
        for (float x = 4; x < W - 4; x += d.next(8, 16)) c.ellipse(x, H - 2, 1.5f, d.next(2, 5), rgb(0xe8f6ff));
    c.outline(shade(s.groundBody, 0.45f), 1.2f);
}

// Soft mist with no hard edge, a few leaves hanging in it.
void paintMist(ArtCanvas& c, const WorldSetting& s, int seed, bool, bool) {
    // The two unnamed flags are ignored: mist looks the same at the ends of a run, and they are
    // there only to match the Painter signature below.
    float W = float(c.width()), H = float(c.height());
    Dice d{uint32_t(seed) + 5};
    // The added 4 keeps tiny pieces from coming out empty; 96 x 48 pixels give 15 + 4 = 19 puffs.
    // Each is very faint, so the density comes from their overlap.
    for (int i = 0; i < int(W * H / 300.0f) + 4; ++i) {
        float x = d.next(W * 0.1f, W * 0.9f), y = d.next(H * 0.2f, H * 0.9f);
        c.ellipse(x, y, d.next(W * 0.1f, W * 0.3f), d.next(H * 0.1f, H * 0.25f), rgb(0xffffff, 0.12f));
    }
    for (int i = 0; i < int(W / 12.0f); ++i)
        c.ellipse(d.next(0, W), H - d.next(0, H * 0.3f), d.next(2, 4), d.next(4, 7), withAlpha(s.near, 0.8f));
}

// Draws on a 64 x 64 canvas around x = 32, with the foot of the object near the bottom edge. There
// is no Dice here: a setting and a kind always give the same picture.
void paintDeco(ArtCanvas& c, const WorldSetting& s, Deco kind) {
    Color grass = s.groundTop, dark = shade(s.groundTop, 0.7f);
    switch (kind) {
    case Deco::Tuft:
        // The two minus signs cancel out, so the tips drop by 2 pixels per step from the middle: y
        // = 46 at i = 0 and 52 at i = 3 or -3. Odd i, negative ones included, takes the lighter
        // colour.
        for (int i = -3; i <= 3; ++i) c.line(32, 63, 32 + float(i) * 4, 46 - float(std::abs(i)) * -2.0f, 3, i % 2 ? grass : dark);
        break;
    case Deco::Flower:
        c.line(32, 63, 32, 44, 2.5f, dark);
        c.ellipse(27, 54, 5, 2, grass);
        for (int k = 0; k < 5; ++k) {
            // A fifth of a full turn in radians, so the five petals are spaced evenly.
            float a = float(k) * 1.2566f;
            c.circle(32 + std::cos(a) * 5, 40 + std::sin(a) * 5, 3.6f, s.accent);
        }
        c.circle(32, 40, 3, rgb(0xfff6d0));
        break;
    case Deco::Rock:
        c.ellipse(32, 56, 16, 9, shade(s.groundBody, 1.35f));
        c.ellipse(28, 53, 8, 4, withAlpha(shade(s.groundBody, 1.7f), 0.7f));
        break;
    case Deco::Mushroom:
        c.rect(29, 48, 6, 15, rgb(0xf3e6d0));
        c.ellipse(32, 48, 13, 8, s.sky == SkyDetail::CaveGlow ? s.accent : rgb(0xd8432e));
        c.circle(28, 46, 2, rgb(0xffffff));
        c.circle(36, 45, 1.6f, rgb(0xffffff));
        break;
    case Deco::Lamp:
        c.rect(30, 20, 4, 43, rgb(0x3a3a44));
        c.circle(32, 18, 10, withAlpha(rgb(0xffe9a0), 0.35f));
        c.roundRect(27, 12, 10, 10, 3, rgb(0xffe38a));
        break;
    case Deco::Crate:
        c.roundRect(14, 32, 36, 31, 2, rgb(0xa0743f));
        c.line(14, 32, 50, 63, 3, rgb(0x7a5530));
        c.line(50, 32, 14, 63, 3, rgb(0x7a5530));
        break;
    case Deco::Pipe:
        c.rect(6, 44, 52, 10, rgb(0x6e7a86));
        c.rect(6, 44, 52, 3, rgb(0x9aa6b2));
        c.rect(40, 40, 8, 18, rgb(0x56606a));
        c.circle(14, 49, 2, withAlpha(s.accent, 0.9f));
        break;
    case Deco::Antenna:
        c.line(32, 63, 32, 14, 2.5f, rgb(0x8a93a6));
        c.line(22, 24, 42, 24, 2, rgb(0x8a93a6));
        c.line(25, 34, 39, 34, 2, rgb(0x8a93a6));
        c.circle(32, 13, 2.5f, rgb(0xff3cac));
        break;
    case Deco::Crystal:
        c.circle(32, 46, 16, withAlpha(s.accent, 0.18f));
        c.polygon({{26, 63}, {24, 44}, {30, 30}, {36, 44}, {34, 63}}, mix(s.accent, rgb(0xffffff), 0.2f));
        c.polygon({{36, 63}, {38, 50}, {44, 42}, {46, 55}, {42, 63}}, shade(s.accent, 0.8f));
        c.polygon({{30, 30}, {36, 44}, {34, 63}, {30, 63}}, withAlpha(rgb(0xffffff), 0.3f));
        break;
    case Deco::Snowdrift:
        c.ellipse(32, 60, 26, 9, rgb(0xf4fbff));
        c.ellipse(24, 56, 12, 6, rgb(0xffffff));
        c.ellipse(36, 61, 14, 3, rgb(0xcfe2f2));
        break;
    case Deco::Garland:
        c.polygon({{32, 10}, {46, 40}, {38, 40}, {50, 63}, {14, 63}, {26, 40}, {18, 40}}, rgb(0x1f6a4a));
        for (auto [x, y, hex] : {std::tuple{26.0f, 34.0f, 0xff4d4du}, {38, 46, 0xffd84du}, {24, 56, 0x4dc3ffu}, {42, 58, 0xff4d4du}})
            c.circle(x, y, 2.5f, rgb(hex));
        c.polygon({{32, 4}, {34, 9}, {39, 9}, {35, 12}, {37, 17}, {32, 14}, {27, 17}, {29, 12}, {25, 9}, {30, 9}}, rgb(0xffd84d));
        break;
    case Deco::Sign:
        c.rect(30, 36, 4, 27, rgb(0x6a4a2a));
        c.roundRect(14, 24, 36, 16, 3, rgb(0xb98a52));
        c.polygon({{50, 24}, {58, 32}, {50, 40}}, rgb(0xb98a52));
        c.line(19, 32, 44, 32, 2, rgb(0x6a4a2a));
        break;
    }
    // Comes last so that the outline takes in the finished shape.
    c.outline(shade(s.groundBody, 0.4f), 1.2f);
}

std::vector<std::string> split(const std::string& name) {
    std::vector<std::string> parts;
    std::stringstream in(name);
    for (std::string p; std::getline(in, p, '/');) parts.push_back(p);
    // getline yields no empty part after a final slash. "ArtForest/Top/96x48/5/" would give four
    // parts, and worldSettingArt would refuse a piece that has no ends; this adds the fifth.
    if (!name.empty() && name.back() == '/') parts.push_back("");
    return parts;
}

} // namespace

// "<setting>/Sky|Far|Mid|Near", "<setting>/Deco/<k>" and the sized ground pieces.
bool worldSettingArt(const std::string& name, SpriteArt& out) {
    // The number of parts selects the family: two for a sky, cloud band or layer, three for a
    // decoration, five for a ground piece. On false, out may already carry the name, so callers
    // must look at the result first, as findSpriteArt does.
    std::vector<std::string> p = split(name);
    if (p.size() < 2) return false;
    const WorldSetting* s = findWorldSetting(p[0]);
    if (!s) return false;
    const std::string& kind = p[1];
    out.name = name;
    if (p.size() == 2) {
        struct Layer {
            const char* kind;
            Skyline WorldSetting::*line;
            Color WorldSetting::*colour;
            int depth;
        };
        // Member pointers let one loop serve all three layers: each row says which skyline and
        // which colour to read from the setting.
        static const Layer layers[] = {{"Far", &WorldSetting::farLine, &WorldSetting::far, 0},
                                       {"Mid", &WorldSetting::midLine, &WorldSetting::mid, 1},
                                       {"Near", &WorldSetting::nearLine, &WorldSetting::near, 2}};
        if (kind == "Clouds") { // a band of clouds, 512 x 256, clear below
            out.width = 512;
            out.height = 256;
            out.paint = [s](ArtCanvas& c) {
                Dice d{41};
                Color puff = s->sky == SkyDetail::Smog ? withAlpha(shade(s->far, 1.3f), 0.55f) : rgb(0xffffff, 0.8f);
                // One cloud per 100 pixels, moved by at most 20, keeps the centres at least about
                // 60 apart. The lowest reaches y = 150 + 0.7 * 26, about 168, and the rest of the
                // band stays clear. Any setting answers to this name, caves included.
                for (int i = 0; i < 5; ++i) cloud(c, 50.0f + 100.0f * float(i) + d.next(-20, 20), d.next(70, 150), d.next(16, 26), puff);
            };
            return true;
        }
        if (kind == "Sky") {
            out.width = out.height = 256;
            out.paint = [s](ArtCanvas& c) { paintSky(c, *s); };
            return true;
        }
        for (const Layer& l : layers)
            if (kind == l.kind) {
                out.width = 512;
                out.height = 256;
                // Seeds 31, 38 and 45 keep layers with the same skyline from repeating each other,
                // as in KiraRooftops, where all three are Towers. The closure copies the row and
                // the setting's pointer.
                out.paint = [s, l](ArtCanvas& c) { paintLine(c, *s, s->*l.line, s->*l.colour, l.depth, 31u + 7u * l.depth); };
                return true;
            }
        return false;
    }
    if (kind == "Deco" && p.size() == 3) {
        // A negative index turns into a huge size_t and fails the range check below. Text that is
        // not a number reads as 0 and gives the first decoration.
        size_t k = size_t(std::atoi(p[2].c_str()));
        if (k >= s->decorations.size()) return false;
        out.width = out.height = 64;
        Deco d = s->decorations[k];
        out.paint = [s, d](ArtCanvas& c) { paintDeco(c, *s, d); };
        return true;
    }
    if (p.size() != 5) return false;
    int w = 0, h = 0;
    // Both numbers have to be read: "96x48" passes, "96" alone does not. The limits hold each side
    // between 1 and 8192, so a name cannot ask for an empty or enormous canvas.
    if (std::sscanf(p[2].c_str(), "%dx%d", &w, &h) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    int seed = std::atoi(p[3].c_str());
    bool left = p[4].find('L') != std::string::npos, right = p[4].find('R') != std::string::npos;
    using Painter = void (*)(ArtCanvas&, const WorldSetting&, int, bool, bool);
    // The four painters share one signature, so a plain function pointer can go into the closure.
    // A new kind of ground piece needs a painter of this shape and a line here.
    Painter painter = kind == "Top"        ? paintTop
                      : kind == "Body"     ? paintBody
                      : kind == "Platform" ? paintPlatform
                      : kind == "Mist"     ? paintMist
                                           : nullptr;
    if (!painter) return false;
    out.width = w;
    out.height = h;
    out.paint = [s, painter, seed, left, right](ArtCanvas& c) { painter(c, *s, seed, left, right); };
    return true;
}

} // namespace triada

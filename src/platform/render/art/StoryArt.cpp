/*
 * Paints the characters and props of the story scenes, and a sheet of rain. storyArt lists each
 * name with its canvas size and painter, and the coordinates in a painter are fixed for that size.
 * Shapes cover those painted before them, so faces, beards and scarves depend on the order of the
 * calls. The egg and the chick each have one painter with a flag that yields two matching sprites.
 */
#include "platform/render/art/SpriteArt.h"

#include <cstdint>

namespace triada {

namespace {

void paintEgg(ArtCanvas& c, bool cracked) {
    c.ellipse(32, 36, 18, 24, rgb(0xf6ecd6));
    c.ellipse(26, 28, 5, 8, rgb(0xfffaf0));
    // Only the first point names its type; the other braces take it over, so their whole numbers
    // become floats.
    for (auto [x, y] : {std::pair{22.0f, 42.0f}, {38, 30}, {34, 50}, {42, 44}})
        c.circle(x, y, 2.5f, rgb(0xc9a86b));
    // The crack runs left to right along its upper edge and returns along the same points 4 pixels
    // lower, such as 28, 37 and 28, 41. It spans x 14 to 50, the full width of the egg.
    if (cracked) c.polygon({{14, 34}, {22, 30}, {28, 37}, {35, 29}, {41, 36}, {50, 31}, {50, 35}, {41, 40},
                            {35, 33}, {28, 41}, {22, 34}, {14, 38}},
                           inkColor());
    c.outline(inkColor(), 1.6f);
}

// The hatched creature: a round chick, its wings up while it hops.
void paintChick(ArtCanvas& c, bool hop) {
    Color body = rgb(0xffd43b), wing = rgb(0xf2b705);
    c.ellipse(32, 38, 18, 16, body);
    // Only the wings differ between the two sprites. Body and feet stay at the same height, so the
    // painting itself does not lift the chick.
    if (hop) {
        c.polygon({{16, 34}, {4, 22}, {16, 28}}, wing);
        c.polygon({{48, 34}, {60, 22}, {48, 28}}, wing);
    } else {
        c.ellipse(17, 40, 5, 8, wing);
        c.ellipse(47, 40, 5, 8, wing);
    }
    c.circle(26, 32, 3, inkColor());
    c.circle(38, 32, 3, inkColor());
    c.circle(27, 31, 1, rgb(0xffffff));
    c.circle(39, 31, 1, rgb(0xffffff));
    c.polygon({{29, 37}, {35, 37}, {32, 42}}, rgb(0xf97316));
    c.line(26, 54, 24, 60, 2, rgb(0xf97316));
    c.line(38, 54, 40, 60, 2, rgb(0xf97316));
    c.outline(inkColor(), 1.6f);
}

void paintSnowman(ArtCanvas& c) {
    Color snow = rgb(0xf4f8ff), shadow = rgb(0xc9d6ea);
    c.circle(32, 48, 14, snow);
    c.ellipse(36, 52, 8, 6, shadow);
    c.circle(32, 27, 10, snow);
    c.roundRect(22, 6, 20, 10, 2, rgb(0x3b4a6b)); // bucket hat
    c.rect(19, 14, 26, 3, rgb(0x2a3550));
    c.circle(28, 25, 1.8f, inkColor());
    c.circle(36, 25, 1.8f, inkColor());
    c.polygon({{32, 28}, {44, 30}, {32, 31}}, rgb(0xf97316)); // carrot
    // The head reaches down to y 37 and the lower ball starts at 34; the scarf covers y 34 to 38
    // and hides where they meet.
    c.rect(22, 34, 20, 4, rgb(0xdc2626));                        // scarf
    c.rect(36, 34, 5, 10, rgb(0xdc2626));
    c.line(18, 44, 6, 34, 2, rgb(0x7c4a1e));
    c.line(46, 44, 58, 34, 2, rgb(0x7c4a1e));
    for (float y : {44.0f, 51.0f}) c.circle(32, y, 1.8f, inkColor());
    c.outline(inkColor(), 1.6f);
}

// A grumpy Father Frost: red coat, white beard, a staff.
void paintFatherFrost(ArtCanvas& c) {
    Color coat = rgb(0xc81e2c), fur = rgb(0xf8fafc);
    c.line(52, 6, 52, 62, 3, rgb(0x8b5a2b));
    c.circle(52, 6, 4, rgb(0x9be7ff));
    c.polygon({{14, 62}, {20, 28}, {44, 28}, {50, 62}}, coat);
    c.rect(14, 56, 36, 6, fur);
    c.rect(30, 30, 4, 28, fur);
    c.circle(32, 20, 10, rgb(0xf5c7a9));
    // The beard starts at y 22 and covers the lower face, so the eyes and the nose at y 25 have to
    // be painted after it.
    c.polygon({{20, 22}, {44, 22}, {40, 40}, {32, 46}, {24, 40}}, fur); // beard
    c.roundRect(20, 6, 24, 10, 5, coat);
    c.rect(20, 13, 24, 4, fur);
    c.polygon({{26, 17}, {31, 19}, {26, 20}}, inkColor()); // angry brows
    c.polygon({{38, 17}, {33, 19}, {38, 20}}, inkColor());
    c.circle(28, 21, 1.5f, inkColor());
    c.circle(36, 21, 1.5f, inkColor());
    c.circle(32, 25, 2.5f, rgb(0xe8907a));
    c.outline(inkColor(), 1.6f);
}

void paintSnowball(ArtCanvas& c) {
    c.circle(8, 8, 7, rgb(0xf4f8ff));
    c.circle(6, 6, 2.5f, rgb(0xffffff));
    // A thinner and paler line than inkColor, on a ball only 14 pixels wide.
    c.outline(rgb(0x7a8cab), 1);
}

// Slanted streaks on a clear sheet; laid over the view while it rains.
void paintRain(ArtCanvas& c) {
    // The seed is fixed, so each call paints the same streaks. next holds s by reference, which
    // lets the sequence advance from call to call.
    uint32_t s = 11;
    auto next = [&s](float lo, float hi) {
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the fraction runs
        // from 0 to just below 1.
        return lo + (hi - lo) * ((s >> 8) / float(1u << 24));
    };
    for (int i = 0; i < 90; ++i) {
        float x = next(0, 256), y = next(0, 256), len = next(8, 16);
        // A streak moves 0.3 pixels left for each pixel down: one of length 10 ends 3 to the left
        // and 10 lower.
        c.line(x, y, x - len * 0.3f, y + len, 1.2f, rgb(0xc7dcf5, 0.55f));
    }
}

// The villager who talks to the heroes: a hooded elder leaning on a stick.
void paintElder(ArtCanvas& c) {
    Color robe = rgb(0x7b5e3b), hood = rgb(0x5b4329);
    c.line(48, 20, 52, 62, 2.5f, rgb(0x8b5a2b));
    c.polygon({{18, 62}, {22, 28}, {42, 28}, {46, 62}}, robe);
    c.rect(22, 44, 20, 3, hood);
    c.circle(32, 22, 10, hood);
    // The face is smaller than the hood and shifted right and down, which leaves a wider rim of
    // hood at the back and top.
    c.circle(33, 24, 7, rgb(0xf1c9a5));
    c.polygon({{27, 27}, {39, 27}, {37, 38}, {33, 41}, {29, 38}}, rgb(0xe5e7eb)); // beard
    c.circle(30, 23, 1.3f, inkColor());
    c.circle(36, 23, 1.3f, inkColor());
    // Comes after the stick so that the hand closes over it.
    c.roundRect(44, 34, 7, 6, 3, rgb(0xf1c9a5)); // hand on the stick
    c.outline(inkColor(), 1.6f);
}

} // namespace

std::vector<SpriteArt> storyArt() {
    // A painter receives nothing but the canvas, so those with a flag are wrapped in a lambda that
    // fixes it.
    return {
        {"Egg", 64, 64, [](ArtCanvas& c) { paintEgg(c, false); }},
        {"EggCracked", 64, 64, [](ArtCanvas& c) { paintEgg(c, true); }},
        {"Chick", 64, 64, [](ArtCanvas& c) { paintChick(c, false); }},
        {"ChickHop", 64, 64, [](ArtCanvas& c) { paintChick(c, true); }},
        {"Snowman", 64, 64, paintSnowman},
        {"FatherFrost", 64, 64, paintFatherFrost},
        {"Snowball", 16, 16, paintSnowball},
        {"Rain", 256, 256, paintRain},
        {"Elder", 64, 64, paintElder},
    };
}

} // namespace triada

#include "platform/render/art/SpriteArt.h"

namespace triada {

namespace {

// The ground enemies share one squat, horned body; chapters differ by colour and headgear.
struct BruteLook {
    Color body, belly, horn, eye;
    int horns;  // 0, 1 or 2
    bool visor; // a metal band across the eyes
};

void paintBrute(ArtCanvas& c, const BruteLook& l) {
    Color dark = shade(l.body, 0.65f);
    c.roundRect(16, 48, 10, 12, 3, dark);
    c.roundRect(36, 48, 10, 12, 3, dark);
    c.ellipse(31, 36, 20, 18, l.body);
    c.ellipse(33, 42, 12, 10, l.belly);
    if (l.horns >= 1) c.polygon({{38, 22}, {46, 8}, {45, 24}}, l.horn);
    if (l.horns >= 2) c.polygon({{20, 23}, {18, 8}, {27, 21}}, l.horn);
    if (l.visor) c.roundRect(24, 26, 28, 9, 3, rgb(0x5d6473));
    c.polygon({{34, 27}, {44, 29}, {43, 33}, {35, 32}}, rgb(0xffffff));
    c.circle(41, 30.5f, 1.8f, l.eye);
    c.polygon({{33, 25}, {45, 26}, {45, 27.5f}, {33, 27}}, shade(l.body, 0.45f)); // angry brow
    c.polygon({{36, 40}, {48, 39}, {46, 43}}, rgb(0x2a1420));                     // mouth
    c.polygon({{40, 40}, {42, 40}, {41, 42}}, rgb(0xffffff));
    c.roundRect(44, 34, 8, 6, 3, dark); // fist
    c.outline(inkColor(), 1.6f);
}

void paintSlug(ArtCanvas& c) {
    Color body = rgb(0xb6d63b), dark = shade(body, 0.7f);
    c.ellipse(30, 46, 26, 12, body);
    c.ellipse(26, 52, 22, 5, dark);
    c.ellipse(22, 38, 12, 9, rgb(0xd2e86b)); // shell-less hump highlight
    c.line(46, 38, 52, 24, 2.5f, dark);
    c.line(50, 39, 58, 28, 2.5f, dark);
    c.circle(52, 24, 3.5f, rgb(0xffffff));
    c.circle(58, 28, 3.5f, rgb(0xffffff));
    c.circle(53, 24.5f, 1.6f, inkColor());
    c.circle(59, 28.5f, 1.6f, inkColor());
    c.line(44, 48, 52, 47, 1.5f, shade(body, 0.45f));
    c.outline(inkColor(), 1.6f);
}

void paintFlyer(ArtCanvas& c) {
    Color body = rgb(0x6b3fa0), wing = rgb(0x9a6bd0);
    c.polygon({{30, 30}, {4, 14}, {8, 26}, {2, 34}, {14, 34}, {20, 42}}, wing);
    c.polygon({{34, 30}, {60, 14}, {56, 26}, {62, 34}, {50, 34}, {44, 42}}, wing);
    c.ellipse(32, 34, 12, 13, body);
    c.polygon({{24, 24}, {26, 14}, {30, 23}}, body);
    c.polygon({{34, 23}, {38, 14}, {40, 24}}, body);
    c.circle(28, 32, 3, rgb(0xffe34d));
    c.circle(36, 32, 3, rgb(0xffe34d));
    c.circle(28.6f, 32, 1.3f, inkColor());
    c.circle(36.6f, 32, 1.3f, inkColor());
    c.polygon({{29, 40}, {31, 44}, {33, 40}}, rgb(0xffffff));
    c.polygon({{33, 40}, {35, 44}, {37, 40}}, rgb(0xffffff));
    c.outline(inkColor(), 1.6f);
}

} // namespace

std::vector<SpriteArt> enemyArt() {
    const std::pair<const char*, BruteLook> brutes[] = {
        {"Enemy", {rgb(0x4f9a3a), rgb(0x9ccf6a), rgb(0xf1e6c8), rgb(0xd22b2b), 2, false}},
        {"Enemy1", {rgb(0x6d7a8c), rgb(0xaab6c4), rgb(0xd9dee6), rgb(0x2bd2ff), 1, true}},
        {"Enemy3", {rgb(0x9a2f48), rgb(0xe07a8e), rgb(0x3a2a40), rgb(0x7dff5a), 2, false}},
    };
    std::vector<SpriteArt> out;
    for (const auto& [name, look] : brutes)
        out.push_back({name, 64, 64, [look](ArtCanvas& c) { paintBrute(c, look); }});
    out.push_back({"Slug", 64, 64, paintSlug});
    out.push_back({"Flyer", 64, 64, paintFlyer});
    return out;
}

} // namespace triada

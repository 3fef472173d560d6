#include "platform/render/art/SpriteArt.h"

namespace triada {

namespace {

enum class Prop { Shotgun, Pistol, Tablet };
enum class Hair { Short, Ponytail, Hood };

// What tells the heroes apart: colours, build, hair and what they hold. All face right.
struct HeroLook {
    Color suit, trim, skin, hair, prop, propGlow;
    float slim; // 0 broad .. 1 slim
    Hair hairStyle;
    Prop prop_;
};

void paintProp(ArtCanvas& c, const HeroLook& l, float handX, float handY) {
    switch (l.prop_) {
    case Prop::Shotgun:
        c.roundRect(handX - 6, handY - 4, 26, 6, 2, l.prop);
        c.rect(handX + 8, handY - 5, 12, 2, shade(l.prop, 1.4f));
        c.roundRect(handX - 10, handY - 3, 8, 8, 2, rgb(0x7a4a22));
        break;
    case Prop::Pistol:
        c.roundRect(handX - 2, handY - 4, 15, 5, 2, l.prop);
        c.rect(handX - 1, handY, 4, 6, shade(l.prop, 0.7f));
        c.rect(handX + 11, handY - 3, 3, 2, l.propGlow);
        break;
    case Prop::Tablet:
        c.roundRect(handX - 3, handY - 12, 14, 18, 3, l.prop);
        c.roundRect(handX - 1, handY - 10, 10, 13, 2, l.propGlow);
        c.line(handX + 1, handY - 6, handX + 7, handY - 6, 1.5f, shade(l.propGlow, 1.6f));
        c.line(handX + 1, handY - 2, handX + 5, handY - 2, 1.5f, shade(l.propGlow, 1.6f));
        break;
    }
}

void paintHair(ArtCanvas& c, const HeroLook& l, float hx, float hy, float r) {
    switch (l.hairStyle) {
    case Hair::Short:
        c.ellipse(hx - 1, hy - r * 0.45f, r * 1.02f, r * 0.62f, l.hair);
        c.polygon({{hx - r, hy - 2}, {hx - r * 0.2f, hy - r * 0.9f}, {hx - r * 1.1f, hy - r * 0.9f}}, l.hair);
        break;
    case Hair::Ponytail:
        c.ellipse(hx - 1, hy - r * 0.5f, r * 1.0f, r * 0.58f, l.hair);
        c.ellipse(hx - r * 1.15f, hy + 2, r * 0.35f, r * 0.9f, l.hair);
        c.rect(hx - r * 0.3f, hy - r * 0.62f, r * 1.1f, 2.5f, l.trim); // headband
        break;
    case Hair::Hood:
        c.polygon({{hx - r * 1.2f, hy + r * 0.6f},
                   {hx - r * 0.9f, hy - r * 1.1f},
                   {hx + r * 0.2f, hy - r * 2.0f},
                   {hx + r * 1.15f, hy - r * 0.5f},
                   {hx + r * 0.5f, hy - r * 0.2f},
                   {hx - r * 0.6f, hy + r * 0.6f}},
                  l.hair);
        c.circle(hx + r * 0.2f, hy - r * 2.0f, 2.5f, l.trim);
        break;
    }
}

void paintHero(ArtCanvas& c, const HeroLook& l) {
    float bodyW = 20 - 6 * l.slim;
    float cx = 30;
    float legW = bodyW * 0.36f;
    Color dark = shade(l.suit, 0.65f);
    // Legs and boots.
    c.roundRect(cx - bodyW * 0.42f, 42, legW, 16, 3, dark);
    c.roundRect(cx + bodyW * 0.08f, 42, legW, 16, 3, dark);
    c.roundRect(cx - bodyW * 0.5f, 55, legW + 3, 6, 2, rgb(0x2b2433));
    c.roundRect(cx + bodyW * 0.05f, 55, legW + 4, 6, 2, rgb(0x2b2433));
    // Back arm, torso, belt.
    c.roundRect(cx - bodyW * 0.65f, 26, 6, 16, 3, dark);
    c.roundRect(cx - bodyW * 0.5f, 23, bodyW, 22, 5, l.suit);
    c.rect(cx - bodyW * 0.5f, 38, bodyW, 3, l.trim);
    c.polygon({{cx - 3, 24}, {cx + 3, 24}, {cx, 31}}, l.trim);
    // Head.
    float hx = cx + 2, hy = 15, r = 9;
    if (l.hairStyle == Hair::Hood) paintHair(c, l, hx, hy, r);
    c.circle(hx, hy, r, l.skin);
    c.ellipse(hx + 4.5f, hy - 0.5f, 2.2f, 2.8f, rgb(0xffffff));
    c.circle(hx + 5.2f, hy - 0.2f, 1.3f, rgb(0x1d1a2b));
    c.line(hx + 2, hy + 5, hx + 6, hy + 4.5f, 1.2f, shade(l.skin, 0.6f));
    if (l.hairStyle != Hair::Hood) paintHair(c, l, hx, hy, r);
    // Front arm reaching forward with the prop.
    float handX = cx + bodyW * 0.5f + 6, handY = 33;
    c.line(cx + 2, 28, handX, handY, 6, l.suit);
    paintProp(c, l, handX, handY);
    c.circle(handX, handY, 3, l.skin);
    c.outline(inkColor(), 1.6f);
}

std::vector<SpriteArt> heroTable() {
    const HeroLook art{rgb(0xd8432e), rgb(0xf5a031), rgb(0xf2c7a0), rgb(0x4a2a1a), rgb(0x5b5f6b),
                       rgb(0xffd36b), 0.0f,          Hair::Short,   Prop::Shotgun};
    const HeroLook kira{rgb(0x2f6fd6), rgb(0x3fe0ee), rgb(0xf7d6bc),  rgb(0x1b2850), rgb(0x3b3f4c),
                        rgb(0x9ff3ff), 1.0f,          Hair::Ponytail, Prop::Pistol};
    const HeroLook fill{rgb(0x7b3fb5), rgb(0x66dd55), rgb(0xe9c3a6), rgb(0x5a2a8a), rgb(0x2e2a3a),
                        rgb(0x52e07a), 0.5f,          Hair::Hood,    Prop::Tablet};
    std::vector<SpriteArt> out;
    for (auto [name, look] : {std::pair{"Art", art}, std::pair{"Kira", kira}, std::pair{"Fill", fill}})
        out.push_back({name, 64, 64, [look = look](ArtCanvas& c) { paintHero(c, look); }});
    return out;
}

} // namespace

std::vector<SpriteArt> heroArt() {
    return heroTable();
}

} // namespace triada

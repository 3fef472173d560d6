/*
 * Builds the list of enemy, helper and broken chest sprites, each a name, a size and a function
 * that paints it on a canvas. Nothing is painted while the list is built. Four colour looks are
 * crossed with six poses and share one painter, while the others have painters of their own.
 * Painters use fixed pixel coordinates for the listed size, work from back to front and outline
 * the finished silhouette last.
 */
#include "platform/render/art/SpriteArt.h"

namespace triada {

namespace {

// The ground enemies share one squat, horned body; chapters differ by colour and headgear.
struct BruteLook {
    // The table in enemyArt fills these fields by position, so a change of order here must be made
    // there too.
    Color body, belly, horn, eye;
    int horns;  // 0, 1 or 2
    bool visor; // a metal band across the eyes
    bool club;  // carries a club (the Art chapter's plain melee enemy)
};

// The frames of the ground enemies' animations; all face right.
enum class Pose { Idle, Walk, Attack, Hurt, Shield, Dead };

// The suffix is added to the base name: "Enemy" with " Walk" becomes "Enemy Walk".
struct PoseLook {
    const char* suffix;
    Pose pose;
};
// enemyArt takes the first three entries by index for Krip, so Idle, Walk and Attack must stay in
// front.
constexpr PoseLook kPoses[] = {{"", Pose::Idle},      {" Walk", Pose::Walk},     {" Attack", Pose::Attack},
                               {" Hurt", Pose::Hurt}, {" Shield", Pose::Shield}, {" Dead", Pose::Dead}};

void paintCrossedEye(ArtCanvas& c, float x, float y) {
    c.line(x - 2.5f, y - 2.5f, x + 2.5f, y + 2.5f, 1.6f, inkColor());
    c.line(x - 2.5f, y + 2.5f, x + 2.5f, y - 2.5f, 1.6f, inkColor());
}

// The same colours on a flattened body, 26 x 10 in radii against 20 x 18 standing. One horn is
// drawn even for looks with two, and the visor and club are left out.
void paintFallenBrute(ArtCanvas& c, const BruteLook& l) {
    Color dark = shade(l.body, 0.65f);
    c.ellipse(32, 50, 26, 10, l.body);
    c.ellipse(30, 52, 15, 5, l.belly);
    c.roundRect(50, 48, 10, 7, 3, dark);
    if (l.horns >= 1) c.polygon({{52, 42}, {62, 38}, {54, 46}}, l.horn);
    paintCrossedEye(c, 44, 47);
    c.outline(inkColor(), 1.6f);
}

void paintBrute(ArtCanvas& c, const BruteLook& l, Pose pose) {
    if (pose == Pose::Dead) {
        paintFallenBrute(c, l);
        return;
    }
    Color dark = shade(l.body, 0.65f);
    // The figure faces right, so a negative shift moves it backwards.
    float dx = pose == Pose::Hurt ? -3.0f : 0.0f; // knocked back
    // y runs down, so a negative bob lifts the body. The feet do not take it and stay on the
    // ground.
    float bob = pose == Pose::Walk ? -1.5f : 0.0f;
    // Moves the feet apart: the gap between them goes from 10 pixels to 18.
    float stride = pose == Pose::Walk ? 4.0f : 0.0f;
    c.roundRect(16 + dx - stride, 48, 10, 12, 3, dark);
    c.roundRect(36 + dx + stride, 48, 10, 12, 3, dark);
    // Painted after the feet so that it hides their tops.
    c.ellipse(31 + dx, 36 + bob, 20, 18, l.body);
    c.ellipse(33 + dx, 42 + bob, 12, 10, l.belly);
    if (l.horns >= 1) c.polygon({{38 + dx, 22 + bob}, {46 + dx, 8 + bob}, {45 + dx, 24 + bob}}, l.horn);
    if (l.horns >= 2) c.polygon({{20 + dx, 23 + bob}, {18 + dx, 8 + bob}, {27 + dx, 21 + bob}}, l.horn);
    if (l.visor) c.roundRect(24 + dx, 26 + bob, 28, 9, 3, rgb(0x5d6473));
    // The open eye needs no dx, which is nonzero only for Hurt, and the crossed one needs no bob,
    // which is nonzero only for Walk.
    if (pose == Pose::Hurt) {
        paintCrossedEye(c, 40 + dx, 30);
    } else {
        c.polygon({{34, 27 + bob}, {44, 29 + bob}, {43, 33 + bob}, {35, 32 + bob}}, rgb(0xffffff));
        c.circle(41, 30.5f + bob, 1.8f, l.eye);
        c.polygon({{33, 25 + bob}, {45, 26 + bob}, {45, 27.5f + bob}, {33, 27 + bob}}, shade(l.body, 0.45f));
    }
    // Attack and Hurt open the mouth by dropping its lowest point from 43 to 47.
    bool roar = pose == Pose::Attack || pose == Pose::Hurt;
    c.polygon({{36 + dx, 40 + bob}, {48 + dx, 39 + bob}, {46 + dx, roar ? 47 + bob : 43 + bob}},
              rgb(0x2a1420));
    c.polygon({{40 + dx, 40 + bob}, {42 + dx, 40 + bob}, {41 + dx, 42 + bob}}, rgb(0xffffff));
    float fist = pose == Pose::Attack ? 52.0f : 44.0f;
    if (l.club) {
        // At rest the club head is raised at (52, 12); in the attack it swings forward and down to
        // (60, 32).
        float tilt = pose == Pose::Attack ? 10.0f : -10.0f;
        c.line(fist + 2, 38 + bob, fist + 8, 22 + bob + tilt, 3.5f, rgb(0x7a4a22));
        c.circle(fist + 8, 22 + bob + tilt, 4.5f, rgb(0x8a5a2b));
    }
    // Comes after the club so that the hand covers the grip.
    c.roundRect(fist + dx, 34 + bob, pose == Pose::Attack ? 11.0f : 8.0f, 7, 3, dark);
    // Painted over the fist, which makes the shield look held in front. dx and bob are zero in
    // this pose.
    if (pose == Pose::Shield) {
        c.ellipse(50, 36, 9, 15, rgb(0x8fb3d9));
        c.ellipse(50, 36, 5, 10, rgb(0xdbe8f5));
    }
    // Has to come last: it follows the alpha of everything painted so far, so the parts share one
    // contour with no lines between them.
    c.outline(inkColor(), 1.6f);
}

// The Krip ally: a small round helper with big eyes, friendlier than every foe.
void paintKrip(ArtCanvas& c, Pose pose) {
    // Only Walk and Attack differ; any other pose would give the idle picture.
    Color body = rgb(0x38c6a6), light = rgb(0xa7f3d0);
    float bob = pose == Pose::Walk ? -2.0f : 0.0f;
    c.line(30, 18 + bob, 34, 6 + bob, 2.0f, shade(body, 0.6f));
    c.circle(34, 6 + bob, 3.0f, rgb(0xffd75e));
    c.ellipse(32, 38 + bob, 22, 18, body);
    c.ellipse(30, 44 + bob, 13, 9, light);
    c.circle(28, 32 + bob, 6, rgb(0xffffff));
    c.circle(41, 32 + bob, 6, rgb(0xffffff));
    c.circle(30, 33 + bob, 2.6f, inkColor());
    c.circle(43, 33 + bob, 2.6f, inkColor());
    // The outstretched arm leaves out bob, which is zero unless walking.
    if (pose == Pose::Attack) {
        c.roundRect(50, 36, 12, 8, 4, shade(body, 0.7f));
        c.polygon({{60, 34}, {63, 40}, {60, 46}}, rgb(0xffffff));
    }
    c.outline(inkColor(), 1.6f);
}

// The box ends at y 58 on a canvas 60 high, which leaves just enough room for the outline. The two
// lid pieces stand apart to show the break.
void paintBrokenChest(ArtCanvas& c) {
    c.roundRect(4, 34, 56, 24, 3, rgb(0x8a5a2b));
    c.polygon({{4, 34}, {20, 26}, {28, 34}}, rgb(0xa8703a));
    c.polygon({{36, 34}, {52, 20}, {60, 34}}, rgb(0xa8703a));
    c.rect(12, 34, 5, 24, rgb(0xe3b341));
    c.rect(47, 34, 5, 24, rgb(0xe3b341));
    c.outline(inkColor(), 1.4f);
}

void paintSlug(ArtCanvas& c) {
    Color body = rgb(0xb6d63b), dark = shade(body, 0.7f);
    c.ellipse(30, 46, 26, 12, body);
    c.ellipse(26, 52, 22, 5, dark);
    c.ellipse(22, 38, 12, 9, rgb(0xd2e86b)); // shell-less hump highlight
    // Stalks first, then the eyeballs over their tips. The pupils sit 1 right and 0.5 down from
    // the centres, so the slug looks ahead.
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
    // The wings mirror each other about x 32, so a point at 4 pairs with one at 60; change both
    // together. The body then covers their roots.
    c.polygon({{30, 30}, {4, 14}, {8, 26}, {2, 34}, {14, 34}, {20, 42}}, wing);
    c.polygon({{34, 30}, {60, 14}, {56, 26}, {62, 34}, {50, 34}, {44, 42}}, wing);
    c.ellipse(32, 34, 12, 13, body);
    c.polygon({{24, 24}, {26, 14}, {30, 23}}, body);
    c.polygon({{34, 23}, {38, 14}, {40, 24}}, body);
    c.circle(28, 32, 3, rgb(0xffe34d));
    c.circle(36, 32, 3, rgb(0xffe34d));
    // Both pupils shift 0.6 to the right, so the otherwise symmetrical figure also faces right.
    c.circle(28.6f, 32, 1.3f, inkColor());
    c.circle(36.6f, 32, 1.3f, inkColor());
    c.polygon({{29, 40}, {31, 44}, {33, 40}}, rgb(0xffffff));
    c.polygon({{33, 40}, {35, 44}, {37, 40}}, rgb(0xffffff));
    c.outline(inkColor(), 1.6f);
}

} // namespace

std::vector<SpriteArt> enemyArt() {
    // Values run body, belly, horn and eye colour, then horn count, visor and club. With a count
    // of 0 the horn colour is not used.
    const std::pair<const char*, BruteLook> brutes[] = {
        {"Enemy", {rgb(0x4f9a3a), rgb(0x9ccf6a), rgb(0xf1e6c8), rgb(0xd22b2b), 2, false, false}},
        {"Enemy1", {rgb(0x6d7a8c), rgb(0xaab6c4), rgb(0xd9dee6), rgb(0x2bd2ff), 1, true, false}},
        {"Enemy3", {rgb(0x9a2f48), rgb(0xe07a8e), rgb(0x3a2a40), rgb(0x7dff5a), 2, false, false}},
        {"Enemyy", {rgb(0xc2702a), rgb(0xf0b878), rgb(0xfff3d6), rgb(0x1d1a2b), 0, false, true}},
    };
    std::vector<SpriteArt> out;
    for (const auto& [name, look] : brutes)
        for (const PoseLook& p : kPoses)
            out.push_back({std::string(name) + p.suffix, 64, 64,
                           [look = look, pose = p.pose](ArtCanvas& c) { paintBrute(c, look, pose); }});
    for (const PoseLook& p : {kPoses[0], kPoses[1], kPoses[2]})
        out.push_back(
            {std::string("Krip") + p.suffix, 64, 64, [pose = p.pose](ArtCanvas& c) { paintKrip(c, pose); }});
    out.push_back({"Chest Broken", 64, 60, paintBrokenChest});
    out.push_back({"Slug", 64, 64, paintSlug});
    out.push_back({"Flyer", 64, 64, paintFlyer});
    return out;
}

} // namespace triada

#include "platform/render/art/SpriteArt.h"

namespace triada {

namespace {

const Color kIcon = rgb(0xffffff);

// Action icons are white symbols on transparent ground, so buttons tint them freely.
void iconAttack(ArtCanvas& c) {
    c.line(14, 50, 48, 16, 6, kIcon);
    c.polygon({{44, 12}, {54, 10}, {52, 20}}, kIcon);
    c.line(12, 38, 26, 52, 5, kIcon);
    c.line(10, 54, 16, 48, 5, kIcon);
}
void iconFire(ArtCanvas& c) {
    c.polygon({{32, 6}, {46, 26}, {48, 40}, {40, 54}, {24, 54}, {16, 40}, {20, 24}, {26, 32}}, kIcon);
    c.setErasing(true);
    // The inner flame is cut out, as a second shape in the same white would not show.
    c.polygon({{32, 30}, {38, 42}, {34, 50}, {28, 50}, {26, 42}}, kIcon);
    c.setErasing(false);
}
void iconShield(ArtCanvas& c) {
    c.polygon({{32, 6}, {52, 14}, {50, 36}, {32, 58}, {14, 36}, {12, 14}}, kIcon);
    c.setErasing(true);
    // Only the right half is hollowed, from x 32 to 44, so the shield looks split into a solid and
    // an open side.
    c.polygon({{32, 14}, {44, 19}, {43, 34}, {32, 48}}, kIcon);
    c.setErasing(false);
}
void iconWave(ArtCanvas& c) {
    for (int i = 0; i < 3; ++i)
        c.ring(10, 32, 14.0f + i * 12, 5, kIcon);
    c.setErasing(true);
    // The rings have radii 14, 26 and 38 around x 10. Clearing everything left of x 16 turns them
    // into arcs that spread to the right.
    c.rect(0, 0, 16, 64, kIcon);
    c.setErasing(false);
}
void iconUltimate(ArtCanvas& c) {
    c.polygon(
        {{32, 4}, {39, 24}, {60, 24}, {43, 37}, {50, 58}, {32, 45}, {14, 58}, {21, 37}, {4, 24}, {25, 24}},
        kIcon);
}
void iconJump(ArtCanvas& c) {
    c.polygon({{32, 6}, {54, 30}, {40, 30}, {40, 56}, {24, 56}, {24, 30}, {10, 30}}, kIcon);
}
void iconJet(ArtCanvas& c) {
    c.roundRect(20, 6, 24, 30, 6, kIcon);
    // The flame starts at y 38, two pixels below the tank, and that gap is all that separates the
    // two white shapes.
    c.polygon({{22, 38}, {42, 38}, {38, 58}, {32, 50}, {26, 58}}, kIcon);
}
void iconPotion(ArtCanvas& c) {
    c.rect(26, 6, 12, 14, kIcon);
    c.circle(32, 40, 18, kIcon);
    c.setErasing(true);
    // The cut spans x 20 to 44, inside the round flask, so the glass stays closed at both sides
    // and the slit reads as a liquid line.
    c.rect(20, 34, 24, 4, kIcon);
    c.setErasing(false);
}

void paintPanel(ArtCanvas& c) {
    c.roundRect(0, 0, 96, 96, 14, rgb(0x1d2236, 0.92f));
    c.roundRect(4, 4, 88, 88, 11, rgb(0x2b3350, 0.92f));
}
void paintButton(ArtCanvas& c) {
    c.roundRect(0, 4, 128, 44, 12, rgb(0xb5561c));
    c.roundRect(0, 0, 128, 42, 12, rgb(0xf08a2c));
    c.roundRect(6, 4, 116, 12, 6, rgb(0xf7b060));
}
// The disc under a round button's icon or sign: a dark body and a dark rim outside its light
// ring, so the white icon and the ring read over a white cloud as well as over dark ground.
void paintButtonRound(ArtCanvas& c) {
    c.circle(32, 32, 31, rgb(0x141828, 0.45f));
    c.circle(32, 32, 28, rgb(0x1d2236, 0.55f));
    c.circle(32, 30, 25, rgb(0xffffff, 0.12f));
    c.ring(32, 32, 28, 2.5f, rgb(0xffffff, 0.85f));
}
void paintJoystick(ArtCanvas& c) {
    c.circle(64, 64, 62, rgb(0xffffff, 0.18f));
    c.ring(64, 64, 62, 4, rgb(0xffffff, 0.6f));
}
void paintKnob(ArtCanvas& c) {
    c.circle(32, 32, 30, rgb(0xffffff, 0.75f));
    c.ring(32, 32, 30, 3, rgb(0xffffff, 0.95f));
}
void paintBar(ArtCanvas& c) {
    c.roundRect(0, 0, 128, 16, 8, rgb(0x14121e, 0.85f));
    c.roundRect(2, 2, 124, 12, 6, rgb(0x3a3550, 0.85f));
}
void paintBarFill(ArtCanvas& c) {
    c.roundRect(0, 0, 128, 16, 8, kIcon);
}
void paintHeart(ArtCanvas& c) {
    c.circle(20, 22, 13, rgb(0xe8334a));
    c.circle(44, 22, 13, rgb(0xe8334a));
    c.polygon({{8, 28}, {56, 28}, {32, 56}}, rgb(0xe8334a));
    c.ellipse(17, 18, 4, 3, rgb(0xff9aa8));
    c.outline(inkColor(), 1.4f);
}
void paintEnergy(ArtCanvas& c) {
    c.polygon({{38, 4}, {12, 36}, {30, 36}, {24, 60}, {52, 26}, {34, 26}}, rgb(0xffd23f));
    c.outline(inkColor(), 1.4f);
}
// An energy unit not yet back: the bolt's place, outlined and hollow.
void paintEnergyEmpty(ArtCanvas& c) {
    c.polygon({{38, 4}, {12, 36}, {30, 36}, {24, 60}, {52, 26}, {34, 26}}, rgb(0xffffff, 0.22f));
    c.outline(inkColor(), 1.4f);
}
// A closed level: a padlock. A level done: a tick on a green disc.
void paintLock(ArtCanvas& c) {
    c.ring(32, 24, 13, 5, rgb(0x6b7280));
    c.roundRect(14, 26, 36, 30, 6, rgb(0xfbbf24));
    c.rect(30, 34, 4, 12, rgb(0x1d2236));
    c.outline(inkColor(), 1.4f);
}
void paintDone(ArtCanvas& c) {
    c.circle(32, 32, 28, rgb(0x22c55e));
    c.line(18, 33, 28, 44, 6, kIcon);
    c.line(28, 44, 47, 21, 6, kIcon);
    c.outline(inkColor(), 1.4f);
}
// The pause button sits over the sky: its two bars stand on the round buttons' disc.
void paintPause(ArtCanvas& c) {
    paintButtonRound(c);
    c.roundRect(21, 18, 8, 28, 2.5f, kIcon);
    c.roundRect(35, 18, 8, 28, 2.5f, kIcon);
}

} // namespace

std::vector<SpriteArt> uiArt() {
    const std::pair<const char*, void (*)(ArtCanvas&)> icons[] = {
        {"IconAttack", iconAttack},  {"IconFire", iconFire},         {"IconShield", iconShield},
        {"IconWave", iconWave},      {"IconUltimate", iconUltimate}, {"IconJump", iconJump},
        {"IconJet", iconJet},        {"IconPotion", iconPotion},     {"Heart", paintHeart},
        {"EnergyIcon", paintEnergy}, {"Pause", paintPause},          {"ButtonRound", paintButtonRound},
        {"JoystickKnob", paintKnob}, {"EnergyEmpty", paintEnergyEmpty}, {"IconLock", paintLock},
        {"IconDone", paintDone},
    };
    std::vector<SpriteArt> out;
    for (const auto& [name, paint] : icons)
        out.push_back({name, 64, 64, paint});
    out.push_back({"Panel", 96, 96, paintPanel});
    out.push_back({"Button", 128, 48, paintButton});
    out.push_back({"Joystick", 128, 128, paintJoystick});
    out.push_back({"Bar", 128, 16, paintBar});
    out.push_back({"BarFill", 128, 16, paintBarFill});
    return out;
}

} // namespace triada

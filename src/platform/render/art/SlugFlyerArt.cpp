/*
 * Paints the slugs and flyers in five poses each, plus the flyers' shot and a blast. One painter
 * per kind draws all its poses: the Pose is first turned into a few offsets, and the shapes are
 * then placed relative to them, so a pose changes numbers and not a separate drawing.
 * slugFlyerArt() pairs each look with each pose and names the sprites. posedArt() finds them by
 * those names to build the animated clips, so the names and suffixes must match its rows.
 */
#include "platform/render/art/SpriteArt.h"

namespace triada {

namespace {

// The poses of an animation: one sprite each, named "<kind>" for idle and "<kind>_<pose>".
enum class Pose { Idle, Move, Attack, Hurt, Death };

struct PoseName {
    Pose pose;
    const char* suffix;
};
constexpr PoseName kPoses[] = {
    {Pose::Idle, ""},      {Pose::Move, "_move"},   {Pose::Attack, "_attack"},
    {Pose::Hurt, "_hurt"}, {Pose::Death, "_death"},
};

// Slugs: one soft body facing +x; chapters differ by colour, back plates and spots.
struct SlugLook {
    Color body, belly;
    bool plates; // an armoured back (Kira's)
    bool spots;  // a spotted back (Fill's)
};

// Hurt and dead eyes become a cross; otherwise the pupil sits a little towards +x, the way the
// slug faces.
void slugEye(ArtCanvas& c, float x, float y, Pose p, Color ink) {
    c.circle(x, y, 3.5f, rgb(0xffffff));
    if (p == Pose::Hurt || p == Pose::Death) {
        c.line(x - 2, y - 2, x + 2, y + 2, 1.2f, ink);
        c.line(x - 2, y + 2, x + 2, y - 2, 1.2f, ink);
    } else {
        c.circle(x + 1, y + 0.5f, 1.6f, ink);
    }
}

void paintSlug(ArtCanvas& c, const SlugLook& l, Pose p) {
    Color dark = shade(l.body, 0.7f);
    float stretch = p == Pose::Move ? 4.0f : 0.0f;        // the crawl pushes the body long and low
    float squash = p == Pose::Death ? 6.0f : stretch / 2; // flat when dead
    float lean = p == Pose::Attack ? 4.0f : p == Pose::Hurt ? -3.0f : 0.0f;
    // The centre drops by as much as the half-height shrinks, so the body's underside stays at 58:
    // 46 + 12 at rest, 48 + 10 when crawling, 52 + 6 when dead.
    float cy = 46 + squash;
    c.ellipse(30 + lean / 2, cy, 26 + stretch, 12 - squash, l.body);
    c.ellipse(27 + lean / 2, cy + 6 - squash / 2, 22 + stretch, 5, dark);
    c.ellipse(22, cy - 8 + squash / 2, 12, 9 - squash / 2, l.belly);
    // Squash counts twice, once in cy and once here, because the top of the body sinks by that
    // much. The plates thus start 2 above it in every pose: 32 against 34 at rest, 44 against 46
    // when dead.
    if (l.plates)
        for (int i = 0; i < 3; ++i)
            c.roundRect(10 + i * 10, cy - 14 + squash, 9, 7, 2, shade(l.body, 1.35f));
    // The first spot spells out std::pair so that the type of the braced ones after it can be
    // deduced.
    if (l.spots)
        for (auto [x, y] : {std::pair{14.0f, -6.0f}, {24.0f, -10.0f}, {32.0f, -4.0f}})
            c.circle(x, cy + y + squash / 2, 2.6f, shade(l.body, 0.5f));
    if (p != Pose::Death) {
        // The eye stalks go with the head: 4 further forward when attacking or crawling, 3 back
        // when hurt. A dead slug has no stalks, just one crossed eye on the body.
        float hx = 46 + lean + stretch;
        c.line(hx, cy - 8, hx + 6, cy - 22, 2.5f, dark);
        c.line(hx + 4, cy - 7, hx + 12, cy - 18, 2.5f, dark);
        slugEye(c, hx + 6, cy - 22, p, inkColor());
        slugEye(c, hx + 12, cy - 18, p, inkColor());
    } else {
        slugEye(c, 50, cy - 6, p, inkColor());
    }
    if (p == Pose::Attack) {
        c.ellipse(52 + lean, cy + 1, 5, 4, rgb(0x3a1020)); // the open bite
        c.polygon({{49 + lean, cy - 2}, {51 + lean, cy + 1}, {53 + lean, cy - 2}}, rgb(0xffffff));
    } else {
        c.line(44, cy + 2, 52, cy + 1, 1.5f, shade(l.body, 0.45f));
    }
    c.outline(inkColor(), 1.6f);
}

// Flyers: a round body between two wings facing +x; chapters differ by colour, horns and a visor.
struct FlyerLook {
    Color body, wing, eye;
    bool visor;   // one wide eye (Kira's drone)
    bool stinger; // a tail sting (Fill's)
};

void paintFlyer(ArtCanvas& c, const FlyerLook& l, Pose p) {
    // The outer wing points move by the full flap and the rear ones by half, so the wing bends
    // instead of sliding. Moving raises the tips from 14 to 4, and death drops them to 26 while
    // the body sinks by 6.
    float flap = p == Pose::Move ? -10.0f : p == Pose::Death ? 12.0f : 0.0f; // wing tips up or down
    float drop = p == Pose::Death ? 6.0f : 0.0f;
    float cy = 34 + drop;
    // The wings mirror each other about x = 32 and are painted before the body, which hides where
    // they join. Their roots follow cy, but the tips depend on the flap alone.
    c.polygon({{30, cy - 4}, {4, 14 + flap}, {8, 26 + flap}, {2, 34 + flap / 2}, {14, cy}, {20, cy + 8}},
              l.wing);
    c.polygon({{34, cy - 4}, {60, 14 + flap}, {56, 26 + flap}, {62, 34 + flap / 2}, {50, cy}, {44, cy + 8}},
              l.wing);
    if (l.stinger) c.polygon({{24, cy + 8}, {16, cy + 22}, {30, cy + 11}}, shade(l.body, 0.6f));
    c.ellipse(32, cy, 12, 13, l.body);
    c.polygon({{24, cy - 10}, {26, cy - 20}, {30, cy - 11}}, l.body);
    c.polygon({{34, cy - 11}, {38, cy - 20}, {40, cy - 10}}, l.body);
    // A hurt or dead flyer shows blank white eyes or a white visor. Pupils are left out then, and
    // a visor has none in any pose.
    bool hurt = p == Pose::Hurt || p == Pose::Death;
    if (l.visor) {
        c.roundRect(24, cy - 5, 18, 6, 3, hurt ? rgb(0xffffff) : l.eye);
    } else {
        c.circle(28, cy - 2, 3, hurt ? rgb(0xffffff) : l.eye);
        c.circle(36, cy - 2, 3, hurt ? rgb(0xffffff) : l.eye);
    }
    if (!hurt && !l.visor) {
        c.circle(28.6f, cy - 2, 1.3f, inkColor());
        c.circle(36.6f, cy - 2, 1.3f, inkColor());
    }
    // The open mouth and the glow take the place of the two fangs, which would otherwise cover the
    // same spot.
    if (p == Pose::Attack) {
        c.ellipse(36, cy + 7, 5, 4, rgb(0x2a0d18)); // the mouth the shot leaves from
        c.circle(42, cy + 7, 3, rgb(0xffd54a));
    } else {
        c.polygon({{29, cy + 6}, {31, cy + 10}, {33, cy + 6}}, rgb(0xffffff));
        c.polygon({{33, cy + 6}, {35, cy + 10}, {37, cy + 6}}, rgb(0xffffff));
    }
    c.outline(inkColor(), 1.6f);
}

// Painted from the faint halo in to the bright core. The core sits right of the centre and the
// tail points left, so the shot reads as flying towards +x.
void paintFlyerShot(ArtCanvas& c) {
    c.ellipse(20, 16, 14, 9, rgb(0xff7a1a, 0.55f));
    c.ellipse(22, 16, 9, 6, rgb(0xffd54a));
    c.circle(25, 16, 3, rgb(0xfff6c8));
    c.polygon({{4, 16}, {12, 12}, {12, 20}}, rgb(0xff7a1a, 0.8f));
}

void paintBlast(ArtCanvas& c) {
    // Seven long tips alternate with seven inner corners, and the uneven lengths keep the star
    // ragged. The two discs go on top as its hot centre.
    c.polygon({{32, 2},
               {38, 22},
               {60, 14},
               {44, 30},
               {62, 40},
               {40, 40},
               {44, 62},
               {32, 44},
               {18, 60},
               {22, 40},
               {2, 42},
               {20, 30},
               {6, 12},
               {26, 22}},
              rgb(0xff7a1a));
    c.circle(32, 32, 12, rgb(0xffd54a));
    c.circle(32, 32, 6, rgb(0xfff6c8));
}

} // namespace

std::vector<SpriteArt> slugFlyerArt() {
    // Fields follow the order of SlugLook: body, belly, plates, spots. The flyers below give body,
    // wing, eye, visor, stinger.
    const std::pair<const char*, SlugLook> slugs[] = {
        {"Slugs", {rgb(0xb6d63b), rgb(0xd2e86b), false, false}},
        {"Slugs1", {rgb(0x5a7fa8), rgb(0x9fc0e0), true, false}},
        {"Slugs3", {rgb(0xb0479a), rgb(0xe39bd6), false, true}},
    };
    const std::pair<const char*, FlyerLook> flyers[] = {
        {"EnemyFly", {rgb(0x6b3fa0), rgb(0x9a6bd0), rgb(0xffe34d), false, false}},
        {"EnemyFly1", {rgb(0x5c6672), rgb(0xa9b6c4), rgb(0x2bd2ff), true, false}},
        {"EnemyFly3", {rgb(0xb8322f), rgb(0xf08a5d), rgb(0x7dff5a), false, true}},
    };
    std::vector<SpriteArt> out;
    // The closures copy the look and the pose, because the tables they come from are local and the
    // painters run later. Three kinds in five poses give 15 sprites here and another 15 for the
    // flyers.
    for (const auto& [name, look] : slugs)
        for (const PoseName& p : kPoses)
            out.push_back({std::string(name) + p.suffix, 64, 64,
                           [look = look, pose = p.pose](ArtCanvas& c) { paintSlug(c, look, pose); }});
    for (const auto& [name, look] : flyers)
        for (const PoseName& p : kPoses)
            out.push_back({std::string(name) + p.suffix, 64, 64,
                           [look = look, pose = p.pose](ArtCanvas& c) { paintFlyer(c, look, pose); }});
    out.push_back({"EnemyFlyBullet", 32, 32, paintFlyerShot});
    out.push_back({"Blast", 64, 64, paintBlast});
    return out;
}

} // namespace triada

/*
 * Draws the three heroes as jointed figures, one 64 x 64 sprite for each pose. heroArt() walks the
 * clips from heroClips() and wraps each pose in a closure; when that runs, a Painter combines a
 * HeroLook (who) with a HeroPose (how). Points are worked out in an untransformed body space,
 * tipped by lean() where they belong to the upper body, and passed through the Rig once, just
 * before they reach the canvas. Paint order decides what covers what, since later shapes lie over
 * earlier ones.
 */
#include "platform/render/art/HeroPose.h"
#include "platform/render/art/SpriteArt.h"

#include <cmath>

namespace triada {

namespace {

using Effect = HeroPose::Effect;
constexpr float kDeg = 3.14159265f / 180.0f;

enum class Prop { Shotgun, Pistol, Tablet };
enum class Hair { Short, Ponytail, Hood };

// What tells the heroes apart: colours, build, hair and what they hold. All face right.
struct HeroLook {
    Color suit, trim, skin, hair, prop, propGlow;
    float slim; // 0 broad .. 1 slim
    Hair hairStyle;
    Prop prop_;
};

// Turns a pose angle into a unit vector on a canvas whose y grows downwards: 0 gives (0, 1),
// straight down, and 90 gives (1, 0), forward.
Vec2 dir(float deg) {
    return {std::sin(deg * kDeg), std::cos(deg * kDeg)};
}

// Places the posed body on the canvas: squash and stretch about the feet, then the death tilt
// about the heels, then the bob.
struct Rig {
    const HeroPose& p;
    Vec2 feet{30, 61};
    Vec2 operator()(Vec2 q) const {
        Vec2 d = q - feet;
        d.y *= p.stretch;
        // Width shrinks as height grows, which keeps the figure's bulk believable: a stretch of
        // 1.08 narrows it by about 4 percent.
        d.x /= std::sqrt(p.stretch);
        // The minus sign makes a positive tilt fall backwards: at 90 a point 40 above the feet
        // ends up 40 to their left, level with them.
        float a = -p.tilt * kDeg, c = std::cos(a), s = std::sin(a);
        d = {d.x * c - d.y * s, d.x * s + d.y * c};
        // The bob fades out with the tilt and is gone at 90, so a lying figure rests at foot
        // height.
        return feet + d + Vec2{0, p.bob * (1 - p.tilt / 90.0f)};
    }
};

std::vector<Vec2> oval(Vec2 c, float rx, float ry, int n = 16) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = float(i) / float(n) * 6.2831853f;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

// Holds only references, so the canvas, look and pose must outlive it; callers build one and paint
// with it in a single statement. p must stay declared before rig, because rig is initialised from
// it.
struct Painter {
    ArtCanvas& c;
    const HeroLook& l;
    const HeroPose& p;
    Rig rig{p};

    // Turns an offset about `from` by the torso's lean. Upward offsets move forward for a positive
    // lean: (0, -17) at 10 degrees becomes about (3, -16.7). The result is still in body space and
    // has yet to go through the rig.
    Vec2 lean(Vec2 from, Vec2 offset) const {
        float a = p.lean * kDeg, cs = std::cos(a), sn = std::sin(a);
        return from + Vec2{offset.x * cs - offset.y * sn, offset.x * sn + offset.y * cs};
    }
    // Only the end points go through the rig; the width stays as given, so squash and stretch move
    // the joints without thickening the limbs.
    void limb(Vec2 a, Vec2 b, float w, Color col) {
        Vec2 ta = rig(a), tb = rig(b);
        c.line(ta.x, ta.y, tb.x, tb.y, w, col);
    }
    void dot(Vec2 at, float r, Color col) {
        Vec2 t = rig(at);
        c.circle(t.x, t.y, r, col);
    }
    void poly(std::vector<Vec2> pts, Color col) {
        for (Vec2& q : pts) q = rig(q);
        c.polygon(pts, col);
    }

    // Two bones of 9.5 each. The knee angle is subtracted, so a positive knee folds the shin
    // backwards: hip 38 and knee 12 leave the shin at 26.
    void leg(Vec2 hip, float hipDeg, float knee, Color col, float w) {
        Vec2 k = hip + dir(hipDeg) * 9.5f;
        Vec2 f = k + dir(hipDeg - knee) * 9.5f;
        limb(hip, k, w, col);
        limb(k, f, w, col);
        limb(f + Vec2{-1.5f, 0}, f + Vec2{4.0f, 0.5f}, 5, rgb(0x2b2433)); // boot
    }
    // The hand's place and the forearm's direction.
    std::pair<Vec2, float> arm(Vec2 shoulder, float deg, float elbow, Color col) {
        // The elbow is added, unlike the knee, so a positive elbow bends the forearm forwards. The
        // hand is returned in body space, because prop() and dot() apply the rig themselves and it
        // must not be applied twice.
        Vec2 e = shoulder + dir(deg) * 8.0f;
        float fore = deg + elbow;
        Vec2 h = e + dir(fore) * 8.0f;
        limb(shoulder, e, 5.5f, col);
        limb(e, h, 5, col);
        return {h, fore};
    }

    void prop(Vec2 hand, float foreDeg) {
        // d runs along the forearm and n across it. With the forearm level and forward, d is (1,
        // 0) and n is (0, 1), so +n is the underside, where the pistol's grip goes, and -n the
        // top. Everything held turns with the arm this way.
        Vec2 d = dir(foreDeg), n{-d.y, d.x};
        switch (l.prop_) {
        case Prop::Shotgun:
            limb(hand - d * 8.0f, hand + d * 18.0f, 5, l.prop);
            limb(hand + d * 6.0f - n * 2.0f, hand + d * 18.0f - n * 2.0f, 2, shade(l.prop, 1.4f));
            limb(hand - d * 10.0f + n * 1.5f, hand - d * 4.0f + n * 2.5f, 6, rgb(0x7a4a22));
            break;
        case Prop::Pistol:
            limb(hand - d * 2.0f, hand + d * 12.0f, 4.5f, l.prop);
            limb(hand, hand + n * 5.0f, 3.5f, shade(l.prop, 0.7f));
            dot(hand + d * 12.0f, 1.6f, l.propGlow);
            break;
        case Prop::Tablet:
            poly({hand - n * 9.0f - d * 2.0f, hand - n * 9.0f + d * 10.0f, hand + n * 5.0f + d * 10.0f,
                  hand + n * 5.0f - d * 2.0f},
                 l.prop);
            poly({hand - n * 7.0f, hand - n * 7.0f + d * 8.0f, hand + n * 3.0f + d * 8.0f, hand + n * 3.0f},
                 l.propGlow);
            break;
        }
    }

    void hair(Vec2 h, float r) {
        // Hair is laid out around the head's centre in multiples of its radius, then tipped with
        // the torso so that it stays on the head.
        auto at = [&](float x, float y) { return lean(h, {x, y}); };
        switch (l.hairStyle) {
        case Hair::Short: {
            std::vector<Vec2> cap;
            for (Vec2 q : oval({-1, -r * 0.45f}, r * 1.02f, r * 0.62f)) cap.push_back(at(q.x, q.y));
            poly(cap, l.hair);
            poly({at(-r, -2), at(-r * 0.2f, -r * 0.9f), at(-r * 1.1f, -r * 0.9f)}, l.hair);
            break;
        }
        case Hair::Ponytail: {
            std::vector<Vec2> cap, tail;
            for (Vec2 q : oval({-1, -r * 0.5f}, r, r * 0.58f)) cap.push_back(at(q.x, q.y));
            // The ponytail trails behind, further while running or falling.
            float swing = std::fmin(1.0f, std::fabs(p.lean) / 10.0f + std::fabs(p.hipFront) / 60.0f);
            // Swing is capped at 1, which a run's lean of 10 reaches alone, while standing with
            // the hip at 6 gives 0.1. It moves the tail back by up to 2.5 and up by up to 2. The
            // cap is painted after it to cover the root.
            for (Vec2 q : oval({-r * 1.15f - swing * 2.5f, 2 - swing * 2.0f}, r * 0.35f + swing, r * 0.9f))
                tail.push_back(at(q.x, q.y));
            poly(tail, l.hair);
            poly(cap, l.hair);
            limb(at(-r * 0.3f, -r * 0.55f), at(r * 0.8f, -r * 0.55f), 2.5f, l.trim); // headband
            break;
        }
        case Hair::Hood:
            poly({at(-r * 1.2f, r * 0.6f), at(-r * 0.9f, -r * 1.1f), at(r * 0.2f, -r * 2.0f), at(r * 1.15f, -r * 0.5f),
                  at(r * 0.5f, -r * 0.2f), at(-r * 0.6f, r * 0.6f)},
                 l.hair);
            dot(at(r * 0.2f, -r * 2.0f), 2.5f, l.trim);
            break;
        }
    }

    void head(Vec2 h, float r) {
        // The hood goes behind the face, so the skin is painted over it; the other styles lie on
        // top of the skin and must come after it.
        if (l.hairStyle == Hair::Hood) hair(h, r);
        dot(h, r, l.skin);
        Vec2 eye = lean(h, {4.8f, -0.5f});
        if (p.eyesShut) {
            limb(eye - Vec2{2, 0.5f}, eye + Vec2{2, 0.5f}, 1.3f, inkColor());
        } else {
            dot(eye, 2.4f, rgb(0xffffff));
            dot(eye + Vec2{0.6f, 0.2f}, 1.3f, inkColor());
        }
        limb(lean(h, {2, 5}), lean(h, {6, 4.5f}), 1.2f, shade(l.skin, 0.6f));
        if (l.hairStyle != Hair::Hood) hair(h, r);
    }

    void effect() {
        // The rig moves only this anchor. The shapes around it are drawn straight onto the canvas,
        // so they follow the body's place but are neither tilted nor stretched with it.
        Vec2 centre = rig({32, 38});
        float k = p.effectSize;
        switch (p.effect) {
        case Effect::None:
            break;
        case Effect::Smear: {
            std::vector<Vec2> arc;
            Vec2 sh = rig(lean({31, 43 + p.bob}, {0, -15}));
            // Out along radius 24, then back along radius 15, which closes into a band. It starts
            // at 10 degrees and sweeps 110 * k: a size of 0.6 ends at 76, a size of 1 at 120.
            for (int i = 0; i <= 8; ++i) arc.push_back(sh + dir(10.0f + 110.0f * k * float(i) / 8.0f) * 24.0f);
            for (int i = 8; i >= 0; --i) arc.push_back(sh + dir(10.0f + 110.0f * k * float(i) / 8.0f) * 15.0f);
            c.polygon(arc, rgb(0xffffff, 0.55f));
            break;
        }
        case Effect::Muzzle: {
            // In the firing pose the shoulder is at (31, 29) and the level arm adds 16, so a
            // pistol's tip is at (59, 29). This point is (59, 30), a fixed offset that fits only a
            // level arm.
            Vec2 tip = centre + Vec2{27, -8};
            c.polygon({tip + Vec2{-4, 0}, tip + Vec2{1, -4}, tip + Vec2{6, 0}, tip + Vec2{1, 4}}, rgb(0xffe066));
            c.circle(tip.x, tip.y, 2.2f, rgb(0xffffff));
            break;
        }
        case Effect::Glow:
            c.circle(centre.x + 12, centre.y - 18, 4 + 5 * k, rgb(0xffffff, 0.25f));
            c.circle(centre.x + 12, centre.y - 18, 2 + 3 * k, shade(l.propGlow, 1.3f));
            break;
        case Effect::Shield:
            c.ring(centre.x, centre.y - 4, 25 * k, 2.5f, rgb(0xbfe9ff, 0.85f));
            c.circle(centre.x, centre.y - 4, 24 * k, rgb(0x9fdcff, 0.18f));
            break;
        case Effect::Flame: {
            Vec2 f = rig({32, 61});
            c.polygon({f + Vec2{-7, -2}, f + Vec2{7, -2}, f + Vec2{0, 4 + 8 * k}}, rgb(0xff7a1a, 0.9f));
            c.polygon({f + Vec2{-3, -2}, f + Vec2{3, -2}, f + Vec2{0, 2 + 5 * k}}, rgb(0xffe36b));
            break;
        }
        case Effect::Ring:
            c.ring(centre.x, centre.y, 8 + 22 * k, 2.5f, shade(l.trim, 1.2f));
            break;
        case Effect::Burst:
            for (int i = 0; i < 8; ++i) {
                Vec2 d = dir(float(i) * 45.0f + 20.0f * k);
                Vec2 a = centre + d * 14.0f, b = centre + d * (18.0f + 12.0f * k);
                c.line(a.x, a.y, b.x, b.y, 2.5f, shade(l.propGlow, 1.2f));
            }
            break;
        case Effect::Stars:
            for (int i = 0; i < 3; ++i) {
                // k serves as a phase here: going from 0 to 1 takes the stars through one rise and
                // fall of 4 pixels, so the clip can loop.
                Vec2 s = centre + Vec2{-18.0f + 18.0f * float(i), -30.0f + 4.0f * std::sin((k + float(i)) * 6.28f)};
                c.polygon({s + Vec2{0, -3.5f}, s + Vec2{1, -1}, s + Vec2{3.5f, 0}, s + Vec2{1, 1}, s + Vec2{0, 3.5f},
                           s + Vec2{-1, 1}, s + Vec2{-3.5f, 0}, s + Vec2{-1, -1}},
                          rgb(0xffe34d));
            }
            break;
        }
    }

    void paint() {
        // Broad gives 20 and slim 14. Leg widths and hip spacing derive from it, so one number
        // sets the whole build.
        float bodyW = 20 - 6 * l.slim;
        Color dark = shade(l.suit, 0.65f);
        Vec2 hip{30, 43};
        Vec2 backHip = hip + Vec2{-bodyW * 0.15f, 0}, frontHip = hip + Vec2{bodyW * 0.15f, 0};
        Vec2 neck = lean(hip, {0, -17}), shoulder = lean(hip, {1, -14});
        // Painted from the far side to the near one: back leg and arm, front leg, torso, head,
        // then the front arm with its prop. The hand comes after the prop so that it appears to
        // grip it. Legs hang from the unleaned hip, so leaning leaves the feet in place.
        leg(backHip, p.hipBack, p.kneeBack, shade(dark, 0.85f), bodyW * 0.36f);
        arm(lean(hip, {-2, -14}), p.armBack, p.elbowBack, shade(dark, 0.85f));
        leg(frontHip, p.hipFront, p.kneeFront, dark, bodyW * 0.38f);
        limb(hip + Vec2{0, -bodyW * 0.3f}, neck, bodyW, l.suit);
        limb(lean(hip, {-bodyW * 0.45f, -4}), lean(hip, {bodyW * 0.45f, -4}), 3, l.trim); // belt
        poly({lean(hip, {-3, -18}), lean(hip, {3, -18}), lean(hip, {0, -11})}, l.trim);
        head(lean(hip, {2, -27}), 8.5f);
        auto [hand, fore] = arm(shoulder, p.armFront, p.elbowFront, l.suit);
        prop(hand, fore);
        dot(hand, 2.8f, l.skin);
        // The outline follows the last body part and precedes effect(), so effects lie over the
        // finished figure. The fade comes last because it must thin both.
        c.outline(shade(l.suit, 0.3f), 1.6f);
        effect();
        if (p.fade < 1) c.multiplyAlpha(p.fade);
    }
};

// Takes 0 to 2, in the same order as `names` in heroArt(). The table is static, so the reference a
// Painter keeps stays valid.
const HeroLook& lookOf(int hero) {
    static const HeroLook looks[] = {
        {rgb(0xd8432e), rgb(0xf5a031), rgb(0xf2c7a0), rgb(0x4a2a1a), rgb(0x5b5f6b), rgb(0xffd36b), 0.0f, Hair::Short,
         Prop::Shotgun},
        {rgb(0x2f6fd6), rgb(0x3fe0ee), rgb(0xf7d6bc), rgb(0x1b2850), rgb(0x3b3f4c), rgb(0x9ff3ff), 1.0f,
         Hair::Ponytail, Prop::Pistol},
        {rgb(0x7b3fb5), rgb(0x66dd55), rgb(0xe9c3a6), rgb(0x5a2a8a), rgb(0x2e2a3a), rgb(0x52e07a), 0.5f, Hair::Hood,
         Prop::Tablet},
    };
    return looks[hero];
}

} // namespace

// "Art", "Kira", "Fill" stand still (menus, the icon); their animated frames are
// "<hero>/<clip>/<index>".
std::vector<SpriteArt> heroArt() {
    static const char* names[] = {"Art", "Kira", "Fill"};
    std::vector<SpriteArt> out;
    for (int h = 0; h < 3; ++h) {
        out.push_back({names[h], 64, 64, [h](ArtCanvas& c) {
                           // The still sprite is the first pose of the first clip, so whatever
                           // makeClips() puts first also sets how the heroes stand in menus.
                           HeroPose still = heroClips().front().poses.front();
                           Painter{c, lookOf(h), still}.paint();
                       }});
        for (const HeroClip& clip : heroClips())
            for (size_t i = 0; i < clip.poses.size(); ++i) {
                // Copied so that the closure owns its pose and can be run at any later time.
                HeroPose pose = clip.poses[i];
                out.push_back({std::string(names[h]) + "/" + clip.name + "/" + std::to_string(i), 64, 64,
                               [h, pose](ArtCanvas& c) { Painter{c, lookOf(h), pose}.paint(); }});
            }
    }
    return out;
}

} // namespace triada

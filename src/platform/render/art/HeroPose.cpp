/*
 * Defines the heroes' animation as numbers alone; nothing is drawn here. makeClips() builds the
 * list by giving clip() a frame count and a function from frame to pose. Most of those functions
 * start from a shared base pose (standing, running, airborne or crouched) and then overwrite
 * single fields, so assignments after the base call win. heroClips() builds the list once and
 * shares it, and heroArt() turns every pose into a sprite for each hero.
 */
#include "platform/render/art/HeroPose.h"

#include <cmath>
#include <functional>

namespace triada {

namespace {

using Effect = HeroPose::Effect;
constexpr float kTau = 6.2831853f;

// A clip of n frames; `pose` gets the frame index and its phase 0..1.
HeroClip clip(std::string name, int n, const std::function<HeroPose(int, float)>& pose) {
    // The phase is i / n and stops short of 1: eight frames end at 0.875, so a looping clip does
    // not show its first pose twice.
    HeroClip c{std::move(name), {}};
    for (int i = 0; i < n; ++i)
        c.poses.push_back(pose(i, n > 1 ? float(i) / float(n) : 0.0f));
    return c;
}

// Breath is in pixels and sinks the body, since a positive bob is down; the back arm swings 2
// degrees for each pixel.
HeroPose standing(float breath) {
    HeroPose p;
    p.bob = breath;
    p.hipFront = 6;
    p.hipBack = -6;
    p.kneeFront = p.kneeBack = 4;
    p.armBack = -8 + breath * 2;
    return p;
}

// Legs swing opposite each other; the body is highest as a leg passes under it.
HeroPose running(float phase) {
    float s = std::sin(phase * kTau), c = std::cos(phase * kTau);
    HeroPose p;
    p.lean = 10;
    // At phase 0 the legs pass and bob is -1.2, the highest point; at 0.25 they are spread by 38
    // degrees each way and bob is 1, the lowest.
    p.bob = -2.2f * std::fabs(std::cos(phase * kTau)) + 1.0f;
    p.hipFront = 38 * s;
    p.hipBack = -38 * s;
    // The knees take opposite halves of the cosine, so only one folds at a time: at phase 0.5 the
    // front one is at 62 and the back one at 12.
    p.kneeFront = 12 + 50 * std::fmax(0.0f, -c);
    p.kneeBack = 12 + 50 * std::fmax(0.0f, c);
    p.armFront = 55 - 10 * s;
    p.elbowFront = 40;
    p.armBack = 35 * s;
    p.elbowBack = 50;
    return p;
}

// Legs sets how far the knees are tucked and arms how far the arms are raised; 0 leaves the legs
// nearly straight and the arms at 60 and -40.
HeroPose airborne(float legs, float arms, float stretch) {
    HeroPose p;
    p.hipFront = 40 * legs;
    p.kneeFront = 70 * legs;
    p.hipBack = -5 + 20 * legs;
    p.kneeBack = 40 * legs + 10;
    p.armFront = 60 + 60 * arms;
    p.armBack = -40 - 80 * arms;
    p.elbowFront = p.elbowBack = 20;
    p.stretch = stretch;
    return p;
}

// Depth scales the bend, the drop and the squash together, so the hips sink as the knees fold.
// Depth 0 is not standing(0): both hips and knees are then exactly straight.
HeroPose crouched(float depth) {
    HeroPose p = standing(0);
    p.bob = 7 * depth;
    p.hipFront = 45 * depth;
    p.kneeFront = 90 * depth;
    p.hipBack = 25 * depth;
    p.kneeBack = 80 * depth;
    p.stretch = 1 - 0.12f * depth;
    p.lean = 12 * depth;
    return p;
}

std::vector<HeroClip> makeClips() {
    std::vector<HeroClip> out;
    // Sinks through 0, 0.6, 1.2 and back to 0.6, so the loop closes smoothly. This clip must stay
    // first, because heroArt() takes its still figure from it.
    out.push_back(clip("idle", 4, [](int i, float) { return standing(i == 0 ? 0.0f : i == 2 ? 1.2f : 0.6f); }));
    out.push_back(clip("run", 8, [](int, float t) { return running(t); }));
    out.push_back(clip("jump", 2, [](int i, float) { return i == 0 ? crouched(0.6f) : airborne(0.7f, 0.6f, 1.08f); }));
    out.push_back(clip("apex", 1, [](int, float) { return airborne(0.9f, 0.3f, 1.0f); }));
    out.push_back(clip("fall", 2, [](int i, float) { return airborne(0.2f + 0.1f * i, 0.9f - 0.2f * i, 1.03f); }));
    out.push_back(clip("land", 2, [](int i, float) { return crouched(i == 0 ? 1.0f : 0.45f); }));
    // Melee: one wind-up, two swing frames with a smear, follow-through.
    out.push_back(clip("attack", 5, [](int i, float) {
        // One entry per frame, so both tables must grow with the clip's frame count. The arm
        // starts far behind at -130 and swings through 95 to 120 before it settles at 80.
        static const float arm[] = {-130, 10, 95, 120, 80}, lean[] = {-8, 6, 16, 14, 6};
        HeroPose p = standing(0);
        p.armFront = arm[i];
        p.elbowFront = i == 0 ? 60 : 5;
        p.lean = lean[i];
        p.hipFront = 20;
        p.kneeFront = 15;
        p.effect = i == 1 || i == 2 ? Effect::Smear : Effect::None;
        p.effectSize = i == 1 ? 0.6f : 1.0f;
        return p;
    }));
    out.push_back(clip("shot", 3, [](int i, float) {
        HeroPose p = standing(0);
        // Arm at 90 and elbow at 0 hold the weapon level, which the muzzle flash in HeroArt.cpp
        // relies on for its fixed place.
        p.armFront = 90;
        p.elbowFront = 0;
        p.lean = i == 1 ? -6.0f : 0.0f; // recoil
        p.effect = i == 0 ? Effect::Muzzle : Effect::None;
        return p;
    }));
    out.push_back(clip("cast", 4, [](int i, float) {
        HeroPose p = standing(0);
        p.armFront = 100 + 30 * i;
        p.armBack = -100 - 20 * i;
        p.elbowFront = p.elbowBack = 10;
        p.effect = Effect::Glow;
        p.effectSize = 0.4f + 0.2f * i;
        return p;
    }));
    out.push_back(clip("shield", 6, [](int i, float) {
        HeroPose p = standing(0);
        p.armFront = 70 + (i < 2 ? 20 * i : 20);
        p.elbowFront = 70;
        p.lean = -4;
        p.effect = Effect::Shield;
        // The shield grows through 0.5 and 0.75, then pulses between 0.95 and 1 for the other four
        // frames.
        p.effectSize = i < 2 ? 0.5f + 0.25f * i : 0.95f + 0.05f * float((i - 2) % 2);
        return p;
    }));
    out.push_back(clip("jet", 3, [](int i, float) {
        HeroPose p = airborne(0.3f, 0.5f, 1.04f);
        p.effect = Effect::Flame;
        p.effectSize = 0.7f + 0.15f * float(i);
        return p;
    }));
    out.push_back(clip("wave", 4, [](int i, float) {
        HeroPose p = standing(0);
        p.armFront = 120 + 20 * float(i % 2);
        p.armBack = -120 - 20 * float(i % 2);
        p.elbowFront = p.elbowBack = 0;
        p.effect = Effect::Ring;
        p.effectSize = 0.3f + 0.23f * float(i);
        return p;
    }));
    out.push_back(clip("ultimate", 10, [](int i, float t) {
        // Three frames gather into a crouch of 0, 0.3 and 0.6 under a glow; from the fourth the
        // legs are straight, the arms are flung up and the burst keeps growing.
        HeroPose p = crouched(i < 3 ? 0.3f * float(i) : 0.0f);
        p.armFront = i < 3 ? 40.0f : 170.0f;
        p.armBack = i < 3 ? -40.0f : -170.0f;
        p.elbowFront = p.elbowBack = 0;
        p.bob -= i < 3 ? 0.0f : 2.0f * std::sin(t * kTau * 2);
        p.effect = i < 3 ? Effect::Glow : Effect::Burst;
        p.effectSize = 0.3f + 0.7f * t;
        return p;
    }));
    out.push_back(clip("hurt", 2, [](int i, float) {
        HeroPose p = standing(0);
        p.lean = -18 + 6 * float(i);
        p.armFront = -20;
        p.armBack = -50;
        p.hipFront = 25;
        p.kneeFront = 20;
        p.eyesShut = true;
        p.bob = 1;
        return p;
    }));
    out.push_back(clip("death", 6, [](int i, float) {
        HeroPose p = standing(0);
        p.eyesShut = i > 0;
        // Falls by 22 degrees a frame; the last would reach 110 and is held at 90, flat on the
        // back.
        p.tilt = std::fmin(90.0f, 22.0f * float(i));
        p.armFront = -30 - 10 * float(i);
        p.armBack = -60;
        p.kneeFront = 30;
        p.fade = i == 5 ? 0.75f : 1.0f;
        return p;
    }));
    out.push_back(clip("win", 6, [](int i, float t) {
        // Frames 0 and 3 crouch and the two after each are in the air, which makes two hops. The
        // arms are set afterwards so that they stay up throughout.
        HeroPose p = i % 3 == 0 ? crouched(0.35f) : airborne(0.4f, 1.0f, 1.04f);
        p.bob -= i % 3 == 0 ? 0.0f : 5.0f;
        p.armFront = 160 + 10 * std::sin(t * kTau);
        p.armBack = -160;
        p.elbowFront = p.elbowBack = 10;
        p.effect = Effect::Stars;
        p.effectSize = t;
        return p;
    }));
    return out;
}

} // namespace

// Built on the first call and kept for the life of the program, so references into the list stay
// valid.
const std::vector<HeroClip>& heroClips() {
    static const std::vector<HeroClip> clips = makeClips();
    return clips;
}

} // namespace triada

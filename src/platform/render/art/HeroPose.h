#pragma once

#include <string>
#include <vector>

namespace triada {

// A hero's body posed for one frame. Angles are degrees from straight down, forward (the way the
// hero faces) positive; knees and elbows bend by their own angle. Offsets are canvas pixels.
struct HeroPose {
    float bob = 0;          // the whole body up (negative) or down
    float lean = 0;         // the torso tipped forward
    float hipFront = 0, kneeFront = 0, hipBack = 0, kneeBack = 0;
    float armFront = 40, elbowFront = 30, armBack = -10, elbowBack = 20;
    float stretch = 1;      // squash (< 1) and stretch (> 1) about the feet
    float tilt = 0;         // the whole figure turned back about its feet (death)
    float fade = 1;         // opacity
    bool eyesShut = false;
    enum class Effect { None, Smear, Muzzle, Glow, Shield, Flame, Ring, Stars, Burst } effect = Effect::None;
    float effectSize = 1;   // how far the effect has grown, 0..1
};

// A named series of poses: the hero's frames are "<hero>/<clip>/<index>".
struct HeroClip {
    std::string name;
    std::vector<HeroPose> poses;
};

// Every clip a hero has, the same for all three.
const std::vector<HeroClip>& heroClips();

} // namespace triada

#pragma once

#include "platform/anim/AnimationModule.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferencesStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace triada::testing {

// The receiver of animation events: notes the frame each registered operation ran in.
class EventProbe : public Behaviour {
public:
    std::vector<uint64_t> hits, ends;
    int damage = 0;
    void Hit() { hits.push_back(engine().time().frameCount()); }
    void End() { ends.push_back(engine().time().frameCount()); }
    void TakeDamage(int d) { damage += d; }
};

// A headless engine with the animation module (assets under `assets`) and the animator, the
// sprite renderer and EventProbe registered, stepped at 0.02 s frames.
class AnimFixture : public ::testing::Test {
protected:
    explicit AnimFixture(std::string assets = TRIADA_TEST_ASSETS);
    ~AnimFixture() override;

    static TypeRegistry& types();
    void frames(int n, double dt = 0.02);
    // An object with an Animator running `c` (and an EventProbe).
    Animator& animated(const std::string& name, std::shared_ptr<const AnimatorController> c);
    void loadJson(const std::string& json);
    bool logged(const std::string& a, const std::string& b) const;

    MemoryPreferencesStore prefs;
    Engine engine;
    AnimationModule* anim = nullptr;
    std::string assets;
    std::vector<std::string> logs;
};

// A state of `n` frames named "<state>_0", "<state>_1", ...
AnimState strip(const std::string& state, int n, float fps, bool loop = true);

} // namespace triada::testing

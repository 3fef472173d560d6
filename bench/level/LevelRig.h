#pragma once

#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/scene_io/SceneLoader.h"

#include <memory>
#include <string>

namespace triada::bench {

// A game run as `triada --headless --scene "Art 1"` sets it up, on a level made `factor` times
// denser; `offscreen` draws each frame with the software renderer into a surface.
class LevelRig {
public:
    LevelRig(const std::string& scene, int factor, bool offscreen);
    Engine& engine() { return *engine_; }
    int objects() const { return objects_; }
    void frames(int n);

private:
    TypeRegistry types_;
    MemoryPreferencesStore prefs_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SceneLoader> loader_;
    int objects_ = 0;
};

} // namespace triada::bench

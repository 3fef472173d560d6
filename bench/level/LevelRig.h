#pragma once

#include "game/HeadlessGame.h"

#include <memory>
#include <string>

namespace triada::bench {

// A game run as `triada --headless --scene "Art 1"` sets it up, on a level made `factor` times
// denser; `offscreen` draws each frame with the software renderer into a surface.
class LevelRig {
public:
    LevelRig(const std::string& scene, int factor, bool offscreen);
    Engine& engine() { return game_->engine; }
    int objects() const { return objects_; }
    void frames(int n);

private:
    std::unique_ptr<HeadlessGame> game_;
    int objects_ = 0;
};

} // namespace triada::bench

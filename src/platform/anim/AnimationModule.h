#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/core/EngineModule.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace triada {

// Drives every active, enabled Animator in lateUpdate (so it sees the parameters the frame's
// updates, timers and routines set) and loads controllers by name from
// `<assets>/anim/<Name>.json`, once each.
class AnimationModule : public EngineModule {
public:
    explicit AnimationModule(std::string assetsDir = {}) : assets_(std::move(assetsDir)) {}

    // Loads, validates and caches; throws SceneDataError naming the file and field.
    std::shared_ptr<const AnimatorController> controller(std::string_view name);
    // A controller built in code, found by its name before any file.
    void addController(std::shared_ptr<const AnimatorController> c);

    void lateUpdate(Engine& engine) override;

private:
    std::string assets_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;
};

} // namespace triada

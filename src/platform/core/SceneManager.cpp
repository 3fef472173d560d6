/*
 * Maps scene names to build indexes and swaps scenes in two steps: loadScene only checks and
 * records a request, and performPendingLoad later carries it out through loadNow. A later request
 * replaces one still waiting, and a refused one leaves it as it was.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"

namespace triada {

void BuildOrder::add(int index, std::string name) {
    byName_[name] = index;
    byIndex_[index] = std::move(name);
}

std::optional<int> BuildOrder::indexOf(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

const std::string* BuildOrder::nameAt(int index) const {
    auto it = byIndex_.find(index);
    return it == byIndex_.end() ? nullptr : &it->second;
}

void SceneManager::loadScene(std::string_view name) {
    if (!order_.indexOf(name)) throw UnknownSceneError("no scene named '" + std::string(name) + "' in the build order");
    pending_ = std::string(name);
}

void SceneManager::loadScene(int buildIndex) {
    const std::string* name = order_.nameAt(buildIndex);
    if (!name) throw UnknownSceneError("no scene at build index " + std::to_string(buildIndex));
    pending_ = *name;
}

void SceneManager::performPendingLoad() {
    if (!pending_) return;
    std::string name = std::move(*pending_);
    // Cleared before loading, so a request made while the new scene is being built is kept for the
    // next call.
    pending_.reset();
    loadNow(name);
}

void SceneManager::loadNow(std::string_view name) {
    auto index = order_.indexOf(name);
    if (!index) throw UnknownSceneError("no scene named '" + std::string(name) + "' in the build order");
    engine_.replaceScene([&] {
        // Reloading the active scene keeps the previous name: after loading A, B and B again it is
        // still A.
        if (activeName_ != name) previousName_ = activeName_;
        activeName_ = std::string(name);
        activeIndex_ = *index;
        if (source_) source_(engine_, activeName_);
    });
    ++loads_;
}

} // namespace triada

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace triada {

class Engine;

// Which scene sits at which build index.
class BuildOrder {
public:
    void add(int index, std::string name);
    std::optional<int> indexOf(std::string_view name) const;
    const std::string* nameAt(int index) const;
    const std::map<int, std::string>& entries() const { return byIndex_; }

private:
    std::map<int, std::string> byIndex_;
    std::map<std::string, int, std::less<>> byName_;
};

// Scene loads by name or build index. A load asked for during a frame replaces the whole
// scene at the end of that frame; kept objects survive it.
class SceneManager {
public:
    // Builds the objects of a named scene into the engine (the scene loader does this).
    using Source = std::function<void(Engine&, const std::string& name)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void setBuildOrder(BuildOrder order) { order_ = std::move(order); }
    const BuildOrder& buildOrder() const { return order_; }
    void setSource(Source s) { source_ = std::move(s); }

    // Throws UnknownSceneError for a scene that is not in the build order.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeBuildIndex() const { return activeIndex_; }
    // The scene shown before the active one ("" at the first), for screens opened from several.
    const std::string& previousSceneName() const { return previousName_; }
    bool loadPending() const { return pending_.has_value(); }
    uint64_t loadsDone() const { return loads_; }

    // Engine side: replaces the scene now (at the end of a frame, or to start the game).
    void performPendingLoad();
    void loadNow(std::string_view name);

private:
    Engine& engine_;
    BuildOrder order_;
    Source source_;
    std::optional<std::string> pending_;
    std::string activeName_;
    std::string previousName_;
    int activeIndex_ = -1;
    uint64_t loads_ = 0;
};

} // namespace triada

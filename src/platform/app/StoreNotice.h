#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace triada {

// A panel across the top of every screen telling the player about the save store: a damaged
// file replaced at start, a store that could not be opened, saves that keep failing. It asks
// `message` every frame and shows what it says (nothing when it is empty); the panel outlives
// scene changes and lets presses through to the screen below.
class StoreNotice : public EngineModule {
public:
    static constexpr const char* kObjectName = "StoreNotice";

    explicit StoreNotice(std::function<std::string(double seconds)> message);

    // What the player is told about `store` `seconds` into the run; `store` is null when it could
    // not be opened at all (`openCause` says why) and the game plays without saving.
    static std::string messageFor(const SqlitePreferencesStore* store, PrefsDatabase::Cause openCause, double seconds);
    // How long the news of a replaced damaged file stays up.
    static constexpr double kNewsSeconds = 12.0;
    void beginFrame(Engine& engine) override;

private:
    void build(Engine& engine);

    std::function<std::string(double)> message_;
    std::string shown_;
    Ref<GameObject> panel_;
    Ref<Text> text_;
};

} // namespace triada

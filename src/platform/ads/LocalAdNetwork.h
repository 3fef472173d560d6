#pragma once

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdService.h"
#include "platform/app/SdlEventSink.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace triada {

class Engine;

// An advert network that lives in the game itself: adverts "load" after a delay, showing one
// covers the screen with an advert card and a countdown while the game waits underneath, and
// the close button ends it early. Events are queued and handed to the handlers at the start of
// the next engine frame, on the main thread. Everything runs on real time, because the game's
// time may be stopped (a paused level, or the advert itself).
class LocalAdNetwork : public EngineModule, public AdService, public SdlEventSink {
public:
    enum class Kind { Rewarded, Interstitial };

    explicit LocalAdNetwork(Engine& engine, AdNetworkSettings settings = {});
    // Settings from <assetsDir>/ads.json when the file exists, else the defaults.
    static std::unique_ptr<LocalAdNetwork> fromAssets(Engine& engine, const std::string& assetsDir);

    // AdService
    void initialize() override;
    void setRewardedHandler(AdEventHandler handler) override;
    void setInterstitialHandler(AdEventHandler handler) override;
    bool isRewardedLoaded() const override { return loaded(Kind::Rewarded); }
    void showRewarded() override { show(Kind::Rewarded); }
    bool isInterstitialLoaded() const override { return loaded(Kind::Interstitial); }
    void showInterstitial() override { show(Kind::Interstitial); }
    std::string tag() const override { return "[LocalAdNetwork]"; }

    bool loaded(Kind kind) const;
    void show(Kind kind);

    // The advert on screen, if any, and its real seconds still to run.
    std::optional<Kind> showing() const;
    float secondsLeft() const;
    // A press at a screen position (pixels, top-left origin). While an advert is on screen a
    // press on its close button ends it without its reward; true when an advert took the press.
    bool press(Vec2 screenPosition);
    // The close button's centre on the current screen, for scripted presses.
    Vec2 closeButtonCenter() const;
    bool initialized() const { return initialized_; }
    size_t pendingEvents() const { return queue_.size(); }

    const AdNetworkSettings& settings() const { return settings_; }
    // New settings from now on (tests, tools): loads under way keep their remaining time.
    void configure(AdNetworkSettings settings);

    // EngineModule: advance the network and deliver the queued events; draw the card.
    void beginFrame(Engine& engine) override;
    void lateUpdate(Engine& engine) override;
    // SdlEventSink: mouse and touch releases reach the close button.
    void handleEvent(const SDL_Event& e) override;

private:
    enum class State { Idle, Loading, Waiting, Loaded, Showing };
    struct Slot {
        State state = State::Idle;
        float timer = 0;   // seconds until the load attempt or retry ends, or the advert ends
        float elapsed = 0; // seconds the advert has run
        AdEventHandler handler;
    };
    struct Pending {
        Kind kind;
        int code;
        AdError error;
    };

    Slot& slot(Kind k) { return slots_[static_cast<int>(k)]; }
    const Slot& slot(Kind k) const { return slots_[static_cast<int>(k)]; }
    static const char* label(Kind k);
    float duration(Kind k) const;
    bool roll(float chance);
    void startLoad(Kind k);
    void advance(Kind k, float dt);
    void finishLoad(Kind k);
    void close(Kind k, bool watchedToEnd);
    void emit(Kind k, int code, std::string error = {});
    void deliver();
    Vec2 screenSize() const;
    void holdStill();
    bool takeOverScale();

    Engine& engine_;
    AdNetworkSettings settings_;
    std::mt19937 rng_;
    Slot slots_[2];
    std::vector<Pending> queue_;
    bool initialized_ = false;
    float savedTimeScale_ = 1; // the game's own scale, given back when the advert closes
    uint64_t heldAt_ = 0;      // Time::scaleSets() once the advert had stopped the game
};

} // namespace triada

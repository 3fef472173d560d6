/*
 * Runs two advert slots, one per kind, as state machines on real frame time: a load ends in Loaded
 * or Waiting, Waiting leads to another load, and a closed advert starts loading again. Neither
 * slot loads before initialize() takes it out of Idle, and at most one is Showing. Showing and
 * closing queue their events; beginFrame() advances both slots and then hands the queue to the
 * handlers. While an advert holds the game still, a saved time scale and a counter of scale
 * changes keep track of what the game itself wants.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "platform/ads/AdCard.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderModule.h"

#include <exception>

namespace triada {

LocalAdNetwork::LocalAdNetwork(Engine& engine, AdNetworkSettings settings)
    : engine_(engine), settings_(settings), rng_(settings.seed) {}

std::unique_ptr<LocalAdNetwork> LocalAdNetwork::fromAssets(Engine& engine, const std::string& assetsDir) {
    return std::make_unique<LocalAdNetwork>(engine, AdNetworkSettings::loadFile(assetsDir + "/ads.json"));
}

// Reseeding starts the sequence of rolls afresh. Durations are read live, so an advert on screen
// takes its new length at once: with 6 s elapsed, a new length of 5 s ends it on the next advance.
void LocalAdNetwork::configure(AdNetworkSettings settings) {
    settings_ = settings;
    rng_.seed(settings.seed);
}

const char* LocalAdNetwork::label(Kind k) {
    return k == Kind::Rewarded ? "rewarded" : "interstitial";
}

float LocalAdNetwork::duration(Kind k) const {
    return k == Kind::Rewarded ? settings_.rewardedDuration : settings_.interstitialDuration;
}

bool LocalAdNetwork::roll(float chance) {
    // Certain outcomes draw nothing, so fixed settings stay independent of the seed.
    if (chance >= 1.0f) return true;
    if (chance <= 0.0f) return false;
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) < chance;
}

void LocalAdNetwork::initialize() {
    // Without this guard a second call would put both slots back to Loading and lose an advert
    // that is loaded or on screen.
    if (initialized_) return;
    initialized_ = true;
    startLoad(Kind::Rewarded);
    startLoad(Kind::Interstitial);
}

void LocalAdNetwork::setRewardedHandler(AdEventHandler handler) {
    slot(Kind::Rewarded).handler = std::move(handler);
}

void LocalAdNetwork::setInterstitialHandler(AdEventHandler handler) {
    slot(Kind::Interstitial).handler = std::move(handler);
}

bool LocalAdNetwork::loaded(Kind kind) const {
    return slot(kind).state == State::Loaded;
}

std::optional<LocalAdNetwork::Kind> LocalAdNetwork::showing() const {
    for (Kind k : {Kind::Rewarded, Kind::Interstitial})
        if (slot(k).state == State::Showing) return k;
    return std::nullopt;
}

float LocalAdNetwork::secondsLeft() const {
    auto k = showing();
    return k ? std::max(0.0f, duration(*k) - slot(*k).elapsed) : 0.0f;
}

void LocalAdNetwork::startLoad(Kind k) {
    slot(k).state = State::Loading;
    slot(k).timer = settings_.loadDelay;
}

// The error roll comes first, so fillRate applies only to attempts that pass it: an error rate of
// 0.2 and a fill rate of 0.5 load 0.8 * 0.5 = 40% of attempts. Both kinds of failure wait
// retryDelay before the next try.
void LocalAdNetwork::finishLoad(Kind k) {
    Slot& s = slot(k);
    if (roll(settings_.loadErrorRate)) {
        emit(k, AdEvent::Error,
             std::string("the ") + label(k) +
                 " advert failed to load: network error (injected by the advert settings)");
    } else if (roll(settings_.fillRate)) {
        s.state = State::Loaded;
        return;
    }
    // No fill is not an error: the network simply has nothing to show yet.
    s.state = State::Waiting;
    s.timer = settings_.retryDelay;
}

// The first two refusals leave the slot as it was, so a loaded advert stays loaded while the other
// kind is on screen. A failed play uses the advert up and starts a new load.
void LocalAdNetwork::show(Kind k) {
    if (auto other = showing()) {
        emit(k, AdEvent::Error,
             std::string("cannot show the ") + label(k) + " advert: the " + label(*other) +
                 " advert is on screen");
        return;
    }
    if (!loaded(k)) {
        emit(k, AdEvent::Error, std::string("cannot show the ") + label(k) + " advert: none is loaded");
        return;
    }
    if (roll(settings_.showErrorRate)) {
        emit(k, AdEvent::Error,
             std::string("the ") + label(k) + " advert failed to play (injected by the advert settings)");
        startLoad(k);
        return;
    }
    Slot& s = slot(k);
    s.state = State::Showing;
    s.elapsed = 0;
    if (settings_.pauseGame) {
        // As on a phone, where the advert's own screen suspends the game: no countdown of the
        // game runs out while the player watches.
        savedTimeScale_ = engine_.time().timeScale();
        // The scale must be saved before this call, which overwrites it with 0.
        holdStill();
    }
    emit(k, AdEvent::Opened);
}

// Reward is queued ahead of Closed, so the handler learns of the payment first. An advert closed
// by its button gives Closed alone.
void LocalAdNetwork::close(Kind k, bool watchedToEnd) {
    if (k == Kind::Rewarded && watchedToEnd) emit(k, AdEvent::Reward);
    emit(k, AdEvent::Closed);
    if (settings_.pauseGame) {
        // Catches a scale the game set since the last beginFrame(). If 1 was saved and a pause
        // panel has since set 0, the game gets 0 back.
        takeOverScale();
        engine_.time().setTimeScale(savedTimeScale_);
    }
    startLoad(k);
}

void LocalAdNetwork::holdStill() {
    engine_.time().setTimeScale(0);
    // Read after the set, so the count includes the advert's own stop; read before it, that stop
    // would look like a change made by the game.
    heldAt_ = engine_.time().scaleSets();
}

// The game set its time scale while the advert was up (a restart, a pause, a death panel):
// that is the scale the game wants back when the advert closes, not the one saved on opening.
bool LocalAdNetwork::takeOverScale() {
    // Comparing counts rather than scales also notices a game that sets 0 while the scale is
    // already 0.
    if (engine_.time().scaleSets() == heldAt_) return false;
    savedTimeScale_ = engine_.time().timeScale();
    return true;
}

// A slot makes at most one change of state per call, and time beyond the limit is dropped: with
// 0.1 s of loading left, a frame of 0.5 s ends the load and the next timer starts at its full
// length.
void LocalAdNetwork::advance(Kind k, float dt) {
    Slot& s = slot(k);
    switch (s.state) {
    case State::Idle:
    case State::Loaded:
        return;
    case State::Loading:
        if ((s.timer -= dt) <= 0) finishLoad(k);
        return;
    case State::Waiting:
        if ((s.timer -= dt) <= 0) startLoad(k);
        return;
    case State::Showing:
        if ((s.elapsed += dt) >= duration(k)) close(k, true);
        return;
    }
}

void LocalAdNetwork::emit(Kind k, int code, std::string error) {
    queue_.push_back({k, code, AdError{std::move(error)}});
}

void LocalAdNetwork::deliver() {
    // A handler may show another advert; its events wait for the next frame.
    std::vector<Pending> batch;
    // The swap leaves queue_ empty for events raised by handlers, so the loop's vector does not
    // change under it.
    batch.swap(queue_);
    for (const Pending& p : batch) {
        const AdEventHandler& handler = slot(p.kind).handler;
        if (!handler) continue;
        try {
            handler(p.code, p.error);
        } catch (const std::exception& e) {
            // A handler that throws a standard exception costs only its own event; the rest of the
            // batch is still delivered.
            Log::error(tag() + " the " + label(p.kind) + " advert handler failed on " + adEventName(p.code) +
                       ": " + e.what());
        }
    }
}

void LocalAdNetwork::beginFrame(Engine& engine) {
    // Whatever the game set under the advert waits for its close; until then the game stays still.
    if (settings_.pauseGame && showing() && takeOverScale()) holdStill();
    // Scaled time would be 0 under a pausing advert, and its countdown would never end.
    float dt = engine.time().unscaledDeltaTime();
    advance(Kind::Rewarded, dt);
    advance(Kind::Interstitial, dt);
    // Delivery follows the advances, so an advert that runs out in this frame reports it in this
    // frame, while events from a show() later in the frame wait for the next one.
    deliver();
}

Vec2 LocalAdNetwork::screenSize() const {
    auto* render = engine_.module<RenderModule>();
    return render ? render->screenSize() : Vec2(1280, 720);
}

void LocalAdNetwork::lateUpdate(Engine& engine) {
    auto k = showing();
    auto* render = engine.module<RenderModule>();
    if (!k || !render) return;
    AdCard(screenSize()).draw(render->queue(), *k == Kind::Rewarded, slot(*k).elapsed, duration(*k));
}

Vec2 LocalAdNetwork::closeButtonCenter() const {
    return AdCard(screenSize()).closeButton().center;
}

// A press beside the button also returns true: the advert covers the screen and takes it without
// closing.
bool LocalAdNetwork::press(Vec2 screenPosition) {
    auto k = showing();
    if (!k) return false;
    if (AdCard(screenSize()).closeButton().contains(screenPosition)) close(*k, false);
    return true;
}

void LocalAdNetwork::handleEvent(const SDL_Event& e) {
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
        auto* render = engine_.module<RenderModule>();
        // Mouse positions come in window units and the card is laid out in pixels: at a scale of
        // 2, (100, 50) becomes (200, 100).
        float scale = render ? render->pixelScale() : 1.0f;
        press(Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * scale);
    } else if (e.type == SDL_FINGERUP) {
        // SDL gives touch positions as fractions of the window, so x = 0.5 on a screen 1280 wide
        // is pixel 640.
        press(Vec2(e.tfinger.x, e.tfinger.y) * screenSize());
    }
}

} // namespace triada

#pragma once

#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/render/RenderModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace triada::testing {

// Fast advert settings: a load takes 0.1 s, a rewarded video 1 s, an interstitial 0.5 s.
inline AdNetworkSettings quickAds() {
    AdNetworkSettings s;
    s.loadDelay = 0.1f;
    s.retryDelay = 0.2f;
    s.rewardedDuration = 1.0f;
    s.interstitialDuration = 0.5f;
    return s;
}

struct SeenEvent {
    std::string kind;
    int code;
    std::string error;
    uint64_t frame;
};

// An engine with a headless renderer and a local advert network whose handlers record every
// event with the frame it arrived in.
class AdNetworkFixture : public ::testing::Test {
protected:
    AdNetworkFixture() : engine(types, prefs) {
        render = &engine.addModule(RenderModule::headless(1280, 720));
        ads = &engine.addModule(std::make_unique<LocalAdNetwork>(engine, quickAds()));
        ads->setRewardedHandler([this](int code, const AdError& e) { record("rewarded", code, e); });
        ads->setInterstitialHandler([this](int code, const AdError& e) { record("interstitial", code, e); });
    }

    void record(const char* kind, int code, const AdError& e) {
        events.push_back({kind, code, e.text(), engine.time().frameCount()});
    }
    std::vector<int> codes(const std::string& kind) const {
        std::vector<int> out;
        for (auto& e : events)
            if (e.kind == kind) out.push_back(e.code);
        return out;
    }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i)
            engine.frame(dt);
    }
    // Initialises and steps until both adverts are loaded.
    void loadBoth() {
        ads->initialize();
        frames(10);
        ASSERT_TRUE(ads->isRewardedLoaded());
        ASSERT_TRUE(ads->isInterstitialLoaded());
    }
    const DrawItem* textItem(const std::string& prefix) const {
        for (const DrawItem& item : render->queue().items())
            if (item.kind == DrawItem::Kind::Text && item.text.rfind(prefix, 0) == 0) return &item;
        return nullptr;
    }

    TypeRegistry types;
    MemoryPreferencesStore prefs;
    Engine engine;
    RenderModule* render = nullptr;
    LocalAdNetwork* ads = nullptr;
    std::vector<SeenEvent> events;
};

} // namespace triada::testing

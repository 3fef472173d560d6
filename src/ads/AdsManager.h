#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <string>

namespace triada {

class AdService;
class CoinWallet;
struct AdError;

// The one behaviour that talks to the advert SDK. It shows rewarded videos and interstitials
// when one is loaded and reports what happened through two flags the rest of the game reads:
// a rewarded video's reward pays 10 coins and, with its close, lets the energy refill; an
// interstitial that opened or closed grants a boost or a revive to the next caller that
// clears the flag.
class AdsManager : public Behaviour {
public:
    bool ShowVideoReward1 = false;
    bool ShowInterstitial1 = false;
    Ref<CoinWallet> money;

    static constexpr int kRewardCoins = 10;

    void start() override;

    void ShowVideoReward();
    void ShowInterstitial();
    void ShowTextInConsole(const std::string& text);
    // Banners and the SDK's own event hooks are not used by the game.
    void ShowBanner() {}
    void RewardedVideoEvents() {}
    void BannerEvents() {}
    void InterstitialEvents() {}

    static void describe(TypeRegistry& r);

private:
    void onRewardedVideo(int code, const AdError& error);
    void onInterstitial(int code, const AdError& error);
    // The SDK module of the engine; a scene run without one shows no adverts.
    AdService* sdk() const;
};

} // namespace triada

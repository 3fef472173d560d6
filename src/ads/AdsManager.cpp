/*
 * Connects the advert SDK to the game: the public methods show an advert if one is loaded, and the
 * SDK's answers come back later through two handlers set in start. Those handlers turn event codes
 * into the two public flags and, for a reward, coins in the wallet. Without the SDK module, start
 * sets no handlers and the show methods do nothing.
 */
#include "ads/AdsManager.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "shared/wallets/CoinWallet.h"

namespace triada {

AdService* AdsManager::sdk() const {
    return engine().module<AdService>();
}

void AdsManager::start() {
    AdService* ads = sdk();
    if (!ads) {
        Log::warning("AdsManager on '" + gameObject().name() +
                     "': the engine has no advert SDK; adverts stay off");
        return;
    }
    ads->initialize();
    // The handlers outlive this scene inside the SDK: they reach the manager through a
    // reference that reads as missing once the scene is gone.
    Ref<AdsManager> self(this);
    // The lambda captures the reference by value rather than `this`, and tryGet decides at each
    // event whether there is still a manager to call.
    ads->setRewardedHandler([self](int code, const AdError& error) {
        if (AdsManager* m = self.tryGet()) m->onRewardedVideo(code, error);
    });
    ads->setInterstitialHandler([self](int code, const AdError& error) {
        if (AdsManager* m = self.tryGet()) m->onInterstitial(code, error);
    });
}

void AdsManager::ShowVideoReward() {
    AdService* ads = sdk();
    // With nothing loaded the call is silently dropped: nothing is queued, and the flag stays as
    // it was.
    if (ads && ads->isRewardedLoaded()) ads->showRewarded();
}

void AdsManager::ShowInterstitial() {
    AdService* ads = sdk();
    if (ads && ads->isInterstitialLoaded()) ads->showInterstitial();
}

void AdsManager::ShowTextInConsole(const std::string& text) {
    Log::debug(text);
}

void AdsManager::onRewardedVideo(int code, const AdError& error) {
    // The module is looked up again at each event, with a plain tag to fall back on in the log.
    std::string tag = sdk() ? sdk()->tag() : "[Ads]";
    ShowTextInConsole(tag + " RewardedVideoDelegate " + adEventName(code) + "\n" + error.text());
    switch (code) {
    case AdEvent::Opened:
        // Opening clears the flag left by an earlier video, so it reads true again after this one
        // closes or pays.
        ShowVideoReward1 = false;
        ShowTextInConsole(tag + " Rewarded video ad has been shown");
        break;
    case AdEvent::Closed:
        ShowVideoReward1 = true;
        ShowTextInConsole(tag + " Rewarded video ad has been closed");
        break;
    case AdEvent::Reward:
        ShowVideoReward1 = true;
        // Coins come from the reward event alone; a video that is merely closed sets the flag but
        // pays nothing. The line needs money to refer to a wallet: 25 coins become 35.
        money->money += kRewardCoins;
        ShowTextInConsole(tag + " Rewarded video ad reward, give the player " + std::to_string(kRewardCoins) +
                          " coins");
        break;
    case AdEvent::Error:
        ShowVideoReward1 = false;
        ShowTextInConsole(tag + " Rewarded video ad error: " + error.text());
        break;
    default:
        break;
    }
}

void AdsManager::onInterstitial(int code, const AdError& error) {
    std::string tag = sdk() ? sdk()->tag() : "[Ads]";
    ShowTextInConsole(tag + " InterstitialAdDelegate " + adEventName(code) + "\n" + error.text());
    switch (code) {
    case AdEvent::Error:
        ShowTextInConsole(tag + " Interstitial ad error: " + error.text());
        // A failure also withdraws a flag from an earlier interstitial that no caller has cleared
        // yet.
        ShowInterstitial1 = false;
        break;
    case AdEvent::Opened:
        ShowTextInConsole(tag + " Interstitial ad has been shown");
        // Unlike the rewarded video, an interstitial raises its flag as soon as it opens.
        ShowInterstitial1 = true;
        break;
    case AdEvent::Closed:
        ShowTextInConsole(tag + " Interstitial ad has been closed");
        ShowInterstitial1 = true;
        break;
    default:
        break;
    }
}

void AdsManager::describe(TypeRegistry& r) {
    // Registers the flags, the wallet and the callable methods under their member names, the empty
    // ones included.
    r.add<AdsManager>("AdsManager", [](TypeRegistry::Builder<AdsManager>& b) {
        b.field("ShowVideoReward1", &AdsManager::ShowVideoReward1)
            .field("ShowInterstitial1", &AdsManager::ShowInterstitial1)
            .field("money", &AdsManager::money)
            .method("ShowVideoReward", &AdsManager::ShowVideoReward)
            .method("ShowInterstitial", &AdsManager::ShowInterstitial)
            .method("ShowBanner", &AdsManager::ShowBanner)
            .method("RewardedVideoEvents", &AdsManager::RewardedVideoEvents)
            .method("BannerEvents", &AdsManager::BannerEvents)
            .method("InterstitialEvents", &AdsManager::InterstitialEvents);
    });
}

} // namespace triada

#pragma once

#include <functional>
#include <string>

namespace triada {

// Event codes an advert handler receives.
namespace AdEvent {
inline constexpr int Error = -1;
inline constexpr int Opened = 1001;
inline constexpr int Closed = 1002;
inline constexpr int Reward = 2001; // rewarded adverts only
} // namespace AdEvent

// "AdOpened", "AdClosed", "AdReward", "AdError"; other codes read "AdEvent <code>".
std::string adEventName(int code);

// What went wrong with an advert; empty for events that are not errors.
struct AdError {
    std::string message;
    const std::string& text() const { return message; }
};

using AdEventHandler = std::function<void(int code, const AdError& error)>;

// The advertising SDK as the game sees it. Handlers are called on the main thread, inside an
// engine frame, never from within the call that caused the event.
class AdService {
public:
    virtual ~AdService() = default;

    // Starts fetching adverts; calling it again (every scene with an advert manager does) is harmless.
    virtual void initialize() = 0;
    // One handler per kind; a new one replaces the old.
    virtual void setRewardedHandler(AdEventHandler handler) = 0;
    virtual void setInterstitialHandler(AdEventHandler handler) = 0;

    virtual bool isRewardedLoaded() const = 0;
    virtual void showRewarded() = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;

    // The tag the SDK's log lines start with.
    virtual std::string tag() const = 0;
};

} // namespace triada

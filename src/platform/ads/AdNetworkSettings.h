#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace triada {

// How the local advert network behaves: how often and how fast adverts arrive, how long they
// run and which failures it makes up. Times are real seconds: adverts run while the game's
// time is stopped.
struct AdNetworkSettings {
    float fillRate = 1.0f;             // chance that a load attempt gets an advert
    float loadDelay = 2.0f;            // seconds a load attempt takes
    float retryDelay = 10.0f;          // seconds before another attempt after no fill or a load error
    float rewardedDuration = 15.0f;    // seconds a rewarded video runs before it pays
    float interstitialDuration = 5.0f; // seconds an interstitial runs before it closes itself
    float loadErrorRate = 0.0f;        // chance that a load attempt fails with an error event
    float showErrorRate = 0.0f;        // chance that a show fails with an error event instead of opening
    bool pauseGame = true;             // time scale 0 while an advert covers the screen
    std::uint32_t seed = 1;            // the network's own random source, apart from the game's

    // Throws std::runtime_error naming `file` and the field for a wrong type or value;
    // fields left out keep their defaults.
    static AdNetworkSettings fromJson(const nlohmann::json& j, const std::string& file);
    // A missing file gives the defaults; an unreadable or malformed one throws.
    static AdNetworkSettings loadFile(const std::string& path);
};

} // namespace triada

/*
 * Reads the local advert network's settings from JSON. The file loader parses the text and hands
 * the result to fromJson, which checks the key names first and then copies each value present over
 * its default. The settings are built in a local object that is returned only at the end, so a
 * caller gets a complete set or an exception.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace triada {

namespace {

// The allowed range of a number: max is allowed, and min is too unless minExclusive is set.
struct Limits {
    float min;
    float max;
    bool minExclusive;
};

void readFloat(const nlohmann::json& j, const std::string& file, const char* name, float& out, Limits lim) {
    auto it = j.find(name);
    // An absent key leaves out untouched, so the caller's default stays.
    if (it == j.end()) return;
    if (!it->is_number())
        throw std::runtime_error(file + ": advert setting '" + name + "' must be a number, got " +
                                 it->dump());
    float v = it->get<float>();
    // With {0, big, true} a duration of 0 is refused, while a delay with {0, big, false} may be 0
    // and ends on the next frame.
    bool low = lim.minExclusive ? v <= lim.min : v < lim.min;
    if (low || v > lim.max)
        throw std::runtime_error(file + ": advert setting '" + name + "' = " + it->dump() +
                                 " is out of range " + (lim.minExclusive ? "(" : "[") +
                                 std::to_string(lim.min) + ", " + std::to_string(lim.max) + "]");
    out = v;
}

} // namespace

AdNetworkSettings AdNetworkSettings::fromJson(const nlohmann::json& j, const std::string& file) {
    if (!j.is_object()) throw std::runtime_error(file + ": advert settings must be a JSON object");
    static const char* known[] = {"fillRate",
                                  "loadDelay",
                                  "retryDelay",
                                  "rewardedDuration",
                                  "interstitialDuration",
                                  "loadErrorRate",
                                  "showErrorRate",
                                  "pauseGame",
                                  "seed"};
    // Since an absent key silently means the default, a misspelt "fillrate" would otherwise go
    // unnoticed. A new setting has to be added to this list as well as read below.
    for (auto& [key, value] : j.items()) {
        bool found = false;
        for (const char* k : known)
            found = found || key == k;
        if (!found) throw std::runtime_error(file + ": unknown advert setting '" + key + "'");
    }
    AdNetworkSettings s;
    constexpr float big = 1e6f;
    readFloat(j, file, "fillRate", s.fillRate, {0, 1, false});
    readFloat(j, file, "loadDelay", s.loadDelay, {0, big, false});
    readFloat(j, file, "retryDelay", s.retryDelay, {0, big, false});
    readFloat(j, file, "rewardedDuration", s.rewardedDuration, {0, big, true});
    readFloat(j, file, "interstitialDuration", s.interstitialDuration, {0, big, true});
    readFloat(j, file, "loadErrorRate", s.loadErrorRate, {0, 1, false});
    readFloat(j, file, "showErrorRate", s.showErrorRate, {0, 1, false});
    if (auto it = j.find("pauseGame"); it != j.end()) {
        if (!it->is_boolean())
            throw std::runtime_error(file + ": advert setting 'pauseGame' must be true or false, got " +
                                     it->dump());
        s.pauseGame = it->get<bool>();
    }
    if (auto it = j.find("seed"); it != j.end()) {
        // The parser's number kind decides here: -1 and 1.0 are both refused, 1 is accepted.
        if (!it->is_number_unsigned())
            throw std::runtime_error(file + ": advert setting 'seed' must be a whole number >= 0, got " +
                                     it->dump());
        s.seed = it->get<std::uint32_t>();
    }
    return s;
}

AdNetworkSettings AdNetworkSettings::loadFile(const std::string& path) {
    // Having no file is a normal setup; a file that exists but does not open is an error.
    if (!std::filesystem::exists(path)) return {};
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the advert settings");
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        // Rethrown so that the message names the path, which the parser does not know.
        throw std::runtime_error(path + ": advert settings are not valid JSON: " + e.what());
    }
    return fromJson(j, path);
}

} // namespace triada

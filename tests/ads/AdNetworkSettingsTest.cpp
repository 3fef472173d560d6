/*
 * Checks how advert settings are read from JSON. Fields that are given replace the defaults, a bad
 * value or unknown field throws a runtime_error naming the file and the field, and a missing file
 * simply gives the defaults. The tests use fromJson on parsed text and loadFile on paths, so no
 * engine is needed.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace triada {
namespace {

TEST(AdNetworkSettingsTest, ReadsGivenFieldsAndKeepsDefaultsForTheRest) {
    auto s = AdNetworkSettings::fromJson(nlohmann::json::parse(R"({"fillRate": 0.25, "loadDelay": 0,
        "rewardedDuration": 3, "pauseGame": false, "seed": 7})"),
                                         "ads.json");
    EXPECT_FLOAT_EQ(s.fillRate, 0.25f);
    EXPECT_FLOAT_EQ(s.loadDelay, 0.0f);
    EXPECT_FLOAT_EQ(s.rewardedDuration, 3.0f);
    EXPECT_FALSE(s.pauseGame);
    EXPECT_EQ(s.seed, 7u);
    // Compared with a default-constructed object, so the test still holds if the default value
    // changes.
    EXPECT_FLOAT_EQ(s.interstitialDuration, AdNetworkSettings{}.interstitialDuration);
}

TEST(AdNetworkSettingsTest, MistakesNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The rows cover numbers out of range, wrong types and, last, a misspelt name: "fillrate" is
    // rejected, not read as fillRate.
    for (Case c :
         {Case{R"({"fillRate": 1.5})", "fillRate"}, Case{R"({"loadDelay": -1})", "loadDelay"},
          Case{R"({"rewardedDuration": 0})", "rewardedDuration"},
          Case{R"({"showErrorRate": "often"})", "showErrorRate"}, Case{R"({"pauseGame": 1})", "pauseGame"},
          Case{R"({"seed": -3})", "seed"}, Case{R"({"fillrate": 1})", "fillrate"}}) {
        try {
            AdNetworkSettings::fromJson(nlohmann::json::parse(c.json), "my/ads.json");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("my/ads.json"), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("'") + c.field + "'"), std::string::npos) << what;
        }
    }
}

TEST(AdNetworkSettingsTest, MissingFileGivesDefaultsAndTheProjectFileLoads) {
    EXPECT_FLOAT_EQ(AdNetworkSettings::loadFile("/nonexistent/ads.json").loadDelay,
                    AdNetworkSettings{}.loadDelay);
    auto project = AdNetworkSettings::loadFile(std::string(TRIADA_TEST_ASSETS) + "/ads.json");
    EXPECT_GT(project.fillRate, 0.0f);

    auto path = std::filesystem::temp_directory_path() / "triada_bad_ads.json";
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before loadFile opens it.
    std::ofstream(path) << "{ not json";
    EXPECT_THROW(AdNetworkSettings::loadFile(path.string()), std::runtime_error);
    std::filesystem::remove(path);
}

} // namespace
} // namespace triada

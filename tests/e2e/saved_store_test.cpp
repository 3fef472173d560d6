#include "E2eRun.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace triada::e2e {

// stores/played.db and its settings file were written by the game as released before its
// progress model: from a fresh store, Art 1 played to the exit and the map, the settings changed
// from "(1)" (music 30 %, jump on X) and Art 1 entered, Art 2, Kira 1 and Art 1 again run to
// their exits, Art's first gun level bought in "Shop1", the map opened. played.keys.txt is that
// store as the save-store tool listed it then. A later game must read all of it as it was.
namespace {
struct StoredValue {
    std::string key;
    std::string type;
    std::string value;
};

std::vector<StoredValue> savedKeys() {
    std::ifstream in(std::string(TRIADA_E2E_STORES) + "/played.keys.txt");
    std::vector<StoredValue> keys;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        StoredValue v;
        std::getline(fields, v.key, '\t');
        std::getline(fields, v.type, '\t');
        std::getline(fields, v.value);
        keys.push_back(v);
    }
    return keys;
}

std::string text(const nlohmann::json& dump, const std::string& name) {
    return component(dump, name, "Text").value("text", "");
}

bool interactable(const nlohmann::json& dump, int buildIndex) {
    const nlohmann::json* button = levelButton(dump, buildIndex);
    if (!button) {
        ADD_FAILURE() << "no button for level " << buildIndex;
        return false;
    }
    return component(dump, (*button)["name"], "Button")["interactable"].get<bool>();
}
} // namespace

class SavedStore : public E2eRun {
protected:
    void SetUp() override {
        E2eRun::SetUp();
        copyStore("old", std::string(TRIADA_E2E_STORES) + "/played.db");
    }
};

// Three frames of the map leave every saved key as it was, with its type; only the energy
// timer ("timeSt") runs on.
TEST_F(SavedStore, EveryKeyReadsBackWithItsTypeAndValue) {
    const auto keys = savedKeys();
    ASSERT_EQ(keys.size(), 118u);
    nlohmann::json map = play("old", "--scene Map --frames 3");
    const nlohmann::json& prefs = map["prefs"];
    EXPECT_EQ(prefs.size(), keys.size()) << "no key added or lost";
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        ASSERT_TRUE(prefs.contains(k.key));
        const nlohmann::json& v = prefs[k.key];
        if (k.type == "int") {
            ASSERT_TRUE(v.is_number_integer());
            EXPECT_EQ(v.get<int>(), std::stoi(k.value));
        } else if (k.type == "float") {
            ASSERT_TRUE(v.is_number_float());
            if (k.key == "timeSt")
                EXPECT_NEAR(v.get<float>(), std::stof(k.value) - 3 * 0.02f, 0.001f);
            else
                EXPECT_FLOAT_EQ(v.get<float>(), std::stof(k.value));
        } else {
            ASSERT_TRUE(v.is_string());
            EXPECT_EQ(v.get<std::string>(), k.value);
        }
    }
    EXPECT_EQ(text(map, "MoneyTxT"), "12");
    EXPECT_TRUE(interactable(map, 3)) << "Art 2 was finished";
    EXPECT_FALSE(interactable(map, 4));
}

// The saved progress plays on: the maps open the next levels, the level's hero strikes with
// the saved damage, a potion is bought from the saved wallet, the shop shows the bought upgrade, and the
// settings hold.
TEST_F(SavedStore, PlayGoesOnFromTheSavedProgress) {
    nlohmann::json kiraMap = play("old", "--scene Map1 --frames 3");
    EXPECT_TRUE(interactable(kiraMap, 12)) << "Kira 1 was finished";
    EXPECT_FALSE(interactable(kiraMap, 13));

    nlohmann::json level = play("old", "--scene 'Art 1' --frames 12", "potion_keys.txt");
    EXPECT_EQ(level["scene"], "Art 1");
    EXPECT_EQ(component(level, "Art", "ArtScript")["da1mage"].get<int>(), 30) << "the saved damage 10 and 20 more";
    EXPECT_EQ(storedInt(level, "countHealth"), 2) << "12 saved coins buy two potions of 5";
    EXPECT_EQ(storedInt(level, "Money"), 2);

    nlohmann::json shop = play("old", "--scene Shop1 --frames 3", "upgrade_buy.txt");
    EXPECT_EQ(text(shop, "Amplification 1 Price"), "50 монет") << "the saved first level, and 2 coins buy no second";
    EXPECT_FLOAT_EQ(component(shop, "GunBar", "Image")["fillAmount"].get<float>(), 1.0f / 8);
    EXPECT_EQ(storedInt(shop, "Skill"), 1);
    EXPECT_EQ(storedInt(shop, "Money"), 2);

    nlohmann::json settings = play("old", "--scene '(1)' --frames 10", "settings_open.txt");
    EXPECT_EQ(text(settings, "MusicValue"), "30 %");
    EXPECT_EQ(text(settings, "Key0 Label"), "X");
}

} // namespace triada::e2e

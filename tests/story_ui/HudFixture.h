#pragma once

#include "support/GameFixture.h"

#include "ads/AdsManager.h"
#include "heroes/art/ArtScript.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "story_ui/GameLevelPanels.h"

#include <map>
#include <string>

namespace triada::testing {

// A level at build index 5 ("HudLevel") with the three panels, the continue countdown text and
// its "PlayBar", an advert manager, and a hero whose own behaviour is switched off so that only
// the panels touch its fields. The hubs are empty scenes. Adverts load in 0.1 s and an
// interstitial runs 0.5 s.
class HudFixture : public GameFixture {
protected:
    static std::string level(const std::string& heroType, int heroChoice, float time1) {
        return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [
    {"type": "Camera"},
    {"type": "UIScript", "PanelPause": {"ref": "PanelPause"}, "PanelDeath": {"ref": "PanelDeath"},
     "Panel": {"ref": "Panel"}, "Text": {"ref": "Panel/Count"}, "Time1": )" +
               std::to_string(time1) + R"(, "Ads": {"ref": "Ads"}, "ArtOrKiraOrFill": )" +
               std::to_string(heroChoice) + R"(}]},
  {"name": "Hero", "tag": "Player", "components": [{"type": ")" +
               heroType + R"(", "enabled": false}, {"type": "Money"}]},
  {"name": "Ads", "components": [{"type": "AdsManager", "money": {"ref": "Hero"}}]},
  {"name": "PanelPause", "active": false},
  {"name": "PanelDeath", "active": false},
  {"name": "Panel", "active": false, "children": [
    {"name": "Count", "components": [{"type": "Text"}]},
    {"name": "PlayBar", "components": [{"type": "Image", "fillMethod": "Horizontal"}]}
  ]}
]})";
    }

    void SetUp() override {
        network = engine.module<LocalAdNetwork>();
        if (!network) network = &engine.addModule(std::make_unique<LocalAdNetwork>(engine));
        AdNetworkSettings s;
        s.loadDelay = 0.1f;
        s.interstitialDuration = 0.5f;
        network->configure(s);
        Log::setQuiet(true);
        BuildOrder order;
        order.add(5, "HudLevel");
        order.add(27, "Menu");
        order.add(28, "Menu(1)");
        order.add(29, "Menu(3)");
        engine.scenes().setBuildOrder(order);
        engine.scenes().setSource([this](Engine&, const std::string& name) {
            auto it = scenes.find(name);
            loader.loadDocument(Json::parse(it != scenes.end() ? it->second : R"({"objects": []})"),
                                name + ".json");
        });
        useLevel("ArtScript", 0, 5.0f);
    }
    void TearDown() override { Log::setQuiet(false); }

    // Loads the level with the given hero and countdown budget and runs its first frame.
    void useLevel(const std::string& heroType, int heroChoice, float time1) {
        scenes["HudLevel"] = level(heroType, heroChoice, time1);
        loadScene("HudLevel");
        frames(1);
        ui = engine.world().findBehaviour<GameLevelPanels>();
        ads = engine.world().findBehaviour<AdsManager>();
        ASSERT_TRUE(ui && ads);
    }
    bool shown(const char* name) { return obj(name)->activeInHierarchy(); }
    std::string countText() { return obj("Count")->getComponent<Text>()->text; }
    float barFill() { return obj("PlayBar")->getComponent<Image>()->fillAmount; }
    // Waits until an interstitial is loaded, then shows it through `press` and closes it early.
    template <class Press> void watchInterstitial(Press press) {
        for (int i = 0; i < 20 && !network->isInterstitialLoaded(); ++i)
            frames(1);
        ASSERT_TRUE(network->isInterstitialLoaded());
        press();
        ASSERT_TRUE(network->showing());
        frames(3);
        timeUnderAdvert = ui->Time1;
        network->press(network->closeButtonCenter());
        frames(1);
    }

    std::map<std::string, std::string> scenes;
    LocalAdNetwork* network = nullptr;
    GameLevelPanels* ui = nullptr;
    AdsManager* ads = nullptr;
    float timeUnderAdvert = 0; // Time1 while the last watched advert was on screen
};

} // namespace triada::testing

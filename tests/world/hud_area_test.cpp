#include "game/HeadlessGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFootprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace triada {
namespace {

// The story's talk box and prompt come and go with a talk; they are not the HUD.
const std::set<std::string> kNotHud = {"DialogueBox", "DialoguePrompt"};
// Controls a level opens later (upgrades, modes); counted too, as if all were open at once.
const std::set<std::string> kLaterControls = {"UltimateButton", "WaveButton", "ReplButton", "JetButton",
                                              "SpeedButton",    "BtnStealth", "ButtonClone"};

struct HudPicture {
    int w, h;
    std::vector<char> covered; // one cell per 2 x 2 pixels
    std::vector<std::string> smallType;

    void cover(const UiRect& r) {
        int x0 = std::max(0, int(r.x) / 2), y0 = std::max(0, int(r.y) / 2);
        int x1 = std::min(w / 2, int(std::ceil((r.x + r.width) / 2))), y1 = std::min(h / 2, int(std::ceil((r.y + r.height) / 2)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) covered[size_t(y * (w / 2) + x)] = 1;
    }
    double share() const { return double(std::count(covered.begin(), covered.end(), 1)) / double(covered.size()); }
};

void walk(GameObject& obj, HudPicture& pic, float pixelsPerUnit) {
    if (!obj.activeSelf() || kNotHud.count(obj.name())) return;
    auto* rt = obj.getComponent<RectTransform>();
    if (rt && (obj.getComponent<Image>() || obj.getComponent<Text>())) pic.cover(rt->screenRect());
    if (auto* t = obj.getComponent<Text>(); t && !t->text.empty() && float(t->fontSize) * pixelsPerUnit < 0.022f * pic.h - 0.01f)
        pic.smallType.push_back(obj.name());
    for (Transform* child : obj.transform().children()) walk(child->gameObject(), pic, pixelsPerUnit);
}

HudPicture hudOf(const std::string& scene, int w, int h, bool everyControl) {
    AppOptions options;
    options.width = w;
    options.height = h;
    HeadlessGame game(TRIADA_TEST_ASSETS, options);
    game.engine.scenes().loadNow(scene);
    game.engine.frame(0.02);
    GameObject* canvas = game.engine.world().find("Canvas");
    if (everyControl)
        for (Transform* child : canvas->transform().children())
            if (kLaterControls.count(child->gameObject().name())) child->gameObject().setActive(true);
    game.engine.frame(0.02);
    HudPicture pic{w, h, std::vector<char>(size_t(w / 2) * size_t(h / 2), 0), {}};
    for (Transform* child : canvas->transform().children()) walk(child->gameObject(), pic, float(h) / 1080.0f);
    return pic;
}

// Bars, level, coins, diamonds, foes and the buttons together take at most a tenth of the
// screen, on a 16:9 window and on a wide phone, with every control a hero can open shown, and no
// type is smaller than 2.2 % of the screen's height.
TEST(HudArea, TheLevelHudKeepsToATenthOfTheScreen) {
    for (const char* scene : {"Art 8", "Kira 8", "Fill 8", "Art 1", "NewYear"})
        for (auto [w, h] : {std::pair{1280, 720}, {2400, 1080}}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(w) + "x" + std::to_string(h));
            HudPicture pic = hudOf(scene, w, h, true);
            EXPECT_LE(pic.share(), 0.10);
            EXPECT_GT(pic.share(), 0.03) << "the HUD is drawn at all";
            EXPECT_TRUE(pic.smallType.empty()) << pic.smallType.front();
        }
}

// What the web page keeps its button off: in a level the pause button, the joystick and the
// action buttons are controls, the purse's plate and the bars are drawn, and the full-screen
// dimmers of the closed panels count as neither.
TEST(HudArea, TheFootprintTellsControlsFromWhatIsOnlyDrawn) {
    AppOptions options;
    options.width = 2400;
    options.height = 1080;
    HeadlessGame game(TRIADA_TEST_ASSETS, options);
    game.engine.scenes().loadNow("Art 1");
    game.engine.frame(0.02);
    UiFootprint f = UiFootprint::of(game.engine.world(), {2400, 1080});
    auto rectOf = [&](const char* name) {
        GameObject* o = game.engine.world().find(name);
        return o ? o->getComponent<RectTransform>()->screenRect() : UiRect{};
    };
    auto has = [](const std::vector<UiRect>& list, UiRect r) {
        return r.width > 0 && std::find(list.begin(), list.end(), r) != list.end();
    };
    for (const char* control : {"PauseButton", "ShopButton", "Joystick", "JumpButton", "AttackButton", "PotionButton"})
        EXPECT_TRUE(has(f.controls, rectOf(control))) << control;
    for (const char* drawn : {"PursePlate", "LevelPlate", "MoneyTxT"}) {
        EXPECT_TRUE(has(f.graphics, rectOf(drawn))) << drawn;
        EXPECT_FALSE(has(f.controls, rectOf(drawn))) << drawn;
    }
    for (const UiRect& r : f.graphics) EXPECT_LT(r.width * r.height, 2400 * 1080 / 4);
}

} // namespace
} // namespace triada

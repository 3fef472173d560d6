/*
 * Loads a small JSON scene and checks how a Button turns presses into bound calls, how its
 * interactable flag shows in the draw queue, and how the loader reports bad component data. The
 * fixture's tap() queues a press and a release and runs a frame that delivers them; the Loader on
 * Map then records the arguments it was called with.
 */
#include "UiFixture.h"

#include "platform/core/Errors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace triada::testing {
namespace {

// A map with one level button at (100, 50) from the centre: screen centre (740, 310).
const char* kMapScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "UiCanvas", "referenceResolution": [1280, 720]}],
   "children": [
     {"name": "Map", "components": [{"type": "Loader"}]},
     {"name": "Level2",
      "components": [
        {"type": "RectTransform", "sizeDelta": [200, 100], "anchoredPosition": [100, 50]},
        {"type": "Image", "sprite": "Button", "color": [1, 0.5, 0.5, 1]},
        {"type": "Button", "interactable": false, "disabledColor": [0.5, 0.5, 0.5, 0.5],
         "onClick": [{"target": "Map", "method": "LoadTo", "arg": 7},
                     {"target": "Map", "method": "LoadTo", "arg": 8}]}],
      "children": [
        {"name": "Caption", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "text": "Уровень 2", "fontSize": 30, "alignment": "Center"}]}]}]}]})";

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        loadJson(kMapScene);
        // These pointers belong to the scene just loaded, so look them up after loadJson. The
        // error test replaces that scene and must not use them.
        map = engine.world().find("Map")->getComponent<Loader>();
        button = engine.world().find("Level2")->getComponent<Button>();
    }
    Loader* map = nullptr;
    Button* button = nullptr;
    const Vec2 at{740, 310};
};

TEST_F(ButtonTest, ClickCallsTheBindingsWithTheirArgumentOnlyWhenInteractable) {
    tap(at);
    EXPECT_TRUE(map->loads.empty()) << "not interactable";
    button->interactable = true;
    tap(at);
    // One click runs both bindings in scene order, so the sizes below grow by two per click.
    EXPECT_EQ(map->loads, (std::vector<int>{7, 8}));
    // Released off the button: no click.
    ui->queuePointerDown(-1, at);
    // The button covers x 640 to 840 and y 260 to 360 on the screen, so (5, 5) is outside it.
    ui->queuePointerUp(-1, {5, 5});
    frame();
    EXPECT_EQ(map->loads.size(), 2u);
    // The label over the button does not swallow the press.
    tap(at + Vec2(-90, 0));
    EXPECT_EQ(map->loads.size(), 4u);
    // click() runs the bindings at once, with no pointer and no frame.
    button->click();
    EXPECT_EQ(map->loads.size(), 6u);
}

TEST_F(ButtonTest, InteractableStateShowsAsTheTint) {
    frame();
    ASSERT_GE(queue.size(), 2u);
    const DrawItem& img = queue.items()[0];
    EXPECT_EQ(img.kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(img.sprite, "Button");
    // Channel by channel: 1 * 0.5, 0.5 * 0.5, 0.5 * 0.5 and alpha 1 * 0.5.
    EXPECT_EQ(img.color, (Color{0.5f, 0.25f, 0.25f, 0.5f})) << "image colour times the disabled colour";
    button->interactable = true;
    frame();
    // Read from the queue again, because frame() has cleared the item that img referred to.
    EXPECT_EQ(queue.items()[0].color, (Color{1, 0.5f, 0.5f, 1}));
    const DrawItem& caption = queue.items()[1];
    EXPECT_EQ(caption.kind, DrawItem::Kind::Text);
    EXPECT_EQ(caption.text, "Уровень 2");
    EXPECT_EQ(caption.align, 0);
    EXPECT_EQ(caption.color, Color{}) << "labels are not tinted";
    // Anchors from 0 to 1 with a zero sizeDelta give the caption the button's own rectangle.
    EXPECT_EQ(caption.center, Vec2(740, 310));
    EXPECT_EQ(caption.size, Vec2(200, 100));
}

TEST_F(ButtonTest, SceneDataErrorsNameTheField) {
    // Returns the loader's message, or "no error" if nothing was thrown, so a load that succeeds
    // fails the searches below.
    auto bad = [&](const std::string& component) {
        std::string json = R"({"objects": [{"name": "Broken", "components": [)" + component + "]}]}";
        try {
            loadJson(json);
        } catch (const SceneDataError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    std::string m = bad(R"({"type": "Text", "alignment": "Middle"})");
    EXPECT_NE(m.find("Broken"), std::string::npos) << m;
    EXPECT_NE(m.find("alignment"), std::string::npos) << m;
    EXPECT_NE(m.find("Left, Center, Right"), std::string::npos) << m;
    m = bad(R"({"type": "Image", "fillMethod": "Radial"})");
    EXPECT_NE(m.find("fillMethod"), std::string::npos) << m;
    m = bad(R"({"type": "RectTransform", "anchoredPosition": [1]})");
    EXPECT_NE(m.find("anchoredPosition"), std::string::npos) << m;
}

} // namespace
} // namespace triada::testing

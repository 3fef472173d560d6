/*
 * Builds canvases and elements in code, runs a frame and reads back the draw items the UI module
 * emitted: their kind, fill, order, layer and scaled size. frame() clears the queue before the
 * engine runs, so each count covers a single frame, and references into the queue are good only
 * until the next one.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace triada::testing {
namespace {

class DrawTest : public UiFixture {};

TEST_F(DrawTest, ImageFillReachesTheDrawItem) {
    GameObject& root = canvas("Canvas");
    auto& bar = element("healthBar", root, {0, 0}, {300, 20}).addComponent<Image>();
    bar.sprite = "BarFill";
    // A horizontal fill is clamped to 0..1, so 1.5 gives 1 and -2 gives 0. With FillMethod::None
    // the amount is ignored and the item is full.
    const struct {
        Image::FillMethod method;
        float amount, expected;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0.25f, 0.25f},
        {Image::FillMethod::Horizontal, 1.5f, 1},
        {Image::FillMethod::Horizontal, -2, 0},
        {Image::FillMethod::None, 0.25f, 1},
    };
    for (const auto& c : cases) {
        bar.fillMethod = c.method;
        bar.fillAmount = c.amount;
        frame();
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_FLOAT_EQ(queue.items()[0].fill, c.expected) << "amount " << c.amount;
        EXPECT_TRUE(queue.items()[0].screenSpace);
        EXPECT_EQ(queue.items()[0].size, Vec2(300, 20));
    }
    bar.sprite.clear();
    frame();
    EXPECT_EQ(queue.items()[0].kind, DrawItem::Kind::Rect) << "no sprite draws a solid rectangle";
}

TEST_F(DrawTest, ItemsFollowCanvasOrderThenHierarchy) {
    // Hud is created first but has the higher sorting order, so its items must still come after
    // Menu's.
    GameObject& hud = canvas("Hud", 2);
    GameObject& menu = canvas("Menu", 0);
    GameObject& panel = element("Panel", menu, {0, 0}, {500, 500});
    panel.addComponent<Image>();
    element("Title", panel, {0, 100}, {400, 50}).addComponent<Text>().text = "Пауза";
    element("Hidden", panel, {0, 0}, {10, 10}).addComponent<Image>().setEnabled(false);
    element("Later", menu, {0, 0}, {10, 10}).addComponent<Image>().sprite = "Later";
    element("Coins", hud, {0, 0}, {10, 10}).addComponent<Text>().text = "0";
    element("Empty", hud, {0, 0}, {10, 10}).addComponent<Text>(); // no text, nothing to draw
    GameObject& off = element("Off", hud, {0, 0}, {10, 10});
    off.addComponent<Image>();
    off.setActive(false);
    frame();
    std::vector<std::string> seen;
    for (auto& d : queue.items())
        seen.push_back(d.kind == DrawItem::Kind::Text ? d.text : d.sprite);
    // The empty string is the Panel image, which has no sprite. Its child Title follows, then its
    // sibling Later, then Hud's "0"; Hidden, Empty and Off add nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Пауза", "Later", "0"}));
    ASSERT_EQ(queue.size(), 4u);
    EXPECT_EQ(queue.items()[0].layer, 0);
    EXPECT_EQ(queue.items()[3].layer, 2) << "the canvas order is the layer";
    // Within one layer a child gets a higher order than its parent, so it is drawn over it.
    EXPECT_LT(queue.items()[0].order, queue.items()[1].order);
    hud.setActive(false);
    frame();
    EXPECT_EQ(queue.size(), 3u);
}

TEST_F(DrawTest, TextSizeScalesWithTheCanvas) {
    GameObject& root = canvas("Canvas");
    root.getComponent<UiCanvas>()->referenceResolution = Vec2(1920, 1080);
    auto& t = element("Score", root, {0, 0}, {300, 60}).addComponent<Text>();
    t.text = "12";
    t.fontSize = 36;
    t.alignment = Text::Alignment::Right;
    t.bold = true;
    frame();
    ASSERT_EQ(queue.size(), 1u);
    const DrawItem& d = queue.items()[0];
    // 1280/1920 and 720/1080 are both 2/3, so font size 36 becomes 24 and the box width 300
    // becomes 200.
    EXPECT_EQ(d.fontSize, 24);
    EXPECT_EQ(d.align, 1);
    EXPECT_TRUE(d.bold);
    EXPECT_NEAR(d.size.x, 200, 1e-3);
    // Right alignment is passed on in align and does not move the box, which stays centred on the
    // screen.
    EXPECT_NEAR(d.center.x, 640, 1e-3);
}

TEST_F(DrawTest, NothingIsEmittedWithoutAQueue) {
    GameObject& root = canvas("Canvas");
    element("A", root, {0, 0}, {10, 10}).addComponent<Image>();
    // The fixture's constructor connected the queue; without one the frame must still run.
    ui->setDrawQueue(nullptr);
    frame();
    EXPECT_EQ(queue.size(), 0u);
}

} // namespace
} // namespace triada::testing

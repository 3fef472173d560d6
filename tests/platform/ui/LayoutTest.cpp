/*
 * Checks UI geometry: how a canvas derives its scale from the screen size, and how anchors,
 * pivots, offsets and parents place an element. Canvas units have y up while screen pixels have y
 * down from the top left, so conversions flip y. The scaling test needs only a bare UiCanvas; the
 * others build elements through the fixture and compare screenRect() or a converted point with
 * known values.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace triada::testing {
namespace {

struct ScaleCase {
    Vec2 reference, screen;
    float match, expected;
};

// The scale is the width ratio to the power 1 - match times the height ratio to the power match.
// For 1920x540 against 1920x1080 the ratios are 1 and 0.5, so match 0.5 gives the square root of
// 0.5, 0.70711, not the average 0.75. A match of 7 is clamped to 1 and leaves the height ratio
// alone.
TEST(CanvasScaling, BlendsWidthAndHeightLogarithmically) {
    const ScaleCase cases[] = {
        {{1920, 1080}, {1280, 720}, 0, 2.0f / 3},
        {{1920, 1080}, {1280, 720}, 1, 2.0f / 3},
        {{1920, 1080}, {1920, 540}, 0, 1},
        {{1920, 1080}, {1920, 540}, 1, 0.5f},
        {{1920, 1080}, {1920, 540}, 0.5f, 0.70711f},
        {{800, 600}, {1600, 600}, 0.5f, 1.41421f},
        {{800, 600}, {1600, 600}, 7, 1},
        {{1280, 720}, {2560, 1440}, 0.3f, 2},
    };
    for (const auto& c : cases) {
        UiCanvas canvas;
        canvas.referenceResolution = c.reference;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(c.screen), c.expected, 1e-4)
            << "reference " << c.reference.x << "x" << c.reference.y << " screen " << c.screen.x << "x"
            << c.screen.y << " match " << c.match;
    }
}

// One row of the conversion table: `screen` is in pixels, and `local` is the expected point in the
// element's own units, measured from its pivot with y up.
struct LocalCase {
    const char* what;
    Vec2 reference;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Vec2 screen, local;
};

class ScreenToLocalTest : public UiFixture {};

// In the bottom-left row, screen y 650 is 70 units above the bottom, so the point is (110 - 10, 70
// - 20) = (100, 50). On the scaled canvas the factor is 2/3: the pivot lands at x 640 + 150 * 2/3
// = 740, and a point 100 by 50 pixels away is 150 by 75 units away.
TEST_F(ScreenToLocalTest, ConvertsThroughAnchorsPivotAndCanvasScale) {
    const LocalCase cases[] = {
        {"centred", {1280, 720}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {640, 360}, {0, 0}},
        {"centred, off-centre point",
         {1280, 720},
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {740, 310},
         {100, 50}},
        {"bottom-left pivot and anchor",
         {1280, 720},
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {200, 100},
         {110, 650},
         {100, 50}},
        {"stretched over the canvas",
         {1280, 720},
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {0, 720},
         {-640, -360}},
        {"top-right anchor", {1280, 720}, {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {50, 50}, {1260, 30}, {0, 0}},
        {"scaled canvas",
         {1920, 1080},
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {150, 0},
         {300, 300},
         {840, 310},
         {150, 75}},
    };
    for (const auto& c : cases) {
        GameObject& root = canvas(std::string("Canvas ") + c.what);
        root.getComponent<UiCanvas>()->referenceResolution = c.reference;
        GameObject& e = element(std::string("Pad ") + c.what, root, c.pos, c.size);
        auto& rt = *e.getComponent<RectTransform>();
        // element() set the offset while the anchors were centred; the rows expect the same offset
        // to count from the new anchors.
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        // No row expects 99, so a call that returns true without writing the point fails.
        Vec2 local{99, 99};
        ASSERT_TRUE(UiModule::screenPointToLocalPointInRectangle(rt, c.screen, local)) << c.what;
        EXPECT_NEAR(local.x, c.local.x, 1e-3) << c.what;
        EXPECT_NEAR(local.y, c.local.y, 1e-3) << c.what;
        // The canvases pile up in one world, so each finished one is switched off.
        root.setActive(false);
    }
}

TEST_F(ScreenToLocalTest, ChildrenFollowTheirParentsRectAndScale) {
    GameObject& root = canvas("Canvas");
    GameObject& panel = element("Panel", root, {0, 0}, {400, 400});
    panel.getComponent<RectTransform>()->pivot = Vec2(0, 0); // panel spans canvas (640..1040, 360..760)
    // The panel's top-right corner is at (1040, 760) with y up, so Corner is centred at (990, 710)
    // and spans 700 to 720, which is screen y 0 to 20.
    GameObject& corner = element("Corner", panel, {-50, -50}, {20, 20});
    corner.getComponent<RectTransform>()->anchorMin = Vec2(1, 1);
    corner.getComponent<RectTransform>()->anchorMax = Vec2(1, 1);
    EXPECT_EQ(corner.getComponent<RectTransform>()->screenRect(), (UiRect{980, 0, 20, 20}));

    GameObject& zoomed = element("Zoomed", root, {0, 0}, {100, 100});
    // The parent's scale doubles both the knob's offset and its size, which puts its centre at
    // (660, 360). Converting back divides by the scale: 20 / 2 = 10.
    zoomed.transform().setLocalScale(Vec3(2, 2, 1));
    GameObject& knob = element("Knob", zoomed, {10, 0}, {10, 10});
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(*knob.getComponent<RectTransform>(),
                                                                         {680, 360}, local));
    EXPECT_NEAR(local.x, 10, 1e-4) << "20 pixels right of a knob drawn twice as large";
    EXPECT_EQ(knob.getComponent<RectTransform>()->screenRect(), (UiRect{650, 350, 20, 20}));
}

TEST_F(ScreenToLocalTest, FailsOutsideACanvas) {
    // It has no UiCanvas among its ancestors, so the conversion must return false.
    GameObject& loose = engine.world().create("Loose");
    auto& rt = loose.addComponent<RectTransform>();
    Vec2 local{5, 5};
    EXPECT_FALSE(UiModule::screenPointToLocalPointInRectangle(rt, {1, 1}, local));
}

TEST_F(ScreenToLocalTest, FollowsTheScreenSizeOfTheModule) {
    GameObject& root = canvas("Canvas");
    GameObject& e = element("Pad", root, {0, 0}, {100, 100});
    ui->setScreenSize(2560, 1440); // twice the reference: everything doubles
    EXPECT_EQ(e.getComponent<RectTransform>()->screenRect(), (UiRect{1180, 620, 200, 200}));
}

// The anchored position is the transform's local position, so a button raised by its
// transform (the action buttons' press offset) is raised on screen as well.
TEST_F(ScreenToLocalTest, AnchoredPositionIsTheTransformsLocalPosition) {
    GameObject& root = canvas("Canvas");
    GameObject& b = element("AttackButton", root, {100, -200}, {80, 80});
    auto& rt = *b.getComponent<RectTransform>();
    EXPECT_FLOAT_EQ(b.transform().localPosition().y, -200);
    UiRect before = rt.screenRect();
    b.transform().setPosition(b.transform().position() + Vec3(0, 6, 0));
    // The anchored position and the local position are one value seen two ways: a change through
    // either must show in the other.
    EXPECT_FLOAT_EQ(rt.anchoredPosition().y, -194);
    EXPECT_FLOAT_EQ(rt.screenRect().y, before.y - 6) << "screen y grows downwards";
}

} // namespace
} // namespace triada::testing

/*
 * Checks the list of draw items that the render module builds for each frame: which renderers get
 * in, what their fields hold and in which order they stand. Tests change components, run f.frame()
 * and then read the queue, because changes show up only once a frame has run. Items carry final
 * values, such as world centre, scaled size, combined colour and mirroring, so they can be
 * compared without looking at transforms. Renderers that are hidden or out of view leave no item.
 */
#include "RenderFixture.h"

#include "platform/render/DrawOrder.h"

namespace triada {
namespace {

class HeadlessQueue : public ::testing::Test {
protected:
    RenderFixture f{RenderModule::headless(800, 600)};
};

TEST_F(HeadlessQueue, EverySpriteRendererBecomesOneWorldItemWithItsFields) {
    SpriteRenderer& coin = f.sprite("Coin", "Coin", {2, 3, 0});
    coin.color = {1, 0.5f, 0.25f, 0.8f};
    coin.sortingLayer = 2;
    coin.sortingOrder = 7;
    coin.size = {0.5f, 0.75f};
    coin.transform().setLocalScale({2, 4, 1});
    f.frame();

    ASSERT_EQ(f.render->queue().size(), 1u);
    const DrawItem& item = f.render->queue().items()[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Sprite);
    EXPECT_FALSE(item.screenSpace);
    EXPECT_EQ(item.sprite, "Coin");
    EXPECT_EQ(item.center, Vec2(2, 3));
    // Size times scale for each axis: 0.5 * 2 = 1 and 0.75 * 4 = 3.
    EXPECT_EQ(item.size, Vec2(1, 3));
    EXPECT_EQ(item.color, (Color{1, 0.5f, 0.25f, 0.8f}));
    EXPECT_EQ(item.layer, 2);
    EXPECT_EQ(item.order, 7);
    // The default material appears in items as an empty name.
    EXPECT_EQ(item.material, "");
    EXPECT_FALSE(item.flipX);
}

TEST_F(HeadlessQueue, InactiveObjectsDisabledRenderersAndRemovedObjectsDrawNothing) {
    f.sprite("Shown", "Coin");
    f.sprite("Hidden", "Diamond").gameObject().setActive(false);
    f.sprite("Off", "Ticket").setEnabled(false);
    SpriteRenderer& child = f.sprite("Child", "Heart");
    SpriteRenderer& parent = f.sprite("Parent", "Chest");
    child.transform().setParent(&parent.transform());
    // The child itself stays active; its parent alone must be enough to hide it.
    parent.gameObject().setActive(false);
    f.frame();
    ASSERT_EQ(f.render->queue().size(), 1u);
    EXPECT_EQ(f.render->queue().items()[0].sprite, "Coin");

    f.engine.destroy(f.engine.world().find("Shown")->transform().gameObject());
    f.frame(); // removed at the end of this frame
    f.frame();
    EXPECT_EQ(f.render->queue().size(), 0u);
}

TEST_F(HeadlessQueue, BlinkMaterialSwapsInAndBackOut) {
    SpriteRenderer& hero = f.sprite("Hero", "Art");
    // Kept so that the same material can be put back after the blink.
    Material own = hero.material();
    EXPECT_EQ(own.name, "Default");

    hero.setMaterial(Material::load("Blink"));
    f.frame();
    EXPECT_EQ(f.findItem("Art")->material, "Blink");
    EXPECT_EQ(hero.sharedMaterial().name, "Blink");

    hero.setMaterial(own);
    f.frame();
    EXPECT_EQ(f.findItem("Art")->material, "");
    // An unknown name throws instead of quietly falling back to the default material.
    EXPECT_THROW(Material::load("Glow"), UnknownMaterialError);
}

TEST_F(HeadlessQueue, MaterialColourTintsOnTopOfTheRendererColour) {
    SpriteRenderer& enemy = f.sprite("Enemy", "Enemy3");
    enemy.color = {1, 1, 1, 0.5f};
    enemy.material().color = {0.09803922f, 1, 1, 0.7294118f};
    f.frame();
    const DrawItem* item = f.findItem("Enemy3");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->color.r, 0.09803922f);
    // Channels multiply: the renderer's alpha 0.5 times the material's 0.729 gives about 0.365.
    EXPECT_FLOAT_EQ(item->color.a, 0.5f * 0.7294118f);
}

// The inputs are euler, scale and flipX; mirrored and rotation are what the item must show.
struct MirrorCase {
    const char* what;
    Vec3 euler;
    Vec3 scale;
    bool flipX;
    bool mirrored;
    float rotation;
};

class Mirroring : public HeadlessQueue, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirroring, FacingComesFromRotationScaleAndFlipTogether) {
    const MirrorCase& c = GetParam();
    SpriteRenderer& r = f.sprite("Hero", "Kira");
    r.transform().setEulerAngles(c.euler);
    r.transform().setLocalScale(c.scale);
    r.flipX = c.flipX;
    f.frame();
    const DrawItem* item = f.findItem("Kira");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->flipX, c.mirrored) << c.what;
    // The remainder folds the difference into -180 to 180, so 330 and -30 degrees count as the
    // same angle.
    EXPECT_NEAR(std::remainder(item->rotationDeg - c.rotation, 360.0f), 0.0f, 1e-3f) << c.what;
    // Mirroring must show in flipX alone, never as a negative width.
    EXPECT_GT(item->size.x, 0) << c.what;
}

// A half turn about y, a negative x scale and flipX each mirror once, so any two of them cancel
// out. In the last case the sprite is seen from behind, so a roll of 30 degrees appears as -30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mirroring,
    ::testing::Values(MirrorCase{"plain", {0, 0, 0}, {1, 1, 1}, false, false, 0},
                      MirrorCase{"half turn about y", {0, 180, 0}, {1, 1, 1}, false, true, 0},
                      MirrorCase{"negative x scale", {0, 0, 0}, {-1, 1, 1}, false, true, 0},
                      MirrorCase{"flipX", {0, 0, 0}, {1, 1, 1}, true, true, 0},
                      MirrorCase{"turned and flipX cancel", {0, 180, 0}, {1, 1, 1}, true, false, 0},
                      MirrorCase{
                          "turned and negative scale cancel", {0, 180, 0}, {-1, 1, 1}, false, false, 0},
                      MirrorCase{"rolled 30 degrees", {0, 0, 30}, {1, 1, 1}, false, false, 30},
                      MirrorCase{"turned and rolled", {0, 180, 30}, {1, 1, 1}, false, true, -30}));

TEST_F(HeadlessQueue, ParentMirrorCarriesToChildren) {
    SpriteRenderer& body = f.sprite("Body", "Fill");
    SpriteRenderer& gun = f.sprite("Gun", "Bullet");
    gun.transform().setParent(&body.transform(), false);
    gun.transform().setLocalPosition({1, 0, 0});
    body.transform().setEulerAngles({0, 180, 0});
    f.frame();
    EXPECT_TRUE(f.findItem("Bullet")->flipX);
    // The half turn about y takes the gun from x = 1 to x = -1, on the other side of the body.
    EXPECT_NEAR(f.findItem("Bullet")->center.x, -1.0f, 1e-5f);
}

// Stands in for the UI layer: screen items arrive during lateUpdate.
class ScreenItems : public EngineModule {
public:
    void lateUpdate(Engine& e) override {
        auto* r = e.module<RenderModule>();
        // Added in the wrong order on purpose, so the expected result needs a sort after
        // lateUpdate.
        for (int order : {5, -1}) {
            DrawItem item;
            item.screenSpace = true;
            item.kind = DrawItem::Kind::Text;
            item.text = "Очки " + std::to_string(order);
            item.order = order;
            r->queue().add(item);
        }
    }
};

TEST_F(HeadlessQueue, QueueIsRebuiltEachFrameAndSortedWorldFirstThenScreen) {
    f.engine.addModule(std::make_unique<ScreenItems>());
    f.sprite("Far", "Sky").sortingLayer = -1;
    SpriteRenderer& high = f.sprite("High", "Coin");
    high.sortingOrder = 10;
    f.sprite("Low", "Diamond").sortingOrder = 3;
    // Same layer and order as the Diamond, so the tie is settled by creation order.
    f.sprite("Tie", "Ticket").sortingOrder = 3;
    // The second frame must give the same six items; a queue that was not cleared would hold more.
    for (int i = 0; i < 2; ++i) {
        f.frame();
        std::vector<std::string> seen;
        for (const DrawItem& item : f.render->queue().items())
            seen.push_back(item.screenSpace ? item.text : item.sprite);
        EXPECT_EQ(seen, (std::vector<std::string>{"Sky", "Diamond", "Ticket", "Coin", "Очки -1", "Очки 5"}));
    }
}

// The camera at the origin sees 800x600 pixels at 60 per unit: x within 6.67, y within 5.
TEST_F(HeadlessQueue, SpritesOutsideTheViewAreLeftOutAndComeBackWhenTheyMoveIn) {
    SpriteRenderer& near = f.sprite("Near", "Coin", {6.8f, 0, 0}); // its edge reaches in
    SpriteRenderer& far = f.sprite("Far", "Diamond", {9, 0, 0});
    SpriteRenderer& wide = f.sprite("Wide", "Ground", {0, -12, 0});
    // The top edge is at -12 + 16 / 2 = -4, above the lower edge of the view at -5.
    wide.size = {4, 16}; // centre far below, top inside
    auto names = [&] {
        std::vector<std::string> out;
        for (const DrawItem& item : f.render->queue().items()) out.push_back(item.sprite);
        return out;
    };
    f.frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Coin", "Ground"}));
    far.transform().setPosition({1, 0, 0});
    near.transform().setPosition({-20, 0, 0});
    f.frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Diamond", "Ground"}));
    // The view now spans x from -26.67 to -13.33, so the Coin at -20 is inside while the Diamond
    // at 1 and the Ground at 0 are not.
    f.camera->transform().setPosition({-20, 0, -10});
    f.frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Coin"}));
}

// The view test keeps each sprite's place until its transforms or size change: a parent's move
// or scale and a new size are seen the next frame.
TEST_F(HeadlessQueue, SpritesFollowTheirParentsMovesScalesAndSizesInAndOutOfView) {
    GameObject& holder = f.engine.world().create("Holder");
    SpriteRenderer& child = f.sprite("Child", "Coin", {9, 0, 0});
    child.transform().setParent(&holder.transform());
    // Runs a frame on each call, so every check sees just the change made before it.
    auto shown = [&] {
        f.frame();
        return f.findItem("Coin") != nullptr;
    };
    EXPECT_FALSE(shown());
    holder.transform().setPosition({-4, 0, 0}); // the child now at x = 5
    EXPECT_TRUE(shown());
    // The scale also applies to the child's offset: -4 + 2 * 9 = 14.
    holder.transform().setLocalScale({2, 2, 1}); // x = 14, one unit wide
    EXPECT_FALSE(shown());
    // 20 * 2 = 40 units wide around x = 14, so the left edge is at -6.
    child.size = {20, 1}; // forty units wide: reaches back in
    EXPECT_TRUE(shown());
    child.transform().setParent(nullptr); // keeps x = 14, its own size 20
    EXPECT_TRUE(shown());
    // Around x = 14 a small sprite ends well short of the view's edge at 6.67.
    child.size = {1, 1};
    EXPECT_FALSE(shown());
}

TEST_F(HeadlessQueue, DrawOrderFollowsSortingChangesBetweenFrames) {
    SpriteRenderer& a = f.sprite("A", "Coin");
    SpriteRenderer& b = f.sprite("B", "Diamond");
    f.sprite("C", "Ticket");
    auto names = [&] {
        std::vector<std::string> out;
        for (const DrawItem& item : f.render->queue().items()) out.push_back(item.sprite);
        return out;
    };
    f.frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Coin", "Diamond", "Ticket"}));
    a.sortingOrder = 2;
    f.frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Diamond", "Ticket", "Coin"}));
    // The Diamond was already first, so moving it to a lower layer must leave the order as it is.
    b.sortingLayer = -1;
    f.frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Diamond", "Ticket", "Coin"}));
    // Level with the Ticket again, the Coin returns ahead of it: ties follow creation order, not
    // the order of the last frame.
    a.sortingOrder = 0;
    f.frame();
    EXPECT_EQ(names(), (std::vector<std::string>{"Diamond", "Coin", "Ticket"}));
}

TEST(DrawOrder, ScreenItemsFollowWorldItemsWhateverTheirLayer) {
    std::vector<DrawItem> items(4);
    items[0].screenSpace = true;
    // The lowest layer of all, which would come first if layers were compared before screenSpace.
    items[0].layer = -100;
    items[0].text = "a";
    items[1].layer = 50;
    items[1].text = "b";
    items[2].screenSpace = true;
    items[2].layer = -100;
    items[2].text = "c";
    items[3].layer = 50;
    items[3].order = -1;
    items[3].text = "d";
    sortForDrawing(items);
    std::string order;
    for (auto& i : items)
        order += i.text;
    // In layer 50, d has order -1 and precedes b with 0. The screen items a and c are equal in
    // everything sorted on, so they keep their input order.
    EXPECT_EQ(order, "dbac");
}

} // namespace
} // namespace triada

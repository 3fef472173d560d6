/*
 * Draws small scenes through the offscreen render module and judges them by pixels read back, so
 * order, tint, mirroring, turning, text and very large sprites are checked on the finished image.
 * The usual path is to set up sprites or a module that queues draw items, run f.frame(), then read
 * through pixel(), which captures the image at its first use and keeps it. A test that draws again
 * must reset image before it reads, or it judges the earlier frame. One test without the fixture
 * covers the headless module, which has no picture to give.
 */
#include "RenderFixture.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>

namespace triada {
namespace {

// 400x300 pixels, orthographic size 5: 30 px per world unit, origin at (200, 150).
class Offscreen : public ::testing::Test {
protected:
    Offscreen() { f.camera->backgroundColor = {0, 0, 0, 1}; }

    // Loops over thousands of pixels cost a single capture, because later reads are answered from
    // the stored copy. Assigning {} to image makes the next call capture again.
    Color pixel(int x, int y) {
        if (image.empty()) image = f.render->capture();
        return image.at(x, y);
    }
    // Alpha is not compared. The default tolerance of 0.06 is about 15 steps of 255 in each colour
    // channel.
    static bool near(Color a, Color b, float tol = 0.06f) {
        return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
    }
    // Whether any pixel of the box is bright (the text's white glyphs).
    int brightPixels(int x0, int y0, int x1, int y1) {
        // The right and lower bounds are excluded, so the box (0, 0, 400, 70) stays inside an
        // image 400 pixels wide. Testing red alone is enough for white glyphs on black.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += pixel(x, y).r > 0.7f ? 1 : 0;
        return n;
    }

    RenderFixture f{RenderModule::offscreen(400, 300)};
    FrameImage image;
};

TEST_F(Offscreen, SolidSpritesLandWhereTheCameraPutsThemInTheirTint) {
    SpriteRenderer& red = f.sprite("Red", "White", {-2, 1, 0}); // 2x2 units: x 110..170, y 90..150
    red.color = {1, 0, 0, 1};
    red.size = {2, 2};
    // World (3, -2) is pixel (200 + 90, 150 + 60) = (290, 210): image y grows downwards, so a
    // negative world y lies below the centre.
    SpriteRenderer& blue = f.sprite("Blue", "White", {3, -2, 0});
    blue.color = {0, 0, 1, 1};
    f.camera->backgroundColor = {0, 0.5f, 0, 1};
    f.frame();

    EXPECT_TRUE(near(pixel(140, 120), {1, 0, 0, 1}));
    EXPECT_TRUE(near(pixel(105, 120), {0, 0.5f, 0, 1})); // just left of the red square
    EXPECT_TRUE(near(pixel(290, 210), {0, 0, 1, 1}));
    EXPECT_TRUE(near(pixel(200, 150), {0, 0.5f, 0, 1}));
}

TEST_F(Offscreen, HigherOrderDrawsOnTopAndBlinkIsFlatWhite) {
    SpriteRenderer& under = f.sprite("Under", "White");
    under.color = {0, 0, 1, 1};
    under.size = {4, 4};
    // Despite its name this square ends on top: it is created first but has the higher order, so
    // blue at the centre shows that sortingOrder decides and not the order of creation.
    under.sortingOrder = 1;
    SpriteRenderer& over = f.sprite("Over", "White");
    over.color = {1, 0, 0, 1};
    over.sortingOrder = 0;
    f.frame();
    EXPECT_TRUE(near(pixel(200, 150), {0, 0, 1, 1}));

    SpriteRenderer& coin = f.sprite("Coin", "Coin", {-4, 0, 0});
    coin.sortingOrder = 5;
    f.frame();
    // The check of the blue centre filled the copy before the coin existed, so it is dropped here.
    image = {};
    Color normal = pixel(80, 150);
    EXPECT_GT(normal.r, 0.6f);
    EXPECT_LT(normal.b, 0.5f); // gold, not white
    Material own = coin.material();
    coin.setMaterial(Material::load("Blink"));
    f.frame();
    image = {};
    EXPECT_TRUE(near(pixel(80, 150), {1, 1, 1, 1}));
    EXPECT_TRUE(near(pixel(60, 150), {0, 0, 0, 1})); // outside the coin stays background
    coin.setMaterial(own);
    f.frame();
    image = {};
    EXPECT_TRUE(near(pixel(80, 150), normal));
}

TEST_F(Offscreen, MirroredSpriteShowsItsLeftHalfOnTheRight) {
    // The "Art" hero faces right: its gun reaches to the right of the body.
    auto litColumns = [&](int x0, int x1) {
        // Looks at 60 rows of 15 columns, so at most 900 pixels count. The black background has
        // alpha 1 too; the sum of red and green is what tells the hero from it.
        int n = 0;
        for (int y = 120; y < 180; ++y)
            for (int x = x0; x < x1; ++x)
                n += pixel(x, y).a > 0 && (pixel(x, y).r + pixel(x, y).g) > 0.1f;
        return n;
    };
    SpriteRenderer& hero = f.sprite("Hero", "Art");
    hero.size = {2, 2}; // 60 px box centred on 200
    f.frame();
    // Lit pixels 15 to 30 px right of the centre, less those equally far to the left. For the
    // mirrored hero the strips are subtracted the other way round, so both results should be
    // positive and alike.
    int rightFacing = litColumns(215, 230) - litColumns(170, 185);
    hero.transform().setEulerAngles({0, 180, 0});
    f.frame();
    image = {};
    int leftFacing = litColumns(170, 185) - litColumns(215, 230);
    EXPECT_GT(rightFacing, 20);
    EXPECT_NEAR(leftFacing, rightFacing, 30);
}

TEST_F(Offscreen, TurnedSpriteIsDrawnTurned) {
    SpriteRenderer& bar = f.sprite("Bar", "White"); // 120 x 15 px lying flat
    bar.size = {4, 0.5f};
    bar.color = {1, 0, 0, 1};
    // The bar now covers x 192.5 to 207.5 and y 90 to 210, so (250, 150), which it covered while
    // flat, must be background.
    bar.transform().setEulerAngles({0, 0, 90});
    f.frame();
    EXPECT_TRUE(near(pixel(200, 100), {1, 0, 0, 1})); // now standing: 50 px above the centre
    EXPECT_TRUE(near(pixel(200, 200), {1, 0, 0, 1}));
    EXPECT_TRUE(near(pixel(250, 150), {0, 0, 0, 1}));
    bar.transform().setEulerAngles({0, 0, 45});
    f.frame();
    image = {};
    // This point is 35 px right and 35 px up, about 49 px along a bar whose half length is 60. The
    // next point is its mirror image and would be red after a clockwise turn.
    EXPECT_TRUE(near(pixel(235, 115), {1, 0, 0, 1})); // counter-clockwise: up and to the right
    EXPECT_TRUE(near(pixel(165, 115), {0, 0, 0, 1}));
}

TEST_F(Offscreen, ScreenImagesFillFromTheLeftOverTheWorld) {
    SpriteRenderer& world = f.sprite("World", "White");
    // This makes 600 x 600 px, more than the view, so the unfilled part of the bar shows blue and
    // not the background.
    world.size = {20, 20};
    world.color = {0, 0, 1, 1};
    DrawItem bar;
    bar.screenSpace = true;
    bar.kind = DrawItem::Kind::Rect;
    bar.center = {200, 40};
    bar.size = {200, 20};
    bar.color = {1, 1, 0, 1};
    bar.fill = 0.25f; // x 100..150
    bar.layer = -50;  // still above every world item
    struct Ui : EngineModule {
        DrawItem item;
        void lateUpdate(Engine& e) override { e.module<RenderModule>()->queue().add(item); }
    };
    auto ui = std::make_unique<Ui>();
    // Filled in before the move below, which gives the module away.
    ui->item = bar;
    f.engine.addModule(std::move(ui));
    f.frame();
    EXPECT_TRUE(near(pixel(110, 40), {1, 1, 0, 1}));
    EXPECT_TRUE(near(pixel(145, 40), {1, 1, 0, 1}));
    EXPECT_TRUE(near(pixel(160, 40), {0, 0, 1, 1}));
    EXPECT_TRUE(near(pixel(290, 40), {0, 0, 1, 1}));
}

TEST_F(Offscreen, CyrillicTextIsDrawnAlignedInItsBoxAndCached) {
    struct Ui : EngineModule {
        std::string text = "Привет, мир";
        int align = -1;
        void lateUpdate(Engine& e) override {
            // Without text nothing is queued, which is how the end of the test leaves the cached
            // texts unused.
            if (text.empty()) return;
            DrawItem t;
            t.kind = DrawItem::Kind::Text;
            t.screenSpace = true;
            t.text = text;
            t.fontSize = 24;
            t.align = align;
            t.center = {200, 100};
            t.size = {360, 40}; // box x 20..380
            e.module<RenderModule>()->queue().add(t);
        }
    };
    Ui& ui = f.engine.addModule(std::make_unique<Ui>());
    f.frame();
    int leftBox = brightPixels(20, 85, 120, 115);
    EXPECT_GT(leftBox, 80);                        // glyphs drawn at the left edge
    EXPECT_EQ(brightPixels(280, 80, 380, 120), 0); // nothing at the right end
    EXPECT_EQ(brightPixels(0, 0, 400, 70), 0);     // vertically centred on y = 100
    EXPECT_EQ(f.render->cachedTextCount(), 1u);

    ui.align = 1;
    f.frame();
    image = {};
    EXPECT_EQ(brightPixels(20, 85, 120, 115), 0);
    EXPECT_GT(brightPixels(280, 85, 380, 115), 80);

    for (int i = 0; i < 5; ++i)
        f.frame();
    // Two entries and not one: the right-aligned text has its own, and the left-aligned one is
    // still held six frames after its last use.
    EXPECT_EQ(f.render->cachedTextCount(), 2u); // same text every frame: no new entries
    ui.text.clear();
    // At 0.02 s a frame this is 2.6 s in which neither text is drawn.
    for (int i = 0; i < 130; ++i)
        f.frame();
    EXPECT_EQ(f.render->cachedTextCount(), 0u); // unused texts are given back
}

TEST_F(Offscreen, ScreenshotIsAReadablePngOfTheFrame) {
    SpriteRenderer& red = f.sprite("Red", "White");
    red.color = {1, 0, 0, 1};
    red.size = {4, 4};
    f.frame();
    auto path = std::filesystem::temp_directory_path() / "triada_render_shot.png";
    ASSERT_TRUE(f.render->saveScreenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded surface may have another pixel format, so it is converted to bytes in the order
    // R, G, B, A before they are read by offset.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 400);
    EXPECT_EQ(rgba->h, 300);
    // Rows are pitch bytes apart, which can be more than width * 4, so pixel (200, 150) is found
    // 150 pitches down and 800 bytes in.
    const uint8_t* centre = static_cast<uint8_t*>(rgba->pixels) + 150 * rgba->pitch + 200 * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    const uint8_t* corner = static_cast<uint8_t*>(rgba->pixels);
    EXPECT_EQ(corner[0], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST(HeadlessScreenshot, IsRefusedBecauseNothingIsDrawn) {
    RenderFixture f{RenderModule::headless()};
    f.sprite("Coin", "Coin");
    f.frame();
    EXPECT_TRUE(f.render->capture().empty());
    EXPECT_FALSE(f.render->saveScreenshot((std::filesystem::temp_directory_path() / "never.png").string()));
}

} // namespace
} // namespace triada

namespace triada {
namespace {

// A sprite many screens wide is drawn in pieces: they must cover the view without gaps,
// wherever the sprite's corner falls, and a fill must stop where it says.
TEST_F(Offscreen, LargeSpritesDrawnInPiecesCoverTheViewWithoutGaps) {
    // The centre falls on pixel (419, 57), so the sprite spans x -481 to 1319 and y -543 to 657.
    // The view lies wholly inside it, and each pixel that is not green counts as a gap.
    SpriteRenderer& ground = f.sprite("Ground", "White", {7.3f, 3.1f, 0});
    ground.color = {0, 1, 0, 1};
    ground.size = {60, 40}; // 1800x1200 pixels
    f.frame();
    int gaps = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) gaps += near(pixel(x, y), {0, 1, 0, 1}) ? 0 : 1;
    EXPECT_EQ(gaps, 0);
}

} // namespace
} // namespace triada

/*
 * Checks the sprite pictures at two levels. The ProceduralArt tests run the paint functions on a
 * bare canvas and measure coverage and mean colour, with no engine involved. The AtlasOnOffscreen
 * tests draw through a 200 x 200 offscreen module and write PNG files into a temporary folder, to
 * see how files replace or add to the painted art and what an unknown name draws and logs.
 */
#include "RenderFixture.h"

#include "platform/core/Log.h"
#include "platform/render/art/SpriteArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

namespace triada {
namespace {

const char* const kGameSprites[] = {"Art",         "Kira",         "Fill",
                                    "Enemy",       "Enemy1",       "Enemy3",
                                    "Slug",        "Flyer",        "Bullet",
                                    "Bullet1",     "FireBall",     "IceBall",
                                    "PoisonBall",  "EnergyBall",   "ReZeroBall",
                                    "EnemyBullet", "Coin",         "Diamond",
                                    "Ticket",      "Checkpoint",   "CheckpointActive",
                                    "Exit",        "Generator",    "Chest",
                                    "Ground",      "GroundTop",    "Platform",
                                    "Sky",         "Hills",        "Forest",
                                    "Panel",       "Button",       "ButtonRound",
                                    "Joystick",    "JoystickKnob", "Bar",
                                    "BarFill",     "Heart",        "EnergyIcon",
                                    "Pause",       "IconAttack",   "IconFire",
                                    "IconShield",  "IconWave",     "IconUltimate",
                                    "IconJump",    "IconJet",      "IconPotion",
                                    "White"};

struct Paint {
    int opaque = 0;
    Color mean{0, 0, 0, 0};
};

// Paints one sprite and averages the colour of its mostly solid pixels. An unknown name gives a
// zero count and a zero colour, the same as art that paints nothing.
Paint paintOf(const std::string& name) {
    const SpriteArt* art = findSpriteArt(name);
    Paint p;
    if (!art) return p;
    ArtCanvas c(art->width, art->height);
    art->paint(c);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Color px = c.at(x, y);
            // Clear and faint edge pixels are left out, so they neither count as painted nor pull
            // the mean towards their colour.
            if (px.a < 0.5f) continue;
            ++p.opaque;
            p.mean.r += px.r;
            p.mean.g += px.g;
            p.mean.b += px.b;
        }
    // The check avoids dividing by zero when no pixel was solid enough; the mean then keeps alpha
    // 0.
    if (p.opaque) p.mean = {p.mean.r / p.opaque, p.mean.g / p.opaque, p.mean.b / p.opaque, 1};
    return p;
}

TEST(ProceduralArt, EverySpriteTheGameNamesIsPaintedAndVisible) {
    for (const char* name : kGameSprites) {
        const SpriteArt* art = findSpriteArt(name);
        ASSERT_NE(art, nullptr) << name;
        Paint p = paintOf(name);
        // At least a twentieth must be solid: for a 64 x 64 sprite 4096 / 20 is 204, so 205 pixels
        // pass.
        EXPECT_GT(p.opaque, art->width * art->height / 20) << name << " paints almost nothing";
    }
    // insert reports false in second for a name already in the set, which is how a duplicate
    // shows.
    std::set<std::string> names;
    for (const SpriteArt& a : allSpriteArt())
        EXPECT_TRUE(names.insert(a.name).second) << "twice: " << a.name;
}

TEST(ProceduralArt, HeroesAreToldApartByTheirMainColour) {
    Paint art = paintOf("Art"), kira = paintOf("Kira"), fill = paintOf("Fill");
    EXPECT_GT(art.mean.r, art.mean.b + 0.15f);  // red and orange
    EXPECT_GT(kira.mean.b, kira.mean.r + 0.1f); // blue
    EXPECT_GT(fill.mean.b, fill.mean.g);        // purple
    EXPECT_GT(fill.mean.r, kira.mean.r);
}

class AtlasOnOffscreen : public ::testing::Test {
protected:
    AtlasOnOffscreen() {
        Log::setSink([this](LogLevel, const std::string& line) { log.push_back(line); });
        f.camera->backgroundColor = {0, 0, 0, 1};
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("triada_art_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~AtlasOnOffscreen() override {
        // The sink writes to log through this. Since log is destroyed before f, the sink has to go
        // first, or a line logged while the engine shuts down would reach a dead vector.
        Log::setSink(nullptr);
        std::filesystem::remove_all(dir);
    }
    // Writes an 8 x 8 opaque square of one colour, so a sprite drawn from it has the same colour
    // wherever it is sampled.
    void writePng(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir / (name + ".png")).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    RenderFixture f{RenderModule::offscreen(200, 200)};
    std::vector<std::string> log;
    std::filesystem::path dir;
};

TEST_F(AtlasOnOffscreen, PngInTheArtFolderReplacesTheProceduralSprite) {
    writePng("Coin", 10, 200, 30);
    SpriteRenderer& coin = f.sprite("Coin", "Coin");
    coin.size = {4, 4};
    f.frame();
    Color painted = f.render->capture().at(100, 100);
    EXPECT_GT(painted.r, 0.7f); // the gold procedural coin

    // The coin has already been drawn once, so the next frame shows the file only if the painted
    // picture is not used again.
    f.render->setArtDirectory(dir.string());
    f.frame();
    Color replaced = f.render->capture().at(100, 100);
    EXPECT_NEAR(replaced.r, 10 / 255.0f, 0.02f);
    EXPECT_NEAR(replaced.g, 200 / 255.0f, 0.02f);
    EXPECT_NEAR(replaced.b, 30 / 255.0f, 0.02f);
}

TEST_F(AtlasOnOffscreen, PngAddsSpritesTheArtDoesNotHave) {
    writePng("Snowman", 240, 240, 255);
    f.render->setArtDirectory(dir.string());
    EXPECT_TRUE(f.render->hasSprite("Snowman"));
    EXPECT_TRUE(f.render->hasSprite("Coin"));
    // One letter differs from the file's name, so a loose match would be caught.
    EXPECT_FALSE(f.render->hasSprite("Snowmen"));
}

TEST_F(AtlasOnOffscreen, UnknownSpriteDrawsMagentaAndIsReportedOnce) {
    SpriteRenderer& r = f.sprite("Mystery", "NoSuchSprite");
    r.size = {5, 5};
    // Several frames ask for the missing sprite, so a report made on each use would be counted
    // three times.
    for (int i = 0; i < 3; ++i)
        f.frame();
    int reports = 0;
    for (const std::string& line : log)
        reports += line.find("NoSuchSprite") != std::string::npos;
    EXPECT_EQ(reports, 1);
    FrameImage img = f.render->capture();
    int magenta = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 40; x < 160; ++x) {
            Color c = img.at(x, y);
            magenta += c.r > 0.9f && c.b > 0.9f && c.g < 0.1f;
        }
    // At 20 px a unit the sprite is 100 x 100 px inside the scanned area. Asking for more than
    // 3000 of its 10000 pixels leaves room for a picture that is only partly magenta.
    EXPECT_GT(magenta, 3000);
}

} // namespace
} // namespace triada

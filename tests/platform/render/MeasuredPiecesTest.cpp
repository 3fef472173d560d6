#include "platform/render/SpriteAtlas.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace triada {
namespace {

// The software renderer's pieces know what they show: a sky is copied whole, the clear sky
// above a background layer's skyline is not made, and a piece with a skyline is drawn from
// where its skyline starts.
class MeasuredPieces : public ::testing::Test {
protected:
    MeasuredPieces() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        atlas.setRenderer(renderer);
    }
    ~MeasuredPieces() override {
        atlas.setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SpriteAtlas atlas{TRIADA_TEST_ART_DIR};
};

TEST_F(MeasuredPieces, OpaqueClearAndPartlyDrawnPieces) {
    SDL_Texture* sky = atlas.sizedTile("ArtMeadow/Sky", false, false, 1024, 1024, 1, 1, 1);
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(atlas.opaque(sky));

    // A layer drawn 1024 x 1024: its top quarter is sky (nothing), its bottom row holds the hills.
    EXPECT_EQ(atlas.sizedTile("ArtMeadow/Mid", false, false, 1024, 1024, 0, 0, 1), nullptr);
    SDL_Texture* hills = atlas.sizedTile("ArtMeadow/Mid", false, false, 1024, 1024, 0, 3, 1);
    ASSERT_NE(hills, nullptr);
    EXPECT_FALSE(atlas.opaque(hills));
    SpriteAtlas::Box box = atlas.content(hills, 256, 256);
    EXPECT_GT(box.h, 0);
    EXPECT_EQ(box.y + box.h, 256) << "the band at the bottom is solid";

    SDL_Texture* coin = atlas.sized("Coin", false, false, 40, 40, 0, 1);
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(atlas.opaque(coin)) << "round: its corners are clear";
}

} // namespace
} // namespace triada

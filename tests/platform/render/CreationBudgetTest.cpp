/*
 * Checks the time budget that limits how many textures are created, first alone and then connected
 * to a sprite atlas. Opening the budget sets a deadline and clears the refusal count; closing it
 * removes the limit. The atlas returns null for a new texture while the budget refuses, and still
 * hands out those it already has.
 */
#include "platform/render/CreationBudget.h"
#include "platform/render/SpriteAtlas.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace triada {
namespace {

TEST(CreationBudget, RefusesOnlyPastAnOpenDeadlineAndCountsFromEachOpening) {
    CreationBudget b;
    EXPECT_TRUE(b.allows());
    // No time at all, so the refusal is certain without any waiting.
    b.open(0.0);
    EXPECT_FALSE(b.allows());
    EXPECT_FALSE(b.allows());
    EXPECT_EQ(b.refused(), 2);
    b.open(60.0);
    EXPECT_TRUE(b.allows());
    EXPECT_EQ(b.refused(), 0);
    b.open(0.0);
    b.close();
    EXPECT_TRUE(b.allows());
}

// An atlas drawing with SDL's software renderer into a plain surface.
class BudgetedAtlas : public ::testing::Test {
protected:
    BudgetedAtlas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        atlas.setRenderer(renderer);
        atlas.setBudget(&budget);
    }
    ~BudgetedAtlas() override {
        // Detached first because SDL destroys a renderer's textures together with it. The surface
        // goes last, since the renderer draws into it.
        atlas.setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SpriteAtlas atlas{TRIADA_TEST_ART_DIR};
    CreationBudget budget;
};

TEST_F(BudgetedAtlas, RefusedTexturesAreMadeLaterAndMadeOnesStayAvailable) {
    ASSERT_NE(renderer, nullptr);
    budget.open(0.0);
    EXPECT_EQ(atlas.sprite("Coin").texture, nullptr);
    EXPECT_EQ(atlas.sized("Coin", false, false, 30, 30, 0, 1), nullptr);
    EXPECT_EQ(atlas.sizedTile("Ground", false, false, 600, 300, 1, 0, 1), nullptr);
    EXPECT_EQ(atlas.sizedCount(), 0u); // a refusal is not remembered as a failure
    // One for each of the three requests above.
    EXPECT_EQ(budget.refused(), 3);

    budget.close();
    SDL_Texture* sized = atlas.sized("Coin", false, false, 30, 30, 0, 2);
    ASSERT_NE(sized, nullptr);
    ASSERT_NE(atlas.sizedTile("Ground", false, false, 600, 300, 1, 0, 2), nullptr);

    budget.open(0.0);
    // The same pointer comes back although no time is left: finding a finished texture does not
    // use the budget.
    EXPECT_EQ(atlas.sized("Coin", false, false, 30, 30, 0, 3), sized);
    EXPECT_NE(atlas.sprite("Coin").texture, nullptr);
    EXPECT_NE(atlas.sizedTile("Ground", false, false, 600, 300, 1, 0, 3), nullptr);
    EXPECT_EQ(budget.refused(), 0);
    EXPECT_EQ(atlas.sized("Coin", false, false, 31, 30, 0, 3), nullptr); // another size is new work
    EXPECT_EQ(budget.refused(), 1);
}

} // namespace
} // namespace triada

#pragma once

#include "economy/shops/DiamondShopRow.h"
#include "economy/shops/TimedShop.h"
#include "platform/core/TypeRegistry.h"

#include <array>
#include <span>

namespace triada {

class Text;
class World;

// A hero's two diamond abilities, 600 s of game time each while a scene with the shop runs, the
// seconds left stored every frame: slot 1 (4 diamonds) is the hero's own ability, Art's wave or
// Kira's speed burst, slot 2 (5 diamonds) doubles the hero's shots. Art's and Kira's shops are
// this class under two data names, each with its row; both may sit on one object, so the
// heroes and shots find theirs with `of` and `find`. A game level's hero and shots load the
// stored flags into it.
class DiamondShop : public TimedShop<DiamondShop, AbilityShop> {
public:
    float abilitySeconds = kIdleSeconds;
    Ref<Text> abilityText;
    Ref<GameObject> abilityDisplay;
    bool abilityBought = false;
    int abilityFlag = 0;
    Ref<GameObject> abilityButton;
    float doubleShotsSeconds = kIdleSeconds;
    Ref<Text> doubleShotsText;
    Ref<GameObject> doubleShotsDisplay;
    bool doubleShotsBought = false;
    int doubleShotsFlag = 0;
    Ref<GameObject> doubleShotsButton;

    static constexpr TimedShopKind kKind{AbilityShop::kIdleSeconds, 2, true};

    explicit DiamondShop(const DiamondShopRow& row);

    const DiamondShopRow& row() const { return row_; }
    std::span<const TimedSlot<DiamondShop>> slots() const { return slots_; }
    // What its boosts are paid with.
    int& purse();

    // The shop of `row` on `obj`, or in the whole world; null when there is none.
    static DiamondShop* of(const GameObject& obj, const DiamondShopRow& row);
    static DiamondShop* find(const World& world, const DiamondShopRow& row);

    // Registers Art's and Kira's shops, each under its row's name.
    static void describe(TypeRegistry& r);

private:
    static std::array<TimedSlot<DiamondShop>, DiamondShopRow::kSlots> slotsOf(const DiamondShopRow& row);
    static void describeRow(TypeRegistry::Builder<DiamondShop>& b, const DiamondShopRow& row);

    const DiamondShopRow& row_;
    std::array<TimedSlot<DiamondShop>, DiamondShopRow::kSlots> slots_;
};

} // namespace triada

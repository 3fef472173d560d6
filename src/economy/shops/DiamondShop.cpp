/*
 * Serves two heroes' diamond shops from one class, with a constant row supplying whatever differs
 * between them. At registration each row's names are tied to member pointers and buy operations;
 * at construction the same slotsOf builds the instance's slot table. Both therefore agree on which
 * member belongs to which slot. A purchase or countdown then works through that table, without
 * knowing which hero it serves.
 */
#include "economy/shops/DiamondShop.h"

#include "economy/shops/BoostSlots.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "shared/wallets/DiamondWallet.h"

#include <functional>
#include <iterator>

namespace triada {

// The extern declaration in the header gives this constant external linkage; without it, constexpr
// would keep the row private to this source file.
constexpr DiamondShopRow kArtDiamondShop{
    .typeName = "DiamondShop",
    .slots = {{{"timeStartDiamond", "timerTextDiamond", "timerText11Diamond", "timerRunningDiamond",
                "timerRunninDiamond", "ButtonDiamond", save_keys::kDiamondBoost1,
                save_keys::kDiamondBoost1Seconds},
               {"timeStartDiamond2", "timerTextDiamond2", "timerText11Diamond2", "timerRunningDiamond2",
                "timerRunninDiamond2", "ButtonDiamond2", save_keys::kDiamondBoost2,
                save_keys::kDiamondBoost2Seconds}}},
    .slotBySlot = false,
    .exchanges = false,
};

constexpr DiamondShopRow kKiraDiamondShop{
    .typeName = "DiamondShop1",
    .slots = {{{"timeStartDiamondk", "timerTextDiamondk", "timerText11Diamondk", "timerRunningDiamondk",
                "timerRunninDiamondk", "ButtonDiamondk", save_keys::kKiraDiamondBoost1,
                save_keys::kKiraDiamondBoost1Seconds},
               {"timeStartDiamond2k", "timerTextDiamond2k", "timerText11Diamond2k", "timerRunningDiamond2k",
                "timerRunninDiamond2k", "ButtonDiamond2k", save_keys::kKiraDiamondBoost2,
                save_keys::kKiraDiamondBoost2Seconds}}},
    .slotBySlot = true,
    .exchanges = true,
};

namespace {

using D = DiamondShop;
using Builder = TypeRegistry::Builder<D>;
using Names = DiamondShopRow::Slot;

struct Sale {
    const char* op;
    int price;
};
// Indexed like the rows' slots and shared by both shops, so the operation names and prices are the
// same under either data name.
constexpr std::array<Sale, DiamondShopRow::kSlots> kSales = {
    {{"ButtonTimerDiamond", 4}, {"ButtonTimerDiamond2", 5}}};

// The fields of a slot in the order the rows declare them.
using DeclareField = void (*)(Builder&, const Names&, const TimedSlot<D>&);
// The members differ in type (float, text, object, bool, int), so each is declared by its own
// small function. All six share one signature, which lets describeRow loop over them in either
// order.
constexpr DeclareField kSlotFields[] = {
    [](Builder& b, const Names& n, const TimedSlot<D>& s) { b.field(n.seconds, s.seconds); },
    [](Builder& b, const Names& n, const TimedSlot<D>& s) { b.field(n.text, s.text); },
    [](Builder& b, const Names& n, const TimedSlot<D>& s) { b.field(n.display, s.display); },
    [](Builder& b, const Names& n, const TimedSlot<D>& s) { b.field(n.running, s.running); },
    [](Builder& b, const Names& n, const TimedSlot<D>& s) { b.field(n.flag, s.flag); },
    [](Builder& b, const Names& n, const TimedSlot<D>& s) { b.field(n.button, s.button); },
};

} // namespace

DiamondShop::DiamondShop(const DiamondShopRow& row) : row_(row), slots_(slotsOf(row)) {}

std::array<TimedSlot<DiamondShop>, DiamondShopRow::kSlots> DiamondShop::slotsOf(const DiamondShopRow& row) {
    // The binding takes exactly two slots, so changing kSlots stops this from compiling until a
    // third name and entry are added.
    const auto& [a, d] = row.slots;
    return {{
        {kSales[0].op, kSales[0].price, a.flagKey, a.secondsKey, &D::abilityFlag, &D::abilitySeconds,
         &D::abilityBought, &D::abilityText, &D::abilityDisplay, &D::abilityButton},
        {kSales[1].op, kSales[1].price, d.flagKey, d.secondsKey, &D::doubleShotsFlag, &D::doubleShotsSeconds,
         &D::doubleShotsBought, &D::doubleShotsText, &D::doubleShotsDisplay, &D::doubleShotsButton},
    }};
}

// Returns a reference, so the subtraction in buyTimed changes the wallet itself: 7 diamonds less a
// price of 4 leave 3 in diam. Diamond must be set before this is called.
int& DiamondShop::purse() {
    return Diamond->diam;
}

DiamondShop* DiamondShop::of(const GameObject& obj, const DiamondShopRow& row) {
    return obj.getComponent<DiamondShop>(row.typeName);
}

DiamondShop* DiamondShop::find(const World& world, const DiamondShopRow& row) {
    return world.findBehaviour<DiamondShop>(row.typeName);
}

void DiamondShop::describeRow(Builder& b, const DiamondShopRow& row) {
    const auto slots = slotsOf(row);
    // Slot by slot gives timeStartDiamondk, timerTextDiamondk and so on before timeStartDiamond2k;
    // the other branch gives timeStartDiamond, timeStartDiamond2, then timerTextDiamond.
    if (row.slotBySlot) {
        for (size_t s = 0; s < slots.size(); ++s)
            for (DeclareField declare : kSlotFields)
                declare(b, row.slots[s], slots[s]);
    } else {
        for (DeclareField declare : kSlotFields)
            for (size_t s = 0; s < slots.size(); ++s)
                declare(b, row.slots[s], slots[s]);
    }
    boost_slots::describeBuys(b, slots);
    if (row.exchanges) describeExchanges(b);
}

void DiamondShop::describe(TypeRegistry& r) {
    // The shop keeps a reference to its row, so std::cref passes the constant itself, which lives
    // as long as the program.
    for (const DiamondShopRow* row : {&kArtDiamondShop, &kKiraDiamondShop})
        r.addRow<D>(row->typeName, std::cref(*row), [row](Builder& b) { describeRow(b, *row); });
}

} // namespace triada

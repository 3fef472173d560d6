#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "savedata/SaveKeys.h"

#include <array>
#include <cstddef>

namespace triada {

class Image;
class CoinWallet;
class Text;

// One upgrade row as data: the fields of the shop that hold it, its keys, its maximum level,
// the bar (found by object name), the price label's format ("{0}" is the price in coins, as
// "30 монет"; what a level gives is written beside the row) and what the
// price rises by after the purchase that reaches each level.
template <class S> struct UpgradeRow {
    const char* buyOp;
    SaveKey<int> levelKey;
    int S::*level;
    SaveKey<int> priceKey;
    int S::*price;
    int max;
    const char* barName;
    const char* format;
    std::array<int, 10> rises; // [k - 1]: added after reaching level k
    Ref<Text> S::*label;
    Ref<GameObject> S::*labelObject; // hidden with the button at the maximum
    Ref<GameObject> S::*button;
    float S::*divisor;
};

// The upgrade holders, written once: levels and prices load from the store on start, every
// frame the labels show the prices, the bars the levels and the rows at their maximum hide
// their buy buttons, and the levels are stored. A purchase stores its new price at once.
template <class S, size_t N> class UpgradeShop : public Behaviour {
public:
    using Rows = std::array<UpgradeRow<S>, N>;

    Ref<::triada::CoinWallet> Money;

    void start() override;
    void update() override;
    // Buys the next level of row `row` if the coins suffice and the row is below its maximum.
    void buy(size_t row);

    // The price label text of a row at `price`.
    static std::string priceLabel(const UpgradeRow<S>& row, int price);

protected:
    explicit UpgradeShop(const Rows& rows) : rows_(rows) {}

    // The buy operations and the coin wallet field.
    static void describeRows(TypeRegistry::Builder<S>& b, const Rows& rows);

private:
    S& self() { return static_cast<S&>(*this); }
    void showBar(size_t row);

    const Rows& rows_;
    std::array<Ref<Image>, N> bars_;
};

} // namespace triada

#include "economy/shops/UpgradeShop.inl"

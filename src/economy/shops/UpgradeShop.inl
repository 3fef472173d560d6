#pragma once

#include "economy/maps/PlainNumber.h"
#include "shared/wallets/CoinWallet.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"

#include <string>

namespace triada {

template <class S, size_t N> void UpgradeShop<S, N>::start() {
    S& s = self();
    for (size_t i = 0; i < N; ++i) {
        const UpgradeRow<S>& row = rows_[i];
        s.*row.level = SavedProgress(prefs()).get(row.levelKey, s.*row.level);
        s.*row.price = SavedProgress(prefs()).get(row.priceKey, s.*row.price);
        s.*row.divisor = static_cast<float>(row.max);
        GameObject* bar = find(row.barName);
        bars_[i] = bar ? bar->getComponent<Image>() : nullptr;
    }
}

template <class S, size_t N> void UpgradeShop<S, N>::update() {
    S& s = self();
    for (size_t i = 0; i < N; ++i) {
        const UpgradeRow<S>& row = rows_[i];
        if (const Ref<Text>& label = s.*row.label) label->text = priceLabel(row, s.*row.price);
        showBar(i);
        if (s.*row.level == row.max) {
            if (const Ref<GameObject>& o = s.*row.labelObject) o->setActive(false);
            if (const Ref<GameObject>& o = s.*row.button) o->setActive(false);
        }
        SavedProgress(prefs()).set(row.levelKey, s.*row.level);
    }
}

template <class S, size_t N> void UpgradeShop<S, N>::buy(size_t i) {
    S& s = self();
    const UpgradeRow<S>& row = rows_[i];
    int& level = s.*row.level;
    int& price = s.*row.price;
    if (Money->money < price || level >= row.max) return;
    Money->money -= price;
    level += 1;
    showBar(i);
    price += row.rises[static_cast<size_t>(level - 1)];
    SavedProgress(prefs()).set(row.priceKey, price);
}

template <class S, size_t N> std::string UpgradeShop<S, N>::priceLabel(const UpgradeRow<S>& row, int price) {
    std::string out = row.format;
    const size_t at = out.find("{0}");
    if (at == std::string::npos) return out;
    // Russian counts: 1, 21, 31 монета; 2-4, 22-24 монеты; 5-20, 25-30 монет.
    const int tens = price % 100, ones = price % 10;
    const char* word = ones == 1 && tens != 11                           ? "монета"
                       : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "монеты"
                                                                          : "монет";
    out.replace(at, 3, std::to_string(price) + " " + word);
    return out;
}

template <class S, size_t N> void UpgradeShop<S, N>::showBar(size_t i) {
    S& s = self();
    const UpgradeRow<S>& row = rows_[i];
    if (Image* bar = bars_[i].tryGet()) bar->fillAmount = static_cast<float>(s.*row.level) / s.*row.divisor;
}

template <class S, size_t N> void UpgradeShop<S, N>::describeRows(TypeRegistry::Builder<S>& b, const Rows& rows) {
    b.field("Money", &UpgradeShop::Money);
    for (size_t i = 0; i < N; ++i)
        b.action(rows[i].buyOp, [i](S& shop) { shop.buy(i); });
}

} // namespace triada

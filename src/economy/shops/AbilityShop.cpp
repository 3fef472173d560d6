#include "economy/shops/AbilityShop.h"

#include "shared/wallets/Diam.h"
#include "shared/wallets/Money.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

void AbilityShop::takeWallets() {
    GameObject* hero = findWithTag("Player");
    // The arena's networked hero is made after the scene starts: looked for again each frame.
    if (!hero) return;
    heroFound_ = true;
    Diamond = hero->getComponent<Diam>();
    Money = hero->getComponent<::triada::Money>();
    if (!Diamond || !Money)
        Log::warning(std::string(typeName()) + " on '" + gameObject().name() + "': the hero '" + hero->name() +
                     "' tagged \"Player\" lacks the Diam or the Money wallet");
    if (Diamond) Diamond->diam = prefs().getInt("diam", Diamond->diam);
    if (Money) Money->money = prefs().getInt("Money", Money->money);
}

void AbilityShop::followHero() {
    if (!heroFound_) takeWallets();
}

void AbilityShop::storeWallets() {
    if (Diamond) prefs().setInt("diam", Diamond->diam);
    if (Money) prefs().setInt("Money", Money->money);
}

void AbilityShop::exchange(const Exchange& e) {
    if (Diamond->diam < e.diamonds) return;
    Diamond->diam -= e.diamonds;
    Money->money += e.coins;
}

} // namespace triada

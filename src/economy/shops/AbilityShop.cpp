/*
 * Gives the diamond shops their link to the hero's wallets: takeWallets() finds and loads them,
 * exchange() changes the counts in memory, and storeWallets() writes them to the store.
 */
#include "economy/shops/AbilityShop.h"

#include "economy/wallets/Diam.h"
#include "economy/wallets/Money.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

void AbilityShop::takeWallets() {
    GameObject* hero = findWithTag("Player");
    Diamond = hero ? hero->getComponent<Diam>() : nullptr;
    Money = hero ? hero->getComponent<::triada::Money>() : nullptr;
    if (!Diamond || !Money)
        Log::warning(std::string(typeName()) + " on '" + gameObject().name() +
                     "' start: no hero tagged \"Player\" with the Diam and Money wallets");
    // A count with no stored key keeps the wallet's current value.
    if (Diamond) Diamond->diam = prefs().getInt("diam", Diamond->diam);
    if (Money) Money->money = prefs().getInt("Money", Money->money);
}

void AbilityShop::storeWallets() {
    if (Diamond) prefs().setInt("diam", Diamond->diam);
    if (Money) prefs().setInt("Money", Money->money);
}

void AbilityShop::exchange(const Exchange& e) {
    // An exact amount is enough: with 12 diamonds, AddMoney2 takes 10, leaves 2 and adds 150
    // coins.
    if (Diamond->diam < e.diamonds) return;
    Diamond->diam -= e.diamonds;
    Money->money += e.coins;
}

} // namespace triada

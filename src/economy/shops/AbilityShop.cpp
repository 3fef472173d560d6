/*
 * Moves diamond and coin counts between the hero's wallets and saved progress, and trades diamonds
 * for coins. A derived shop calls followHero until the hero exists, then storeWallets to save what
 * exchange and its own sales changed.
 */
#include "economy/shops/AbilityShop.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"

namespace triada {

void AbilityShop::takeWallets() {
    GameObject* hero = findWithTag("Player");
    // The arena's networked hero is made after the scene starts: looked for again each frame.
    if (!hero) return;
    // Set even if a wallet is missing, so the search, the warning and the load happen once; a
    // second load would undo changes not yet stored.
    heroFound_ = true;
    Diamond = hero->getComponent<DiamondWallet>();
    Money = hero->getComponent<::triada::CoinWallet>();
    if (!Diamond || !Money)
        Log::warning(std::string(typeName()) + " on '" + gameObject().name() + "': the hero '" + hero->name() +
                     "' tagged \"Player\" lacks the Diam or the Money wallet");
    if (Diamond) Diamond->diam = SavedProgress(prefs()).get(save_keys::kDiamonds, Diamond->diam);
    if (Money) Money->money = SavedProgress(prefs()).get(save_keys::kCoins, Money->money);
}

void AbilityShop::followHero() {
    if (!heroFound_) takeWallets();
}

void AbilityShop::storeWallets() {
    if (Diamond) SavedProgress(prefs()).set(save_keys::kDiamonds, Diamond->diam);
    if (Money) SavedProgress(prefs()).set(save_keys::kCoins, Money->money);
}

void AbilityShop::exchange(const Exchange& e) {
    // With 12 diamonds, AddMoney2 leaves 2 and adds 150 coins; pressed again, it changes nothing.
    if (Diamond->diam < e.diamonds) return;
    Diamond->diam -= e.diamonds;
    Money->money += e.coins;
}

} // namespace triada

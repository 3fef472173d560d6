#pragma once

#include "support/GameFixture.h"

#include "economy/shops/ArtPermanentBoosts.h"
#include "economy/shops/ArtUpgrades.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "economy/shops/RegenerationShop.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/art/ArtScript.h"
#include "heroes/controls/WeaponModeButton.h"
#include "heroes/projectiles/ArtShotgunRound.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "shared/wallets/CoinWallet.h"

#include <string>
#include <vector>

namespace triada::testing {

// A small Art level: the hero standing on the ground (layer "Ground"), its buttons, HUD bars
// and texts, the shops on "Shops", the diamond shops on "Diam", the heal effect, the Krip, the
// level's UI on the main camera and an advert manager. The hero starts on the first frame, so
// a test may change fields and the store before calling frames().
class ArtLevel : public GameFixture {
protected:
    static constexpr unsigned kGroundMask = 1u << 10;
    static constexpr unsigned kEnemyMask = 1u << 9;

    void SetUp() override;

    // The diamond shops on "Diam", in order, by data name: a fixture may set them in its constructor.
    std::vector<std::string> diamondShops = {"DiamondShop"};

    ArtScript& art() { return *obj("Art")->getComponent<ArtScript>(); }
    BoostShop& shop() { return *obj("Shops")->getComponent<BoostShop>(); }
    RoundsShop& shop1() { return *obj("Shops")->getComponent<RoundsShop>(); }
    ArtPermanentBoosts& shop3() { return *obj("Shops")->getComponent<ArtPermanentBoosts>(); }
    PermanentShotBoosts& shop4() { return *obj("Shops")->getComponent<PermanentShotBoosts>(); }
    ArtUpgrades& upgrades() { return *obj("Shops")->getComponent<ArtUpgrades>(); }
    WeaponModeButton& mode() { return *obj("Mode")->getComponent<WeaponModeButton>(); }
    Animator& animator() { return *obj("Art")->getComponent<Animator>(); }
    float fill(const char* bar) { return obj(bar)->getComponent<Image>()->fillAmount; }
    bool active(const char* name) { return obj(name)->activeSelf(); }

    // Holds or releases an action button the way the button behaviours do (6 units up while held).
    void hold(const char* button, bool down);
    // Moves the hero off the ground (physics keeps it there: the level has no gravity).
    void lift(float height);
    // The hero's round as a template: a trigger body with a Bullet, built in code.
    Template roundTemplate();
};

} // namespace triada::testing

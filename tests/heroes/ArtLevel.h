#pragma once

#include "support/GameFixture.h"

#include "economy/shops/AllAbilites.h"
#include "economy/shops/Amplification.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "economy/shops/Shop3.h"
#include "economy/shops/Shop4.h"
#include "shared/wallets/Money.h"
#include "heroes/art/ArtScript.h"
#include "heroes/controls/ReplacementBtn.h"
#include "heroes/projectiles/Bullet.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"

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

    ArtScript& art() { return *obj("Art")->getComponent<ArtScript>(); }
    Shop& shop() { return *obj("Shops")->getComponent<Shop>(); }
    Shop1& shop1() { return *obj("Shops")->getComponent<Shop1>(); }
    Shop3& shop3() { return *obj("Shops")->getComponent<Shop3>(); }
    Shop4& shop4() { return *obj("Shops")->getComponent<Shop4>(); }
    Amplification& upgrades() { return *obj("Shops")->getComponent<Amplification>(); }
    ReplacementBtn& mode() { return *obj("Mode")->getComponent<ReplacementBtn>(); }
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

/*
 * Gives the heroes shared help with scene lookups, ground checks, the level's panels and wallets.
 * What a hero cannot do without ends in a thrown error naming the hero and its object, while a
 * missing physics module or text is tolerated.
 */
#include "heroes/common/HeroScene.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/LevelPanels.h"
#include "shared/wallets/DiamondWallet.h"
#include "shared/wallets/TicketWallet.h"

#include <stdexcept>

namespace triada::hero_scene {

namespace {

std::string who(const Behaviour& hero) {
    return std::string(hero.typeName()) + " on '" + hero.gameObject().name() + "'";
}

} // namespace

GameObject& required(const Behaviour& hero, GameObject* found, const char* name) {
    if (!found) throw std::runtime_error(who(hero) + ": the scene has no object '" + name + "'");
    return *found;
}

namespace {

LevelPanels& hud(const Behaviour& hero) {
    LevelPanels* ui = hero.engine().world().findBehaviour<LevelPanels>();
    if (!ui) throw std::runtime_error(who(hero) + ": death: the level has no UIScript");
    return *ui;
}

} // namespace

bool grounded(const Behaviour& hero, const Transform& feet, float radius, int layerMask) {
    auto* physics = hero.engine().module<PhysicsWorld>();
    // Without a physics module the hero counts as airborne.
    if (!physics) return false;
    Vec3 p = feet.position();
    return !physics->overlapCircle(Vec2(p.x, p.y), radius, static_cast<unsigned>(layerMask)).empty();
}

void turnAbout(Transform& t) {
    // Multiplying on the right turns about the hero's own y axis, so a second call restores the
    // facing.
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0)));
}

void setText(Text* text, const std::string& s) {
    if (text) text->text = s;
}

void openContinuePanel(const Behaviour& hero) {
    hud(hero).Panell();
}

void openDeathPanel(const Behaviour& hero) {
    hud(hero).Death();
}

GameObject& showKripByGuardians(Behaviour& hero, int& scorEGuardian) {
    scorEGuardian = SavedProgress(hero.prefs()).get(save_keys::kGuardianScore, scorEGuardian);
    // The search includes inactive objects because an earlier call may have hidden Krip.
    GameObject& krip = required(hero, hero.engine().world().findIncludingInactive("Krip"), "Krip");
    // The comparison is strict: 14 guardians keep the ally hidden, 15 show it.
    krip.setActive(scorEGuardian > kKripGuardians);
    return krip;
}

void addWallets(Behaviour& hero) {
    GameObject& g = hero.gameObject();
    // Each wallet is checked separately, so a hero with just one gets the other and a repeated
    // call adds nothing.
    if (!g.getComponent<DiamondWallet>()) g.addComponent<DiamondWallet>();
    if (!g.getComponent<TicketWallet>()) g.addComponent<TicketWallet>();
}

} // namespace triada::hero_scene

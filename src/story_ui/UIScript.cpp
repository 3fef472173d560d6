#include "story_ui/UIScript.h"

#include "ads/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/LevelHero.h"

namespace triada {

void UIScript::start() {
    if (GameObject* player = findWithTag("Player")) {
        switch (ArtOrKiraOrFill) {
        case 0:
            hero_ = LevelHero::on(player, Chapter::Art);
            break;
        case 2:
            hero_ = LevelHero::on(player, Chapter::Kira);
            break;
        case 3:
            hero_ = LevelHero::on(player, Chapter::Fill);
            break;
        default:
            break; // no hero for this level: the revive buttons only ask for adverts
        }
    }
    showWholeSeconds();
}

void UIScript::showWholeSeconds() {
    Text->text = std::to_string(roundHalfToEven(Time1));
}

void UIScript::update() {
    if (Panel1 && Time1 > 0) {
        // deltaTime follows the time scale, so a pause holds the countdown too.
        Time1 -= time().deltaTime();
        showWholeSeconds();
        // The last step usually lands a little below zero, hence the comparison with <=. Clearing
        // Panel1 keeps the next frame from calling Death again.
        if (Time1 <= 0) {
            Panel1 = false;
            Panel->setActive(false);
            Death();
        }
    }
    // The bar is looked up by name each frame and skipped if absent. With 2.5 seconds left of 5 it
    // is half full.
    if (GameObject* bar = find("PlayBar"))
        if (auto* image = bar->getComponent<Image>()) image->fillAmount = Time1 / kContinueBudget;
}

void UIScript::Panell() {
    Panel->setActive(true);
    Panel1 = true;
}

void UIScript::Death() {
    PanelDeath->setActive(true);
    time().setTimeScale(0);
}

void UIScript::Pause() {
    PanelPause->setActive(true);
    time().setTimeScale(0);
}

void UIScript::OffPause() {
    PanelPause->setActive(false);
    time().setTimeScale(1);
}

bool UIScript::advertRevives(bool haveHero) {
    Ads->ShowInterstitial();
    // Without the operation's hero the advert flag stays for a button that can use it.
    if (!Ads->ShowInterstitial1 || !haveHero) return false;
    // Clearing the flag spends the advert on this one revival, and clearing Panel1 keeps update
    // from going on to Death.
    Ads->ShowInterstitial1 = false;
    Panel1 = false;
    Panel->setActive(false);
    return true;
}

// The revived hero gets back the health its last hit took.
void UIScript::revive(Chapter chapter) {
    if (advertRevives(hero_.valid() && hero_->chapter() == chapter)) hero_->revive();
}

void UIScript::Play() { revive(Chapter::Art); }

void UIScript::Play1() { revive(Chapter::Kira); }

void UIScript::Play3() { revive(Chapter::Fill); }

void UIScript::leaveTo(const std::string& scene) {
    // Our decision: leaving a paused or lost level starts the next scene at normal speed,
    // whatever the buttons that call this also do; the time scale would otherwise stay 0.
    time().setTimeScale(1);
    scenes().loadScene(scene);
}

void UIScript::RestartLevel() {
    time().setTimeScale(1); // as in leaveTo
    // Loading the active scene's own index starts the same level again.
    scenes().loadScene(scenes().activeBuildIndex());
}

void UIScript::Menu() {
    leaveTo("Menu");
}
void UIScript::Menu1() {
    leaveTo("Menu(1)");
}
void UIScript::Menu3() {
    leaveTo("Menu(3)");
}

void UIScript::describe(TypeRegistry& r) {
    r.add<UIScript>("UIScript", [](TypeRegistry::Builder<UIScript>& b) {
        b.field("PanelPause", &UIScript::PanelPause)
            .field("PanelDeath", &UIScript::PanelDeath)
            .field("Panel", &UIScript::Panel)
            .field("Text", &UIScript::Text)
            .field("Time1", &UIScript::Time1)
            .field("Ads", &UIScript::Ads)
            .field("ArtOrKiraOrFill", &UIScript::ArtOrKiraOrFill)
            .method("Panell", &UIScript::Panell)
            .method("Death", &UIScript::Death)
            .method("Pause", &UIScript::Pause)
            .method("OffPause", &UIScript::OffPause)
            .method("Play", &UIScript::Play)
            .method("Play1", &UIScript::Play1)
            .method("Play3", &UIScript::Play3)
            .method("RestartLevel", &UIScript::RestartLevel)
            .method("Menu", &UIScript::Menu)
            .method("Menu1", &UIScript::Menu1)
            .method("Menu3", &UIScript::Menu3);
    });
}

} // namespace triada

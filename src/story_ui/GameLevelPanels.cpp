/*
 * Drives the pause, countdown and death panels of a level and stops or restores game time with
 * them. start resolves the hero for the level's chapter; Panell opens the countdown, and update
 * runs it down until it calls Death or a revive cancels it. The Play methods go through revive and
 * advertRevives, which need the advert flag and a hero of the matching chapter. Leaving the level
 * sets the time scale back to 1 before a scene is loaded, and lateUpdate passes this object to
 * HeroHud to refresh the bars.
 */
#include "story_ui/GameLevelPanels.h"

#include "ads/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/LevelHero.h"
#include "story_ui/HeroHud.h"

namespace triada {

void GameLevelPanels::start() {
    if (GameObject* player = findWithTag("Player")) {
        // Only 0, 2 and 3 pick a chapter; 1 goes to the default case like any other number.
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

void GameLevelPanels::showWholeSeconds() {
    // A half goes to the even neighbour, so 2.5 seconds show as 2 and 3.5 as 4.
    Text->text = std::to_string(roundHalfToEven(Time1));
}

void GameLevelPanels::update() {
    if (Panel1 && Time1 > 0) {
        Time1 -= time().deltaTime();
        showWholeSeconds();
        if (Time1 <= 0) {
            // Cleared before Death runs, so countdownRunning is already false when the death panel
            // opens.
            Panel1 = false;
            Panel->setActive(false);
            Death();
        }
    }
    // Runs with or without a countdown: 2.5 seconds left give a fill of 2.5 / 5 = 0.5, and a scene
    // without the bar is skipped.
    if (GameObject* bar = find("PlayBar"))
        if (auto* image = bar->getComponent<Image>()) image->fillAmount = Time1 / kContinueBudget;
}

void GameLevelPanels::lateUpdate() {
    HeroHud::refresh(*this);
}

void GameLevelPanels::Panell() {
    Panel->setActive(true);
    Panel1 = true;
}

void GameLevelPanels::Death() {
    PanelDeath->setActive(true);
    time().setTimeScale(0);
}

void GameLevelPanels::Pause() {
    PanelPause->setActive(true);
    time().setTimeScale(0);
}

void GameLevelPanels::OffPause() {
    PanelPause->setActive(false);
    time().setTimeScale(1);
}

bool GameLevelPanels::advertRevives(bool haveHero) {
    // The advert is asked for before the flag is read, so a button for another chapter's hero asks
    // for one too.
    Ads->ShowInterstitial();
    // Without the operation's hero the advert flag stays for a button that can use it.
    if (!Ads->ShowInterstitial1 || !haveHero) return false;
    // Using up the flag here keeps it from paying for a second revival.
    Ads->ShowInterstitial1 = false;
    Panel1 = false;
    Panel->setActive(false);
    return true;
}

// The revived hero gets back the health its last hit took.
void GameLevelPanels::revive(Chapter chapter) {
    // valid() comes first so that chapter() is not read through an empty reference.
    if (advertRevives(hero_.valid() && hero_->chapter() == chapter)) hero_->revive();
}

void GameLevelPanels::Play() {
    revive(Chapter::Art);
}

void GameLevelPanels::Play1() {
    revive(Chapter::Kira);
}

void GameLevelPanels::Play3() {
    revive(Chapter::Fill);
}

void GameLevelPanels::leaveTo(const std::string& scene) {
    // Our decision: leaving a paused or lost level starts the next scene at normal speed,
    // whatever the buttons that call this also do; the time scale would otherwise stay 0.
    time().setTimeScale(1);
    scenes().loadScene(scene);
}

void GameLevelPanels::RestartLevel() {
    time().setTimeScale(1); // as in leaveTo
    scenes().loadScene(scenes().activeBuildIndex());
}

void GameLevelPanels::Menu() {
    leaveTo("Menu");
}
void GameLevelPanels::Menu1() {
    leaveTo("Menu(1)");
}
void GameLevelPanels::Menu3() {
    leaveTo("Menu(3)");
}

void GameLevelPanels::describe(TypeRegistry& r) {
    r.add<GameLevelPanels>("UIScript", [](TypeRegistry::Builder<GameLevelPanels>& b) {
        b.field("PanelPause", &GameLevelPanels::PanelPause)
            .field("PanelDeath", &GameLevelPanels::PanelDeath)
            .field("Panel", &GameLevelPanels::Panel)
            .field("Text", &GameLevelPanels::Text)
            .field("Time1", &GameLevelPanels::Time1)
            .field("Ads", &GameLevelPanels::Ads)
            .field("ArtOrKiraOrFill", &GameLevelPanels::ArtOrKiraOrFill)
            .method("Panell", &GameLevelPanels::Panell)
            .method("Death", &GameLevelPanels::Death)
            .method("Pause", &GameLevelPanels::Pause)
            .method("OffPause", &GameLevelPanels::OffPause)
            .method("Play", &GameLevelPanels::Play)
            .method("Play1", &GameLevelPanels::Play1)
            .method("Play3", &GameLevelPanels::Play3)
            .method("RestartLevel", &GameLevelPanels::RestartLevel)
            .method("Menu", &GameLevelPanels::Menu)
            .method("Menu1", &GameLevelPanels::Menu1)
            .method("Menu3", &GameLevelPanels::Menu3);
    });
}

} // namespace triada

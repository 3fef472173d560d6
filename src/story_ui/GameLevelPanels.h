#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "shared/LevelPanels.h"

#include <string>

namespace triada {

class AdsManager;
class LevelHero;
enum class Chapter;
class Text;

// The three panels of a game level on its main camera: pause, the continue countdown during
// which an advert revives the dead hero, and the death panel. Pausing and losing stop game
// time. At the end of every frame it refreshes the hero's bars (HeroHud), in the arena too.
class GameLevelPanels : public LevelPanels {
public:
    Ref<GameObject> PanelPause;
    Ref<GameObject> PanelDeath;
    Ref<GameObject> Panel;
    Ref<triada::Text> Text;
    float Time1 = 0;
    Ref<AdsManager> Ads;
    int ArtOrKiraOrFill = 0;

    // The continue countdown's bar is designed for this many seconds.
    static constexpr float kContinueBudget = 5.0f;

    void start() override;
    void update() override;
    void lateUpdate() override;

    void Panell() override;
    void Death() override;
    void Pause();
    void OffPause();
    void Play();
    void Play1();
    void Play3();
    void RestartLevel();
    void Menu();
    void Menu1();
    void Menu3();

    bool countdownRunning() const { return Panel1; }

    static void describe(TypeRegistry& r);

private:
    // Asks for an interstitial; true, with the countdown stopped and the panel hidden, once an
    // advert has been shown or closed and there is a hero to revive.
    bool advertRevives(bool haveHero);
    void leaveTo(const std::string& scene);
    void showWholeSeconds();
    // Revives the level's hero when it is the hero of `chapter`, once an advert has been shown.
    void revive(Chapter chapter);

    bool Panel1 = false;
    Ref<LevelHero> hero_;
};

} // namespace triada

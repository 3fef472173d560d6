#pragma once

#include "platform/core/EngineModule.h"

namespace triada {

class GameObject;

// The "Уровень пройден!" card over the level during the exit's wait for the map: what this run
// gathered (coins and diamonds since the level began, as the HUD counts them) and the foes it
// beat, while the hero celebrates. The level's controller reports the completion.
class LevelDoneCard : public EngineModule {
public:
    // The level is complete; nothing when the engine has no LevelDoneCard or the scene no HUD.
    static void show(Engine& engine);

    void lateUpdate(Engine& engine) override;
    void sceneLoaded(Engine& engine) override;

private:
    void build(Engine& engine);

    bool counted_ = false; // the HUD's counts at the level's start were read
    int coinsAtStart_ = 0, diamondsAtStart_ = 0, foesAtStart_ = 0;
    GameObject* card_ = nullptr;
};

} // namespace triada

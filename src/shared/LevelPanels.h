#pragma once

#include "platform/core/Behaviour.h"

namespace triada {

// The panels a game level opens when its hero dies: the continue countdown (`Panell`, death by
// damage) and the death panel (`Death`). The level's HUD behaviour offers them to the heroes.
class LevelPanels : public Behaviour {
public:
    virtual void Panell() = 0;
    virtual void Death() = 0;
};

} // namespace triada

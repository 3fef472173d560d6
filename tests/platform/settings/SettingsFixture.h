#pragma once

#include "support/GameFixture.h"

#include "platform/settings/SettingsModule.h"
#include "platform/ui/MenuNavigator.h"

#include <string>

namespace triada::testing {

// The game's modules on the project's assets, with helpers that send the window events a
// keyboard, a pad or a finger would.
class SettingsFixture : public GameFixture {
protected:
    SettingsModule& settings() { return *engine.module<SettingsModule>(); }
    MenuNavigator& navigator() { return *engine.module<MenuNavigator>(); }
    std::string focused() {
        GameObject* f = navigator().focused();
        return f ? f->name() : "";
    }
    // A key pressed and released, then one frame for the input module to act on it.
    void key(int sdlKey);
    void padButton(int button);
    void touch(float x, float y);
    void sendToSinks(const SDL_Event& e);
};

} // namespace triada::testing

/*
 * Builds SDL events by hand and passes them straight to the engine's event sinks, a press and then
 * its release, before a single frame runs.
 */
#include "platform/settings/SettingsFixture.h"

#include "platform/app/SdlEventSink.h"

#include <SDL2/SDL.h>

namespace triada::testing {

void SettingsFixture::sendToSinks(const SDL_Event& e) {
    for (SdlEventSink* s : engine.modulesOf<SdlEventSink>()) s->handleEvent(e);
}

void SettingsFixture::key(int sdlKey) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sdlKey;
    sendToSinks(e);
    e.type = SDL_KEYUP;
    sendToSinks(e);
    frames(1);
}

void SettingsFixture::padButton(int button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    sendToSinks(e);
    e.type = SDL_CONTROLLERBUTTONUP;
    sendToSinks(e);
    frames(1);
}

void SettingsFixture::touch(float x, float y) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = 3;
    sendToSinks(e);
    // The release reuses the same event with just its type changed, so it carries the same finger
    // id and position as the press.
    e.type = SDL_FINGERUP;
    sendToSinks(e);
    frames(1);
}

} // namespace triada::testing

#pragma once

#include <SDL2/SDL_events.h>

namespace triada {

// Engine modules that want raw window events (input, UI pointer routing, the window itself)
// implement this; the main loop pumps SDL events once per frame and hands each to every sink.
class SdlEventSink {
public:
    virtual ~SdlEventSink() = default;
    virtual void handleEvent(const SDL_Event& e) = 0;
};

} // namespace triada

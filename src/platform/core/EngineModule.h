#pragma once

namespace triada {

class Engine;

// An engine subsystem (physics, input, rendering, audio) hooked into the frame.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Gather input and deliver pointer events.
    virtual void beginFrame(Engine&) {}
    // After every behaviour's fixedUpdate in one fixed step: step the world, send triggers.
    virtual void fixedStep(Engine&, float /*dt*/) {}
    // After updates, timers and routines (animation, audio state).
    virtual void lateUpdate(Engine&) {}
    virtual void render(Engine&) {}
    // The scene is about to be replaced.
    virtual void sceneUnloading(Engine&) {}
    virtual void sceneLoaded(Engine&) {}
};

} // namespace triada

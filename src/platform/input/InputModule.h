#pragma once

#include "platform/app/SdlEventSink.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/input/InputBindings.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace triada {

class GameObject;

// Keyboard and gamepad: fills the axis "Horizontal" every frame (arrows and A/D give -1, 0 or
// 1; the left stick past its dead zone and the d-pad give the gamepad value; the larger
// magnitude wins), and turns bound keys and gamepad buttons into presses on named on-screen
// elements through the UI module. It acts once window events reach it: a headless run without
// SDL video leaves the axis alone.
class InputModule : public EngineModule, public SdlEventSink {
public:
    static constexpr float kDeadZone = 0.25f;

    InputModule() = default;
    explicit InputModule(InputBindings bindings) : bindings_(std::move(bindings)) {}
    ~InputModule() override;

    // A key or pad button going down, before the bindings see it.
    struct ControlPress {
        bool gamepad = false;
        int code = 0; // SDL key code or gamepad button
    };
    // Gets every key and pad button press first (menus, rebinding); a press it answers true
    // for presses no bound button.
    void setFilter(std::function<bool(Engine&, const ControlPress&)> f) { filter_ = std::move(f); }

    // When the system sends the app to the background (a phone's home button, a call), the
    // next frame presses this button if the game is running (time scale above 0): the level
    // waits paused for the player to come back.
    void setPauseOnBackground(std::string button) { pauseButton_ = std::move(button); }

    void setBindings(InputBindings b) { bindings_ = std::move(b); }
    const InputBindings& bindings() const { return bindings_; }

    // The device value of "Horizontal" as of the events handled so far.
    float horizontal() const;

    void beginFrame(Engine& engine) override;
    void sceneUnloading(Engine& engine) override;
    void handleEvent(const SDL_Event& e) override;

private:
    struct Pad {
        float stickX = 0;
        bool left = false, right = false;
        bool leftTrigger = false, rightTrigger = false;
        void* controller = nullptr; // SDL_GameController opened on hot-plug
    };
    struct Control {
        bool gamepad = false;
        int code = 0;
        bool operator<(const Control& o) const {
            return gamepad != o.gamepad ? gamepad < o.gamepad : code < o.code;
        }
    };
    struct Change {
        Control control;
        bool down = false;
    };

    void press(Engine& engine, const Change& c);
    int pointerFor(const Control& c) const;

    InputBindings bindings_;
    std::function<bool(Engine&, const ControlPress&)> filter_;
    std::string pauseButton_;
    bool wentAway_ = false;
    bool live_ = false;
    std::set<int> keysDown_;  // held horizontal keys
    std::map<int, Pad> pads_; // by joystick instance id
    std::vector<Change> pending_;
    std::map<Control, Ref<GameObject>> held_;
};

} // namespace triada

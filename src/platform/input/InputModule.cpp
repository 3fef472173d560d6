#include "platform/input/InputModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>

namespace triada {

namespace {

bool leftKey(int k) {
    return k == SDLK_LEFT || k == SDLK_a;
}
bool rightKey(int k) {
    return k == SDLK_RIGHT || k == SDLK_d;
}

// With a dead zone of 0.25, a raw 0.625 gives (0.625 - 0.25) / 0.75 = 0.5. Without the rescaling
// the value would jump from 0 to 0.25 at the edge.
float stickValue(float raw) {
    float m = std::abs(raw);
    if (m < InputModule::kDeadZone) return 0;
    // Rescaled so that the stick leaves the dead zone at 0 and reaches 1 at the rim.
    float v = std::min(1.0f, (m - InputModule::kDeadZone) / (1 - InputModule::kDeadZone));
    return raw < 0 ? -v : v;
}

bool onScreen(GameObject& o, Vec2 screen) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return true;
    UiRect r = rt->screenRect();
    return r.x < screen.x && r.y < screen.y && r.x + r.width > 0 && r.y + r.height > 0;
}

// On equal magnitudes the first argument wins, so in horizontal() a held key beats a pad pushed
// fully the other way.
float larger(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

} // namespace

InputModule::~InputModule() {
    for (auto& [id, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
}

// Opposite keys held together cancel to 0, which leaves the pads to decide.
float InputModule::horizontal() const {
    bool left = std::any_of(keysDown_.begin(), keysDown_.end(), leftKey);
    bool right = std::any_of(keysDown_.begin(), keysDown_.end(), rightKey);
    float value = static_cast<float>(right) - static_cast<float>(left);
    for (auto& [id, pad] : pads_) {
        float dpad = static_cast<float>(pad.right) - static_cast<float>(pad.left);
        value = larger(value, larger(stickValue(pad.stickX), dpad));
    }
    return value;
}

void InputModule::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
        wentAway_ = true;
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        live_ = true;
        if (e.key.repeat) return;
        bool down = e.type == SDL_KEYDOWN;
        int k = e.key.keysym.sym;
        if (leftKey(k) || rightKey(k)) {
            if (down)
                keysDown_.insert(k);
            else
                keysDown_.erase(k);
        }
        if (filter_ || bindings_.forKey(k)) pending_.push_back({{false, k}, down});
        return;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        live_ = true;
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
        SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
        if (!gc) {
            Log::warning(std::string("InputModule: cannot open gamepad: ") + SDL_GetError());
            return;
        }
        int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
        Pad& pad = pads_[id];
        if (pad.controller && pad.controller != gc)
            SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
        pad.controller = gc;
        return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = pads_.find(e.cdevice.which);
        if (it == pads_.end()) return;
        if (it->second.controller)
            SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second.controller));
        pads_.erase(it);
        // A pad pulled out mid-press lets go of what it was holding.
        for (auto& [control, obj] : held_)
            if (control.gamepad) pending_.push_back({control, false});
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        live_ = true;
        Pad& pad = pads_[e.caxis.which];
        float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stickX = v;
        bool left = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        if (left || e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
            // A trigger is a button pressed past half way and let go below a third, so a
            // trembling finger near the middle gives one press.
            bool& held = left ? pad.leftTrigger : pad.rightTrigger;
            bool now = held ? v > 1.0f / 3 : v > 0.5f;
            if (now == held) return;
            held = now;
            int code = left ? InputBindings::kLeftTrigger : InputBindings::kRightTrigger;
            if (filter_ || bindings_.forGamepadButton(code)) pending_.push_back({{true, code}, now});
        }
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        live_ = true;
        bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        Pad& pad = pads_[e.cbutton.which];
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) pad.left = down;
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) pad.right = down;
        if (filter_ || bindings_.forGamepadButton(e.cbutton.button))
            pending_.push_back({{true, e.cbutton.button}, down});
        return;
    }
    default:
        return;
    }
}

// Pointer ids of bound controls sit far below the mouse (-1), fingers (0 and up) and the UI
// module's own injected clicks (counting down from -1000), one per key or button.
int InputModule::pointerFor(const Control& c) const {
    // Keys without a character carry the scancode bit: Left, 0x40000050, maps to 0x110050.
    // Starting at 0x110000, just past the last Unicode code point, keeps them apart from character
    // keys, and the key ids stay above the pad range that starts at -0x400000. The J key (106)
    // gets -0x200000 - 106.
    if (c.gamepad) return -0x400000 - c.code;
    int mapped = (c.code & SDLK_SCANCODE_MASK) ? 0x110000 + (c.code & ~SDLK_SCANCODE_MASK) : c.code;
    return -0x200000 - mapped;
}

void InputModule::beginFrame(Engine& engine) {
    if (wentAway_) {
        wentAway_ = false;
        auto* ui = engine.module<UiModule>();
        GameObject* pause = pauseButton_.empty() ? nullptr : engine.world().find(pauseButton_);
        if (ui && pause && engine.time().timeScale() > 0) ui->click(*pause);
    }
    if (!live_ && SDL_WasInit(SDL_INIT_VIDEO)) live_ = true;
    if (!live_) return;
    engine.input().setAxis("Horizontal", horizontal());
    std::vector<Change> batch;
    batch.swap(pending_);
    std::set<Control> pressedNow;
    for (const Change& c : batch) {
        // A tap shorter than a frame still holds a held control (attack, shield) through one
        // frame, so its update sees it pressed; a button acts on its click at once.
        if (!c.down && pressedNow.count(c.control)) {
            pending_.push_back(c);
            continue;
        }
        if (c.down && !held_.count(c.control) && filter_ && filter_(engine, {c.control.gamepad, c.control.code}))
            continue;
        press(engine, c);
        if (auto it = held_.find(c.control); c.down && it != held_.end()) {
            GameObject* obj = it->second.tryGet();
            if (obj && !obj->getComponent<Button>()) pressedNow.insert(c.control);
        }
    }
}

void InputModule::press(Engine& engine, const Change& c) {
    auto* ui = engine.module<UiModule>();
    if (!ui) {
        Log::warning("InputModule: a bound key was pressed but the engine has no UiModule to press with");
        return;
    }
    if (!c.down) {
        auto it = held_.find(c.control);
        if (it == held_.end()) return;
        GameObject* obj = it->second.tryGet();
        held_.erase(it);
        if (obj) ui->pointerUp(*obj, pointerFor(c.control));
        return;
    }
    if (held_.count(c.control)) return;
    // Letters typed into a text field are text, not button presses.
    if (!c.control.gamepad && ui->focusedField()) return;
    // The first target the scene shows; none shown (inactive, or slid off the screen like a
    // closed dialogue box): the press does nothing.
    GameObject* obj = nullptr;
    for (const std::string& name : bindings_.targetsOf(c.control.gamepad, c.control.code)) {
        obj = engine.world().find(name);
        if (obj && onScreen(*obj, ui->screenSize())) break;
        obj = nullptr;
    }
    if (!obj) return;
    held_[c.control] = obj;
    ui->pointerDown(*obj, pointerFor(c.control));
}

// No pointerUp is sent to the outgoing objects; a later key release finds no entry and does
// nothing. Direction keys and pad states are left alone, so a direction held across the change
// keeps feeding the axis.
void InputModule::sceneUnloading(Engine&) {
    held_.clear();
}

} // namespace triada

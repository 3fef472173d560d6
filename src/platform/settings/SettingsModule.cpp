/*
 * Holds the live settings and bindings and passes changes on to sound, rendering, input and the
 * file. The constructor loads and checks the file, and attach hooks the module into the engine and
 * applies the result. Later changes go through update or bind, which apply first and save
 * afterwards. Presses arrive at filter, which offers them to a waiting rebind, then to the menus,
 * and otherwise lets the game have them. settings_.keys and settings_.pads are the saved form of
 * bindings_, so code that changes one has to change the other.
 */
#include "platform/settings/SettingsModule.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/AsideName.h"
#include "platform/render/RenderModule.h"
#include "platform/settings/SettingsFile.h"
#include "platform/ui/MenuNavigator.h"
#include "platform/ui/OnScreenControl.h"
#include "platform/ui/UiModule.h"

#include <SDL2/SDL.h>
#include <cmath>
#include <filesystem>

namespace triada {

namespace {
using Move = MenuNavigator::Move;

// One key or pad button that drives the menus. `gamepad` tells which of the two code sets `code`
// belongs to, since their numbers can overlap, and `move` is read only when the role is Move.
struct MenuKey {
    bool gamepad;
    int code;
    enum class Role { Move, Press, Back } role;
    Move move;
};

// Filter takes the first row matching both device and code. Press and Back rows carry Move::Up
// just to fill the field.
const MenuKey kMenuKeys[] = {
    {false, SDLK_UP, MenuKey::Role::Move, Move::Up},
    {false, SDLK_DOWN, MenuKey::Role::Move, Move::Down},
    {false, SDLK_LEFT, MenuKey::Role::Move, Move::Left},
    {false, SDLK_RIGHT, MenuKey::Role::Move, Move::Right},
    {false, SDLK_RETURN, MenuKey::Role::Press, Move::Up},
    {false, SDLK_KP_ENTER, MenuKey::Role::Press, Move::Up},
    {false, SDLK_SPACE, MenuKey::Role::Press, Move::Up},
    {false, SDLK_ESCAPE, MenuKey::Role::Back, Move::Up},
    {true, SDL_CONTROLLER_BUTTON_DPAD_UP, MenuKey::Role::Move, Move::Up},
    {true, SDL_CONTROLLER_BUTTON_DPAD_DOWN, MenuKey::Role::Move, Move::Down},
    {true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, MenuKey::Role::Move, Move::Left},
    {true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, MenuKey::Role::Move, Move::Right},
    {true, SDL_CONTROLLER_BUTTON_A, MenuKey::Role::Press, Move::Up},
    {true, SDL_CONTROLLER_BUTTON_B, MenuKey::Role::Back, Move::Up},
};
} // namespace

// bindings_ is copied from defaults_, which works because defaults_ is declared before it in the
// class.
SettingsModule::SettingsModule(std::string file, ActionBindings defaults)
    : file_(std::move(file)), defaults_(std::move(defaults)), bindings_(defaults_) {
    if (file_.empty()) return;
    SettingsFile::Loaded loaded = SettingsFile::load(file_);
    settings_ = loaded.settings;
    problem_ = loaded.problem;
    // Control names are checked only when the bindings are built, so a file that loaded well can
    // still be refused here. Both settings and bindings then go back to defaults, keeping the two
    // in step.
    if (problem_.empty()) {
        try {
            rebuildBindings();
        } catch (const std::invalid_argument& e) {
            problem_ = file_ + ": settings field 'keys'/'pads': " + e.what();
            settings_ = GameSettings{};
            bindings_ = defaults_;
        }
    }
    if (problem_.empty()) return;
    std::error_code ec;
    // The bad file is moved away because the next save would write over it. If the move fails, the
    // message leaves out where the old file is kept.
    const std::string aside = AsideName::unused(file_ + ".damaged");
    std::filesystem::rename(file_, aside, ec);
    problem_ += "; using the default settings" + (ec ? std::string() : ", the old file is kept as " + aside);
    Log::warning(problem_);
}

// Builds the bindings from defaults_ plus the loaded lists, working on a copy that is stored only
// at the end, so an exception leaves bindings_ as it was.
void SettingsModule::rebuildBindings() {
    ActionBindings b = defaults_;
    for (Device d : {Device::Keyboard, Device::Gamepad}) {
        const auto& table = d == Device::Keyboard ? settings_.keys : settings_.pads;
        std::vector<size_t> listed;
        // Buttons unknown to the defaults are skipped. Keyboard and pad are handled apart: an
        // action listed only under `keys` keeps its default pad buttons.
        for (auto& [button, names] : table)
            if (int i = b.indexOf(button); i >= 0) {
                b.setControls(i, d, names);
                listed.push_back(static_cast<size_t>(i));
            }
        // An action the file does not know (added since it was written) gives up a control the
        // player put on another: the player's choice wins over a newer default.
        for (size_t i : listed)
            for (const std::string& name : b.controlNames(i, d)) {
                // `keep` gathers all listed actions holding this control, so two that share it in
                // the file both keep it. If the file gives Space to Jump and a newer Dash has
                // Space by default, `keep` holds Jump alone and Dash loses Space.
                std::vector<size_t> keep;
                for (size_t j : listed)
                    for (const std::string& other : b.controlNames(j, d))
                        if (other == name) keep.push_back(j);
                b.releaseControl(d, ActionBindings::codeOf(d, name), keep);
            }
    }
    bindings_ = std::move(b);
}

// Call keepWindowAsGiven before this, as the flag is read only here. The hooks capture `this`, so
// the module has to live as long as they can be called.
void SettingsModule::attach(Engine& engine) {
    engine_ = &engine;
    if (auto* input = engine.module<InputModule>())
        input->setFilter([this](Engine& e, const InputModule::ControlPress& p) { return filter(e, p); });
    if (auto* ui = engine.module<UiModule>())
        ui->setHidden([this](const GameObject& o) { return !touchControlsShown() && o.getComponent<OnScreenControl>(); });
    apply(engine);
    if (!windowGiven_) applyWindow(engine);
}

void SettingsModule::apply(Engine& engine) {
    // Percent becomes a fraction: 70 is passed on as 0.7.
    if (auto* audio = engine.module<AudioModule>())
        audio->setGroupVolumes(engine, settings_.musicVolume / 100.0f, settings_.soundVolume / 100.0f);
    if (auto* render = engine.module<RenderModule>()) render->setHitFlash(settings_.hitFlash);
    if (auto* input = engine.module<InputModule>()) input->setBindings(bindings_.toInputBindings());
}

// Kept apart from apply so that changing the volume or a key does not resize a window the player
// has dragged to another size.
void SettingsModule::applyWindow(Engine& engine) {
    auto* render = engine.module<RenderModule>();
    if (!render || render->mode() != RenderModule::Mode::Windowed) return;
    // The mode is set before the size, and the size is used only when the window is not
    // fullscreen.
    if (render->fullscreen() != settings_.fullscreen) render->setFullscreen(settings_.fullscreen);
#ifndef __EMSCRIPTEN__
    // In a browser the page sizes the canvas to its window.
    if (!settings_.fullscreen) render->setWindowSize(settings_.windowWidth, settings_.windowHeight);
#endif
}

// `change` has to stay within the ranges GameSettings::fromJson accepts: nothing checks them here,
// and the next load would refuse the file. Before attach there is no engine, so the change is just
// stored and saved.
void SettingsModule::update(const std::function<void(GameSettings&)>& change) {
    GameSettings before = settings_;
    change(settings_);
    if (engine_) {
        apply(*engine_);
        if (before.fullscreen != settings_.fullscreen || before.windowWidth != settings_.windowWidth ||
            before.windowHeight != settings_.windowHeight)
            applyWindow(*engine_);
    }
    save();
}

void SettingsModule::save() {
    if (file_.empty()) return;
    std::string error;
    if (!SettingsFile::save(file_, settings_, error)) Log::warning(error);
}

// An index past the last action is ignored, and a second call replaces the action being waited
// for.
void SettingsModule::listen(size_t action, Device d) {
    if (action >= bindings_.actions().size()) return;
    listening_ = std::make_pair(action, d);
    note_.clear();
}

void SettingsModule::bind(Engine& engine, size_t action, Device d, int code) {
    int other = bindings_.bind(action, d, code);
    const auto& acts = bindings_.actions();
    // A negative result means there is no other action to report. Otherwise it is the index of the
    // action that had the control, and the note tells what that action has now.
    if (other < 0) {
        note_.clear();
    } else {
        const auto& theirs = d == Device::Keyboard ? acts[other].keys : acts[other].pads;
        note_ = ActionBindings::shownName(d, code) + " было у действия «" + acts[other].label + "»: теперь там " +
                (theirs.empty() ? "пусто" : ActionBindings::shownName(d, theirs.front()));
    }
    // Every action is written out, so the file reads the same whatever the defaults become.
    settings_.keys.clear();
    settings_.pads.clear();
    for (size_t i = 0; i < acts.size(); ++i) {
        settings_.keys[acts[i].button] = bindings_.controlNames(i, Device::Keyboard);
        settings_.pads[acts[i].button] = bindings_.controlNames(i, Device::Gamepad);
    }
    apply(engine);
    save();
}

void SettingsModule::resetBindings() {
    listening_.reset();
    note_.clear();
    // The bindings are reset before update, because update applies bindings_ and does not rebuild
    // them from the cleared maps.
    bindings_ = defaults_;
    update([](GameSettings& s) {
        s.keys.clear();
        s.pads.clear();
    });
}

bool SettingsModule::touchControlsShown() const {
    switch (settings_.touchControls) {
    case TouchControlsMode::Always: return true;
    case TouchControlsMode::Never: return false;
    // usingKeys_ starts as true, so the controls stay hidden until the first touch or mouse click.
    case TouchControlsMode::AfterTouch: return !usingKeys_;
    }
    return true;
}

// The order is the one in which the settings screen steps through the sizes.
const std::vector<std::pair<int, int>>& SettingsModule::windowSizes() {
    static const std::vector<std::pair<int, int>> sizes{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080},
                                                        {2400, 1080}};
    return sizes;
}

void SettingsModule::beginFrame(Engine& engine) {
    if (auto* nav = engine.module<MenuNavigator>()) nav->setRingVisible(usingKeys_);
}

void SettingsModule::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
        usingKeys_ = true;
        return;
    case SDL_CONTROLLERAXISMOTION:
        // Small stick movement is ignored, so a drifting stick does not bring the focus ring back
        // after a touch.
        if (std::abs(e.caxis.value) > 32767 * InputModule::kDeadZone) usingKeys_ = true;
        return;
    case SDL_FINGERDOWN:
        usingKeys_ = false;
        return;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also send a touch as a mouse press with this id; SDL_FINGERDOWN has already
        // dealt with it.
        if (e.button.which != SDL_TOUCH_MOUSEID) usingKeys_ = false;
        return;
    default:
        return;
    }
}

bool SettingsModule::filter(Engine& engine, const InputModule::ControlPress& press) {
    usingKeys_ = true;
    // Waiting comes before the menus, so that arrows, Enter and pad buttons can be bound too.
    if (listening_) {
        auto [action, device] = *listening_;
        // Escape on the keyboard cancels even while a pad button is awaited, so it cannot be bound
        // this way.
        if (!press.gamepad && press.code == SDLK_ESCAPE) {
            listening_.reset();
            return true;
        }
        // A press on the other device is swallowed and the wait goes on.
        if (press.gamepad != (device == Device::Gamepad)) return true;
        listening_.reset();
        bind(engine, action, device, press.code);
        return true;
    }
    auto* ui = engine.module<UiModule>();
    auto* nav = engine.module<MenuNavigator>();
    // While a text field has focus, arrows, Enter and Space are left to it instead of moving
    // through the menu.
    if (!nav || (ui && ui->focusedField()) || !nav->active()) return false;
    // Over an advert only "back" does anything: it closes the advert; no key reaches the game.
    bool covered = nav->covered();
    bool scoped = nav->scopeShown();
    for (const MenuKey& k : kMenuKeys) {
        if (k.gamepad != press.gamepad || k.code != press.code) continue;
        switch (k.role) {
        case MenuKey::Role::Move: nav->move(k.move); return true;
        case MenuKey::Role::Press: nav->press(); return true;
        // With no panel shown, a Back press that the navigator did not use goes on to the game.
        case MenuKey::Role::Back: return nav->back() || scoped;
        }
    }
    if (covered) return true;
    if (!scoped) return false;
    // A shown panel takes every other key, so nothing under it is pressed; only the keys of the
    // button that closes it (the tablet's own key) still press that button.
    GameObject* back = nav->scopeBack();
    auto* input = engine.module<InputModule>();
    // Returning false lets the press through to the button, which is recognised by its object name
    // being a target of this control.
    if (back && input)
        for (const std::string& name : input->bindings().targetsOf(press.gamepad, press.code))
            if (name == back->name()) return false;
    return true;
}

} // namespace triada

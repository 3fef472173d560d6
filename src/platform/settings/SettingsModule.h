#pragma once

#include "platform/app/SdlEventSink.h"
#include "platform/core/EngineModule.h"
#include "platform/input/ActionBindings.h"
#include "platform/input/InputModule.h"
#include "platform/settings/GameSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace triada {

class Engine;

// The player's settings at run time: read from their file on start, applied to the sound,
// the window, the key bindings and the on-screen controls, and written back on every change.
// It also keeps which kind of input the player last used (keys and pads, or a finger or the
// mouse): the focus ring shows with the first, and "only after a touch" hides the on-screen
// controls with it. It gets every key and pad press first: a press waited for by the settings
// screen becomes a binding, arrows and Enter drive the menus.
class SettingsModule : public EngineModule, public SdlEventSink {
public:
    using Device = ActionBindings::Device;

    // `file` empty keeps the settings in memory only. A damaged file is moved aside to
    // "<file>.damaged", the defaults are used, and problem() says so.
    SettingsModule(std::string file, ActionBindings defaults);

    // The window keeps the size and mode of the command line instead of the settings'.
    void keepWindowAsGiven() { windowGiven_ = true; }
    // Hooks the input filter and the hidden controls up and applies everything.
    void attach(Engine& engine);

    const GameSettings& settings() const { return settings_; }
    const ActionBindings& bindings() const { return bindings_; }
    const std::string& problem() const { return problem_; }
    // Changes, applies and saves.
    void update(const std::function<void(GameSettings&)>& change);

    // The next key (or pad button) pressed binds the action; Escape gives up waiting.
    void listen(size_t action, Device d);
    std::optional<std::pair<size_t, Device>> listening() const { return listening_; }
    // The outcome of the last binding, for the settings screen ("" when nothing to say).
    const std::string& lastBindingNote() const { return note_; }
    void resetBindings();

    bool usingKeys() const { return usingKeys_; }
    bool touchControlsShown() const;

    static const std::vector<std::pair<int, int>>& windowSizes();

    void beginFrame(Engine& engine) override;
    void handleEvent(const SDL_Event& e) override;
    // True when the press was used (a binding or a menu move).
    bool filter(Engine& engine, const InputModule::ControlPress& press);

private:
    void bind(Engine& engine, size_t action, Device d, int code);
    void apply(Engine& engine);
    void applyWindow(Engine& engine);
    void save();
    void rebuildBindings();

    std::string file_;
    ActionBindings defaults_;
    ActionBindings bindings_;
    GameSettings settings_;
    std::string problem_;
    std::string note_;
    std::optional<std::pair<size_t, Device>> listening_;
    bool usingKeys_ = true;
    bool windowGiven_ = false;
    Engine* engine_ = nullptr;
};

} // namespace triada

/*
 * Shows the settings held by SettingsModule and turns button presses into calls on it. Nothing is
 * cached here: update rewrites the labels from the module, so a change made anywhere shows at the
 * next update. Layout and code are tied by object names such as "MusicValue" or "Key0 Label", and
 * buttons by the operation names registered in describe.
 */
#include "platform/settings/SettingsScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/settings/SettingsModule.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

namespace triada {

namespace {
using Device = ActionBindings::Device;

// Every object of that name under `root`, depth first.
void findUnder(GameObject& root, const std::string& name, std::vector<GameObject*>& out) {
    // The root itself is not tested. Inactive objects are visited too, which lets ShowPage find
    // the page it hid earlier.
    for (Transform* child : root.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.name() == name) out.push_back(&c);
        findUnder(c, name, out);
    }
}

const char* onOff(bool on) {
    return on ? "Вкл" : "Выкл";
}

const char* modeText(TouchControlsMode m) {
    switch (m) {
    case TouchControlsMode::Always: return "Всегда";
    case TouchControlsMode::AfterTouch: return "После касания";
    case TouchControlsMode::Never: return "Никогда";
    }
    return "";
}

// Moves by `by`, then drops to a multiple of ten within 0..100. From 75, up gives 85 and then 80,
// while down gives 65 and then 60; from 100, up stays at 100.
int step(int percent, int by) {
    return std::clamp((percent + by) / 10 * 10, 0, 100);
}

// The general page's buttons: each changes one setting.
struct Change {
    const char* operation;
    // A plain function pointer, so the table's lambdas cannot capture anything.
    void (*apply)(GameSettings&);
};
const Change kChanges[] = {
    {"MusicDown", [](GameSettings& s) { s.musicVolume = step(s.musicVolume, -10); }},
    {"MusicUp", [](GameSettings& s) { s.musicVolume = step(s.musicVolume, 10); }},
    {"SoundDown", [](GameSettings& s) { s.soundVolume = step(s.soundVolume, -10); }},
    {"SoundUp", [](GameSettings& s) { s.soundVolume = step(s.soundVolume, 10); }},
    {"Fullscreen", [](GameSettings& s) { s.fullscreen = !s.fullscreen; }},
    {"WindowSize",
     [](GameSettings& s) {
         const auto& sizes = SettingsModule::windowSizes();
         auto at = std::find(sizes.begin(), sizes.end(), std::make_pair(s.windowWidth, s.windowHeight));
         // After the last size comes the first. A size not in the list, such as 1000 by 700 from
         // an edited file, also goes to the first, 960 by 540.
         auto next = at == sizes.end() || at + 1 == sizes.end() ? sizes.begin() : at + 1;
         s.windowWidth = next->first;
         s.windowHeight = next->second;
     }},
    {"TouchControls",
     [](GameSettings& s) { s.touchControls = static_cast<TouchControlsMode>((static_cast<int>(s.touchControls) + 1) % 3); }},
    {"HitFlash", [](GameSettings& s) { s.hitFlash = !s.hitFlash; }},
};
} // namespace

SettingsModule* SettingsScreen::settings() const {
    return engine().module<SettingsModule>();
}

// The page is chosen and the labels filled at once, so the template's own texts are replaced at
// the start.
void SettingsScreen::start() {
    ShowPage(false);
    update();
}

// Sets all texts of that name. A name the layout lacks is passed over silently, so a misspelt one
// just leaves its label unchanged.
void SettingsScreen::show(const std::string& name, const std::string& value) {
    std::vector<GameObject*> found;
    findUnder(gameObject(), name, found);
    for (GameObject* o : found)
        if (auto* t = o->getComponent<Text>()) t->text = value;
}

void SettingsScreen::update() {
    SettingsModule* m = settings();
    if (!m) return;
    const GameSettings& s = m->settings();
    show("MusicValue", std::to_string(s.musicVolume) + " %");
    show("SoundValue", std::to_string(s.soundVolume) + " %");
    show("FullscreenButton Label", onOff(s.fullscreen));
    show("WindowSizeButton Label", std::to_string(s.windowWidth) + " × " + std::to_string(s.windowHeight));
    show("TouchControlsButton Label", modeText(s.touchControls));
    show("HitFlashButton Label", onOff(s.hitFlash));
    auto waiting = m->listening();
    const auto& actions = m->bindings().actions();
    for (size_t i = 0; i < actions.size(); ++i)
        for (Device d : {Device::Keyboard, Device::Gamepad}) {
            std::string text;
            if (waiting && waiting->first == i && waiting->second == d)
                text = d == Device::Keyboard ? "Нажмите клавишу" : "Нажмите кнопку";
            else if (auto& codes = d == Device::Keyboard ? actions[i].keys : actions[i].pads; !codes.empty())
                text = ActionBindings::shownName(d, codes.front());
            else
                text = "—";
            // The number is the action's index in the bindings, the same one BindKey and BindPad
            // expect: action 0 uses "Key0 Label", "Pad0 Label" and "Action0".
            show((d == Device::Keyboard ? "Key" : "Pad") + std::to_string(i) + " Label", text);
            show("Action" + std::to_string(i), actions[i].label);
        }
    // A binding note hides the damaged-file message, which comes back once the note is cleared,
    // since the module keeps its problem text until it is destroyed.
    show("Notice", !m->lastBindingNote().empty() ? m->lastBindingNote()
                   : m->problem().empty()       ? ""
                                                : "Файл настроек был повреждён: восстановлены настройки по умолчанию");
}

void SettingsScreen::BindKey(int action) {
    // Negative numbers are stopped before the cast, which would turn them into huge indexes;
    // listen checks the upper end.
    if (SettingsModule* m = settings(); m && action >= 0) m->listen(static_cast<size_t>(action), Device::Keyboard);
}

void SettingsScreen::BindPad(int action) {
    if (SettingsModule* m = settings(); m && action >= 0) m->listen(static_cast<size_t>(action), Device::Gamepad);
}

// Shows one page and hides the other, for all objects of either name.
void SettingsScreen::ShowPage(bool bindings) {
    std::vector<GameObject*> general, keys;
    findUnder(gameObject(), "General", general);
    findUnder(gameObject(), "Bindings", keys);
    for (GameObject* g : general) g->setActive(!bindings);
    for (GameObject* k : keys) k->setActive(bindings);
}

void SettingsScreen::Back() {
    destroy(gameObject());
}

void SettingsScreen::describe(TypeRegistry& r) {
    r.add<SettingsScreen>("SettingsScreen", [](TypeRegistry::Builder<SettingsScreen>& b) {
        // Registers the table's rows as actions. They go through SettingsModule::update, so a
        // press is applied and saved at once, and a new row needs no code here.
        for (const Change& c : kChanges)
            b.action(c.operation, [apply = c.apply](SettingsScreen& s) {
                if (SettingsModule* m = s.settings()) m->update(apply);
            });
        b.method("BindKey", &SettingsScreen::BindKey)
            .method("BindPad", &SettingsScreen::BindPad)
            .action("ShowBindings", [](SettingsScreen& s) { s.ShowPage(true); })
            .action("ShowGeneral", [](SettingsScreen& s) { s.ShowPage(false); })
            .action("ResetBindings",
                    [](SettingsScreen& s) {
                        if (SettingsModule* m = s.settings()) m->resetBindings();
                    })
            .method("Back", &SettingsScreen::Back);
    });
}

} // namespace triada

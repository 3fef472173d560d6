#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace triada {

class SettingsModule;
class Text;
class TypeRegistry;

// The settings screen ("Настройки"), shown over whatever screen opened it: two pages, the
// general settings and the key and pad bindings. Its buttons call the operations below; every
// frame it writes the current values into its texts, found by name among its children
// ("MusicValue", "Key0 Label", "Pad0 Label", "Notice", ...). "Back" removes the screen, which
// leaves the screen under it as it was.
class SettingsScreen : public Behaviour {
public:
    void start() override;
    void update() override;

    // Starts waiting for the key (or pad button) of the action at that index.
    void BindKey(int action);
    void BindPad(int action);
    void ShowPage(bool bindings);
    void Back();

    static void describe(TypeRegistry& r);

    SettingsModule* settings() const;

private:
    void show(const std::string& name, const std::string& value);
};

} // namespace triada

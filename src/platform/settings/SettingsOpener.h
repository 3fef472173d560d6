#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

namespace triada {

class TypeRegistry;

// A "Настройки" button: `Open` puts the settings screen (the template `screen`) over the
// current screen, once.
class SettingsOpener : public Behaviour {
public:
    Template screen;

    void Open();
    static void describe(TypeRegistry& r);
};

} // namespace triada

#pragma once

#include "economy/maps/ChapterMap.h"

#include <string>

namespace triada::testing {

// A map scene as the maps use it: the map behaviour, its fourteen level buttons (objects named
// as the fields), an energy system with five icons and the countdown display "Timer/TimerText".
inline std::string mapSceneJson(const ChapterMapKind& kind, int ener, const std::string& extraObjects = "") {
    std::string buttons, fields;
    for (const char* f : kind.buttonFields) {
        buttons += std::string(R"({"name": ")") + f + R"(", "components": [{"type": "Button"}]},)";
        fields += std::string(R"(")") + f + R"(": {"ref": ")" + f + R"("},)";
    }
    std::string icons, iconRefs;
    for (int i = 0; i < 5; ++i) {
        std::string n = "Icon" + std::to_string(i);
        icons += R"({"name": ")" + n + R"(", "components": [{"type": "Image"}]},)";
        iconRefs += std::string(i ? "," : "") + R"({"ref": ")" + n + R"("})";
    }
    return R"({"objects": [)" + buttons + icons + R"(
        {"name": "Timer", "children": [{"name": "TimerText", "components": [{"type": "Text"}]}]},
        {"name": "Energy", "components": [{"type": "EnSystem", "Ener": )" +
           std::to_string(ener) + R"(, "numberEner": 5, "ener": [)" + iconRefs + R"(],
            "fullEner": "EnergyFull", "emptyEner": "EnergyEmpty",
            "timerTx": {"ref": "Timer/TimerText"}, "timerTx1": {"ref": "Timer"}}]},
        {"name": "Levels", "components": [{"type": ")" +
           kind.typeName + R"(", )" + fields + R"( "EnSystem": {"ref": "Energy"}}]})" + extraObjects + "]}";
}

} // namespace triada::testing

/*
 * Drives one panel object: start shows it and schedules the close, and the two registered methods
 * let other objects open or close it by name.
 */
#include "economy/missions/MissionsButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void MissionsButton::start() {
    PanelMissions->setActive(true);
    // The delay of 0.001 s puts the close after start has returned, so the panel gets its
    // activation first.
    invoke(&MissionsButton::ClosePanel, kFirstShow);
}

void MissionsButton::OpenPanel() { PanelMissions->setActive(true); }

void MissionsButton::ClosePanel() { PanelMissions->setActive(false); }

void MissionsButton::describe(TypeRegistry& r) {
    r.add<MissionsButton>("MissionsButton", [](TypeRegistry::Builder<MissionsButton>& b) {
        b.field("PanelMissions", &MissionsButton::PanelMissions)
            .method("OpenPanel", &MissionsButton::OpenPanel)
            .method("ClosePanel", &MissionsButton::ClosePanel);
    });
}

} // namespace triada

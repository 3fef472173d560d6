#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

#include <array>
#include <cstddef>

namespace triada {

class Collider2D;

// What tells the three return zones apart: the registered name, the named timer and the hub.
struct ReturnZoneKind {
    const char* typeName;
    const char* timer;
    const char* hub;
};

inline constexpr std::array<ReturnZoneKind, 3> kReturnZoneKinds = {{
    {"LoadMenu", "Men", "Menu"},
    {"LoadMenu1", "Men1", "Menu(1)"},
    {"LoadMenu3", "Men1", "Menu(3)"},
}};

// A trigger zone that leads back to a hub: every entry of the hero arms the zone's named timer
// for 2 s later; the first call loads the hub, the rest vanish with the scene.
class ReturnZone : public Behaviour {
public:
    static constexpr float kDelay = 2.0f;

    void onTriggerEnter(Collider2D& other) override;
    void leave();

    explicit ReturnZone(const ReturnZoneKind& kind) : kind_(kind) {}

    const ReturnZoneKind& kind() const { return kind_; }

    // Registers the three zones, each under its name with its row.
    static void describeAll(TypeRegistry& r);

private:
    ReturnZoneKind kind_;
};

} // namespace triada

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

    const ReturnZoneKind& kind() const { return kind_; }

    static void describeAll(TypeRegistry& r);

protected:
    explicit ReturnZone(const ReturnZoneKind& kind) : kind_(kind) {}

private:
    const ReturnZoneKind& kind_;
};

template <size_t I> class ReturnZoneOf : public ReturnZone {
public:
    ReturnZoneOf() : ReturnZone(kReturnZoneKinds[I]) {}
};

} // namespace triada

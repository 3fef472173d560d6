#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

#include <utility>
#include <vector>

namespace triada {

class GameObject;

// The names above the arena's heroes: where two heroes stand close, the name of the player who
// joined later goes up a line, so no name covers another. A name's own height is kept as it
// was first seen; it comes back down once the heroes part.
class NameTags : public Behaviour {
public:
    static constexpr float kWidth = 2.6f; // world units a name takes, about ten bold letters
    static constexpr float kLine = 0.5f;  // world units from one stacked name to the next

    void update() override;

    static void describe(TypeRegistry& r);

private:
    float baseHeight(GameObject& tag);

    std::vector<std::pair<Ref<GameObject>, float>> bases_; // each name's first local height
};

} // namespace triada

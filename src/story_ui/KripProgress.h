#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class LevelHero;
class Text;

// Shows how many of the fifteen guardians that unlock the Krip companion are beaten.
class KripProgress : public Behaviour {
public:
    static constexpr int kGuardians = 15;

    void start() override;

    static void describe(TypeRegistry& r);

private:
    Ref<triada::Text> Progress;
    Ref<LevelHero> Art;
};

} // namespace triada

#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

class ArtScript;
class FillScript;
class KiraScript;

// The jump button of the three heroes: a press jumps the hero on the object tagged "Player"
// when it stands on the ground; in the air nothing happens.
class btnJ : public Behaviour {
public:
    void onPointerDown(const PointerEvent&) override;

    static void describe(TypeRegistry& r) { r.add<btnJ>("btnJ"); }

private:
    // The hero found at the last press.
    Ref<ArtScript> Art;
    Ref<KiraScript> Kira;
    Ref<FillScript> Fill;
};

} // namespace triada

#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"

#include <functional>

namespace triada {

class AudioSource;

// The death effect of a ground fighter on the same object: while the fighter is dying, each
// frame arms the effect 0.4 s later, so the first frames of its death each leave a puff before
// the fighter is removed. `Art` picks the fighter: 1 Enemy, 0 Enemy1, 3 Enemy3.
class DeathEffect : public Behaviour {
public:
    static constexpr float kDelay = 0.4f;

    Template effect;
    Ref<AudioSource> AudioEffect;
    int Art = 0;

    void start() override;
    void update() override;
    void Effect();

    static void describe(TypeRegistry& r);

private:
    std::function<bool()> dying_;
};

} // namespace triada

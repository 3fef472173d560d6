#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class Missions;

// The badge that tells a reward is waiting: shown while the missions' badge flag is 1.
class MissionsBadge : public Behaviour {
public:
    Ref<GameObject> ImgMiss;
    Ref<triada::Missions> Missions;

    void start() override;
    void update() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada

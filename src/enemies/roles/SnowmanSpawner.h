#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// The New Year scenes' snowman spawner: five snowmen, one at each point, 5 s after the start.
class SnowmanSpawner : public Behaviour {
public:
    static constexpr float kDelay = 5.0f;

    Template Snowman;
    Ref<Transform> Point1;
    Ref<Transform> Point2;
    Ref<Transform> Point3;
    Ref<Transform> Point4;
    Ref<Transform> Point5;

    void start() override;
    void AddSnouman();

    static void describe(TypeRegistry& r);
};

} // namespace triada

#pragma once

#include "heroes/controls/PressWatch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

// A stand-alone shooter: while its fire button is held it fires its own bullet template from
// its fire point, at most once every 2 s.
class StandaloneGun : public Behaviour {
public:
    static constexpr float kReload = 2.0f;

    Ref<Transform> firePoint;
    Ref<GameObject> gunBtn;
    float PosGunBtn = 0;
    Template bullet;
    bool gun = true;

    void start() override;
    void update() override;
    void Shoot();

    static void describe(TypeRegistry& r);

private:
    void AttackReset();
    PressWatch press_;
};

} // namespace triada

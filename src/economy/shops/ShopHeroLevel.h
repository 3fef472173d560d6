#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

class LevelHero;

// Brings Art's stored hero level into the shop scene's hero behaviour on start.
class ShopHeroLevel : public Behaviour {
public:
    Ref<LevelHero> art;

    void start() override;

    static void describe(TypeRegistry& r);
};

} // namespace triada

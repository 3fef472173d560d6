#include "heroes/kira/KiraFillTypes.h"

#include "economy/shops/Amplification1.h"
#include "economy/shops/Amplification3.h"
#include "economy/shops/DiamondShop1.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/projectiles/KiraFillProjectileTypes.h"

namespace triada {

void registerKiraFillTypes(TypeRegistry& r) {
    KiraScript::describe(r);
    FillScript::describe(r);
    registerKiraFillProjectileTypes(r);
    Amplification1::describe(r);
    Amplification3::describe(r);
    DiamondShop1::describe(r);
}

} // namespace triada

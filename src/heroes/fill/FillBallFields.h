/*
 * Registers a ball type's shared scene fields and its removal method under the name the caller
 * passes, so that one list serves whichever ball type the template is used with.
 */
#pragma once

#include "economy/shops/Amplification3.h"
#include "economy/shops/Shop.h"
#include "economy/shops/Shop1.h"
#include "economy/shops/Shop4.h"
#include "heroes/fill/FillBall.h"
#include "heroes/fill/FillScript.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada {

// The scene fields shared by the five balls, registered under each ball's own name.
template <class T> void describeFillBall(TypeRegistry& r, const char* name) {
    r.add<T>(name, [](TypeRegistry::Builder<T>& b) {
        // The members are taken from FillBall and not from T, so T has to be FillBall or a class
        // derived from it.
        b.field("speed", &FillBall::speed)
            .field("rb", &FillBall::rb)
            .field("damage1", &FillBall::damage1)
            .field("shop", &FillBall::shop)
            .field("shop1", &FillBall::shop1)
            .field("shop4", &FillBall::shop4)
            .field("Fill", &FillBall::Fill)
            .field("Amplification3", &FillBall::Amplification3)
            .method("destroyBullet", &FillBall::destroyBullet);
    });
}

} // namespace triada

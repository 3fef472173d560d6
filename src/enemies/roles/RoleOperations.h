#pragma once

#include "enemies/roles/GroundRoles.h"
#include "platform/core/TypeRegistry.h"

#include <stdexcept>

namespace triada {

// The roles of a fighter; every fighter carries them from its start on.
template <class Row> GroundRoles<Row>& rolesOf(GroundEnemy<Row>& e) {
    if (!e.role()) e.setRole(makeGroundRoles<Row>());
    auto* roles = dynamic_cast<GroundRoles<Row>*>(e.role());
    if (!roles)
        throw std::runtime_error(std::string(Row::kType) + " on '" + e.gameObject().name() +
                                 "': its role is not the ground fighter's roles");
    return *roles;
}

// The role operations as operations of the fighter, so that named timers, buttons and the
// dialogue manager reach them by name.
template <class Row, class T> void describeRoleOperations(TypeRegistry::Builder<T>& b) {
    using R = GroundRoles<Row>;
    auto op = [&b](const char* name, void (R::*m)(GroundEnemy<Row>&)) {
        b.action(name, [m](T& e) { (rolesOf<Row>(e).*m)(e); });
    };
    op("Shot1", &R::Shot1);
    op("GuardianShot", &R::GuardianShot);
    op("Appeal", &R::Appeal);
    op("AppealAnim", &R::AppealAnim);
    op("AppealAndAnim", &R::AppealAndAnim);
    op("AndGoBack", &R::AndGoBack);
    op("AndGoGoBeack", &R::AndGoGoBeack);
    if constexpr (Row::kClone) op("AndAttack", &R::AndAttack);
}

} // namespace triada

#include "progress/ReturnZone.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"

#include <utility>

namespace triada {

void ReturnZone::onTriggerEnter(Collider2D& other) {
    if (other.gameObject().compareTag("Player")) invoke(kind_.timer, kDelay);
}

void ReturnZone::leave() { scenes().loadScene(kind_.hub); }

namespace {
template <size_t I> void describeOne(TypeRegistry& r) {
    using Z = ReturnZoneOf<I>;
    const ReturnZoneKind& k = kReturnZoneKinds[I];
    r.add<Z>(k.typeName, [&k](TypeRegistry::Builder<Z>& b) { b.action(k.timer, [](Z& z) { z.leave(); }); });
}
template <size_t... I> void describeEach(TypeRegistry& r, std::index_sequence<I...>) { (describeOne<I>(r), ...); }
} // namespace

void ReturnZone::describeAll(TypeRegistry& r) {
    describeEach(r, std::make_index_sequence<kReturnZoneKinds.size()>{});
}

} // namespace triada

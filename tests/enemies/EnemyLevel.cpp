/*
 * Empties a loaded level of its foes and chests, then builds foes from templates and gives them a
 * patrol point before their first frame; play comes first, because spawn measures from the hero it
 * loads.
 */
#include "EnemyLevel.h"

#include "platform/core/Template.h"
#include "platform/scene_io/TemplateLibrary.h"

namespace triada::testing {

void EnemyLevel::play(const std::string& level) {
    loadScene(level);
    for (const auto& o : engine.world().objects())
        if (o->compareTag("Enemy") || o->name().rfind("Chest", 0) == 0) engine.world().requestRemoval(*o);
    frames(1);
}

GameObject& EnemyLevel::hero() {
    return *engine.world().findWithTag("Player");
}

GameObject& EnemyLevel::spawn(const std::string& kind, float dx, float pointDx) {
    Vec3 at = heroAt() + Vec3(dx, 0, 0);
    at.z = 0;
    GameObject& foe = loader.templates().get(kind).build(engine, at, Quat(1, 0, 0, 0));
    GameObject& point = engine.world().create(kind + " point " + std::to_string(++spawned_));
    point.transform().setPosition(at + Vec3(pointDx, 0, 0));
    // A cast that does not fit gives null, so one spawn serves the three row types.
    for (const auto& c : foe.components()) {
        if (auto* e = dynamic_cast<GroundEnemy<ArtFighterRow>*>(c.get())) e->point = &point.transform();
        if (auto* e = dynamic_cast<GroundEnemy<KiraFighterRow>*>(c.get())) e->point = &point.transform();
        if (auto* e = dynamic_cast<GroundEnemy<FillFighterRow>*>(c.get())) e->point = &point.transform();
    }
    if (auto* e = foe.getComponent<PlainArtFighter>()) {
        e->point = &point.transform();
        e->art = hero().getComponent<ArtScript>();
    }
    return foe;
}

// Compares addresses and never reads through o, so a pointer kept from before the removal can
// still be passed.
bool EnemyLevel::alive(const GameObject* o) {
    for (const auto& obj : engine.world().objects())
        if (obj.get() == o) return !obj->pendingRemoval();
    return false;
}

} // namespace triada::testing

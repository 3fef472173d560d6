/*
 * Sets up a chapter's first level for the slug and flyer tests and reads the hero's state back. A
 * test calls play() first: it records the chapter, and hero() later looks the hero up by that
 * chapter's object name. The health, kill, level and counter readers all go through hero() and try
 * the Art, Kira and Fill scripts in turn, since each script has its own fields.
 */
#include "enemies/slugs_flyers/SlugFlyLevel.h"

#include "enemies/slugs/SmallEnemy.h"
#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"

namespace triada::testing {

namespace {
struct ChapterLevel {
    const char* scene;
    const char* hero;
    const char* levelKey;
};
ChapterLevel levelOf(Chapter c) {
    switch (c) {
    case Chapter::Kira:
        return {"Kira 1", "Kira", "Lev"};
    case Chapter::Fill:
        return {"Fill 1", "Fill", "Levelf"};
    default:
        return {"Art 1", "Art", "Level"};
    }
}
} // namespace

void SlugFlyLevel::play(Chapter chapter, int heroLevel) {
    Log::setQuiet(true);
    chapter_ = chapter;
    // Stored before the scene loads, so the hero comes up at this level; each chapter has its own
    // key.
    prefs.setInt(levelOf(chapter).levelKey, heroLevel);
    loadScene(levelOf(chapter).scene);
    // Enemies the scene placed go before the first frame, so they cannot disturb what a test
    // measures.
    for (auto& o : engine.world().objects())
        if (o->compareTag("Enemy")) engine.destroy(*o);
    frames(1);
}

SmallEnemy& SlugFlyLevel::spawn(const std::string& kind, float x, float y) {
    GameObject& o = loader.templates().get(kind).build(engine, Vec3(x, y, 0), Quat(1, 0, 0, 0));
    return *o.getComponent<SmallEnemy>();
}

SmallEnemy& SlugFlyLevel::spawnAt(const Kind& kind, float x) {
    // A flyer's height follows the hero's current one, while a slug always gets -3.25 + 0.6 =
    // -2.65.
    return spawn(kind.name, x, kind.flyer ? hero().transform().position().y + 0.5f : kGroundTop + 0.6f);
}

GameObject& SlugFlyLevel::hero() {
    return *obj(levelOf(chapter_).hero);
}

void SlugFlyLevel::moveHero(float x) {
    Vec3 p = hero().transform().position();
    hero().transform().setPosition(Vec3(x, p.y, 0));
    // Without this the hero would carry its old speed to the new place.
    if (auto* rb = hero().getComponent<Rigidbody2D>()) rb->setVelocity(Vec2(0, 0));
}

int SlugFlyLevel::heroHealth() {
    GameObject& h = hero();
    if (auto* a = h.getComponent<ArtScript>()) return a->health;
    if (auto* k = h.getComponent<KiraScript>()) return k->healthk;
    // The last case is unchecked: a hero with neither of the other scripts must have this one.
    return h.getComponent<FillScript>()->healthf;
}

int SlugFlyLevel::kills() {
    GameObject& h = hero();
    if (auto* a = h.getComponent<ArtScript>()) return a->ScorE;
    if (auto* k = h.getComponent<KiraScript>()) return k->ScorE;
    return h.getComponent<FillScript>()->ScorE;
}

int SlugFlyLevel::heroLevel() {
    GameObject& h = hero();
    if (auto* a = h.getComponent<ArtScript>()) return a->Level;
    if (auto* k = h.getComponent<KiraScript>()) return k->Lev;
    return h.getComponent<FillScript>()->Levelf;
}

int SlugFlyLevel::firstCounter() {
    GameObject& h = hero();
    if (auto* a = h.getComponent<ArtScript>()) return a->counters[0];
    if (auto* k = h.getComponent<KiraScript>()) return k->counters[0];
    // Index 0 belongs to level 1, as Kira's counters[8] belongs to level 9.
    return h.getComponent<FillScript>()->counters[0];
}

// Names must match exactly, and an object already marked for removal no longer counts, even while
// still listed.
int SlugFlyLevel::count(const std::string& name) {
    int n = 0;
    for (auto& o : engine.world().objects())
        if (o->name() == name && !o->pendingRemoval()) ++n;
    return n;
}

} // namespace triada::testing

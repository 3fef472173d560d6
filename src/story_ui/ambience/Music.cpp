#include "story_ui/ambience/Music.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

namespace {

GameObject& root(GameObject& o) {
    Transform* t = &o.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

// Music is a looping sound on an object kept from an earlier scene.
GameObject* keptMusic(const World& world, const GameObject& besides) {
    for (auto& o : world.objects()) {
        if (o.get() == &besides || !o->kept() || o->pendingRemoval()) continue;
        auto* source = o->getComponentInChildren<AudioSource>(true);
        if (source && source->loop) return o.get();
    }
    return nullptr;
}

const std::string& tune(const GameObject& o) {
    static const std::string none;
    auto* source = o.getComponentInChildren<AudioSource>(true);
    return source ? source->clip : none;
}

void drop(Engine& engine, GameObject& o) {
    // Inactive at once, so its sound stops before the mixer hears it this frame.
    o.setActive(false);
    engine.destroy(o);
}

} // namespace

void Music::awake() {
    GameObject& music = root(*aud);
    GameObject* earlier = keptMusic(engine().world(), music);
    if (earlier && tune(*earlier) == tune(music)) {
        drop(engine(), music);
        return;
    }
    if (earlier) drop(engine(), *earlier);
    engine().keepAcrossLoads(music);
}

void Music::describe(TypeRegistry& r) {
    r.add<Music>("Audio", [](TypeRegistry::Builder<Music>& b) { b.field("aud", &Music::aud); });
}

} // namespace triada

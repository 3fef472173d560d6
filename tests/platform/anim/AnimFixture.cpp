/*
 * Gives animation tests a small engine with only the types they need, the animation module and a
 * probe whose methods animation events can call by name. Tests get an animated object from
 * animated() or a scene from loadJson(), advance time with frames() and search the captured log
 * with logged().
 */
#include "AnimFixture.h"

#include "platform/anim/AnimTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene_io/SceneLoader.h"

namespace triada::testing {

AnimFixture::AnimFixture(std::string assetsDir) : engine(types(), prefs), assets(std::move(assetsDir)) {
    Log::setSink([this](LogLevel, const std::string& line) { logs.push_back(line); });
    anim = &engine.addModule(std::make_unique<AnimationModule>(assets));
}

AnimFixture::~AnimFixture() {
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
    Log::setSink(nullptr);
}

TypeRegistry& AnimFixture::types() {
    // Built on the first call, shared by all fixtures and never deleted, so no engine can outlive
    // it.
    static TypeRegistry* registry = [] {
        auto* r = new TypeRegistry;
        r->add<Transform>("Transform");
        r->add<SpriteRenderer>("SpriteRenderer", [](TypeRegistry::Builder<SpriteRenderer>& b) {
            b.field("sprite", &SpriteRenderer::sprite);
        });
        registerAnimTypes(*r);
        r->add<EventProbe>("EventProbe", [](TypeRegistry::Builder<EventProbe>& b) {
            b.method("Hit", &EventProbe::Hit)
                .method("End", &EventProbe::End)
                .method("TakeDamage", &EventProbe::TakeDamage);
        });
        return r;
    }();
    return *registry;
}

void AnimFixture::frames(int n, double dt) {
    for (int i = 0; i < n; ++i)
        engine.frame(dt);
}

Animator& AnimFixture::animated(const std::string& name, std::shared_ptr<const AnimatorController> c) {
    GameObject& obj = engine.world().create(name);
    obj.addComponent<EventProbe>();
    auto& a = obj.addComponent<Animator>();
    a.setController(std::move(c));
    return a;
}

void AnimFixture::loadJson(const std::string& json) {
    SceneLoader loader(engine, assets);
    engine.replaceScene([&] { loader.loadDocument(Json::parse(json), "test.json"); });
}

bool AnimFixture::logged(const std::string& a, const std::string& b) const {
    // Both texts must stand in the same line; one in each of two lines does not count.
    for (auto& l : logs)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

// Names the frames after the state: strip("run", 3, ...) holds run_0, run_1 and run_2.
AnimState strip(const std::string& state, int n, float fps, bool loop) {
    AnimState s;
    s.name = state;
    for (int i = 0; i < n; ++i)
        s.frames.push_back(state + "_" + std::to_string(i));
    s.fps = fps;
    s.loop = loop;
    return s;
}

} // namespace triada::testing

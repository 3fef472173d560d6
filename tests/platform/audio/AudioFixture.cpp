/*
 * Builds the headless engine the audio tests share and collects its log. The sink is installed
 * before the audio module is created, so messages from opening a device are captured too.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioTypes.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/scene_io/SceneLoader.h"

namespace triada::testing {

AudioFixture::AudioFixture(AudioModule::Mode mode) : engine(types(), prefs) {
    Log::setSink([this](LogLevel, const std::string& line) { logs.push_back(line); });
    audio = &engine.addModule(std::make_unique<AudioModule>(mode));
}

AudioFixture::~AudioFixture() {
    // The sink holds a pointer to this fixture. Members are destroyed after this body, logs before
    // engine, so a line logged during engine teardown would otherwise be pushed into a dead
    // vector.
    Log::setSink(nullptr);
}

TypeRegistry& AudioFixture::types() {
    // Built on first use and never freed, so every test shares one registry.
    static TypeRegistry* registry = [] {
        auto* r = new TypeRegistry;
        r->add<Transform>("Transform");
        registerAudioTypes(*r);
        return r;
    }();
    return *registry;
}

void AudioFixture::frames(int n, double dt) {
    for (int i = 0; i < n; ++i)
        engine.frame(dt);
}

AudioSource& AudioFixture::source(const std::string& object, const std::string& clip, bool loop) {
    auto& s = engine.world().create(object).addComponent<AudioSource>();
    s.clip = clip;
    s.loop = loop;
    return s;
}

void AudioFixture::loadJson(const std::string& json) {
    SceneLoader loader(engine, "assets");
    engine.replaceScene([&] { loader.loadDocument(Json::parse(json), "test.json"); });
}

bool AudioFixture::logged(const std::string& a, const std::string& b) const {
    for (auto& l : logs)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

} // namespace triada::testing

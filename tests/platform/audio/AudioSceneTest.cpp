/*
 * Drives audio sources through scene data instead of direct setup: fields read from JSON, play on
 * awake, sounds kept across a scene replacement, and operations called by registered name. Scenes
 * are loaded through the fixture, and sources are then found by object name in the engine's world.
 */
#include "AudioFixture.h"

#include "platform/core/World.h"

namespace triada::testing {
namespace {

class AudioSceneTest : public AudioFixture {};

const char* kMenuScene = R"({"objects": [
  {"name": "Music", "components": [
    {"type": "AudioSource", "clip": "music_menu", "loop": true, "playOnAwake": true, "volume": 0.6}]},
  {"name": "Button", "components": [{"type": "AudioSource", "clip": "click"}]},
  {"name": "Loud", "components": [{"type": "AudioSource", "clip": "coin", "volume": 3.5}]}
]})";

TEST_F(AudioSceneTest, SceneFieldsAndPlayOnAwake) {
    loadJson(kMenuScene);
    auto* music = engine.world().find("Music")->getComponent<AudioSource>();
    auto* button = engine.world().find("Button")->getComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying()) << "playOnAwake starts the sound when the scene wakes";
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->getVolume(), 0.6f);
    EXPECT_FALSE(button->isPlaying());
    // The scene asks for 3.5, so values from scene data are limited to 1 just as those passed to
    // setVolume are.
    EXPECT_FLOAT_EQ(engine.world().find("Loud")->getComponent<AudioSource>()->getVolume(), 1.0f);
}

TEST_F(AudioSceneTest, KeptMusicPlaysOnThroughASceneReplacement) {
    loadJson(kMenuScene);
    GameObject* musicObj = engine.world().find("Music");
    engine.keepAcrossLoads(*musicObj);
    auto* music = musicObj->getComponent<AudioSource>();
    frames(30);
    double before = music->time();
    ASSERT_GT(before, 0.0);

    loadJson(R"({"objects": [{"name": "Level", "components": [
        {"type": "AudioSource", "clip": "music_level", "loop": true, "playOnAwake": true}]}]})");
    // The search includes inactive objects, so a leftover that had merely been switched off would
    // be found as well.
    ASSERT_EQ(engine.world().findIncludingInactive("Button"), nullptr) << "the old scene is gone";
    ASSERT_EQ(engine.world().find("Music"), musicObj);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_DOUBLE_EQ(music->time(), before) << "nothing restarted the kept music";
    // Five steps of 0.02 s add 0.1 s, which shows the kept source is still being advanced and not
    // just marked as playing.
    frames(5);
    EXPECT_NEAR(music->time(), before + 0.1, 1e-6);
    EXPECT_TRUE(engine.world().find("Level")->getComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSceneTest, ButtonBindingsReachTheSourceOperations) {
    const TypeInfo* t = types().find("AudioSource");
    ASSERT_NE(t, nullptr);
    AudioSource& s = source("Jump", "jump");
    // The order of the pairs matters, since each operation starts from the state the last one
    // left: UnPause reaches Playing only because Pause came before it. No frames are stepped, so
    // the clip cannot run out in between.
    for (auto [op, state] : {std::pair{"Play", AudioSource::State::Playing},
                             {"Pause", AudioSource::State::Paused},
                             {"UnPause", AudioSource::State::Playing},
                             {"Stop", AudioSource::State::Stopped}}) {
        ASSERT_NE(t->method(op), nullptr) << op;
        t->method(op)->call(s, 0);
        EXPECT_EQ(s.state(), state) << op;
    }
}

TEST_F(AudioSceneTest, UnknownClipInSceneDataNamesObjectAndField) {
    loadJson(R"({"objects": [{"name": "Rain", "components": [
        {"type": "AudioSource", "clip": "rainn", "playOnAwake": true}]}]})");
    EXPECT_FALSE(engine.world().find("Rain")->getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(logged("'Rain'", "field 'clip'"));
    EXPECT_TRUE(logged("'rainn'", "music_menu")) << "the error lists the sounds there are";
}

} // namespace
} // namespace triada::testing

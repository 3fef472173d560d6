/*
 * Checks the sound and light around the levels: music that lives on across scene loads, rain that
 * follows game time, a sound started by a call, a zone that dims the hero, and the samples of two
 * looping clips. The music tests switch between named scenes and look at which sources are playing
 * afterwards. The others load one small scene, change the time scale or move bodies, and run
 * frames so the behaviours can react before anything is read.
 */
#include "support/GameFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundBank.h"
#include "platform/render/SpriteRenderer.h"
#include "story_ui/ambience/LightZone.h"
#include "story_ui/ambience/SoundPlayer.h"

#include <cmath>
#include <map>
#include <string>

namespace triada::testing {
namespace {

// `clip` is pasted into the JSON without escaping, so it has to be a plain name. The source starts
// by itself, which means a second copy would be heard unless the `Audio` behaviour prevents it.
std::string musicScene(const std::string& clip) {
    return R"({"objects": [
      {"name": "Music", "components": [
        {"type": "AudioSource", "clip": ")" + clip + R"(", "loop": true, "playOnAwake": true, "volume": 0.3},
        {"type": "Audio", "aud": {"ref": "Music"}}]},
      {"name": "Stuff"}
    ]})";
}

// Scenes by name from a table; "Hub" and "Level" bring the same tune, "Winter" another one,
// "Quiet" none.
class MusicTest : public GameFixture {
protected:
    void SetUp() override {
        scenes = {{"Hub", musicScene("music_level")},
                  {"Level", musicScene("music_level")},
                  {"Winter", musicScene("music_newyear")},
                  {"Quiet", R"({"objects": [{"name": "Stuff"}]})"}};
        BuildOrder order;
        int i = 0;
        // A map is walked in name order, so the build indices are Hub 0, Level 1, Quiet 2 and
        // Winter 3. The tests load by name and don't depend on them.
        for (auto& [name, json] : scenes) order.add(i++, name);
        engine.scenes().setBuildOrder(order);
        engine.scenes().setSource([this](Engine&, const std::string& name) {
            // `at` throws for a scene missing from the table, so a mistyped name fails instead of
            // loading an empty scene.
            loader.loadDocument(Json::parse(scenes.at(name)), name + ".json");
        });
    }
    void go(const std::string& scene) {
        engine.scenes().loadScene(scene);
        frames(3);
    }
    // Collects every source that is sounding and not just the first, so that doubled music shows
    // up as a size of 2.
    std::vector<AudioSource*> playing() {
        std::vector<AudioSource*> out;
        for (AudioSource* s : engine.world().findBehaviours<AudioSource>())
            if (s->isPlaying()) out.push_back(s);
        return out;
    }

    std::map<std::string, std::string> scenes;
};

TEST_F(MusicTest, OneMusicObjectCarriesOnAcrossLoadsAndNeverDoubles) {
    go("Hub");
    ASSERT_EQ(playing().size(), 1u);
    AudioSource* first = playing()[0];
    struct Step {
        const char* scene;
        const char* clip;
        // Measured against the source taken from the first Hub, not against the previous step.
        bool sameObject;
    };
    // Quiet brings no music, so the old tune carries on. Level and Hub bring the same clip, and
    // their own copy gives way to the running one. Winter brings another clip and takes over, and
    // its tune then lasts through Quiet in turn.
    for (Step s : {Step{"Quiet", "music_level", true}, Step{"Level", "music_level", true},
                   Step{"Level", "music_level", true}, Step{"Hub", "music_level", true},
                   Step{"Winter", "music_newyear", false}, Step{"Winter", "music_newyear", false},
                   Step{"Quiet", "music_newyear", false}}) {
        double before = first ? first->time() : 0;
        go(s.scene);
        auto now = playing();
        ASSERT_EQ(now.size(), 1u) << "after loading " << s.scene;
        EXPECT_EQ(now[0]->clip, s.clip) << s.scene;
        EXPECT_EQ(now[0] == first, s.sameObject) << s.scene;
        if (s.sameObject) {
            EXPECT_GT(now[0]->time(), before) << "the tune goes on without starting over";
        }
        EXPECT_TRUE(now[0]->gameObject().kept());
        // The first source has been replaced by now. Clearing the pointer keeps the next step from
        // calling `time()` on it, and no later source compares equal to null, which fits the
        // `false` in the remaining steps.
        if (!s.sameObject) first = nullptr;
    }
}

class AmbienceTest : public GameFixture {};

TEST_F(AmbienceTest, RainStopsWhileTheGameStandsStillAndGoesOnAfter) {
    loadJson(R"({"objects": [{"name": "Rain", "components": [
        {"type": "AudioSource", "clip": "rain", "loop": true}, {"type": "Rain", "Rainn": {"ref": "Rain"}}]}]})");
    frames(2);
    auto* sound = obj("Rain")->getComponent<AudioSource>();
    EXPECT_TRUE(sound->isPlaying()) << "the rain starts with the level";
    engine.time().setTimeScale(0);
    // The behaviour needs a frame to notice the stopped clock, so the position is read only after
    // it.
    frames(1);
    EXPECT_TRUE(sound->isPaused());
    double at = sound->time();
    frames(20);
    EXPECT_DOUBLE_EQ(sound->time(), at);
    engine.time().setTimeScale(1);
    frames(2);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_GT(sound->time(), at) << "it goes on where it stopped";
}

TEST_F(AmbienceTest, RplPlaysItsOwnSound) {
    loadJson(R"({"objects": [{"name": "Bell", "components": [
        {"type": "AudioSource", "clip": "coin"}, {"type": "rpl"}]}]})");
    frames(1);
    // The scene doesn't ask for play on awake, so the source is silent until `audio()` is called.
    EXPECT_FALSE(obj("Bell")->getComponent<AudioSource>()->isPlaying());
    obj("Bell")->getComponent<SoundPlayer>()->audio();
    EXPECT_TRUE(obj("Bell")->getComponent<AudioSource>()->isPlaying());
}

// A light zone around x = 0; the hero and a walker cross it by being moved.
TEST_F(AmbienceTest, EachWalkThroughTheLightZoneFlipsTheHerosBrightness) {
    loadJson(R"({"objects": [
      {"name": "Hero", "tag": "Player", "position": [-10, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "Art"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]}]},
      {"name": "Walker", "position": [-10, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]}]},
      {"name": "Light", "components": [{"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
        {"type": "Lightscr", "LightOpen": true}]}
    ]})");
    frames(2);
    // Into the zone, then out on the far side.
    auto walkThrough = [&](const char* who, float to) {
        // The zone reaches from -2 to 2, so a direct jump from -10 to 10 would never touch it. The
        // stop at 0 and the two frames at each place let physics report both the entry and the
        // exit.
        for (float x : {0.0f, to}) {
            obj(who)->transform().setPosition(Vec3(x, 0, 0));
            frames(2);
        }
    };
    auto brightness = [&] { return obj("Hero")->getComponent<SpriteRenderer>()->material().color; };
    auto light = [&] { return obj("Light")->getComponent<LightZone>()->LightOpen; };
    const float grey = 203.0f / 255.0f;
    walkThrough("Hero", 10);
    EXPECT_FALSE(light());
    EXPECT_EQ(brightness(), (Color{grey, grey, grey, 1})) << "one walk through dims the hero";
    // The walker has the same body and collider as the hero but no "Player" tag, so the tag is
    // what must make the difference.
    walkThrough("Walker", 10);
    EXPECT_EQ(brightness(), (Color{grey, grey, grey, 1})) << "only the hero flips the light";
    walkThrough("Hero", -10);
    EXPECT_TRUE(light());
    EXPECT_EQ(brightness(), (Color{1, 1, 1, 1})) << "walking back through restores full brightness";
}

TEST(StoryClipsTest, RainAndTheNewYearTuneLoopWithoutAClickAtAQuietLevel) {
    for (const char* name : {"rain", "music_newyear"}) {
        const AudioClip* clip = SoundBank::builtIn().find(name);
        ASSERT_NE(clip, nullptr) << name;
        const auto& s = clip->samples;
        ASSERT_GT(clip->duration(), 3.0) << name;
        double sum = 0, step = 0;
        int peak = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            // Summed as doubles, because the squares of several seconds of samples would overflow
            // an `int`.
            sum += double(s[i]) * s[i];
            peak = std::max(peak, std::abs(int(s[i])));
            // Keeps the largest jump between neighbouring samples, the yardstick for the seam
            // below. The first sample has no predecessor and is skipped.
            if (i > 0) step = std::max(step, double(std::abs(s[i] - s[i - 1])));
        }
        // Dividing by 32767 turns the level into a share of full scale: the limits 0.02 and 0.25
        // stand for about 655 and 8192 in sample units.
        double rms = std::sqrt(sum / s.size()) / 32767;
        EXPECT_GT(rms, 0.02) << name << " is not silent";
        EXPECT_LT(rms, 0.25) << name << " stays soft";
        EXPECT_LT(peak, 32000) << name << " never clips";
        // When the clip loops, the last sample is followed by the first. A jump larger than any
        // inside the clip would be heard as a click.
        double seam = std::abs(int(s.front()) - int(s.back()));
        EXPECT_LE(seam, step) << name << ": the jump from its end to its start is no bigger than any step inside";
    }
}

} // namespace
} // namespace triada::testing

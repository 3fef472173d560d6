/*
 * Runs the audio module against SDL_mixer and checks that mixer channels agree with the state of
 * the sources. The SDL_AUDIODRIVER variable selects the driver and has to be set before the module
 * opens its device, so each test sets it first and removes it afterwards. Further tests cover a
 * device that becomes ready in the background and the fall back to silent mode when none can be
 * opened.
 */
#include "AudioFixture.h"

#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace triada::testing {
namespace {

// SDL's dummy driver is a real device that plays into nothing, so the mixer runs as in the game.
class DummyDeviceTest : public AudioFixture {
protected:
    static AudioModule::Mode withDummyDriver() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return AudioModule::Mode::Device;
    }
    // The helper is evaluated as the base constructor's argument, so the variable is in place
    // before the base creates the audio module.
    DummyDeviceTest() : AudioFixture(withDummyDriver()) {}
    ~DummyDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(DummyDeviceTest, ChannelsFollowTheSources) {
    ASSERT_EQ(audio->mode(), AudioModule::Mode::Device);
    AudioSource& music = source("Music", "music_arena", true);
    music.play();
    int ch = music.channel();
    ASSERT_GE(ch, 0);
    EXPECT_EQ(Mix_Playing(ch), 1);

    music.pause();
    EXPECT_EQ(Mix_Paused(ch), 1);
    music.unPause();
    EXPECT_EQ(Mix_Paused(ch), 0);
    music.setVolume(0.5f);
    // A volume of -1 asks the mixer for the current value without changing it.
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);

    music.stop();
    EXPECT_EQ(music.channel(), -1);
    EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST_F(DummyDeviceTest, KeptMusicKeepsItsChannelAndRemovedSoundsStop) {
    ASSERT_EQ(audio->mode(), AudioModule::Mode::Device);
    AudioSource& music = source("Music", "music_menu", true);
    AudioSource& rain = source("Rain", "music_level", true);
    engine.keepAcrossLoads(music.gameObject());
    music.play();
    rain.play();
    // The channel numbers are copied now because the load destroys the rain source, after which
    // its reference must not be used.
    int musicCh = music.channel(), rainCh = rain.channel();
    ASSERT_GE(musicCh, 0);
    ASSERT_GE(rainCh, 0);
    ASSERT_NE(musicCh, rainCh);

    loadJson(R"({"objects": [{"name": "Level"}]})");
    EXPECT_EQ(Mix_Playing(rainCh), 0) << "the old scene's sound ended with its object";
    EXPECT_EQ(Mix_Playing(musicCh), 1);
    EXPECT_EQ(music.channel(), musicCh);
}

TEST_F(DummyDeviceTest, AStoppedSourceLeavesAReusedChannelAlone) {
    ASSERT_EQ(audio->mode(), AudioModule::Mode::Device);
    AudioSource& first = source("A", "click");
    first.play();
    int ch = first.channel();
    ASSERT_GE(ch, 0);
    Mix_HaltChannel(ch); // the mixer finished it early and may give the channel to the next sound
    AudioSource& second = source("B", "music_menu", true);
    second.play();
    // The test only means something if the second sound really got the same channel. The first
    // source was never told that its sound was halted, so its stop must notice that the channel
    // now belongs to another.
    ASSERT_EQ(second.channel(), ch);
    first.stop();
    EXPECT_EQ(Mix_Playing(ch), 1) << "the second sound still plays";
}

TEST(AudioBackgroundTest, MusicPlayingBeforeTheDeviceIsReadyComesInWhenItIs) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MemoryPreferencesStore prefs;
    Engine engine(AudioFixture::types(), prefs);
    auto& audio = engine.addModule(std::make_unique<AudioModule>(AudioModule::Mode::DeviceInBackground));
    auto& music = engine.world().create("Music").addComponent<AudioSource>();
    music.clip = "music_menu";
    music.loop = true;
    auto& click = engine.world().create("Click").addComponent<AudioSource>();
    click.clip = "music_level"; // long enough to be still playing, but not a loop
    music.play();
    click.play();
    audio.waitForDevice();
    // Waiting finishes the opening of the device but does not switch modes; the switch happens
    // inside the next engine frame. Until then both sources have been playing in silence, without
    // a channel.
    EXPECT_EQ(audio.mode(), AudioModule::Mode::Silent); // taken on the next frame
    engine.frame(0.02);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(audio.mode(), AudioModule::Mode::Device);
    ASSERT_GE(music.channel(), 0);
    EXPECT_EQ(Mix_Playing(music.channel()), 1);
    EXPECT_EQ(click.channel(), -1) << "a sound that began in silence stays silent";
    EXPECT_TRUE(click.isPlaying());
}

TEST(AudioFallbackTest, NoDeviceMeansSilentWithTheSameStateMachine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MemoryPreferencesStore prefs;
    Engine engine(AudioFixture::types(), prefs);
    auto& audio = engine.addModule(std::make_unique<AudioModule>(AudioModule::Mode::Device));
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(audio.mode(), AudioModule::Mode::Silent);
    auto& s = engine.world().create("Jump").addComponent<AudioSource>();
    s.clip = "jump";
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.channel(), -1);
    // Nine steps are 0.18 s, by which time the clip must have ended by frame time alone.
    for (int i = 0; i < 9; ++i)
        engine.frame(0.02);
    EXPECT_FALSE(s.isPlaying());
}

// A machine without a sound card: the log keeps its one clear line, without ALSA's own lines.
TEST(AudioFallbackTest, NoSoundCardGivesOneClearLineAndNoAlsaNoise) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "triada-no-such-card", 1);
    std::FILE* captured = std::tmpfile();
    ASSERT_NE(captured, nullptr);
    std::fflush(stderr);
    const int saved = dup(2);
    // The library's messages go to the process's standard error and bypass the engine's log, so
    // descriptor 2 itself is redirected. Flushing before each switch keeps buffered text on the
    // right side of it.
    dup2(fileno(captured), 2);
    AudioModule::Mode mode;
    {
        MemoryPreferencesStore prefs;
        Engine engine(AudioFixture::types(), prefs);
        mode = engine.addModule(std::make_unique<AudioModule>(AudioModule::Mode::Device)).mode();
    }
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CARD");
    std::rewind(captured);
    std::string err;
    // The character is kept as an int so that a 0xFF byte is not mistaken for the end of the file.
    for (int c; (c = std::fgetc(captured)) != EOF;) err += static_cast<char>(c);
    std::fclose(captured);
    // If a device did open, there was no failure to report and the check below would prove
    // nothing.
    if (mode != AudioModule::Mode::Silent) GTEST_SKIP() << "ALSA opened a device here after all";
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
}

} // namespace
} // namespace triada::testing

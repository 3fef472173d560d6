/*
 * Fixes the behaviour of an audio source on the silent module, where position is advanced by
 * engine frames and no device is involved. Each test creates a source, calls its operations, steps
 * frames and compares state and time. The position follows real frame time and returns to zero
 * when the sound stops or ends.
 */
#include "AudioFixture.h"

#include "platform/audio/SoundBank.h"
#include "platform/core/Behaviour.h"

#include <cmath>

namespace triada::testing {
namespace {

using State = AudioSource::State;

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, PlayPauseUnPauseStopFollowTheStateMachine) {
    AudioSource& s = source("Rain", "music_level", true);
    EXPECT_EQ(s.state(), State::Stopped);
    s.pause(); // nothing to pause
    s.unPause();
    EXPECT_EQ(s.state(), State::Stopped);

    s.play();
    frames(10);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.2, 1e-6);

    s.pause();
    frames(10);
    EXPECT_TRUE(s.isPaused());
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.2, 1e-6) << "a paused source holds its place";

    s.unPause();
    frames(5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.3, 1e-6) << "unPause goes on from where it was";

    s.play();
    EXPECT_EQ(s.time(), 0.0) << "play restarts";
    s.stop();
    EXPECT_EQ(s.state(), State::Stopped);
    EXPECT_EQ(s.time(), 0.0);
    s.unPause();
    EXPECT_EQ(s.state(), State::Stopped) << "unPause does not start a stopped source";
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsDurationInFrames) {
    for (const char* name : {"click", "jump", "coin", "explosion"}) {
        SCOPED_TRACE(name);
        double length = SoundBank::builtIn().find(name)->duration();
        // Rounds up to whole frames: a 0.05 s clip would need 3 of 0.02 s. The small subtraction
        // keeps a length that divides evenly from gaining a frame through rounding error, such as
        // 5.0000000001 becoming 6.
        int needed = int(std::ceil(length / 0.02 - 1e-9));
        AudioSource& s = source(name, name);
        s.play();
        frames(needed - 1);
        EXPECT_TRUE(s.isPlaying()) << "still sounding after " << needed - 1 << " frames";
        frames(1);
        EXPECT_EQ(s.state(), State::Stopped) << "over after " << needed << " frames";
        EXPECT_EQ(s.time(), 0.0);
    }
}

TEST_F(AudioSourceTest, RealTimeDrivesSoundEvenWhenTheGameIsPaused) {
    AudioSource& s = source("Music", "music_menu", true);
    s.play();
    engine.time().setTimeScale(0);
    // Time scale zero stops game time only; four frames still move the sound by 0.08 s.
    frames(4);
    EXPECT_NEAR(s.time(), 0.08, 1e-6);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
    AudioSource& s = source("Tick", "click", true);
    double length = SoundBank::builtIn().find("click")->duration();
    s.play();
    frames(25);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), length);
    // Twenty-five frames are 0.5 s of sound, and the remainder after whole passes is where the
    // clip should be. Resetting to zero at each wrap would lose the overshoot.
    EXPECT_NEAR(s.time(), std::fmod(25 * 0.02, length), 1e-6);
}

// A behaviour that starts its own sound in update, the way game code does.
class PlaysInUpdate : public Behaviour {
public:
    AudioSource* sound = nullptr;
    void update() override {
        if (engine().time().frameCount() == 3) sound->play();
    }
};

TEST_F(AudioSourceTest, TheFramePlayIsCalledInDoesNotCountTowardsTheClip) {
    AudioSource& s = source("Hero", "click");
    // Play is called from inside frame 3, which leaves the position at zero when that frame ends.
    // Frame 4 is the first to add its 0.02 s.
    s.gameObject().addComponent<PlaysInUpdate>().sound = &s;
    frames(3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0);
    frames(1);
    EXPECT_NEAR(s.time(), 0.02, 1e-6);
}

TEST_F(AudioSourceTest, VolumeIsClampedToZeroToOne) {
    struct Case {
        float set, expected;
    };
    for (Case c :
         {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.41f, 0.41f}, Case{1.0f, 1.0f}, Case{7.0f, 1.0f}}) {
        AudioSource& s = source("V", "hit");
        s.setVolume(c.set);
        EXPECT_FLOAT_EQ(s.getVolume(), c.expected) << "set " << c.set;
    }
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheSource) {
    AudioSource& s = source("Gun", "shot");
    s.play();
    // The clip is changed while the old one is still sounding. The source must stop and wait for
    // another play instead of carrying on with the new clip.
    s.setClip("hit");
    EXPECT_EQ(s.state(), State::Stopped);
    s.play();
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
    AudioSource& s = source("Rain", "music_level", true);
    s.play();
    frames(2);
    s.gameObject().setActive(false);
    EXPECT_EQ(s.state(), State::Stopped);
    // Deactivation is more than a single stop: until the object is active again, play is refused
    // and the state stays Stopped.
    s.play();
    EXPECT_EQ(s.state(), State::Stopped) << "an inactive source cannot play";
}

TEST_F(AudioSourceTest, UnknownClipDoesNotPlayAndSaysWhich) {
    AudioSource& s = source("Bell", "gong");
    s.play();
    EXPECT_EQ(s.state(), State::Stopped);
    EXPECT_TRUE(logged("'Bell'", "field 'clip'"));
    EXPECT_TRUE(logged("'gong'", "no such sound"));
}

} // namespace
} // namespace triada::testing

#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

namespace triada {

struct AudioClip;
class AudioModule;

// A sound player on a game object. The AudioModule advances every playing source by real
// (unscaled) frame time, ends non-looping clips after their duration and feeds the mixer when
// there is a device. A source on an object kept across scene loads simply keeps playing; a
// source whose object is removed or disabled stops.
class AudioSource : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    // Scene fields.
    std::string clip; // a SoundBank name: "jump", "music_menu", ...
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    // Restarts the clip from its beginning (also when paused or already playing).
    void play();
    void pause();
    // Continues a paused clip where it was; does nothing otherwise.
    void unPause();
    void stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    State state() const { return state_; }
    // Seconds into the clip (wrapped for loops).
    double time() const { return position_; }

    // Changing the clip stops the source.
    void setClip(const std::string& name);
    float getVolume() const;
    // Clamped to 0..1.
    void setVolume(float v);
    // What the mixer plays at: the own volume times the player's volume for its group.
    float effectiveVolume() const;

    // The mixer channel while the device plays this source, else -1.
    int channel() const { return channel_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Module side: one frame of real time for a playing source.
    void advance(double seconds, uint64_t frame);
    // Module side: the device opened late; a loop that is playing starts sounding.
    void deviceReady();

private:
    const AudioClip* resolveClip() const;
    AudioModule* module() const;

    State state_ = State::Stopped;
    double position_ = 0;
    uint64_t startedFrame_ = 0; // the frame play() ran in does not count towards the position
    int channel_ = -1;
    uint64_t voice_ = 0; // tells our channel from one the mixer has since reused
    bool clipErrorLogged_ = false;
};

} // namespace triada

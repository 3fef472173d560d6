#pragma once

#include "platform/core/EngineModule.h"

#include <cstdint>
#include <memory>
#include <string>

namespace triada {

struct AudioClip;
class AudioSource;
class MixerDevice;

// Sound for the engine. In Device mode it opens the SDL mixer; if that fails it logs once and
// runs silent. Silent mode (headless runs and tests) has no device but the very same source
// state machine, so playing/paused/stopped and time positions behave identically.
//
// Every clip, music included, plays on a mixer channel (looping sources with endless loops),
// not on the mixer's single music stream: several loops (music, rain) may sound at once and a
// kept music object needs nothing special to survive a scene load.
class AudioModule : public EngineModule {
public:
    // DeviceInBackground opens the device on a worker thread so that the first frame does not
    // wait for it (a missing sound card can take a tenth of a second to give up): the game starts
    // silent, and looping sources already playing (the music) come in once the device is ready.
    enum class Mode { Device, Silent, DeviceInBackground };

    explicit AudioModule(Mode wanted = Mode::Silent);
    ~AudioModule() override;

    // What actually runs: Silent after a failed device open and while one is still opening.
    Mode mode() const { return device_ ? Mode::Device : Mode::Silent; }
    // Waits for a device opening in the background; the next frame takes it (tests).
    void waitForDevice();

    void lateUpdate(Engine& engine) override;

    // The player's volumes, 0..1: music (clips named "music...") and every other sound. They
    // scale each source's own volume; playing sources change at once.
    void setGroupVolumes(Engine& engine, float music, float sound);
    float groupVolume(const std::string& clip) const;

    // Source side: keep the device in step with a source's state. Each returns or takes the
    // channel/voice pair the source holds.
    int startVoice(const AudioClip& clip, bool loop, float volume, uint64_t voice);
    void pauseVoice(int channel, uint64_t voice);
    void resumeVoice(int channel, uint64_t voice);
    void stopVoice(int channel, uint64_t voice);
    void setVoiceVolume(int channel, uint64_t voice, float volume);
    uint64_t nextVoiceId() { return ++voices_; }

private:
    void adoptDevice(Engine& engine);

    std::unique_ptr<MixerDevice> device_;
    struct Opening;
    std::unique_ptr<Opening> opening_;
    uint64_t voices_ = 0;
    float music_ = 1, sound_ = 1;
};

} // namespace triada

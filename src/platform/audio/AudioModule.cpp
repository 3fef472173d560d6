#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace triada {

AudioModule::AudioModule(Mode wanted) {
    if (wanted != Mode::Device) return;
    std::string error;
    device_ = MixerDevice::open(error);
    // Said once per run: every engine of a headless run would repeat it.
    static bool reported = false;
    if (!device_ && !reported) {
        reported = true;
        Log::warning("audio: no sound device (" + error + "); running silent");
    }
}

AudioModule::~AudioModule() = default;

void AudioModule::lateUpdate(Engine& engine) {
    double dt = engine.time().unscaledDeltaTime();
    uint64_t frame = engine.time().frameCount();
    for (AudioSource* s : engine.world().findBehaviours<AudioSource>())
        if (s->isPlaying()) s->advance(dt, frame);
}

void AudioModule::setGroupVolumes(Engine& engine, float music, float sound) {
    music_ = std::clamp(music, 0.0f, 1.0f);
    sound_ = std::clamp(sound, 0.0f, 1.0f);
    for (AudioSource* s : engine.world().findBehaviours<AudioSource>())
        s->setVolume(s->getVolume());
}

float AudioModule::groupVolume(const std::string& clip) const {
    return clip.rfind("music", 0) == 0 ? music_ : sound_;
}

int AudioModule::startVoice(const AudioClip& clip, bool loop, float volume, uint64_t voice) {
    return device_ ? device_->play(clip, loop, volume, voice) : -1;
}

void AudioModule::pauseVoice(int channel, uint64_t voice) {
    if (device_) device_->pause(channel, voice);
}

void AudioModule::resumeVoice(int channel, uint64_t voice) {
    if (device_) device_->resume(channel, voice);
}

void AudioModule::stopVoice(int channel, uint64_t voice) {
    if (device_) device_->halt(channel, voice);
}

void AudioModule::setVoiceVolume(int channel, uint64_t voice, float volume) {
    if (device_) device_->setVolume(channel, voice, volume);
}

} // namespace triada

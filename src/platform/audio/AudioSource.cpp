/*
 * Keeps a source's play state and position on its own clock and mirrors each change to the audio
 * module when a channel is held. Playing starts a new voice, the module's per-frame advance moves
 * the position, and the end of the clip either wraps it or stops the source. Since the position
 * does not come from the mixer, timing works without any device.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioModule.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace triada {

// May be null in an engine without an audio module, so callers check it before use.
AudioModule* AudioSource::module() const {
    return engine().module<AudioModule>();
}

const AudioClip* AudioSource::resolveClip() const {
    return SoundBank::builtIn().find(clip);
}

void AudioSource::awake() {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!clip.empty() && !resolveClip()) {
        // Set before throwing, so that a later play() does not report the same bad name again. An
        // empty clip name passes here and is reported only if it is played.
        clipErrorLogged_ = true;
        throw std::runtime_error("field 'clip': no sound named '" + clip +
                                 "' (known: " + SoundBank::builtIn().namesList() + ")");
    }
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

void AudioSource::play() {
    if (gameObject().pendingRemoval() || !isActiveAndEnabled()) return;
    const AudioClip* c = resolveClip();
    if (!c) {
        if (!clipErrorLogged_)
            Log::error("object '" + gameObject().name() + "', AudioSource field 'clip': cannot play '" +
                       clip + "', no such sound");
        clipErrorLogged_ = true;
        return;
    }
    AudioModule* m = module();
    // The old voice is ended first; otherwise its channel number would be overwritten below and it
    // could no longer be stopped.
    if (m && channel_ >= 0) m->stopVoice(channel_, voice_);
    state_ = State::Playing;
    position_ = 0;
    startedFrame_ = engine().time().frameCount();
    voice_ = m ? m->nextVoiceId() : 0;
    // With -1 the source still counts as playing and its position moves on, only without sound.
    channel_ = m ? m->startVoice(*c, loop, effectiveVolume(), voice_) : -1;
}

void AudioSource::deviceReady() {
    AudioModule* m = module();
    const AudioClip* c = resolveClip();
    // Only a playing loop without a channel joins in. A one-shot begun before the device was ready
    // stays silent, as it would sound too late.
    if (!m || !c || state_ != State::Playing || !loop || channel_ >= 0) return;
    voice_ = m->nextVoiceId();
    channel_ = m->startVoice(*c, loop, getVolume(), voice_);
}

void AudioSource::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (AudioModule* m = module(); m && channel_ >= 0) m->pauseVoice(channel_, voice_);
}

void AudioSource::unPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (AudioModule* m = module(); m && channel_ >= 0) m->resumeVoice(channel_, voice_);
}

void AudioSource::stop() {
    // Disabling and then destroying a source calls this twice; the second call ends here.
    if (state_ == State::Stopped) return;
    if (AudioModule* m = module(); m && channel_ >= 0) m->stopVoice(channel_, voice_);
    state_ = State::Stopped;
    position_ = 0;
    channel_ = -1;
}

void AudioSource::setClip(const std::string& name) {
    if (name == clip) return;
    // Stopping comes before the name changes, and the new clip is not started. Clearing the flag
    // below lets a wrong new name be logged once.
    stop();
    clip = name;
    clipErrorLogged_ = false;
}

float AudioSource::getVolume() const {
    return std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (AudioModule* m = module(); m && channel_ >= 0) m->setVoiceVolume(channel_, voice_, effectiveVolume());
}

float AudioSource::effectiveVolume() const {
    AudioModule* m = module();
    return getVolume() * (m ? m->groupVolume(clip) : 1.0f);
}

void AudioSource::advance(double seconds, uint64_t frame) {
    // If play() ran in frame 10, the update of frame 10 adds nothing and frame 11 is the first to
    // count.
    if (state_ != State::Playing || frame == startedFrame_) return;
    const AudioClip* c = resolveClip();
    double length = c ? c->duration() : 0;
    position_ += seconds;
    // Frame times come in floats; within half a sample of the end is the end.
    double slack = c ? 0.5 / c->sampleRate : 0;
    if (position_ + slack < length) return;
    // A loop of 2 s at position 2.1 continues at 0.1, which keeps the overshoot. A missing or
    // empty clip has length 0 and stops even when looping, so fmod never divides by zero.
    if (loop && length > 0)
        position_ = std::fmod(position_, length);
    else
        stop();
}

} // namespace triada

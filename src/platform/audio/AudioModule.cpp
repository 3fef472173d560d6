/*
 * Owns the sound device and moves each playing source forward once a frame, device or not. The
 * device is opened in the constructor or on a worker thread; in the second case lateUpdate takes
 * it over on the main thread once the worker is done. Sources reach the mixer through the voice
 * calls, which do nothing while device_ is null.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace triada {

namespace {
// Called from the constructor and adoptDevice, not from the worker, so the plain static flag needs
// no lock.
void reportMissing(const std::string& error) {
    // Said once per run: every engine of a headless run would repeat it.
    static bool reported = false;
    if (reported) return;
    reported = true;
    Log::warning("audio: no sound device (" + error + "); running silent");
}
} // namespace

// Shared with the worker, which writes device and error first and done last. The main thread reads
// those two only after joining.
struct AudioModule::Opening {
    std::thread worker;
    std::atomic<bool> done{false};
    std::unique_ptr<MixerDevice> device;
    std::string error;
};

AudioModule::AudioModule(Mode wanted) {
    if (wanted == Mode::Silent) return;
#ifdef __EMSCRIPTEN__
    // A page has no threads to open it on; the browser starts the sound on the first touch or key.
    wanted = Mode::Device;
#endif
    if (wanted == Mode::Device) {
        std::string error;
        device_ = MixerDevice::open(error);
        if (!device_) reportMissing(error);
        return;
    }
    opening_ = std::make_unique<Opening>();
    Opening& o = *opening_;
    o.worker = std::thread([&o] {
        o.device = MixerDevice::open(o.error);
        MixerDevice::threadEnding();
        o.done = true;
    });
}

AudioModule::~AudioModule() {
    // Destroying a thread that is still joinable ends the program, so the worker is joined before
    // opening_ goes.
    waitForDevice();
}

void AudioModule::waitForDevice() {
    if (opening_ && opening_->worker.joinable()) opening_->worker.join();
}

void AudioModule::adoptDevice(Engine& engine) {
    waitForDevice();
    device_ = std::move(opening_->device);
    // The error text lives in opening_, so it is reported before the reset.
    if (!device_) reportMissing(opening_->error);
    opening_.reset();
    // Comes after device_ is set, because startVoice returns -1 without one.
    if (device_) engine.world().forEachActive<AudioSource>([](AudioSource& s) { s.deviceReady(); });
}

void AudioModule::lateUpdate(Engine& engine) {
    if (opening_ && opening_->done) adoptDevice(engine);
    double dt = engine.time().unscaledDeltaTime();
    uint64_t frame = engine.time().frameCount();
    engine.world().forEachActive<AudioSource>([&](AudioSource& s) {
        if (s.isPlaying()) s.advance(dt, frame);
    });
}

void AudioModule::setGroupVolumes(Engine& engine, float music, float sound) {
    music_ = std::clamp(music, 0.0f, 1.0f);
    sound_ = std::clamp(sound, 0.0f, 1.0f);
    // Setting a source's own volume to itself leaves it unchanged but applies the new group
    // factor: 0.5 under a group at 0.4 plays at 0.2.
    for (AudioSource* s : engine.world().findBehaviours<AudioSource>())
        s->setVolume(s->getVolume());
}

float AudioModule::groupVolume(const std::string& clip) const {
    // A prefix test: "music_menu" is music, "coin" is a sound.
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

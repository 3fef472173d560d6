/*
 * Opens SDL_mixer, converts clips to the device's format and plays them on a fixed set of
 * channels. play returns a channel, and the caller passes it back with its voice number for each
 * later change. owns compares that pair with owner_, so calls about a channel that has since been
 * reused are ignored. Converted clips stay cached until the device is closed.
 */
#include "platform/audio/MixerDevice.h"

#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace triada {

namespace {
constexpr int kChannels = 32;

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA prints its own lines for every step of a failed open (no card, no default device) before
// SDL can say anything; the one clear "running silent" line is ours. SDL loads the library at
// run time, so it is reached the same way, and a build without ALSA is simply left alone.
void quietAlsa() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) // a browser has neither ALSA nor dlopen
    static const bool done = [] {
        // The handle is never closed, which keeps the library and the handler set in it loaded.
        void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!lib) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
        return set && set(&ignoreAlsaError) == 0;
    }();
    (void)done;
#endif
}
// Adding 0.5 rounds to the nearest step of 0..128: 0.2 gives 26, not 25.
int toMixVolume(float v) {
    return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(std::string& error) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        // Undoes the successful SDL_InitSubSystem; the error text has been copied by then.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerDevice> d(new MixerDevice());
    // Conversion must follow what the device really runs at, which may differ from the request
    // above.
    Mix_QuerySpec(&d->freq_, &d->format_, &d->channels_);
    // Zero means no owner: AudioModule::nextVoiceId starts at 1.
    d->owner_.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
    return d;
}

void MixerDevice::threadEnding() {
    SDL_TLSCleanup();
}

MixerDevice::~MixerDevice() {
    // Channels stop before their chunks are freed. The samples belong to the pcm vectors, which
    // are destroyed after this body.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::chunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.name);
    if (it != chunks_.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, uint8_t(channels_), freq_) < 0)
        return nullptr;
    Chunk c;
    size_t bytes = clip.samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size. One
    // second at 22050 Hz mono is 44100 bytes and ends as 176400 in 44100 Hz 16-bit stereo.
    c.pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(c.pcm.data(), clip.samples.data(), bytes);
    cvt.buf = c.pcm.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    c.pcm.resize(size_t(cvt.needed ? cvt.len_cvt : cvt.len));
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), uint32_t(c.pcm.size()));
    if (!c.chunk) return nullptr;
    // Moving a vector keeps its buffer, so the chunk's pointer into pcm stays valid in the map.
    return chunks_.emplace(clip.name, std::move(c)).first->second.chunk;
}

bool MixerDevice::owns(int channel, uint64_t voice) const {
    return channel >= 0 && size_t(channel) < owner_.size() && owner_[size_t(channel)] == voice;
}

int MixerDevice::play(const AudioClip& clip, bool loop, float volume, uint64_t voice) {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || size_t(ch) >= owner_.size()) return -1;
    owner_[size_t(ch)] = voice;
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(ch, toMixVolume(volume));
    return ch;
}

void MixerDevice::pause(int channel, uint64_t voice) {
    if (owns(channel, voice)) Mix_Pause(channel);
}

void MixerDevice::resume(int channel, uint64_t voice) {
    if (owns(channel, voice)) Mix_Resume(channel);
}

void MixerDevice::halt(int channel, uint64_t voice) {
    if (!owns(channel, voice)) return;
    Mix_HaltChannel(channel);
    // Later calls with this voice no longer match, even before the channel is reused.
    owner_[size_t(channel)] = 0;
}

void MixerDevice::setVolume(int channel, uint64_t voice, float volume) {
    if (owns(channel, voice)) Mix_Volume(channel, toMixVolume(volume));
}

} // namespace triada

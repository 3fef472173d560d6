#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace triada {

struct AudioClip;

// The SDL mixer: an opened audio device, one converted chunk per clip and the channels they
// play on. Each channel remembers which voice last started on it, so a source never halts a
// channel the mixer has since handed to another sound.
class MixerDevice {
public:
    // Nullptr (with the reason in `error`) when no device can be opened.
    static std::unique_ptr<MixerDevice> open(std::string& error);
    // Frees what SDL kept for the calling thread (its error text): for a thread of our own that
    // opened the device and ends, which SDL does not know about.
    static void threadEnding();
    ~MixerDevice();

    // The channel now playing, or -1 when every channel is busy.
    int play(const AudioClip& clip, bool loop, float volume, uint64_t voice);
    void pause(int channel, uint64_t voice);
    void resume(int channel, uint64_t voice);
    void halt(int channel, uint64_t voice);
    void setVolume(int channel, uint64_t voice, float volume);

private:
    struct Chunk {
        std::vector<uint8_t> pcm; // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    MixerDevice() = default;
    Mix_Chunk* chunkFor(const AudioClip& clip);
    bool owns(int channel, uint64_t voice) const;

    int freq_ = 0;
    uint16_t format_ = 0;
    int channels_ = 0;
    std::map<std::string, Chunk> chunks_;
    std::vector<uint64_t> owner_;
};

} // namespace triada

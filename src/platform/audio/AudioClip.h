#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace triada {

// A synthesised sound: mono signed 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<int16_t> samples;

    double duration() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

} // namespace triada

#pragma once

#include <cstddef>
#include <cstdint>

// The map loader's fuzz targets. The reader's is libFuzzer's entry point.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
int buildFuzzedMap(const uint8_t* data, size_t size);

// Inputs that read as maps, and those of them that built and played a frame.
struct FuzzStats {
    long read = 0, built = 0;
};
extern FuzzStats fuzzStats;

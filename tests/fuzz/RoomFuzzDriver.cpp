// A libFuzzer-free driver for the room fuzz target: mutates the seed scripts with a fixed random
// sequence (bit flips, cut, copied and shuffled spans, records of other seeds spliced in) and
// runs every mutant. `room_fuzz_driver RUNS [SEED]`; `room_fuzz_driver --seeds DIR` writes the
// seed scripts as a corpus for libFuzzer (scripts/fuzz-room.sh).

#include "RoomFuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes mutate(Bytes s, const std::vector<Bytes>& seeds, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
    int edits = 1 + static_cast<int>(rng() % 5);
    for (int e = 0; e < edits; ++e) {
        switch (rng() % 6) {
        case 0:
            if (!s.empty()) s[pick(s.size())] ^= static_cast<uint8_t>(1u << (rng() % 8));
            break;
        case 1:
            if (!s.empty()) s[pick(s.size())] = static_cast<uint8_t>(rng());
            break;
        case 2: // cut a span
            if (!s.empty()) {
                size_t at = pick(s.size());
                s.erase(s.begin() + static_cast<long>(at),
                        s.begin() + static_cast<long>(at + pick(std::min<size_t>(s.size() - at, 48)) + 1));
            }
            break;
        case 3: // a span of another seed spliced in
        case 4: {
            const Bytes& o = seeds[pick(seeds.size())];
            size_t at = pick(o.size()), len = pick(std::min<size_t>(o.size() - at, 256)) + 1;
            s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), o.begin() + static_cast<long>(at),
                     o.begin() + static_cast<long>(at + len));
            break;
        }
        default: // copy a span of itself elsewhere
            if (!s.empty()) {
                size_t at = pick(s.size()), len = pick(std::min<size_t>(s.size() - at, 128)) + 1;
                Bytes span(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + len));
                s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), span.begin(), span.end());
            }
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Bytes> seeds = triada::fuzz::roomSeeds();
    if (argc == 3 && std::string(argv[1]) == "--seeds") {
        std::filesystem::create_directories(argv[2]);
        for (size_t i = 0; i < seeds.size(); ++i) {
            std::ofstream out(std::string(argv[2]) + "/seed" + std::to_string(i), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seeds[i].data()), static_cast<std::streamsize>(seeds[i].size()));
        }
        return 0;
    }
    long runs = argc > 1 ? std::atol(argv[1]) : 1000;
    unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::mt19937_64 rng(seed);
    for (const Bytes& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());
    for (long i = 0; i < runs; ++i) {
        Bytes m = mutate(seeds[rng() % seeds.size()], seeds, rng);
        LLVMFuzzerTestOneInput(m.data(), m.size());
    }
    std::printf("room fuzz: %ld mutants of %zu seeds ran\n", runs, seeds.size());
    return 0;
}

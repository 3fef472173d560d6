// A libFuzzer-free driver for the map fuzz target: mutates the seed maps in corpus/ with a
// fixed random sequence (byte flips, cut and copied spans, tokens a map is made of) and feeds
// every mutant to the target. `map_fuzz_driver RUNS [SEED]`; the tests run it briefly.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

const char* kTokens[] = {
    "{", "}", "[", "]", ",", ":", "\"", "null", "true", "false", "0", "-1", "1e999", "-1e999", "4294967295",
    "2147483648", "18446744073709551615", "0.5", "\"type\"", "\"class\"", "\"version\"", "\"1.10\"", "1.2",
    "\"layers\"", "\"data\"", "\"objects\"", "\"tilesets\"", "\"firstgid\"", "\"source\"", "\"../t.tsj\"",
    "\"t.tsj\"", "\"tilelayer\"", "\"objectgroup\"", "\"group\"", "\"properties\"", "\"gid\"", "\"width\"",
    "\"height\"", "\"rotation\"", "\"point\"", "\"name\"", "\"value\"", "\"int\"", "\"float\"", "\"color\"",
    "\"#ff00ff00\"", "\"solid\"", "\"sortingOrder\"", "\"unitsPerTile\"", "\"originX\"", "2147483649",
    "3221225473", "\"chunks\"", "\"encoding\"", "\"base64\"", "\"polygon\"", "\"tilecount\"", "\"tiles\"",
};

std::string mutate(std::string s, std::mt19937_64& rng) {
    auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
    int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits; ++e) {
        switch (rng() % 6) {
        case 0:
            if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
            break;
        case 1: // cut a span
            if (!s.empty()) {
                size_t at = pick(s.size());
                s.erase(at, pick(std::min<size_t>(s.size() - at, 64)) + 1);
            }
            break;
        case 2: // copy a span elsewhere
            if (!s.empty()) {
                size_t at = pick(s.size()), len = pick(std::min<size_t>(s.size() - at, 128)) + 1;
                s.insert(pick(s.size() + 1), s.substr(at, len));
            }
            break;
        case 3:
        case 4:
            s.insert(pick(s.size() + 1), kTokens[pick(std::size(kTokens))]);
            break;
        default: // truncate
            s.resize(pick(s.size() + 1));
        }
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_fuzz_driver RUNS [SEED] [CORPUS_DIR]\n");
        return 2;
    }
    long runs = std::atol(argv[1]);
    std::mt19937_64 rng(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    std::filesystem::path dir = argc > 3 ? argv[3] : TRIADA_FUZZ_CORPUS;
    std::vector<std::string> seeds;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        seeds.push_back(ss.str());
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "map_fuzz_driver: no seed maps in %s\n", dir.c_str());
        return 2;
    }
    for (long i = 0; i < runs; ++i) {
        // Mutants grow from seeds and, now and then, from an earlier mutant.
        std::string input = mutate(seeds[rng() % seeds.size()], rng);
        if (rng() % 8 == 0 && input.size() < 8192) seeds.push_back(input);
        if (seeds.size() > 256) seeds.erase(seeds.begin() + 4 + static_cast<long>(rng() % (seeds.size() - 4)));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    std::printf("map_fuzz_driver: %ld inputs, no faults\n", runs);
    return 0;
}

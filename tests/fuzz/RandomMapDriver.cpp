// A libFuzzer-free driver for the map fuzz targets: mutates the seed maps with a fixed random
// sequence (byte flips, cut and copied spans, tokens a map is made of) and feeds every mutant to
// the reader's target and then to the build into a running game.
// `map_fuzz_driver RUNS [SEED] [SEED_DIR]`; the tests run it briefly.

#include "MapFuzzTargets.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>



namespace {

// Inserted raw at any byte offset, so names carry their own quotes and the result need not stay
// JSON. 1e999 is beyond the range of a double, and 18446744073709551615 is the largest unsigned
// 64-bit value.
const char* kTokens[] = {
    "{", "}", "[", "]", ",", ":", "\"", "null", "true", "false", "0", "-1", "1e999", "-1e999", "4294967295",
    "2147483648", "18446744073709551615", "0.5", "\"type\"", "\"class\"", "\"version\"", "\"1.10\"", "1.2",
    "\"layers\"", "\"data\"", "\"objects\"", "\"tilesets\"", "\"firstgid\"", "\"source\"", "\"../t.tsj\"",
    "\"t.tsj\"", "\"tilelayer\"", "\"objectgroup\"", "\"group\"", "\"properties\"", "\"gid\"", "\"width\"",
    "\"height\"", "\"rotation\"", "\"point\"", "\"name\"", "\"value\"", "\"int\"", "\"float\"", "\"color\"",
    "\"#ff00ff00\"", "\"solid\"", "\"sortingOrder\"", "\"unitsPerTile\"", "\"originX\"", "2147483649",
    "3221225473", "\"chunks\"", "\"encoding\"", "\"base64\"", "\"polygon\"", "\"tilecount\"", "\"tiles\"",
};

// Applies one to six byte-level edits to its own copy of the text. An edit may leave the text
// empty, so the later ones must cope with that.
std::string mutate(std::string s, std::mt19937_64& rng) {
    // An index below n, or 0 when n is 0, which avoids a modulo by zero.
    auto pick = [&](size_t n) { return n ? static_cast<size_t>(rng() % n) : 0; };
    int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits; ++e) {
        switch (rng() % 7) {
        case 0:
            if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
            break;
        case 1: // cut a span
            if (!s.empty()) {
                size_t at = pick(s.size());
                // Cuts 1 to 64 bytes and stays inside the text: with 100 bytes and at = 90, the
                // length is 1 to 10.
                s.erase(at, pick(std::min<size_t>(s.size() - at, 64)) + 1);
            }
            break;
        case 2: // copy a span elsewhere
            if (!s.empty()) {
                size_t at = pick(s.size()), len = pick(std::min<size_t>(s.size() - at, 128)) + 1;
                // substr makes its copy before the insert, so the target may lie inside the copied
                // span.
                s.insert(pick(s.size() + 1), s.substr(at, len));
            }
            break;
        case 3:
        case 4:
            s.insert(pick(s.size() + 1), kTokens[pick(std::size(kTokens))]);
            break;
        case 5: // truncate
            s.resize(pick(s.size() + 1));
            break;
        default: { // a span nested deep in lists, up to far beyond any sane map
            size_t at = pick(s.size() + 1), end = at + pick(s.size() - at + 1);
            size_t depth = size_t{1} << (rng() % 19);
            // The closing brackets go in first; inserting at the front would shift end by depth.
            // With "1,2", at 0, end 1 and depth 2 the result is "[[1]],2". Depth is a power of two
            // up to 262144.
            s.insert(end, std::string(depth, ']'));
            s.insert(at, std::string(depth, '['));
        }
        }
    }
    return s;
}

// Values and names a map is made of, for edits that keep the text JSON.
nlohmann::json randomValue(std::mt19937_64& rng) {
    static const nlohmann::json values = nlohmann::json::parse(R"([0, -1, 1, 2, 3, 7, 4096, 4097, 1000000, 4294967295,
        2147483649, 0.5, -0.25, 1e30, "", "Coin", "HeroStart", "Exit", "DeathZone", "Checkpoint", "Wall", "Ticket",
        "../x", "t.tsj", "AudioCoin", "2, 4", "#80ff0000", "int", "float", "bool", "string", "color", "object",
        "tilelayer", "objectgroup", "group", true, false, null, [], {}])");
    // Returns a copy, so later edits to the document leave the shared table unchanged.
    return values[rng() % values.size()];
}
const char* randomKey(std::mt19937_64& rng) {
    static const char* keys[] = {"type", "class", "name", "value", "solid", "sortingOrder", "tag", "objectLayer",
                                 "size", "a", "radius", "BoxCollider2D.size", "SpriteRenderer.color", "point",
                                 "gid", "rotation", "width", "height", "x", "y", "properties", "speed", "enabled"};
    return keys[rng() % std::size(keys)];
}

// Changes one node of the document: a new value, a removed or copied member, a renamed key.
void mutateTree(nlohmann::json& doc, std::mt19937_64& rng) {
    // Walks by pointer, so the edit lands in doc itself. The walk ends at a scalar, an empty
    // container, twelve levels down, or by a one in four chance at each level, the root included.
    nlohmann::json* node = &doc;
    for (int depth = 0; depth < 12 && (node->is_object() || node->is_array()) && !node->empty(); ++depth) {
        if (rng() % 4 == 0) break;
        auto it = node->begin();
        std::advance(it, static_cast<long>(rng() % node->size()));
        node = &*it;
    }
    switch (rng() % 4) {
    case 0:
        *node = randomValue(rng);
        break;
    case 1:
        // Object iterators take no offset in this library, so an object loses its first member,
        // the lowest key in sort order, while an array can lose any element.
        if (node->is_object() && !node->empty()) node->erase(node->begin());
        else if (node->is_array() && !node->empty()) node->erase(node->begin() + static_cast<long>(rng() % node->size()));
        break;
    case 2:
        // The size limit keeps repeated copying from growing an array past 4096 elements.
        if (node->is_array() && !node->empty() && node->size() < 4096) node->push_back((*node)[rng() % node->size()]);
        else if (node->is_object()) (*node)[randomKey(rng)] = randomValue(rng);
        break;
    default:
        if (node->is_object() && !node->empty()) {
            // Copied out first, since the erase destroys the member. If the new key is already
            // present, its value is overwritten and the object ends one member shorter.
            nlohmann::json moved = node->begin().value();
            node->erase(node->begin());
            (*node)[randomKey(rng)] = moved;
        }
    }
}

std::string mutateStructure(const std::string& s, std::mt19937_64& rng) {
    // With exceptions turned off, bad text comes back as a discarded value, and the byte-level
    // edits take over. Text that parses is valid UTF-8, which dump() needs in order not to throw.
    nlohmann::json doc = nlohmann::json::parse(s, nullptr, false);
    if (doc.is_discarded()) return mutate(s, rng);
    int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) mutateTree(doc, rng);
    return doc.dump();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_fuzz_driver RUNS [SEED] [SEED_DIR]\n");
        return 2;
    }
    long runs = std::atol(argv[1]);
    std::mt19937_64 rng(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    std::filesystem::path dir = argc > 3 ? argv[3] : TRIADA_FUZZ_MAPS;
    std::vector<std::string> seeds;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        seeds.push_back(ss.str());
    }
    // The loop takes rng() modulo the seed count, so it needs at least one seed.
    if (seeds.empty()) {
        std::fprintf(stderr, "map_fuzz_driver: no seed maps in %s\n", dir.c_str());
        return 2;
    }
    for (long i = 0; i < runs; ++i) {
        // Mutants grow from seeds and, now and then, from an earlier mutant.
        const std::string& seed = seeds[rng() % seeds.size()];
        // Half the inputs get byte edits, half get tree edits. input is a separate string, so the
        // push_back below may reallocate seeds although the reference seed then dangles; do not
        // use seed after it.
        std::string input = rng() % 2 ? mutate(seed, rng) : mutateStructure(seed, rng);
        if (rng() % 8 == 0 && input.size() < 8192) seeds.push_back(input);
        // Drops a random entry from index 4 on, so the first four seeds stay for the whole run. At
        // 257 entries the index is 4 to 256, which can be the mutant just added.
        if (seeds.size() > 256) seeds.erase(seeds.begin() + 4 + static_cast<long>(rng() % (seeds.size() - 4)));
        auto* bytes = reinterpret_cast<const uint8_t*>(input.data());
        // The reader's target goes first, so a fault in reading aborts before the build starts.
        // Both calls share the bytes of input, which must stay unchanged until the second returns.
        LLVMFuzzerTestOneInput(bytes, input.size());
        buildFuzzedMap(bytes, input.size());
    }
    // Reached only if no target aborted the process. The two counts come from buildFuzzedMap,
    // which skips text the reader rejects.
    std::printf("map_fuzz_driver: %ld inputs, %ld read as maps, %ld of those built and played a frame; no faults\n",
                runs, fuzzStats.read, fuzzStats.built);
    return 0;
}

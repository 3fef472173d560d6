/*
 * Holds the table of places, the search for one by name, and the builder of names for sized ground
 * pieces. The table is built once and never changed, so pointers into it stay valid and painters
 * can keep them. A piece's name carries its full description: worldSettingArt splits it at the
 * slashes to get size, seed and ends back, so builder and parser have to change together.
 */
#include "platform/render/art/WorldSetting.h"

#include "platform/render/art/ArtCanvas.h"

namespace triada {

// Each row fills WorldSetting in field order, so a field added in the middle shifts the values
// after it; the two bools are snow, then windows. The place of a decoration in its list is part of
// its sprite name: "ArtMeadow/Deco/4" is the Sign, and reordering the list changes what existing
// names paint.
const std::vector<WorldSetting>& worldSettings() {
    using S = Skyline;
    using D = Deco;
    // name, sky top, sky bottom, far, mid, near, ground top, ground body, accent, ...
    static const std::vector<WorldSetting> all = {
        {"ArtMeadow", rgb(0x7ec8f0), rgb(0xd8f0ff), rgb(0x9cc9d8), rgb(0x7fbf6a), rgb(0x4f9a58), rgb(0x6cbf4a),
         rgb(0x8a5a3c), rgb(0xf2c14e), SkyDetail::Clouds, S::Mountains, S::Hills, S::RoundTrees,
         {D::Tuft, D::Flower, D::Rock, D::Flower, D::Sign}, false, false, "music_art"},
        {"ArtForest", rgb(0x86b8c8), rgb(0xf0e2b0), rgb(0x5d8a6a), rgb(0x3c6e4a), rgb(0x24502f), rgb(0x3f8a3a),
         rgb(0x5e3f2a), rgb(0xe8a33c), SkyDetail::Clouds, S::Pines, S::Pines, S::Pines,
         {D::Tuft, D::Mushroom, D::Rock, D::Tuft}, false, false, "music_art"},
        {"ArtRuins", rgb(0x2b2a4c), rgb(0xe07a5f), rgb(0x5a4a6e), rgb(0x6e6878), rgb(0x4a4656), rgb(0x8f8a86),
         rgb(0x55505a), rgb(0xf2c14e), SkyDetail::Stars, S::Ruins, S::Columns, S::Columns,
         {D::Rock, D::Tuft, D::Lamp, D::Rock}, false, false, "music_art"},
        {"KiraHarbour", rgb(0x9ad0ec), rgb(0xf4f1e8), rgb(0x8fa3b8), rgb(0x6d7e90), rgb(0x4e5c6b), rgb(0xb0b7bf),
         rgb(0x4a4e57), rgb(0xff6b35), SkyDetail::Clouds, S::Cranes, S::Warehouses, S::Cranes,
         {D::Crate, D::Crate, D::Pipe, D::Sign}, false, false, "music_kira"},
        {"KiraFactory", rgb(0x9c9078), rgb(0xd8c8a0), rgb(0x7a7266), rgb(0x5d574e), rgb(0x3e3a35), rgb(0x8c7a62),
         rgb(0x3f3a36), rgb(0xff6b35), SkyDetail::Smog, S::Chimneys, S::Warehouses, S::Chimneys,
         {D::Pipe, D::Crate, D::Lamp, D::Pipe}, false, true, "music_kira"},
        {"KiraRooftops", rgb(0x0f1a2e), rgb(0x2e4a7a), rgb(0x1c2a48), rgb(0x24365a), rgb(0x151f36), rgb(0x5a6478),
         rgb(0x23283a), rgb(0x00e5ff), SkyDetail::Stars, S::Towers, S::Towers, S::Towers,
         {D::Antenna, D::Lamp, D::Crate, D::Pipe}, false, true, "music_kira"},
        {"FillHills", rgb(0xb9a7e8), rgb(0xf3e9ff), rgb(0xc0aee6), rgb(0xa48fd1), rgb(0x7d63b8), rgb(0xc7b8f0),
         rgb(0x5b4a8a), rgb(0x7cffcb), SkyDetail::Clouds, S::Hills, S::Hills, S::RoundTrees,
         {D::Flower, D::Tuft, D::Flower, D::Rock}, false, false, "music_fill"},
        {"FillCaves", rgb(0x120e24), rgb(0x2a2050), rgb(0x231a42), rgb(0x2f2458), rgb(0x1a1433), rgb(0x4a3d7a),
         rgb(0x1e1836), rgb(0x7cffcb), SkyDetail::CaveGlow, S::Stalactites, S::Crystals, S::Crystals,
         {D::Crystal, D::Rock, D::Crystal, D::Mushroom}, false, false, "music_fill"},
        {"FillPeaks", rgb(0x6fa8dc), rgb(0xdff6ff), rgb(0xb8d4ea), rgb(0x8fb3d0), rgb(0x5f86a6), rgb(0xf2fbff),
         rgb(0x7f9ab8), rgb(0x7cffcb), SkyDetail::Clouds, S::Peaks, S::Peaks, S::Pines,
         {D::Snowdrift, D::Rock, D::Crystal, D::Snowdrift}, true, false, "music_fill"},
        {"Winter", rgb(0x0b1b3a), rgb(0x3a5a8c), rgb(0x1e3a5f), rgb(0x2f5d8a), rgb(0x22496e), rgb(0xf4fbff),
         rgb(0x9fb8d0), rgb(0xff4d4d), SkyDetail::Stars, S::Hills, S::Pines, S::Pines,
         {D::Snowdrift, D::Garland, D::Snowdrift, D::Lamp}, true, false, "music_newyear"},
    };
    return all;
}

// Compares whole names, case included, and returns nullptr when no row matches; worldSettingArt
// relies on that to turn down names that belong to no setting.
const WorldSetting* findWorldSetting(const std::string& name) {
    for (const WorldSetting& s : worldSettings())
        if (s.name == name) return &s;
    return nullptr;
}

std::string worldPieceName(const std::string& setting, const std::string& kind, int w, int h, int seed,
                           bool leftEnd, bool rightEnd) {
    // For "ArtForest", "Top", 96, 48, seed 5 and only a left end this gives
    // "ArtForest/Top/96x48/5/L". With neither end the name stops at the last slash, and the parser
    // reads that as an empty fifth part.
    return setting + "/" + kind + "/" + std::to_string(w) + "x" + std::to_string(h) + "/" + std::to_string(seed) +
           "/" + (leftEnd ? "L" : "") + (rightEnd ? "R" : "");
}

} // namespace triada

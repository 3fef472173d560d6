#include "story_ui/info/InfoScreen.h"

#include "heroes/art/ArtScript.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"

namespace triada {

namespace {

// Art's first page links to the second page and the enemy page, the second back to the first.
const InfoLayout<ArtScript> kArtFirst{
    "Information", save_keys::kArtLevel, &ArtScript::Level, "art",
    {{"TxT", 0}, {"LvL1", 0}, {"LvL2", 3}, {"LvL3", 5}, {"LvL4", 7}, {"LvL5", 8}},
    {{"LoadInf2", "Information2"}, {"InfEnemy", "InfEnemy"}},
};
const InfoLayout<ArtScript> kArtSecond{
    "Information2", save_keys::kArtLevel, &ArtScript::Level, "art",
    {{"TxT", 0}, {"LvL6", 11}, {"LvL7", 13}, {"LvL8", 15}, {"LvL9", 17}, {"LvL10", 19}, {"LvL11", 21}},
    {{"LoadInf1", "Information"}},
};
const InfoLayout<KiraScript> kKira{
    "Info", save_keys::kKiraLevel, &KiraScript::Lev, "kira",
    {{"TxTk", 0}, {"LvL1k", 0}, {"LvL2k", 3}, {"LvL3k", 5}, {"LvL5k", 8}, {"LvL10k", 10}, {"LvL13k", 13}, {"LvL15k", 15}},
    {},
};
// No entry of Fill's page is shown before hero level 3.
const InfoLayout<FillScript> kFill{
    "InfFill3", save_keys::kFillLevel, &FillScript::Levelf, "Fill",
    {{"LvL3", 3}, {"LvL5", 5}, {"LvL8", 8}, {"LvL11", 11}, {"LvL15", 15}, {"LvL17", 17}, {"LvL19", 19}, {"LvL23", 23}, {"LvL26", 26}, {"LvL29", 29}},
    {},
};

} // namespace

void registerInfoScreens(TypeRegistry& r) {
    InfoScreen<ArtScript>::describe(r, kArtFirst);
    InfoScreen<ArtScript>::describe(r, kArtSecond);
    InfoScreen<KiraScript>::describe(r, kKira);
    InfoScreen<FillScript>::describe(r, kFill);
}

} // namespace triada

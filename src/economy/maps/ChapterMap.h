#pragma once

#include "ads/AdsManager.h"
#include "economy/maps/ChapterLevels.h"
#include "economy/maps/EnergySystem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "savedata/SaveKeys.h"

#include <array>

namespace triada {

// What differs between the three chapter maps.
struct ChapterMapKind {
    static constexpr int kButtons = 14;

    const char* typeName;
    SaveKey<int> recordKey;  // the chapter's completion record
    const char* recordField; // scene name of the record field; null keeps it private
    std::array<const char*, kButtons> buttonFields; // levels 2 to 15, in unlock order
    ChapterLevels levels;
    bool refillButton; // offers end1()
};

// The three chapters' maps, registered as `MainMenu`, `MainMenu1` and `MainMenu3`.
extern const ChapterMapKind kArtChapterMap, kKiraChapterMap, kFillChapterMap;

// A chapter map, written once for the three chapters: fifteen level buttons of which the first
// is always open and the others follow the completion record, a level start that costs one
// energy unit, and a reset that wipes the store.
class ChapterMap : public Behaviour {
public:
    std::array<Ref<Button>, ChapterMapKind::kButtons> levelButtons;
    int levelComplete = 0;
    Ref<AdsManager> AM; // set in the scenes; the map itself shows no adverts
    Ref<triada::EnergySystem> EnSystem;

    void start() override;
    void update() override;

    // Starts the level at `level` (a build index) for one energy unit; without energy nothing.
    void LoadTo(int level);
    // Locks the level buttons, deletes every stored key and starts the scene's wallets over.
    void Reset();
    // Opens every level button for the rest of the visit; nothing is stored.
    void Run();
    // One more energy unit; the energy system's cap applies on its next frame.
    void end1();

    explicit ChapterMap(const ChapterMapKind& kind) : kind_(kind) {}

    const ChapterMapKind& kind() const { return kind_; }

    // Registers the three maps, each under its kind's name.
    static void describe(TypeRegistry& r);

private:
    void setButtons(int openCount);

    const ChapterMapKind& kind_;
};

} // namespace triada

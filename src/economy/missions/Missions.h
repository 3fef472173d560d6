#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "savedata/SaveKeys.h"

#include <array>
#include <cstddef>
#include <string>

namespace triada {

class DiamondWallet;
class LevelHero;
class CoinWallet;
class Text;

// The eleven missions: evaluated once when the panel first starts (enemies and guardians
// defeated, the three heroes' levels, all read from the store), each shows its progress as
// "value/target"; a reached, unclaimed mission shows its claim button and raises the badge.
// A claim pays coins and/or diamonds once and is stored for good; the badge stays lit while a
// reached reward is still unclaimed.
class Missions : public Behaviour {
public:
    static constexpr size_t kCount = 11;

    enum class Counter { Kills, Guardians, ArtLevel, KiraLevel, FillLevel };
    struct Mission {
        const char* claimOp;
        Counter counter;
        int target;
        int coins;
        int diamonds;
        SaveKey<int> claimed; // 1 once the reward is paid
    };
    static const std::array<Mission, kCount> kMissions;

    Ref<GameObject> ImageMiss;
    int ImgMis = 0;

    void start() override;
    void update() override;
    // Pays mission `index` (0-based) if it is reached and not yet claimed.
    void claim(size_t index);

    int claimed(size_t index) const { return claimed_[index]; }
    // Reached and not yet claimed.
    bool claimable(size_t index) const;
    int value(const Mission& m) const;
    static std::string progressText(const Mission& m, int value);

    static void describe(TypeRegistry& r);

private:
    void takeObjects();

    std::array<Ref<GameObject>, kCount> rewards_;
    std::array<int, kCount> claimed_{};
    std::array<Ref<Text>, kCount> progress_;
    std::array<Ref<GameObject>, kCount> marks_;
    // The three heroes' behaviours on "PanelMissions", which hold their stored progress here.
    Ref<LevelHero> Art;
    Ref<LevelHero> Kira;
    Ref<LevelHero> Fill;
    Ref<::triada::CoinWallet> Money;
    Ref<DiamondWallet> Diamond;
};

} // namespace triada

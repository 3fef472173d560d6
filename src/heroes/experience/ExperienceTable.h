#pragma once

#include "heroes/experience/ExperienceChain.h"
#include "savedata/SaveKeySeries.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace triada {

class PreferencesStore;

// A hero's experience ladder with the names its counters and bar divisors go by. Counter i is
// the hero's field counterName(i), stored as member i of the hero's counter series in save_keys
// (only the series' stored members are kept), and its bar divisor is the hero's float field
// divisorField(i).
//
//   Art:  "score", "StartScore", "StartScore1" … "StartScore29"; "FinishScore" … "FinishScore30"
//   Kira: "sc", "StSc", "StSc1" … "StSc19"; "FinishScorek", "FinishScore1k" … "FinishScore20k"
//   Fill: "scf", "StScf", "StSc1f" … "StSc28f"; "FinishScoref", "FinishScore1f" … "FinishScore29f"
class ExperienceTable {
public:
    // Where the walks of the chain stop.
    static constexpr int kArtAddScoreLastLevel = 24; // melee hits and the Krip ally
    static constexpr int kArtShotLastLevel = 30;     // a shot fired
    static constexpr int kKiraLastLevel = 21;
    static constexpr int kFillLastLevel = 29;
    static constexpr int kTruncatedLastLevel = 9; // the enemies' short copies of the chain

    static const ExperienceTable& art();
    static const ExperienceTable& kira();
    static const ExperienceTable& fill();

    const ExperienceChain& chain() const { return chain_; }
    size_t counterCount() const { return chain_.counterCount(); }
    size_t persistedCounters() const { return counters_.count; }
    std::string counterName(size_t i) const { return counters_.name(i); }
    std::string divisorField(size_t i) const;
    // The rung's divisor, the value the hero gives divisorField(i) on start.
    float divisor(size_t i) const { return chain_.steps()[i].divisor; }
    // The stored counters into `counters` (each keeps its value when its key is absent), and back.
    void loadCounters(PreferencesStore& p, std::span<int> counters) const;
    void storeCounters(PreferencesStore& p, std::span<const int> counters) const;

private:
    ExperienceTable(ExperienceChain chain, SaveKeySeries<int> counters, std::string_view divisorSuffix)
        : chain_(chain), counters_(counters), divisorSuffix_(divisorSuffix) {}

    ExperienceChain chain_;
    SaveKeySeries<int> counters_;
    std::string_view divisorSuffix_;
};

} // namespace triada

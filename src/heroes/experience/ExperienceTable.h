#pragma once

#include "heroes/experience/ExperienceChain.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace triada {

class PreferencesStore;

// A hero's experience ladder with the names its counters and bar divisors go by. Counter i is
// stored under counterKey(i) (the field of the same name) and its bar divisor is the hero's
// float field divisorField(i). Only the first `persistedCounters` counters are stored.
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
    size_t persistedCounters() const { return persisted_; }
    std::string counterKey(size_t i) const;
    std::string divisorField(size_t i) const;
    // The rung's divisor, the value the hero gives divisorField(i) on start.
    float divisor(size_t i) const { return chain_.steps()[i].divisor; }
    // The stored counters into `counters` (each keeps its value when its key is absent), and back.
    void loadCounters(PreferencesStore& p, std::span<int> counters) const;
    void storeCounters(PreferencesStore& p, std::span<const int> counters) const;

private:
    struct Names {
        std::string_view first;  // counter 0
        std::string_view prefix; // counters 1.. : prefix, then prefix + (i - 1), then suffix
        std::string_view suffix;
        std::string_view divisorSuffix;
    };
    ExperienceTable(ExperienceChain chain, Names names, size_t persisted)
        : chain_(chain), names_(names), persisted_(persisted) {}

    ExperienceChain chain_;
    Names names_;
    size_t persisted_;
};

} // namespace triada

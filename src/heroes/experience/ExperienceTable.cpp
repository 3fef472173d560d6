#include "heroes/experience/ExperienceTable.h"

#include "savedata/SavedProgress.h"

#include <array>

namespace triada {

namespace {

// Art: the divisors equal the thresholds; level 19 has two rungs.
constexpr std::array<ExperienceStep, 31> kArt = {{
    {1, 20, 20},    {2, 60, 60},    {3, 90, 90},    {4, 120, 120},  {5, 200, 200},  {6, 225, 225},
    {7, 250, 250},  {8, 275, 275},  {9, 290, 290},  {10, 310, 310}, {11, 325, 325}, {12, 325, 325},
    {13, 350, 350}, {14, 350, 350}, {15, 375, 375}, {16, 390, 390}, {17, 400, 400}, {18, 400, 400},
    {19, 425, 425}, {19, 450, 450}, {20, 450, 450}, {21, 475, 475}, {22, 475, 475}, {23, 525, 525},
    {24, 550, 550}, {25, 575, 575}, {26, 575, 575}, {27, 600, 600}, {28, 600, 600}, {29, 625, 625},
    {30, 625, 625},
}};

// Kira: one rung per level; the divisors equal the thresholds.
constexpr std::array<ExperienceStep, 21> kKira = {{
    {1, 20, 20},    {2, 60, 60},    {3, 90, 90},    {4, 120, 120},  {5, 200, 200},  {6, 225, 225},
    {7, 250, 250},  {8, 275, 275},  {9, 300, 300},  {10, 325, 325}, {11, 325, 325}, {12, 350, 350},
    {13, 375, 375}, {14, 375, 375}, {15, 450, 450}, {16, 450, 450}, {17, 500, 500}, {18, 525, 525},
    {19, 575, 575}, {20, 620, 620}, {21, 675, 675},
}};

// Fill: level 19 has two rungs, and from level 15 on several bars divide by more than the
// threshold, so they stand below full when the level is completed.
constexpr std::array<ExperienceStep, 30> kFill = {{
    {1, 20, 20},    {2, 60, 60},    {3, 90, 90},    {4, 120, 120},  {5, 200, 200},  {6, 225, 225},
    {7, 250, 250},  {8, 275, 275},  {9, 300, 300},  {10, 325, 325}, {11, 325, 325}, {12, 350, 350},
    {13, 375, 375}, {14, 375, 375}, {15, 375, 390}, {16, 390, 400}, {17, 400, 400}, {18, 400, 425},
    {19, 425, 450}, {19, 450, 450}, {20, 450, 475}, {21, 475, 475}, {22, 475, 525}, {23, 525, 550},
    {24, 550, 575}, {25, 575, 575}, {26, 575, 600}, {27, 600, 600}, {28, 625, 625}, {29, 625, 625},
}};

} // namespace

// Kira and Fill store a counter per rung; Art stores its first 25.
static_assert(save_keys::kArtCounters.count <= kArt.size());
static_assert(save_keys::kKiraCounters.count == kKira.size());
static_assert(save_keys::kFillCounters.count == kFill.size());

const ExperienceTable& ExperienceTable::art() {
    static const ExperienceTable t(ExperienceChain(kArt), save_keys::kArtCounters, "");
    return t;
}

const ExperienceTable& ExperienceTable::kira() {
    static const ExperienceTable t(ExperienceChain(kKira), save_keys::kKiraCounters, "k");
    return t;
}

const ExperienceTable& ExperienceTable::fill() {
    static const ExperienceTable t(ExperienceChain(kFill), save_keys::kFillCounters, "f");
    return t;
}

std::string ExperienceTable::divisorField(size_t i) const {
    std::string name = "FinishScore";
    if (i > 0) name += std::to_string(i);
    return name + std::string(divisorSuffix_);
}

void ExperienceTable::loadCounters(PreferencesStore& p, std::span<int> counters) const {
    SavedProgress progress(p);
    for (size_t i = 0; i < persistedCounters(); ++i) counters[i] = progress.get(counters_, i, counters[i]);
}

void ExperienceTable::storeCounters(PreferencesStore& p, std::span<const int> counters) const {
    SavedProgress progress(p);
    for (size_t i = 0; i < persistedCounters(); ++i) progress.set(counters_, i, counters[i]);
}

} // namespace triada

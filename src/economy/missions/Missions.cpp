/*
 * Evaluates the missions, shows their progress and pays their rewards. start() looks up the scene
 * objects, copies stored progress into the three heroes, then shows the claim buttons of the
 * missions that are due. Scene buttons call claim(), which pays into the player's wallets, marks
 * the mission claimed and puts the badge out when nothing else is due. update() shows the marks of
 * claimed missions and stores the claim flags and the badge every frame.
 */
#include "economy/missions/Missions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"
#include "shared/LevelHero.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"

namespace triada {

namespace {
using C = Missions::Counter;
// Evaluated in this order, by mission number less one.
constexpr std::array<size_t, Missions::kCount> kEvaluationOrder = {0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10};

// Does nothing for an empty reference, so a scene may lack some of the numbered objects.
void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
std::string numbered(const char* stem, size_t i) { return stem + std::to_string(i + 1); }
} // namespace

// A row's position ties it to the scene: row 0 goes with "Reward1", "Progress1" and "s1". Moving a
// row would therefore pair its target and payout with another mission's objects. The third row,
// for example, needs 5 guardians and pays 15 diamonds and no coins.
const std::array<Missions::Mission, Missions::kCount> Missions::kMissions = {{
    {"reward1", C::Kills, 100, 100, 0, save_keys::kMission1Claimed},
    {"reward2", C::Kills, 200, 150, 0, save_keys::kMission2Claimed},
    {"reward3", C::Guardians, 5, 0, 15, save_keys::kMission3Claimed},
    {"reward4", C::Kills, 400, 250, 0, save_keys::kMission4Claimed},
    {"reward5", C::Kills, 500, 400, 0, save_keys::kMission5Claimed},
    {"reward6", C::Guardians, 15, 0, 25, save_keys::kMission6Claimed},
    {"reward7", C::ArtLevel, 31, 600, 35, save_keys::kMission7Claimed},
    {"reward8", C::KiraLevel, 22, 400, 25, save_keys::kMission8Claimed},
    {"reward9", C::FillLevel, 30, 600, 35, save_keys::kMission9Claimed},
    {"reward10", C::Kills, 1000, 1700, 0, save_keys::kMission10Claimed},
    {"reward11", C::Guardians, 50, 0, 250, save_keys::kMission11Claimed},
}};

// Must run before the rest of start(), which fills the heroes and hides the reward objects found
// here.
void Missions::takeObjects() {
    for (size_t i = 0; i < kCount; ++i) rewards_[i] = find(numbered("Reward", i));
    GameObject* panel = find("PanelMissions");
    Art = LevelHero::on(panel, Chapter::Art);
    Kira = LevelHero::on(panel, Chapter::Kira);
    Fill = LevelHero::on(panel, Chapter::Fill);
    GameObject* hero = findWithTag("Player");
    Money = hero ? hero->getComponent<::triada::CoinWallet>() : nullptr;
    Diamond = hero ? hero->getComponent<DiamondWallet>() : nullptr;
    // Only warns; start() goes on, and a mission whose hero is missing counts as 0.
    if (!Art || !Kira || !Fill || !Money || !Diamond)
        Log::warning("Missions on '" + gameObject().name() +
                     "' start: needs ArtScript, KiraScript and FillScript on \"PanelMissions\" and the Money and "
                     "Diam wallets on the object tagged \"Player\"");
}

void Missions::start() {
    takeObjects();
    PreferencesStore& p = prefs();
    // Kills and guardian kills are kept on the Art hero alone, so without it the missions counting
    // them stay at 0.
    if (Art) {
        Art->kills() = SavedProgress(p).get(save_keys::kScore, Art->kills());
        Art->guardianKills() = SavedProgress(p).get(save_keys::kGuardianScore, Art->guardianKills());
        Art->level() = SavedProgress(p).get(save_keys::kArtLevel, Art->level());
    }
    if (Kira) Kira->level() = SavedProgress(p).get(save_keys::kKiraLevel, Kira->level());
    if (Fill) Fill->level() = SavedProgress(p).get(save_keys::kFillLevel, Fill->level());
    for (const Ref<GameObject>& r : rewards_) setActive(r, false);
    // Claims are loaded before the evaluation below, or rewards already paid would be offered
    // again.
    for (size_t i = 0; i < kCount; ++i) claimed_[i] = SavedProgress(p).get(kMissions[i].claimed, claimed_[i]);
    // The badge says a reward is waiting: it is lit by this evaluation alone, so it goes out
    // once everything reached has been claimed.
    ImgMis = 0;
    // Each mission is judged on its own, so the order does not change which buttons end up shown.
    for (size_t i : kEvaluationOrder) {
        if (!claimable(i)) continue;
        setActive(rewards_[i], true);
        ImgMis = 1;
        setActive(ImageMiss, true);
    }
    for (size_t i = 0; i < kCount; ++i) {
        GameObject* o = find(numbered("Progress", i));
        progress_[i] = o ? o->getComponent<Text>() : nullptr;
        // Written once here, so the text keeps the value from the start, such as "120/200" for the
        // second mission at 120 kills.
        if (progress_[i]) progress_[i]->text = progressText(kMissions[i], value(kMissions[i]));
    }
    for (size_t i = 0; i < kCount; ++i) {
        marks_[i] = find(numbered("s", i));
        setActive(marks_[i], false);
    }
}

void Missions::update() {
    for (size_t i = 0; i < kCount; ++i) {
        if (claimed_[i] == 1) setActive(marks_[i], true);
        SavedProgress(prefs()).set(kMissions[i].claimed, claimed_[i]);
    }
    SavedProgress(prefs()).set(save_keys::kMissionsBadge, ImgMis);
}

void Missions::claim(size_t i) {
    const Mission& m = kMissions[i];
    // The button is only shown for a reached, unclaimed mission; a second call pays nothing.
    if (!claimable(i)) return;
    if (m.coins) Money->money += m.coins;
    if (m.diamonds) Diamond->diam += m.diamonds;
    // Set before the scan below, so this mission no longer counts as waiting. The flag is also
    // stored at once instead of on the next frame.
    claimed_[i] = 1;
    SavedProgress(prefs()).set(m.claimed, 1);
    setActive(rewards_[i], false);
    bool waiting = false;
    // At 200 kills missions 1 and 2 are both due: claiming the first pays 100 coins and leaves the
    // badge lit for the second.
    for (size_t j = 0; j < kCount; ++j) waiting = waiting || claimable(j);
    if (!waiting) {
        ImgMis = 0;
        setActive(ImageMiss, false);
    }
}

// Reads the counter live. Every target is above 0, so a missing hero's 0 can never make a mission
// due.
bool Missions::claimable(size_t i) const { return claimed_[i] != 1 && value(kMissions[i]) >= kMissions[i].target; }

int Missions::value(const Mission& m) const {
    switch (m.counter) {
    case C::Kills:
        return Art ? Art->kills() : 0;
    case C::Guardians:
        return Art ? Art->guardianKills() : 0;
    case C::ArtLevel:
        return Art ? Art->level() : 0;
    case C::KiraLevel:
        return Kira ? Kira->level() : 0;
    case C::FillLevel:
        return Fill ? Fill->level() : 0;
    }
    return 0;
}

std::string Missions::progressText(const Mission& m, int value) {
    return std::to_string(value) + "/" + std::to_string(m.target);
}

void Missions::describe(TypeRegistry& r) {
    r.add<Missions>("Missions", [](TypeRegistry::Builder<Missions>& b) {
        b.field("ImageMiss", &Missions::ImageMiss).field("ImgMis", &Missions::ImgMis);
        // Binds each scene operation, "reward1" to "reward11", to its row; the index is captured
        // by value because the action outlives the loop.
        for (size_t i = 0; i < kCount; ++i)
            b.action(kMissions[i].claimOp, [i](Missions& m) { m.claim(i); });
    });
}

} // namespace triada

#include "economy/maps/ChapterMap.h"

#include "shared/wallets/Wallet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

#include <algorithm>

namespace triada {

void ChapterMap::start() {
    EnSystem->Ener = SavedProgress(prefs()).get(save_keys::kEnergy, EnSystem->Ener);
    levelComplete = prefs().getInt(kind_.recordKey, 0);
    setButtons(kind_.levels.unlockedBy(levelComplete));
}

void ChapterMap::update() {
    triada::EnSystem& en = *EnSystem;
    if (en.Ener <= triada::EnSystem::kFull - 1) {
        en.timerRuu = true;
        en.timerRu = 1;
    } else if (en.Ener == triada::EnSystem::kFull) {
        en.timerRuu = false;
        en.timerRu = 0;
    }
    SavedProgress(prefs()).set(save_keys::kEnergy, en.Ener);
}

void ChapterMap::LoadTo(int level) {
    triada::EnSystem& en = *EnSystem;
    if (en.Ener <= 0) return;
    // Asked first: a level missing from the build order throws here and costs nothing.
    scenes().loadScene(level);
    en.Ener -= 1;
    // The level replaces this scene before the map's next frame would store the count.
    SavedProgress(prefs()).set(save_keys::kEnergy, en.Ener);
}

void ChapterMap::Reset() {
    setButtons(0);
    prefs().deleteAll();
    // The scene's wallets would store the old coins again on their next frame: a reset starts
    // them over, as a fresh install would. Energy and its countdown stay as they are.
    for (Wallet* w : gameObject().engine().world().findBehaviours<Wallet>()) w->startOver();
}

void ChapterMap::Run() { setButtons(ChapterMapKind::kButtons); }

void ChapterMap::end1() { EnSystem->Ener += 1; }

namespace {
// The lock shows on a closed level's button, the mark on a level done.
void showMarks(GameObject& button, bool locked, bool done) {
    for (Transform* child : button.transform().children()) {
        GameObject& g = child->gameObject();
        if (g.name() == "Lock") g.setActive(locked);
        if (g.name() == "Done") g.setActive(done);
    }
}
} // namespace

void ChapterMap::setButtons(int openCount) {
    // Levels 1 to `doneCount` are done: a record unlocks the level after the one it names.
    const int record = prefs().getInt(kind_.recordKey, 0);
    const auto& order = kind_.levels.buildIndices();
    const int doneCount = kind_.levels.unlockedBy(record) + (!order.empty() && record >= order.back() ? 1 : 0);
    for (int i = 0; i < ChapterMapKind::kButtons; ++i) {
        levelButtons[i]->interactable = i < openCount;
        showMarks(levelButtons[i]->gameObject(), i >= openCount, i + 2 <= doneCount);
    }
    // The first level's button is the one of the row the map does not lock.
    if (Transform* row = levelButtons[0]->transform().parent())
        for (Transform* child : row->children()) {
            GameObject& g = child->gameObject();
            if (g.getComponent<Button>() && std::none_of(levelButtons.begin(), levelButtons.end(),
                                                         [&](const Ref<Button>& b) { return &b->gameObject() == &g; }))
                showMarks(g, false, doneCount >= 1);
        }
}

} // namespace triada

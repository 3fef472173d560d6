#include "economy/maps/ChapterMap.h"

#include "economy/wallets/Wallet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferencesStore.h"

namespace triada {

void ChapterMap::start() {
    EnSystem->Ener = prefs().getInt("Ener", EnSystem->Ener);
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
    prefs().setInt("Ener", en.Ener);
}

void ChapterMap::LoadTo(int level) {
    triada::EnSystem& en = *EnSystem;
    if (en.Ener <= 0) return;
    // Asked first: a level missing from the build order throws here and costs nothing.
    scenes().loadScene(level);
    en.Ener -= 1;
    // The level replaces this scene before the map's next frame would store the count.
    prefs().setInt("Ener", en.Ener);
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

void ChapterMap::setButtons(int openCount) {
    for (int i = 0; i < ChapterMapKind::kButtons; ++i) levelButtons[i]->interactable = i < openCount;
}

} // namespace triada

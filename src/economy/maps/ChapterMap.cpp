#include "economy/maps/ChapterMap.h"

#include "shared/wallets/Wallet.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "savedata/SavedProgress.h"

#include <algorithm>
#include <functional>

namespace triada {

// Art levels 1-10 sit at build indices 1-10, levels 11-15 at 21-25.
const ChapterMapKind kArtChapterMap{
    "MainMenu",
    save_keys::kArtChapterRecord,
    "levelComplete",
    {"level2Btn", "level3Btn", "level4Btn", "level5Btn", "level6Btn", "level7Btn", "level8Btn", "level9Btn",
     "level10Btn", "level11Btn", "level12Btn", "level13Btn", "level14Btn", "level15Btn"},
    ChapterLevels{{1, 10}, {21, 25}},
    false,
};

// Kira levels 1-10 sit at build indices 11-20, levels 11-15 at 31-35.
const ChapterMapKind kKiraChapterMap{
    "MainMenu1",
    save_keys::kKiraChapterRecord,
    "levelComplete1",
    {"level12Btn", "level13Btn", "level14Btn", "level15Btn", "level16Btn", "level17Btn", "level18Btn",
     "level19Btn", "level20Btn", "level31Btn", "level32Btn", "level33Btn", "level34Btn", "level35Btn"},
    ChapterLevels{{11, 20}, {31, 35}},
    true,
};

// Fill levels 1-15 sit at build indices 41-55.
const ChapterMapKind kFillChapterMap{
    "MainMenu3",
    save_keys::kFillChapterRecord,
    nullptr, // the Fill map keeps its record to itself
    {"level32Btn", "level33Btn", "level34Btn", "level35Btn", "level36Btn", "level37Btn", "level38Btn",
     "level39Btn", "level40Btn", "level41Btn", "level42Btn", "level43Btn", "level44Btn", "level45Btn"},
    ChapterLevels{{41, 55}},
    true,
};


void ChapterMap::start() {
    EnSystem->Ener = SavedProgress(prefs()).get(save_keys::kEnergy, EnSystem->Ener);
    levelComplete = SavedProgress(prefs()).get(kind_.recordKey, 0);
    setButtons(kind_.levels.unlockedBy(levelComplete));
}

void ChapterMap::update() {
    triada::EnergySystem& en = *EnSystem;
    if (en.Ener <= triada::EnergySystem::kFull - 1) {
        en.timerRuu = true;
        en.timerRu = 1;
    } else if (en.Ener == triada::EnergySystem::kFull) {
        en.timerRuu = false;
        en.timerRu = 0;
    }
    SavedProgress(prefs()).set(save_keys::kEnergy, en.Ener);
}

void ChapterMap::LoadTo(int level) {
    triada::EnergySystem& en = *EnSystem;
    if (en.Ener <= 0) return;
    // Asked first: a level missing from the build order throws here and costs nothing.
    scenes().loadScene(level);
    en.Ener -= 1;
    // The level replaces this scene before the map's next frame would store the count.
    SavedProgress(prefs()).set(save_keys::kEnergy, en.Ener);
}

void ChapterMap::Reset() {
    setButtons(0);
    SavedProgress(prefs()).removeAll();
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
    const int record = SavedProgress(prefs()).get(kind_.recordKey, 0);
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

void ChapterMap::describe(TypeRegistry& r) {
    for (const ChapterMapKind* kind : {&kArtChapterMap, &kKiraChapterMap, &kFillChapterMap}) {
        const ChapterMapKind& k = *kind;
        r.addRow<ChapterMap>(k.typeName, std::cref(k), [&k](TypeRegistry::Builder<ChapterMap>& b) {
            for (int i = 0; i < ChapterMapKind::kButtons; ++i) {
                const char* name = k.buttonFields[i];
                FieldInfo f;
                f.name = name;
                f.kind = FieldCodec<Ref<Button>>::kind();
                f.load = [i, name](Component& c, const Json& j, LoadScope& s) {
                    FieldCodec<Ref<Button>>::load(j, static_cast<ChapterMap&>(c).levelButtons[i], s, name);
                };
                f.dump = [i](const Component& c) {
                    return FieldCodec<Ref<Button>>::dump(static_cast<const ChapterMap&>(c).levelButtons[i]);
                };
                b.info().fields.push_back(std::move(f));
            }
            if (k.recordField) b.field(k.recordField, &ChapterMap::levelComplete);
            b.field("AM", &ChapterMap::AM)
                .field("EnSystem", &ChapterMap::EnSystem)
                .method("LoadTo", &ChapterMap::LoadTo)
                .method("Reset", &ChapterMap::Reset)
                .method("Run", &ChapterMap::Run);
            if (k.refillButton) b.method("end1", &ChapterMap::end1);
        });
    }
}

} // namespace triada

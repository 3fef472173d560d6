/*
 * Gathers the Kira heroes of a room as they register and shows them on the Kira scoreboard,
 * refreshed once per update. Dead or vanished heroes stay in the list; leaving them off the board
 * is the scoreboard's work.
 */
#include "arena/ManagerGame.h"

#include "arena/ArtScr1.h"
#include "arena/Enem1.h"
#include "arena/KiraScr1.h"
#include "arena/KiraTop.h"
#include "platform/core/TypeBuilder.h"
#include "story_ui/OR.h"

namespace triada {

// Top1 must be assigned by the first update, as it is used unchecked.
void ManagerGame::update() {
    Top1->SetTexts1(players1);
}

void ManagerGame::AddPlayer1(KiraScr1* Kira1) {
    players1.emplace_back(Kira1);
}

void ManagerGame::describe(TypeRegistry& r) {
    r.add<ManagerGame>("ManagerGame", [](TypeRegistry::Builder<ManagerGame>& b) {
        b.field("players1", &ManagerGame::players1)
            .field("Top1", &ManagerGame::Top1)
            .field("ArtPrefab", &ManagerGame::ArtPrefab)
            .field("KiraPrefab", &ManagerGame::KiraPrefab)
            .field("Enem1", &ManagerGame::Enem1)
            .field("Art", &ManagerGame::Art)
            .field("OR", &ManagerGame::OR)
            .field("ReconnectNotice", &ManagerGame::ReconnectNotice)
            .method("Leave", &ManagerGame::Leave);
    });
}

} // namespace triada

/*
 * Holds the room's registered heroes and redraws the Art scoreboard from them once per update.
 * Registration appends to a list, and the board does its own filtering and sorting, so the order
 * in which heroes arrive matters just for ties in deaths.
 */
#include "arena/GameMan.h"

#include "arena/ArtScr1.h"
#include "arena/Enem1.h"
#include "arena/KiraScr1.h"
#include "arena/PlayerTop.h"
#include "platform/core/TypeBuilder.h"
#include "story_ui/OR.h"

namespace triada {

void GameMan::update() {
    Top->SetTexts(players);
}

// There is no duplicate check: a hero added twice would take two lines on the board.
void GameMan::AddPlayer(ArtScr1* Art1) {
    players.emplace_back(Art1);
}

void GameMan::AddPlayer1(KiraScr1* Kira1) {
    players1.emplace_back(Kira1);
}

void GameMan::describe(TypeRegistry& r) {
    r.add<GameMan>("GameMan", [](TypeRegistry::Builder<GameMan>& b) {
        b.field("players", &GameMan::players)
            .field("players1", &GameMan::players1)
            .field("Top", &GameMan::Top)
            .field("ArtPrefab", &GameMan::ArtPrefab)
            .field("KiraPrefab", &GameMan::KiraPrefab)
            .field("Enem1", &GameMan::Enem1)
            .field("Art", &GameMan::Art)
            .field("OR", &GameMan::OR)
            .field("ReconnectNotice", &GameMan::ReconnectNotice)
            .method("Leave", &GameMan::Leave);
    });
}

} // namespace triada

/*
 * Collects the networked heroes of a room in two lists, Art and Kira, and passes the Art list to
 * the scoreboard on each update. The lists grow as heroes register and are not pruned here; the
 * scoreboard skips references whose hero is gone.
 */
#include "arena/ArtArenaRoom.h"

#include "arena/ArenaArtHero.h"
#include "arena/ArenaKiraHero.h"
#include "arena/ArtArenaFoe.h"
#include "arena/ArtScoreboard.h"
#include "platform/core/TypeBuilder.h"
#include "story_ui/ArenaHeroChoice.h"

namespace triada {

// Top is used without a check, so it has to be assigned before the first frame.
void ArtArenaRoom::update() {
    Top->SetTexts(players);
}

void ArtArenaRoom::AddPlayer(ArenaArtHero* Art1) {
    players.emplace_back(Art1);
}

// Kira heroes are kept apart from players, so they take no line on this board.
void ArtArenaRoom::AddPlayer1(ArenaKiraHero* Kira1) {
    players1.emplace_back(Kira1);
}

void ArtArenaRoom::describe(TypeRegistry& r) {
    r.add<ArtArenaRoom>("GameMan", [](TypeRegistry::Builder<ArtArenaRoom>& b) {
        b.field("players", &ArtArenaRoom::players)
            .field("players1", &ArtArenaRoom::players1)
            .field("Top", &ArtArenaRoom::Top)
            .field("ArtPrefab", &ArtArenaRoom::ArtPrefab)
            .field("KiraPrefab", &ArtArenaRoom::KiraPrefab)
            .field("Enem1", &ArtArenaRoom::Enem1)
            .field("Art", &ArtArenaRoom::Art)
            .field("OR", &ArtArenaRoom::OR)
            .field("ReconnectNotice", &ArtArenaRoom::ReconnectNotice)
            .method("Leave", &ArtArenaRoom::Leave);
    });
}

} // namespace triada

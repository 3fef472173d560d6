/*
 * Keeps the Kira heroes that register in a room and hands the list to the Kira scoreboard on each
 * update. Unlike ArtArenaRoom, it has no list of Art heroes.
 */
#include "arena/KiraArenaRoom.h"

#include "arena/ArenaArtHero.h"
#include "arena/ArenaKiraHero.h"
#include "arena/ArtArenaFoe.h"
#include "arena/KiraScoreboard.h"
#include "platform/core/TypeBuilder.h"
#include "story_ui/ArenaHeroChoice.h"

namespace triada {

// The board is refilled each frame because deaths change without any notice to this class.
void KiraArenaRoom::update() {
    Top1->SetTexts1(players1);
}

void KiraArenaRoom::AddPlayer1(ArenaKiraHero* Kira1) {
    players1.emplace_back(Kira1);
}

void KiraArenaRoom::describe(TypeRegistry& r) {
    r.add<KiraArenaRoom>("ManagerGame", [](TypeRegistry::Builder<KiraArenaRoom>& b) {
        // The prefabs, OR, ReconnectNotice and Leave are inherited from ArenaRoom; the rest are
        // declared in this class.
        b.field("players1", &KiraArenaRoom::players1)
            .field("Top1", &KiraArenaRoom::Top1)
            .field("ArtPrefab", &KiraArenaRoom::ArtPrefab)
            .field("KiraPrefab", &KiraArenaRoom::KiraPrefab)
            .field("Enem1", &KiraArenaRoom::Enem1)
            .field("Art", &KiraArenaRoom::Art)
            .field("OR", &KiraArenaRoom::OR)
            .field("ReconnectNotice", &KiraArenaRoom::ReconnectNotice)
            .method("Leave", &KiraArenaRoom::Leave);
    });
}

} // namespace triada

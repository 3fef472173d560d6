/*
 * Passes one registry to a list of arena types, and each type adds itself through its own
 * describe.
 */
#include "arena/ArenaTypes.h"

#include "arena/ArenaArtHero.h"
#include "arena/ArenaArtWeaponMode.h"
#include "arena/ArenaKiraHero.h"
#include "arena/ArenaKiraShot.h"
#include "arena/ArtArenaFoe.h"
#include "arena/ArtArenaJumpButton.h"
#include "arena/ArtArenaRoom.h"
#include "arena/ArtScoreboard.h"
#include "arena/KiraArenaFoe.h"
#include "arena/KiraArenaJumpButton.h"
#include "arena/KiraArenaRoom.h"
#include "arena/KiraScoreboard.h"
#include "arena/Lobby.h"
#include "arena/NameTags.h"
#include "platform/net/PhotonView.h"

namespace triada {

void registerArenaTypes(TypeRegistry& r) {
    PhotonView::describe(r);
    Lobby::describe(r);
    // The registered name need not match the class: ArtArenaRoom goes in as "GameMan" and
    // KiraArenaRoom as "ManagerGame". The classes GameMan and ManagerGame register under those
    // same names, so list one class of each pair here.
    ArtArenaRoom::describe(r);
    KiraArenaRoom::describe(r);
    ArenaArtWeaponMode::describe(r);
    ArenaArtHero::describe(r);
    ArenaKiraHero::describe(r);
    ArenaKiraShot::describe(r);
    ArtScoreboard::describe(r);
    KiraScoreboard::describe(r);
    ArtArenaJumpButton::describe(r);
    KiraArenaJumpButton::describe(r);
    ArtArenaFoe::describe(r);
    KiraArenaFoe::describe(r);
    NameTags::describe(r);
}

} // namespace triada

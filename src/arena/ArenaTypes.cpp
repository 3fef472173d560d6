#include "arena/ArenaTypes.h"

#include "arena/ArtScr1.h"
#include "arena/Enem1.h"
#include "arena/Enem2.h"
#include "arena/GameMan.h"
#include "arena/Jump.h"
#include "arena/Jump1.h"
#include "arena/KiraScr1.h"
#include "arena/KiraTop.h"
#include "arena/Lobby.h"
#include "arena/ManagerGame.h"
#include "arena/NameTags.h"
#include "arena/PhotonKiraBullet.h"
#include "arena/PlayerTop.h"
#include "arena/Repllobby.h"
#include "platform/net/PhotonView.h"

namespace triada {

void registerArenaTypes(TypeRegistry& r) {
    PhotonView::describe(r);
    Lobby::describe(r);
    GameMan::describe(r);
    ManagerGame::describe(r);
    Repllobby::describe(r);
    ArtScr1::describe(r);
    KiraScr1::describe(r);
    PhotonKiraBullet::describe(r);
    PlayerTop::describe(r);
    KiraTop::describe(r);
    Jump::describe(r);
    Jump1::describe(r);
    Enem1::describe(r);
    Enem2::describe(r);
    NameTags::describe(r);
}

} // namespace triada

#include "arena/ArenaClient.h"
#include "arena/FreePort.h"
#include "server/fleet/FaultyWire.h"

#include "arena/ArenaArtHero.h"
#include "arena/ArenaArtWeaponMode.h"
#include "arena/ArenaKiraHero.h"
#include "arena/ArenaKiraShot.h"
#include "arena/ArtArenaRoom.h"
#include "arena/NameTags.h"
#include "platform/net/PhotonView.h"
#include "platform/net/RoomConnection.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "server/rules/HitLimits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace triada::test {
namespace {

std::string text(ArenaClient& c, const std::string& name) {
    GameObject* o = c.obj(name);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
}

// The hero of `owner`'s player as `viewer` sees it.
template <class Hero> Hero* heroOf(ArenaClient& viewer, ArenaClient& owner) {
    for (Hero* h : viewer.all<Hero>())
        if (h->photonView && h->photonView->ownerActor == owner.room().localActor()) return h;
    return nullptr;
}

// Both players in the arena of `lobby`: the first creates the room, the second joins it.
void enterArena(ArenaNet& net, const std::string& lobby, const std::string& arena) {
    net[0].engine.scenes().loadNow(lobby);
    net[1].engine.scenes().loadNow(lobby);
    ASSERT_TRUE(net.until([&] { return net[0].room().isConnected() && net[1].room().isConnected(); }));
    net.frames(1);
    net[0].click("CreateButton");
    ASSERT_TRUE(net.until([&] { return net[0].scene() == arena; }));
    net[1].click("JoinButton");
    ASSERT_TRUE(net.until([&] {
        return net[1].scene() == arena && net[0].all<NetHero>().size() == 2 && net[1].all<NetHero>().size() == 2;
    }));
}

void place(ArenaClient& c, NetHero& hero, float x) {
    Vec3 p = hero.transform().position();
    hero.transform().setPosition(Vec3(x, p.y, p.z));
    if (hero.rb) hero.rb->setVelocity(Vec2(0, 0));
    (void)c;
}

// The two players' own heroes, and B's as A sees it.
template <class Hero> struct Duel {
    Hero* a = nullptr;
    Hero* b = nullptr;
    Hero* bOnA = nullptr;
    bool found() const { return a && b && bOnA; }
};

template <class Hero> Duel<Hero> duelOf(ArenaNet& net) {
    return {heroOf<Hero>(net[0], net[0]), heroOf<Hero>(net[1], net[1]), heroOf<Hero>(net[0], net[1])};
}

// Both heroes landed, then put at xa and xb; true once A sees B there.
template <class Hero> bool standAt(ArenaNet& net, const Duel<Hero>& d, float xa, float xb) {
    if (!net.until([&] { return d.a->isGrounded && d.b->isGrounded; })) return false;
    place(net[0], *d.a, xa);
    place(net[1], *d.b, xb);
    return net.until([&] { return std::abs(d.bOnA->transform().position().x - xb) < 0.05f; });
}

TEST(ArenaLobby, NicknameLogAndRoomChoices) {
    ArenaNet net(2);
    net[0].engine.scenes().loadNow("Lobby");
    net[1].engine.scenes().loadNow("Lobby");
    ASSERT_TRUE(net.until([&] { return net[0].room().isConnected() && net[1].room().isConnected(); }));
    net.frames(1);
    std::string nick = net[0].room().nickName();
    ASSERT_EQ(nick.rfind("Player", 0), 0u);
    int number = std::stoi(nick.substr(6));
    EXPECT_GE(number, 1000);
    EXPECT_LT(number, 9999);
    EXPECT_EQ(text(net[0], "LogText"), "\nИмя игрока: " + nick + "\nМожно войти или создать комнату на 5 человек");
    EXPECT_FALSE(net[0].prefs.hasKey("Nickname"));

    net[0].obj("NickNameInput")->getComponent<InputField>()->text = "Алиса";
    net[0].click("CreateButton");
    ASSERT_TRUE(net.until([&] { return net[0].scene() == "Arcades"; }));
    EXPECT_EQ(net[0].prefs.getString("Nickname"), "Алиса");

    // The same room name again: refused, the second player stays in the lobby and is told why.
    std::string before = text(net[1], "LogText");
    net[1].click("CreateButton");
    net.frames(30);
    EXPECT_EQ(net[1].scene(), "Lobby");
    EXPECT_EQ(text(net[1], "LogText"), before + "\nКомната «Arcades» уже есть: нажмите «Войти в комнату»");

    net[1].click("JoinButton");
    ASSERT_TRUE(net.until([&] { return net[1].scene() == "Arcades"; }));
}

// Nobody answers at the room service's address: the lobby says so on screen instead of waiting
// in silence, and names no transport detail to the player.
TEST(ArenaLobby, NoServerIsToldInTheLog) {
    ArenaClient c(static_cast<uint16_t>(freeUdpPort()), 7);
    c.engine.scenes().loadNow("Lobby");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (text(c, "LogText").find("Нет связи с сервером комнат") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp) {
        c.engine.frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string log = text(c, "LogText");
    EXPECT_NE(log.find("\nНет связи с сервером комнат"), std::string::npos) << log;
    EXPECT_EQ(log.find("answers"), std::string::npos) << log;
    EXPECT_FALSE(c.room().isConnected());
}

// A join with no room open is told on the screen too, and the player stays to create one.
TEST(ArenaLobby, AJoinWithNoOpenRoomSaysSo) {
    ArenaNet net(1);
    net[0].engine.scenes().loadNow("Lobby");
    ASSERT_TRUE(net.until([&] { return net[0].room().isConnected(); }));
    net.frames(1);
    std::string before = text(net[0], "LogText");
    net[0].click("JoinButton");
    ASSERT_TRUE(net.until([&] { return text(net[0], "LogText") != before; }));
    EXPECT_EQ(text(net[0], "LogText"), before + "\nСвободной комнаты нет: создайте свою");
    EXPECT_EQ(net[0].scene(), "Lobby");
}

TEST(ArenaLobby, ARandomJoinLoadsTheJoinersOwnArena) {
    ArenaNet net(2);
    net[0].engine.scenes().loadNow("Lobby1");
    net[1].engine.scenes().loadNow("Lobby");
    ASSERT_TRUE(net.until([&] { return net[0].room().isConnected() && net[1].room().isConnected(); }));
    net.frames(1);
    net[0].click("CreateButton");
    ASSERT_TRUE(net.until([&] { return net[0].scene() == "Arcades 1"; }));
    net[1].click("JoinButton");
    ASSERT_TRUE(net.until([&] { return net[1].room().inRoom() && !net[1].engine.scenes().loadPending(); }));
    net.frames(5);
    // Its lobby asks for "Arcades", though the room's master is in "Arcades 1".
    EXPECT_EQ(net[1].scene(), "Arcades");
    EXPECT_TRUE(net[1].room().inRoom());
}

TEST(ArenaLobby, TheLobbysRoomTakesNewcomersAfterItsPlayersLeftThroughTheButton) {
    ArenaNet net(3);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    for (int i : {0, 1}) net[i].click("LeaveButton");
    ASSERT_TRUE(net.until([&] { return net[0].scene() == "(1)" && net[1].scene() == "(1)"; }));
    ASSERT_EQ(net.server.logic().rooms().at("Arcades").activeCount(), 0) << "both places are kept inactive";

    // A newcomer well within the places' time to live: the name is taken, yet the room has places.
    ArenaClient& late = net[2];
    late.engine.scenes().loadNow("Lobby");
    ASSERT_TRUE(net.until([&] { return late.room().isConnected(); }));
    net.frames(1);
    late.click("CreateButton");
    net.frames(20);
    EXPECT_EQ(late.scene(), "Lobby") << "the name is still the room's";
    late.click("JoinButton");
    ASSERT_TRUE(net.until([&] { return late.scene() == "Arcades" && late.room().inRoom(); }))
        << "the newcomer stayed in the lobby";
    EXPECT_TRUE(late.room().isMasterClient()) << "the only active member leads the room";
    EXPECT_EQ(net.server.logic().rooms().at("Arcades").activeCount(), 1);
}

// Two heroes side by side: the later player's name goes up a line on both screens, so the names
// never cover each other; apart, both names sit at their own height again.
TEST(ArenaNames, NamesOfHeroesStandingCloseAreStacked) {
    ArenaNet net(2);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    ArenaClient& a = net[0];
    ArenaClient& b = net[1];
    ArenaArtHero* aHero = heroOf<ArenaArtHero>(a, a);
    ArenaArtHero* bHero = heroOf<ArenaArtHero>(b, b);
    ASSERT_TRUE(aHero && bHero);
    ASSERT_TRUE(net.until([&] { return aHero->isGrounded && bHero->isGrounded; }));
    auto nameY = [](ArenaArtHero* h) { return h->NicknameText->gameObject().transform().position().y; };
    place(a, *aHero, 0.0f);
    place(b, *bHero, 0.6f);
    net.frames(20);
    for (ArenaClient* viewer : {&a, &b}) {
        ArenaArtHero* first = heroOf<ArenaArtHero>(*viewer, a);
        ArenaArtHero* second = heroOf<ArenaArtHero>(*viewer, b);
        ASSERT_TRUE(first && second);
        EXPECT_GT(nameY(second) - nameY(first), NameTags::kLine * 0.9f) << "the later player's name is a line up";
    }
    place(a, *aHero, -6.0f);
    place(b, *bHero, 4.0f);
    net.frames(20);
    EXPECT_NEAR(nameY(heroOf<ArenaArtHero>(a, b)) - heroOf<ArenaArtHero>(a, b)->transform().position().y,
                nameY(aHero) - aHero->transform().position().y, 0.01f)
        << "apart, both names are back at their own height";
}

TEST(ArenaFight, AMeleeHitLowersTheVictimOnItsOwnClientAndDeathsReachBothScoreboards) {
    ArenaNet net(2);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    ArenaClient& a = net[0];
    ArenaClient& b = net[1];
    ArenaArtHero* aHero = heroOf<ArenaArtHero>(a, a);
    ArenaArtHero* bHero = heroOf<ArenaArtHero>(b, b);
    ArenaArtHero* bOnA = heroOf<ArenaArtHero>(a, b);
    ArenaArtHero* aOnB = heroOf<ArenaArtHero>(b, a);
    ASSERT_TRUE(aHero && bHero && bOnA && aOnB);

    // Names above the heroes: the other player's in green, one's own as the scene has it.
    EXPECT_EQ(aOnB->NicknameText->text, a.room().nickName());
    EXPECT_EQ(aOnB->NicknameText->color, (Color{0.13f, 0.77f, 0.37f, 1}));
    EXPECT_NE(aHero->NicknameText->color, aOnB->NicknameText->color);

    // B walks right on its own client and A sees it move.
    ASSERT_TRUE(net.until([&] { return aHero->isGrounded && bHero->isGrounded; }));
    place(a, *aHero, -8.0f);
    place(b, *bHero, 2.0f);
    ASSERT_TRUE(net.until([&] { return std::abs(bOnA->transform().position().x - 2.0f) < 0.05f; }));
    float seen = bOnA->transform().position().x;
    b.engine.input().overrideAxis("Horizontal", 1);
    net.frames(30);
    b.engine.input().overrideAxis("Horizontal", 0);
    net.frames(15);
    EXPECT_GT(bOnA->transform().position().x, seen + 1.0f) << "B at " << bHero->transform().position().x;
    EXPECT_NEAR(bOnA->transform().position().x, bHero->transform().position().x, 0.3f);

    place(a, *aHero, 0.0f);
    place(b, *bHero, 1.2f);
    ASSERT_TRUE(net.until([&] { return std::abs(bOnA->transform().position().x - 1.2f) < 0.05f; }));
    int full = bHero->health;
    a.press("btnAttack", true);
    ASSERT_TRUE(net.until([&] { return bHero->health < full; }, 100));
    EXPECT_EQ(bHero->health, full - aHero->da1mage);
    // The attacker's client does not lower its copy itself: the owner's stream brings it.
    ASSERT_TRUE(net.until([&] { return bOnA->health == bHero->health; }, 30));

    ASSERT_TRUE(net.until([&] { return bHero->death; }, 400));
    a.press("btnAttack", false);
    EXPECT_EQ(bHero->DeathCount, 1);
    ASSERT_TRUE(net.until([&] { return bOnA->death && bOnA->DeathCount == 1; }, 30));
    // Dead heroes leave the board; A leads alone.
    EXPECT_EQ(text(a, "Line 1"), "1. " + a.room().nickName() + "  0");

    // Back 5 s later, drawn to the spawn point; both boards rank B second with one death.
    net.frames(200);
    EXPECT_TRUE(bHero->death);
    ASSERT_TRUE(net.until([&] { return !bHero->death; }, 100));
    EXPECT_EQ(bHero->health, full);
    ASSERT_TRUE(net.until([&] { return std::abs(bHero->transform().position().x - (-2.0f)) < 0.1f; }, 400));
    EXPECT_EQ(b.prefs.getInt("DeathCount", -1), 1);
    ASSERT_TRUE(net.until([&] { return !bOnA->death; }, 30));
    net.frames(2);
    for (ArenaClient* c : {&a, &b}) {
        EXPECT_EQ(text(*c, "Line 1"), "1. " + a.room().nickName() + "  0");
        EXPECT_EQ(text(*c, "Line 2"), "2. " + b.room().nickName() + "  1");
        EXPECT_EQ(text(*c, "Line 3"), "");
    }
}

TEST(ArenaRoomLeave, LeavingLandsOnTheHeroChoiceWithoutDeathCount) {
    ArenaNet net(2);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    net[0].prefs.setInt("DeathCount", 3);
    net[0].click("LeaveButton");
    EXPECT_FALSE(net[0].prefs.hasKey("DeathCount"));
    ASSERT_TRUE(net.until([&] { return net[0].scene() == "(1)"; }));
    EXPECT_FALSE(net[0].prefs.hasKey("DeathCount"));
    EXPECT_FALSE(net[0].room().inRoom());
    // The other player stays; the leaver's place is kept inactive with its hero.
    EXPECT_EQ(net[1].scene(), "Arcades");
    EXPECT_EQ(net.server.logic().rooms().at("Arcades").activeCount(), 1);
}

TEST(ArenaWeaponMode, ASwitchOnTheGroundHopsAndInTheAirDoesNothing) {
    ArenaNet net(2);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    ArenaClient& a = net[0];
    ArenaArtHero* hero = heroOf<ArenaArtHero>(a, a);
    ASSERT_TRUE(net.until([&] { return hero->isGrounded; }));
    net.frames(2);
    ArenaArtWeaponMode* mode = a.obj("Replbtn")->getComponent<ArenaArtWeaponMode>();
    a.click("Replbtn");
    EXPECT_FALSE(mode->Repl);
    EXPECT_TRUE(mode->Repl1);
    EXPECT_FLOAT_EQ(hero->rb->velocity().y, hero->jumpForce - 4.2f);
    net.frames(5);
    ASSERT_FALSE(hero->isGrounded);
    a.click("Replbtn");
    EXPECT_TRUE(mode->Repl1);
    ASSERT_TRUE(net.until([&] { return hero->isGrounded; }));
    net.frames(2);
    // The shotgun mode hides the melee buttons.
    EXPECT_EQ(a.obj("btnAttack"), nullptr);
}

TEST(ArenaKira, AShotIsSeenByEveryoneAndHurtsThroughTheOwner) {
    ArenaNet net(2);
    net[0].prefs.setInt("Or", 1);
    net[1].prefs.setInt("Or", 1);
    enterArena(net, "Lobby1", "Arcades 1");
    ASSERT_FALSE(HasFailure());
    ArenaClient& a = net[0];
    ArenaClient& b = net[1];
    Duel<ArenaKiraHero> duel = duelOf<ArenaKiraHero>(net);
    ASSERT_TRUE(duel.found());
    ArenaKiraHero* aHero = duel.a;
    ArenaKiraHero* bHero = duel.b;
    ASSERT_TRUE(standAt(net, duel, -3.0f, 1.0f));
    int full = bHero->healthk;
    a.press("gunBtn", true);
    net.frames(1);
    a.press("gunBtn", false);
    ASSERT_TRUE(net.until([&] { return !b.all<ArenaKiraShot>().empty(); }, 20));
    ASSERT_TRUE(net.until([&] { return bHero->healthk < full; }, 60));
    EXPECT_LT(aHero->energy1, aHero->startEnergy1);
    // Only the shooter's copy deals the damage: one shot, one hit of the shot's 70.
    net.frames(30);
    EXPECT_EQ(full - bHero->healthk, 70);
}

// Kira with her boosts and upgrades from the store: her shot is within the strongest blow the
// room server lets through, and it lands.
TEST(ArenaKira, ABoostedShotIsWithinTheServersCapAndLands) {
    ArenaNet net(2);
    for (auto& c : net.clients) c->prefs.setInt("Or", 1);
    PreferencesStore& p = net[0].prefs;
    for (auto [key, value] : {std::pair<const char*, int>{"Lev", 20}, {"timerRunnin", 1}, {"KSkill", 10},
                              {"timer1Bullet1", 1}, {"timerRunninDiamond2k", 1}, {"timerRunnin10", 2}})
        p.setInt(key, value);
    enterArena(net, "Lobby1", "Arcades 1");
    ASSERT_FALSE(HasFailure());
    ArenaClient& a = net[0];
    ArenaClient& b = net[1];
    ArenaKiraHero* aHero = heroOf<ArenaKiraHero>(a, a);
    ArenaKiraHero* bHero = heroOf<ArenaKiraHero>(b, b);
    ArenaKiraHero* bOnA = heroOf<ArenaKiraHero>(a, b);
    ASSERT_TRUE(aHero && bHero && bOnA);
    ASSERT_TRUE(net.until([&] { return aHero->isGrounded && bHero->isGrounded; }));
    place(a, *aHero, -3.0f);
    place(b, *bHero, 1.0f);
    ASSERT_TRUE(net.until([&] { return std::abs(bOnA->transform().position().x - 1.0f) < 0.05f; }));
    int full = bHero->healthk;
    a.press("gunBtn", true);
    net.frames(1);
    a.press("gunBtn", false);
    ASSERT_TRUE(net.until([&] { return !a.all<ArenaKiraShot>().empty(); }, 20));
    net.frames(1); // the shot reads its boosts on its first frame
    ASSERT_FALSE(a.all<ArenaKiraShot>().empty());
    int damage = a.all<ArenaKiraShot>()[0]->damage1;
    EXPECT_GT(damage, 2 * KiraShotDamage::kBase) << "the boosts are in force";
    EXPECT_LE(damage, server::HitLimits::arena().strongest);
    ASSERT_TRUE(net.until([&] { return bHero->healthk < full || bHero->death; }, 60));
}

// A member's client that the server did not stop: the victim's own client still refuses a blow
// no hero could deal, and a room scene this game does not have leaves it where it is.
TEST(ArenaGuard, TheVictimsClientRefusesImpossibleHitsAndUnknownScenes) {
    server::RoomRules lax;
    lax.hits.strongest = 1 << 30;
    lax.hits.burst = 1000;
    lax.catalog.scenes.insert({"NoSuchScene", "Map"});
    ArenaNet net(2, lax);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    ArenaClient& a = net[0];
    ArenaClient& b = net[1];
    ArenaArtHero* bHero = heroOf<ArenaArtHero>(b, b);
    ASSERT_TRUE(bHero);
    int full = bHero->health;
    int view = bHero->photonView->viewID;
    a.room().connection().sendHit(view, 1000000);
    net.frames(20);
    EXPECT_EQ(bHero->health, full);
    EXPECT_FALSE(bHero->death);
    a.room().connection().sendHit(view, 7);
    ASSERT_TRUE(net.until([&] { return bHero->health < full; }, 50));
    EXPECT_EQ(bHero->health, full - 7);

    for (const char* scene : {"NoSuchScene", "Map"}) {
        a.room().connection().loadScene(scene);
        net.frames(20);
        EXPECT_EQ(b.scene(), "Arcades") << scene;
    }
    // A scene of the arena's list still follows the master.
    a.room().connection().loadScene("Arcades 1");
    EXPECT_TRUE(net.until([&] { return b.scene() == "Arcades 1"; }, 100));
}

// Each player's coin-shop boosts come from that player's store and show on the other client:
// B's health boost in the health A sees, A's damage boost in what A's swing takes off B; in the
// Kira arena, B's health boost likewise.
TEST(ArenaBoosts, EachHerosShopBoostShowsOnTheOtherClient) {
    {
        ArenaNet net(2);
        net[0].prefs.setInt("timerRunnin", 1);  // A: +20 damage
        net[1].prefs.setInt("timerRunnin1", 1); // B: +100 health
        enterArena(net, "Lobby", "Arcades");
        ASSERT_FALSE(HasFailure());
        ArenaClient& a = net[0];
        Duel<ArenaArtHero> duel = duelOf<ArenaArtHero>(net);
        ASSERT_TRUE(duel.found());
        ArenaArtHero* aHero = duel.a;
        ArenaArtHero* bHero = duel.b;
        ArenaArtHero* bOnA = duel.bOnA;
        EXPECT_EQ(bHero->health, 200);
        EXPECT_EQ(aHero->health, 100) << "A bought no health";
        ASSERT_TRUE(net.until([&] { return bOnA->health == 200; }, 60)) << "A sees " << bOnA->health;
        EXPECT_EQ(aHero->da1mage, bHero->da1mage + 20) << "A's damage boost; B has none";

        ASSERT_TRUE(standAt(net, duel, 0.0f, 1.2f));
        a.press("btnAttack", true);
        ASSERT_TRUE(net.until([&] { return bHero->health < 200; }, 100));
        a.press("btnAttack", false);
        const int left = 200 - aHero->da1mage;
        EXPECT_EQ(bHero->health, left);
        ASSERT_TRUE(net.until([&] { return bOnA->health == left; }, 30));
    }
    {
        ArenaNet net(2);
        for (int i : {0, 1}) net[i].prefs.setInt("Or", 1);
        net[1].prefs.setInt("timerRunnin1", 1);
        enterArena(net, "Lobby1", "Arcades 1");
        ASSERT_FALSE(HasFailure());
        Duel<ArenaKiraHero> duel = duelOf<ArenaKiraHero>(net);
        ASSERT_TRUE(duel.found());
        EXPECT_EQ(duel.b->healthk, 200);
        EXPECT_EQ(duel.a->healthk, 100);
        ASSERT_TRUE(net.until([&] { return duel.bOnA->healthk == 200; }, 60)) << "A sees " << duel.bOnA->healthk;
    }
}

// Coins spent in the arena stay spent in the spender's store, and the other player's copy on
// that client writes none of its own: each client's wallets are its own hero's.
TEST(ArenaWallets, CoinsSpentInTheArenaStaySpentOnBothClients) {
    ArenaNet net(2);
    net[0].prefs.setInt("Money", 200);
    net[1].prefs.setInt("Money", 90);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    for (int i : {0, 1}) {
        ArenaArtHero* own = heroOf<ArenaArtHero>(net[i], net[i]);
        ASSERT_NE(own, nullptr);
        own->ButtonWave();
        EXPECT_TRUE(own->waveUnlocked()) << "client " << i;
    }
    net.frames(5);
    EXPECT_EQ(net[0].prefs.getInt("Money", -1), 115);
    EXPECT_EQ(net[1].prefs.getInt("Money", -1), 5);
}

TEST(ArenaStreams, BothHeroesStatesOfATickReachTheServerTogetherAt20Hz) {
    ArenaNet net(2);
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    // A few ticks for the two owners to fall into the room's timing.
    net.frames(25);
    const auto& stats = net.server.logic().stats();
    uint64_t states0 = stats.relayedStates, bundles0 = stats.bundles;
    net.frames(100);
    uint64_t states = stats.relayedStates - states0, bundles = stats.bundles - bundles0;
    // Two seconds of game time: 40 states from each hero.
    EXPECT_NEAR(static_cast<double>(states), 80.0, 6.0);
    EXPECT_LE(bundles * 10, states * 6) << bundles << " bundles for " << states << " states";
}

// Bytes on the wire for a whole room: ENet's count plus 28 bytes of IPv4 and UDP headers a datagram.
double wireBytes(ArenaNet& net) {
    double bytes = 0;
    for (auto& c : net.clients) {
        RoomConnection& conn = c->room().connection();
        bytes += static_cast<double>(conn.bytesSent() + conn.bytesReceived()) + 28.0 * conn.datagrams();
    }
    return bytes;
}

TEST(ArenaStreams, FivePlayersRunningJumpingAndFightingSendUnder2000BytesEachASecond) {
    ArenaNet net(5);
    for (int i = 0; i < 5; ++i) net[i].engine.scenes().loadNow("Lobby");
    ASSERT_TRUE(net.until([&] {
        for (auto& c : net.clients)
            if (!c->room().isConnected()) return false;
        return true;
    }));
    net.frames(1);
    net[0].click("CreateButton");
    ASSERT_TRUE(net.until([&] { return net[0].scene() == "Arcades"; }));
    for (int i = 1; i < 5; ++i) {
        net[i].click("JoinButton");
        ASSERT_TRUE(net.until([&] { return net[i].scene() == "Arcades"; })) << "player " << i;
    }
    ASSERT_TRUE(net.until([&] {
        for (auto& c : net.clients)
            if (c->all<NetHero>().size() != 5) return false;
        return true;
    }));
    std::vector<ArenaArtHero*> heroes;
    for (int i = 0; i < 5; ++i)
        heroes.push_back(heroOf<ArenaArtHero>(net[i], net[i]));
    for (ArenaArtHero* h : heroes)
        ASSERT_NE(h, nullptr);
    net.frames(25);

    // Four seconds, played at a real game's speed (the server's own rules, its wait for a tick's
    // states and at most 40 ticks a second, go by the wall clock): everyone runs, turns, jumps and
    // swings, each on a rhythm of its own.
    net.pace = 1;
    const int frames = 200;
    double before = wireBytes(net);
    std::map<ArenaClient*, uint64_t> bundlesBefore;
    for (auto& c : net.clients) bundlesBefore[c.get()] = c->room().connection().bundlesReceived();
    double dgBefore = 0;
    for (auto& c : net.clients) dgBefore += c->room().connection().datagrams();
    uint64_t statesBefore = net.server.logic().stats().relayedStates;
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < 5; ++i) {
            ArenaClient& c = net[i];
            int period = 40 + 7 * i;
            c.engine.input().overrideAxis("Horizontal", (f / period) % 2 ? -1.0f : 1.0f);
            if (f % (60 + 11 * i) == 10) heroes[i]->Jump1();
            if (f % (30 + 5 * i) == 0) c.press("btnAttack", true);
            if (f % (30 + 5 * i) == 6) c.press("btnAttack", false);
        }
        net.frames(1);
    }
    // Per second of game time, by which the streams and the room's ticks go: a busy machine that
    // falls behind the wall clock plays the same ticks, only later.
    double gameSeconds = frames * ArenaNet::kDt;
    double perPlayerSecond = (wireBytes(net) - before) / 5 / gameSeconds;
    uint64_t states = net.server.logic().stats().relayedStates - statesBefore;
    double dg = -dgBefore;
    for (auto& c : net.clients) dg += c->room().connection().datagrams();
    std::printf("five players moving and fighting: %.0f B per player per second on the wire, %.1f datagrams, %llu states\n",
                perPlayerSecond, dg / 5 / gameSeconds, static_cast<unsigned long long>(states));
    // Every hero kept its 20 Hz, and every member heard the room's ticks at 20 Hz.
    EXPECT_NEAR(static_cast<double>(states), 5 * 20 * frames * ArenaNet::kDt, 5 * 20 * frames * ArenaNet::kDt * 0.05);
    for (auto& c : net.clients)
        EXPECT_GE(c->room().connection().bundlesReceived() - bundlesBefore[c.get()], 19 * frames * ArenaNet::kDt);
    EXPECT_LE(perPlayerSecond, 2000);
    // What the others see follows the owner: every copy stands within a step of its hero.
    for (int i = 1; i < 5; ++i) {
        ArenaArtHero* copy = heroOf<ArenaArtHero>(net[0], net[i]);
        ASSERT_NE(copy, nullptr);
        EXPECT_NEAR(copy->transform().position().x, heroes[i]->transform().position().x, 1.5f) << "player " << i;
    }
}

// Kira's game loses its connection in the arena (the network goes quiet, the server hears
// nothing either) and gets back into the same room by itself, showing a notice meanwhile.
TEST(ArenaReconnect, ALostConnectionComesBackIntoTheSameRoomUnderTheSameActor) {
    ArenaNet net(1);
    FaultyWire wire(net.server.port(), 0, 0, 0, 1);
    net.clients.push_back(std::make_unique<ArenaClient>(wire.port(), 101));
    enterArena(net, "Lobby", "Arcades");
    ASSERT_FALSE(HasFailure());
    ArenaClient& a = net[0];
    ArenaClient& b = net[1];
    const int actor = b.room().localActor();
    EXPECT_EQ(b.obj("ReconnectNotice"), nullptr) << "no notice while the connection holds";

    wire.cut(true);
    ASSERT_TRUE(net.until([&] { return b.room().reconnecting(); }, 2000)) << "the lost connection was not noticed";
    EXPECT_EQ(text(b, "ReconnectNotice"), "Связь потеряна. Переподключение…");
    net.frames(150);
    EXPECT_EQ(b.scene(), "Arcades") << "a lost connection does not leave the arena";
    EXPECT_TRUE(b.room().reconnecting());

    wire.cut(false);
    ASSERT_TRUE(net.until([&] { return !b.room().reconnecting(); }, 3000)) << "the game never got back";
    EXPECT_TRUE(b.room().inRoom());
    EXPECT_EQ(b.room().localActor(), actor);
    EXPECT_EQ(b.scene(), "Arcades");
    EXPECT_EQ(b.obj("ReconnectNotice"), nullptr) << "the notice stays after the return";
    EXPECT_EQ(net.server.logic().rooms().at("Arcades").members.size(), 2u) << "the place was taken back, not doubled";

    // Both heroes are streamed again: Kira's moves on Art's screen.
    ArenaArtHero* bHero = heroOf<ArenaArtHero>(b, b);
    ArenaArtHero* bOnA = heroOf<ArenaArtHero>(a, b);
    ASSERT_TRUE(bHero && bOnA);
    place(b, *bHero, 3.0f);
    ASSERT_TRUE(net.until([&] { return std::abs(bOnA->transform().position().x - 3.0f) < 0.05f; }, 200));
    EXPECT_EQ(heroOf<ArenaArtHero>(b, a) != nullptr, true) << "Art's hero is still on Kira's screen";
}

} // namespace
} // namespace triada::test

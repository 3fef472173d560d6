#include "arena/ArenaClient.h"

#include "arena/NetHero.h"
#include "platform/app/SdlEventSink.h"
#include "platform/net/PhotonView.h"
#include "platform/ui/MenuNavigator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace triada::test {
namespace {

// The keys of one device for the lobby and the arena.
struct Device {
    const char* name;
    bool pad;
    int press, jump, right, leave;
};
const Device kDevices[] = {
    {"keyboard", false, SDLK_RETURN, SDLK_SPACE, SDLK_RIGHT, SDLK_ESCAPE},
    {"pad", true, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
     SDL_CONTROLLER_BUTTON_B},
};

void send(ArenaClient& c, const Device& d, int code, bool down) {
    SDL_Event e{};
    if (d.pad) {
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(code);
    } else {
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
    }
    for (SdlEventSink* s : c.engine.modulesOf<SdlEventSink>()) s->handleEvent(e);
}

NetHero* ownHero(ArenaClient& c) {
    for (NetHero* h : c.all<NetHero>())
        if (h->photonView && h->photonView->ownerActor == c.room().localActor()) return h;
    return nullptr;
}

// Through the lobby into the arena and out again by the keyboard alone, then by the pad alone:
// the jump key jumps (it never presses "Выйти", which the arena used to focus), the arrows
// walk the hero and move no focus ring, and back leaves the room for the hero choice.
TEST(ArenaByKeys, LobbyToArenaAndOutWithTheKeyboardOrThePadAlone) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        ArenaNet net(1);
        ArenaClient& c = net[0];
        auto tap = [&](int code) {
            send(c, d, code, true);
            send(c, d, code, false);
            net.frames(1);
        };
        c.engine.scenes().loadNow("Lobby");
        ASSERT_TRUE(net.until([&] { return c.room().isConnected(); }));
        net.frames(1);
        MenuNavigator& nav = *c.engine.module<MenuNavigator>();
        ASSERT_NE(nav.focused(), nullptr);
        EXPECT_EQ(nav.focused()->name(), "CreateButton");
        tap(d.press);
        ASSERT_TRUE(net.until([&] { return c.scene() == "Arcades" && ownHero(c); }));
        net.frames(20);

        EXPECT_FALSE(nav.active()) << "the arena's keys drive the hero";
        float ground = ownHero(c)->transform().position().y;
        float highest = ground;
        tap(d.jump);
        for (int i = 0; i < 30; ++i) {
            net.frames(1);
            highest = std::max(highest, ownHero(c)->transform().position().y);
        }
        EXPECT_EQ(c.scene(), "Arcades") << "the jump did not leave the room";
        EXPECT_GT(highest, ground + 0.5f) << "the hero jumped";

        float x = ownHero(c)->transform().position().x;
        send(c, d, d.right, true);
        net.frames(30);
        send(c, d, d.right, false);
        net.frames(1);
        EXPECT_GT(ownHero(c)->transform().position().x, x + 1.0f) << "the arrow walked the hero";

        tap(d.leave);
        EXPECT_TRUE(net.until([&] { return c.scene() == "(1)"; })) << "back left the arena for the hero choice";
    }
}

} // namespace
} // namespace triada::test

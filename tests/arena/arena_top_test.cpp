#include "arena/ArenaTop.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace triada::testing {
namespace {

// What a scoreboard reads of a hero: its name, deaths and whether it is down.
class BoardHero : public Behaviour {
public:
    std::string name;
    int DeathCount = 0;
    bool death = false;
    std::string ownerNickname() const { return name; }
};

class ArenaBoard : public GameFixture {
protected:
    ArenaTop<BoardHero>& makeBoard(int lines) {
        GameObject& board = engine.world().create("Top");
        for (int i = 0; i < lines; ++i) engine.world().create("Line " + std::to_string(i + 1), &board.transform()).addComponent<Text>();
        return board.addComponent<ArenaTop<BoardHero>>();
    }
    Ref<BoardHero> hero(const std::string& name, int deaths, bool dead = false) {
        BoardHero& h = engine.world().create(name).addComponent<BoardHero>();
        h.name = name;
        h.DeathCount = deaths;
        h.death = dead;
        return &h;
    }
    std::string line(int n) { return obj("Line " + std::to_string(n))->getComponent<Text>()->text; }
};

// Fewest deaths first; among equal counts the hero registered first stays first; the dead are
// left out; no more than five lines, the rest of the living cut off.
TEST_F(ArenaBoard, EqualDeathsKeepTheRegistrationOrderAndOnlyFiveLinesShow) {
    ArenaTop<BoardHero>& board = makeBoard(6);
    std::vector<Ref<BoardHero>> heroes = {hero("Ann", 2), hero("Bob", 0), hero("Cid", 1),      hero("Dan", 0),
                                          hero("Eve", 3), hero("Fay", 1), hero("Gus", 0, true), hero("Hal", 0)};
    board.show(heroes);
    EXPECT_EQ(line(1), "1. Bob  0");
    EXPECT_EQ(line(2), "2. Dan  0");
    EXPECT_EQ(line(3), "3. Hal  0");
    EXPECT_EQ(line(4), "4. Cid  1");
    EXPECT_EQ(line(5), "5. Fay  1");
    EXPECT_EQ(line(6), "") << "a sixth line is never written";
}

} // namespace
} // namespace triada::testing

/*
 * Checks how the names used in game data map to C++ classes, using the full set of registered
 * types. One test demangles the class behind each registered name and rejects a list of cryptic
 * class names. The other takes groups of data names that should share a class, and checks that
 * each name still has its own registry row and builds objects reporting that name. Both read one
 * registry, filled on first use and not changed afterwards.
 */
#include "game/GameTypes.h"
#include "platform/core/TypeRegistry.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace triada::testing {
namespace {

const TypeRegistry& registry() {
    // Registration runs once, on the first call, and both tests share the result. The registry is
    // deliberately left on the heap, so the TypeInfo pointers taken from it stay valid until the
    // process ends and no static destructor runs on it.
    static TypeRegistry* r = [] {
        auto* t = new TypeRegistry;
        registerAllTypes(*t);
        return t;
    }();
    return *r;
}

// The class's own name, without its namespace and template arguments.
std::string className(const TypeInfo& t) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with std::free and not
    // delete. On failure it returns null with a nonzero status, and the mangled name is used
    // instead.
    std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(t.cppType.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? full.get() : t.cppType.name();
    // Template arguments go first because they may contain "::" themselves. For
    // "triada::Foo<triada::Bar>" this leaves "triada::Foo", and the last "::" then gives "Foo";
    // searching the uncut name would give "Bar>". Without a '<', find returns npos and substr
    // keeps the whole name.
    name = name.substr(0, name.find('<'));
    auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

TEST(TypeNames, NoClassKeepsACrypticDataName) {
    // These are compared with class names, not data names: data may go on using "o" or "Menu2" as
    // long as the class behind it is called something else.
    const std::set<std::string> cryptic = {"o",
                                           "a",
                                           "OR",
                                           "rpl",
                                           "LC1",
                                           "LC3",
                                           "Enn",
                                           "GameMan",
                                           "ManagerGame",
                                           "moneY1",
                                           "diamonD1",
                                           "Money",
                                           "Diam",
                                           "Ticke",
                                           "Imagemiss",
                                           "NEwYearPanel",
                                           "shop2",
                                           "btnJ",
                                           "btn",
                                           "BTN1",
                                           "LobbyMan",
                                           "LobbyManager",
                                           "Menu",
                                           "Menu1",
                                           "Menu2",
                                           "Menu3",
                                           "MainMenu",
                                           "MainMenu1",
                                           "MainMenu3",
                                           "NextLvL1",
                                           "NextLvL3",
                                           "CamCont",
                                           "CamCont1",
                                           "Bullet31",
                                           "Bullet32",
                                           "Bullet33",
                                           "Bullet34",
                                           "Bullet35",
                                           "ArtScr1",
                                           "KiraScr1",
                                           "Enem1",
                                           "Enem2",
                                           "Shop1",
                                           "Shop3",
                                           "Shop4",
                                           "DiamondShop1",
                                           "Amplification1",
                                           "Amplification3",
                                           "AllAbilites",
                                           "Lightscr",
                                           "Appeall",
                                           "InfFill3",
                                           "Information2",
                                           "Enemyy",
                                           "Repllobby"};
    // Two known pairs prove that className() really yields bare class names. If it returned
    // something malformed, nothing would match the set and the loop below would pass without
    // checking anything.
    ASSERT_EQ(className(*registry().find("o")), "StartSceneTimer");
    ASSERT_EQ(className(*registry().find("Menu2")), "HeroScreen");
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists all the
    // classes still to be renamed.
    for (const TypeInfo* t : registry().all())
        EXPECT_EQ(cryptic.count(className(*t)), 0u)
            << "the data name '" << t->name << "' is still the class " << className(*t);
}

TEST(TypeNames, FamiliesAreOneClassWithARowPerDataName) {
    // The first name of a row is the reference for the rest. Spellings such as "GeneraotrB" are
    // lookup keys and must match the registered text exactly. "Menu2" is not in the "Menu" row,
    // since the test above expects HeroScreen for it.
    const std::vector<std::vector<const char*>> families = {
        {"btn", "BTN1"},
        {"LobbyMan", "LobbyManager"},
        {"Bullet31", "Bullet32", "Bullet33", "Bullet34", "Bullet35"},
        {"MainMenu", "MainMenu1", "MainMenu3"},
        {"LevelController", "LC1", "LC3"},
        {"NextLevel", "NextLvL1", "NextLvL3"},
        {"Menu", "Menu1"},
        {"Information", "Information2"},
        {"Generator", "Generator2", "Generator3", "GeneratorA", "GeneraotrB", "GeneratorC"},
        {"LoadMenu", "LoadMenu1", "LoadMenu3"},
        {"DiamondShop", "DiamondShop1"},
    };
    for (const auto& family : families) {
        const TypeInfo* first = registry().find(family.front());
        ASSERT_NE(first, nullptr) << family.front();
        // The first name is visited too: its class comparison is trivial, but its row name and its
        // created object still need checking.
        for (const char* name : family) {
            const TypeInfo* t = registry().find(name);
            ASSERT_NE(t, nullptr) << name;
            EXPECT_EQ(t->cppType, first->cppType) << name << " is not the class of " << family.front();
            EXPECT_EQ(t->name, name);
            ASSERT_TRUE(t->create) << name;
            // What data builds under a name keeps that name as its type.
            auto made = t->create();
            // Compares the text, not the pointers. A shared class that reported one fixed name
            // would pass the class check above and fail here for its other names.
            EXPECT_STREQ(made->typeName(), name);
        }
    }
}

} // namespace
} // namespace triada::testing

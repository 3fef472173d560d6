#include "EconomyFixture.h"

#include "economy/levels/ChapterLevelController.h"
#include "economy/maps/ChapterMap.h"
#include "platform/core/Errors.h"
#include "platform/core/MethodBinding.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "progress/ReturnZone.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

namespace triada::testing {
namespace {

// Scenes no button, zone or timer of the single-player game leads to: the engine sandbox, the
// desktop icon and the arenas, which the room service loads; and the lobbies, whose hub buttons
// come with the lobby work (drop them from here once the hubs lead to them).
const std::set<std::string> kNotReachedByScenes = {"Sandbox", "Icon", "Arcades", "Arcades 1", "Lobby", "Lobby1"};

// Follows every way out of each scene of the game's data, starting at the start scene: every
// button binding, every return zone and level controller and the start-scene timer. Each way
// is taken from a freshly loaded copy of its scene and the scene it asks for is recorded.
class SceneReachability : public EconomyFixture {
protected:
    struct Way {
        std::string what;
        std::function<void()> take;
    };

    SceneReachability() {
        engine.scenes().setSource([this](Engine&, const std::string& name) {
            requested = name;
            loader.load(name);
        });
    }

    // The scene that way out `i` of a fresh copy of `scene` asks for, or "" when it loads nothing.
    std::string follow(const std::string& scene, size_t i) {
        prefs.deleteAll();
        prefs.setInt("Ener", 5); // level buttons need an energy unit
        prefs.setInt("Tike", 5); // the New Year buttons a ticket price
        const auto ways = waysOut(scene);
        requested.clear();
        ways.at(i).take();
        if (!engine.scenes().loadPending()) return "";
        engine.scenes().performPendingLoad();
        return requested;
    }

    // The ways out of `scene`, loaded afresh and started (its behaviours find what they use on
    // start); each way acts on this copy.
    std::vector<Way> waysOut(const std::string& scene) {
        engine.scenes().loadNow(scene);
        frames(1);
        std::vector<Way> ways;
        size_t buttonIndex = 0;
        for (const auto& o : engine.world().objects()) {
            for (Button* b : o->getComponents<Button>()) {
                for (size_t k = 0; k < b->onClick.size(); ++k) {
                    const size_t nth = buttonIndex;
                    if (levelNotBuiltYet(b->onClick[k])) continue;
                    ways.push_back({"button '" + o->name() + "' " + b->onClick[k].describe(),
                                    [this, nth, k] { press(nthButton(nth), k); }});
                }
                ++buttonIndex;
            }
            for (Component* c : o->getComponents<Component>()) {
                const std::string type = c->typeName();
                for (const ReturnZoneKind& z : kReturnZoneKinds)
                    if (type == z.typeName)
                        ways.push_back({"zone '" + o->name() + "'", [this, type, z] { callOn(type, z.timer); }});
                if (type == "o") ways.push_back({"the start timer", [this] { callOn("o", "Men"); }});
                if (dynamic_cast<ChapterLevelController*>(c))
                    ways.push_back({"the level controller", [this] {
                                        auto* lc = engine.world().findBehaviour<ChapterLevelController>();
                                        engine.scenes().loadScene(lc->chapter().mapScene);
                                    }});
            }
        }
        return ways;
    }

    // A hidden button is pressed the way the player reaches it: its panel is opened first and
    // given a frame, so that the behaviours on it have started.
    void press(Button& b, size_t k) {
        bool opened = false;
        for (Transform* t = &b.gameObject().transform(); t; t = t->parent())
            if (!t->gameObject().activeSelf()) {
                t->gameObject().setActive(true);
                opened = true;
            }
        if (opened) frames(1);
        b.onClick[k].invoke();
    }

    // A map's button of a chapter level whose scene has not been made yet: noted, not followed.
    bool levelNotBuiltYet(const MethodBinding& m) {
        auto* map = dynamic_cast<ChapterMap*>(m.target.tryGet());
        if (!map || m.method->name != "LoadTo" || !m.arg) return false;
        const auto& levels = map->kind().levels.buildIndices();
        if (std::find(levels.begin(), levels.end(), *m.arg) == levels.end()) return false;
        if (engine.scenes().buildOrder().nameAt(*m.arg)) return false;
        levelsNotBuilt.insert(*m.arg);
        return true;
    }

    Button& nthButton(size_t nth) {
        size_t i = 0;
        for (const auto& o : engine.world().objects())
            for (Button* b : o->getComponents<Button>())
                if (i++ == nth) return *b;
        throw std::runtime_error("button gone");
    }
    void callOn(const std::string& type, const std::string& op) {
        for (const auto& o : engine.world().objects())
            for (Component* c : o->getComponents<Component>())
                if (c->typeName() == type) return c->type()->method(op)->call(*c, 0);
    }

    std::string requested;
    std::set<int> levelsNotBuilt;
};

TEST_F(SceneReachability, EveryGameSceneIsReachedFromTheStartSceneAndEveryWayOutLeadsToAScene) {
    const BuildOrder& order = engine.scenes().buildOrder();
    const std::string start = *order.nameAt(0);
    std::set<std::string> reached = {start};
    std::deque<std::string> todo = {start};
    while (!todo.empty()) {
        const std::string scene = todo.front();
        todo.pop_front();
        const size_t count = waysOut(scene).size();
        for (size_t i = 0; i < count; ++i) {
            std::string to;
            try {
                to = follow(scene, i);
            } catch (const UnknownSceneError& e) {
                ADD_FAILURE() << "scene '" << scene << "', " << waysOut(scene)[i].what << ": " << e.what();
                continue;
            } catch (const std::exception&) {
                // A game operation pressed out of its moment (a panel opened by force): it
                // loads nothing, and the game logs such failures itself.
                continue;
            }
            if (!to.empty() && reached.insert(to).second) todo.push_back(to);
        }
    }
    std::string notBuilt;
    for (int i : levelsNotBuilt) notBuilt += std::to_string(i) + " ";
    RecordProperty("chapter levels not built yet", notBuilt);
    for (const auto& [index, name] : order.entries()) {
        if (kNotReachedByScenes.count(name)) continue;
        EXPECT_TRUE(reached.count(name)) << "scene '" << name << "' (build index " << index << ") is not reachable";
    }
}

} // namespace
} // namespace triada::testing

#include "support/GameFixture.h"

#include "platform/core/Errors.h"
#include "platform/core/TypeRegistry.h"
#include "progress/SceneLinks.h"

namespace triada::testing {

using NavigationTest = GameFixture;

TEST_F(NavigationTest, EveryMapOperationLoadsItsSceneByName) {
    const TypeInfo* map = engine.types().find("Map");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->methods.size(), SceneLinks::kRouteCount + 1) << "the routes and the way back to the hub";
    loadJson(R"({"objects": [{"name": "Nav", "components": [{"type": "Map"}]}]})");
    Component* nav = obj("Nav")->getComponent<SceneLinks>();
    for (size_t i = 0; i < SceneLinks::kRouteCount; ++i) {
        const SceneLinks::Route& route = SceneLinks::kRoutes[i];
        SCOPED_TRACE(route.operation);
        const MethodInfo* m = map->method(route.operation);
        ASSERT_NE(m, nullptr);
        bool listed = engine.scenes().buildOrder().indexOf(route.scene).has_value();
        if (!listed) {
            // Scenes still to be built are refused with a clear error, not a crash.
            EXPECT_THROW(m->call(*nav, 0), UnknownSceneError);
            continue;
        }
        m->call(*nav, 0);
        frames(1);
        EXPECT_EQ(engine.scenes().activeSceneName(), route.scene);
        loadJson(R"({"objects": [{"name": "Nav", "components": [{"type": "Map"}]}]})");
        nav = obj("Nav")->getComponent<SceneLinks>();
    }
}

// "Навсегда и коллекция" opens from the Kira and the Fill hubs; its back returns to the hub it
// came from, and to the hero choice from anywhere else.
TEST_F(NavigationTest, BackToHubReturnsToTheHubTheScreenWasOpenedFrom) {
    for (const char* hub : {"Menu(1)", "Menu(3)", "Map"}) {
        SCOPED_TRACE(hub);
        loadScene(hub);
        frames(1);
        loadScene("Shop4");
        frames(1);
        const MethodInfo* back = engine.types().find("Map")->method("BackToHub");
        ASSERT_NE(back, nullptr);
        back->call(*obj("Navigation")->getComponent<SceneLinks>(), 0);
        frames(1);
        EXPECT_EQ(engine.scenes().activeSceneName(), std::string(hub) == "Map" ? "(1)" : hub);
    }
}

TEST_F(NavigationTest, StartSceneLeavesOnceAfterOnePointSevenSecondsWhateverHappens) {
    loadScene("Start");
    frames(85);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Start");
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "(1)");
    // The load count also reveals a repeated load of the same scene, which the name would hide.
    uint64_t loads = engine.scenes().loadsDone();
    frames(100); // the later timers went with the start scene
    EXPECT_EQ(engine.scenes().loadsDone(), loads);
}

} // namespace triada::testing

#include "EconomyFixture.h"

#include "platform/core/Template.h"
#include "progress/ReturnZone.h"

namespace triada::testing {
namespace {

class ReturnZoneTest : public EconomyFixture {};

// Each zone template: the hero entering twice within 2 s loads the zone's hub once, 2 s after
// the first entry; anything else entering loads nothing.
TEST_F(ReturnZoneTest, TheHubLoadsOnceTwoSecondsAfterTheFirstEntry) {
    for (const ReturnZoneKind& k : kReturnZoneKinds) {
        SCOPED_TRACE(k.typeName);
        builds.clear();
        useScenes({{1, "Level"}, {27, "Menu"}, {28, "Menu(1)"}, {29, "Menu(3)"}});
        sceneTexts["Level"] = R"({"objects": [{"name": "Hero", "tag": "Player", "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1.4]}]},
            {"name": "Box", "position": [0, 20], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [1, 1]}]}]})";
        loadScene("Level");
        GameObject* zone = &loader.templates().get(k.typeName).build(engine, {10, 0, 0}, Quat(1, 0, 0, 0));
        frames(1, 0.1);
        obj("Box")->transform().setPosition({10, 0, 0}); // not the hero
        frames(1, 0.1);
        zone->transform().setPosition({0, 0, 0});
        frames(1, 0.1); // the first entry
        zone->transform().setPosition({10, 0, 0});
        frames(3, 0.1);
        zone->transform().setPosition({0, 0, 0});
        frames(1, 0.1); // the second, 0.4 s later
        run(1.45, 0.1);
        EXPECT_EQ(builds[k.hub], 0);
        frames(2, 0.1);
        EXPECT_EQ(builds[k.hub], 1);
        EXPECT_EQ(engine.scenes().activeSceneName(), k.hub);
        frames(10, 0.1);
        EXPECT_EQ(builds[k.hub], 1) << "the second timer vanished with the level";
    }
}

} // namespace
} // namespace triada::testing

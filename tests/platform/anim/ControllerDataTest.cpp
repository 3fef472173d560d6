/*
 * Exercises animator controllers as data: JSON written to a temporary assets folder is loaded
 * either through a scene's Animator or straight from the animation module. Good data has to play
 * as declared, and bad data has to produce an error naming both the file and the exact field.
 * Controllers registered from code are looked up by the same names, and a separate test without an
 * engine loads the JSON files in the real assets folder.
 */
#include "AnimFixture.h"

#include "platform/core/Errors.h"

#include <filesystem>
#include <fstream>

namespace triada::testing {
namespace {

namespace fs = std::filesystem;

// Attack and Idle are each both a parameter and a state, so the two kinds of name must not
// collide. Attack's events use both ways of giving a time: frame 1 at 10 fps is 0.1 s, and 0.2 s
// is the very end of its two-image clip.
const char* kHero = R"({
  "parameters": {"isRunning": "bool", "Attack": "trigger", "combo": "int",
                 "Idle": {"type": "bool", "default": true}},
  "default": "Idle",
  "states": [
    {"name": "Idle", "frames": ["hero_idle_0", "hero_idle_1"], "fps": 4},
    {"name": "Run", "frames": ["hero_run_0", "hero_run_1", "hero_run_2"], "fps": 12},
    {"name": "Attack", "frames": ["hero_attack_0", "hero_attack_1"], "fps": 10, "loop": false,
     "events": [{"frame": 1, "method": "Hit"}, {"time": 0.2, "method": "End"}]}
  ],
  "transitions": [
    {"from": "Any", "to": "Attack", "conditions": [{"param": "Attack", "op": "trigger"}]},
    {"from": "Idle", "to": "Run", "conditions": [{"param": "isRunning", "op": "true"}]},
    {"from": "Run", "to": "Idle", "conditions": [{"param": "isRunning", "op": "false"}]},
    {"from": "Attack", "to": "Idle", "hasExitTime": true}
  ]
})";

// Controller files are written to a folder of the test's own.
class ControllerDataTest : public AnimFixture {
protected:
    // The folder must exist before the base class receives its path, which is why makeDir is
    // static: it runs while no part of the fixture has been constructed yet.
    ControllerDataTest() : AnimFixture(makeDir()) {}
    ~ControllerDataTest() override { fs::remove_all(assets); }
    static std::string makeDir() {
        // The test's name keeps tests of one run out of each other's folders; the seed alone is
        // the same for all of them.
        auto dir = fs::temp_directory_path() /
                   ("triada-anim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "anim");
        return dir.string();
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything loads it.
        std::ofstream(assets + "/anim/" + name + ".json") << text;
    }
};

TEST_F(ControllerDataTest, ASceneAnimatorLoadsItsControllerOnAwake) {
    write("Hero", kHero);
    loadJson(R"({"objects": [{"name": "Art", "components": [
        {"type": "EventProbe"}, {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "Hero"}]}]})");
    auto* a = engine.world().find("Art")->getComponent<Animator>();
    ASSERT_NE(a->controllerData(), nullptr);
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_TRUE(a->getBool("Idle")) << "declared default";
    a->setTrigger("Attack");
    frames(1);
    EXPECT_EQ(a->currentState(), "Attack");
    // Attack was entered on frame 1 with its clock at zero. Hit at 0.1 s is five steps later, on
    // frame 6, and End at 0.2 s is ten steps later, on frame 11, where the exit to Idle is taken
    // too.
    frames(10);
    auto* probe = engine.world().find("Art")->getComponent<EventProbe>();
    EXPECT_EQ(probe->hits, (std::vector<uint64_t>{6}));
    EXPECT_EQ(probe->ends, (std::vector<uint64_t>{11}));
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_EQ(anim->controller("Hero").get(), a->controllerData()) << "loaded once, shared";
}

TEST_F(ControllerDataTest, BadDataNamesTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each entry breaks one rule and names the field to be blamed. Some are less obvious: event
    // frame 1 is out of range for a clip with one image, a transition with neither conditions nor
    // exit time is refused, "greater" does not fit a bool, and a duplicate state name is charged
    // to the second state. A misspelt key is reported under its own name, as with 'fsp' and
    // 'state'.
    const Case cases[] = {
        {R"({"states": [{"name": "A", "frames": ["a"], "fps": 0}]})", "'states[0].fps'"},
        {R"({"states": [{"name": "A", "frames": ["a"], "fsp": 10}]})", "'states[0].fsp'"},
        {R"({"states": [{"name": "A", "frames": []}]})", "'states[0].frames'"},
        {R"({"states": [{"name": "A"}]})", "'states[0].frames'"},
        {R"({"states": [{"name": "A", "frames": ["a", 3]}]})", "'states[0].frames[1]'"},
        {R"({"states": [{"name": "A", "frames": ["a"], "events": [{"frame": 1, "method": "Hit"}]}]})",
         "'states[0].events[0].frame'"},
        {R"({"states": [{"name": "A", "frames": ["a"], "events": [{"time": 0.05}]}]})",
         "'states[0].events[0].method'"},
        {R"({"states": [{"name": "A", "frames": ["a"]}], "default": "B"})", "'default'"},
        {R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
         "'transitions[0].to'"},
        {R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "Z", "to": "A", "hasExitTime": true}]})",
         "'transitions[0].from'"},
        {R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "A", "to": "A"}]})",
         "'transitions[0].conditions'"},
        {R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "A", "to": "A",
             "conditions": [{"param": "run", "op": "true"}]}]})",
         "'transitions[0].conditions[0].param'"},
        {R"({"parameters": {"run": "bool"}, "states": [{"name": "A", "frames": ["a"]}], "transitions": [
             {"from": "A", "to": "A", "conditions": [{"param": "run", "op": "greater", "value": 1}]}]})",
         "'transitions[0].conditions[0].op'"},
        {R"({"parameters": {"run": "bool"}, "states": [{"name": "A", "frames": ["a"]}], "transitions": [
             {"from": "A", "to": "A", "conditions": [{"param": "run", "op": "yes"}]}]})",
         "'transitions[0].conditions[0].op'"},
        {R"({"parameters": {"run": "boolean"}, "states": [{"name": "A", "frames": ["a"]}]})",
         "'parameters.run'"},
        {R"({"states": [{"name": "A", "frames": ["a"]}, {"name": "A", "frames": ["b"]}]})",
         "'states[1].name'"},
        {R"({"states": []})", "'states'"},
        {R"({"state": []})", "'state'"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case gives it its own file and lets the message check tell which
        // file was blamed.
        std::string name = "Bad" + std::to_string(n++);
        write(name, c.json);
        try {
            anim->controller(name);
            // This failure is not fatal, so the remaining cases still run. An exception of another
            // type is not caught here and fails the whole test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const SceneDataError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find(name + ".json"), std::string::npos) << msg;
            // The expected field includes its quotes, so a message about 'states' cannot pass for
            // one about 'state', nor a parent field for its child.
            EXPECT_NE(msg.find(c.field), std::string::npos) << "wanted " << c.field << " in: " << msg;
        }
    }
}

TEST_F(ControllerDataTest, AnAnimatorWithBadDataSaysWhichObjectFileAndField) {
    write("Broken", R"({"states": [{"name": "Idle", "frames": ["a"], "fps": -2}]})");
    // Loading must survive both animators: the first has a file with a negative fps, the second
    // has no file at all. Each problem is logged with its object's name instead of being thrown
    // out of the load.
    loadJson(R"({"objects": [{"name": "Slug", "components": [{"type": "Animator", "controller": "Broken"}]},
                             {"name": "Bat", "components": [{"type": "Animator", "controller": "Missing"}]}]})");
    EXPECT_TRUE(logged("'Slug'", "Broken.json: field 'states[0].fps'"));
    EXPECT_TRUE(logged("'Bat'", "Missing.json"));
    EXPECT_EQ(engine.world().find("Slug")->getComponent<Animator>()->controllerData(), nullptr);
    frames(3); // an animator without a controller does nothing
}

TEST_F(ControllerDataTest, ControllersBuiltInCodeAreFoundByName) {
    auto c = std::make_shared<AnimatorController>("Coin");
    c->addState(strip("Spin", 2, 8));
    c->validate("Coin (code)");
    // Registration comes before the scene is loaded because the animator looks its controller up
    // by name at that point. No Coin.json was written to this test's folder, so the pointer can
    // only match if the registered object is used.
    anim->addController(c);
    loadJson(
        R"({"objects": [{"name": "Coin", "components": [{"type": "Animator", "controller": "Coin"}]}]})");
    EXPECT_EQ(engine.world().find("Coin")->getComponent<Animator>()->controllerData(), c.get());
}

// Every controller the game ships loads and validates.
TEST(ShippedControllersTest, EveryAssetControllerIsValid) {
    fs::path dir = fs::path(TRIADA_TEST_ASSETS) / "anim";
    ASSERT_TRUE(fs::is_directory(dir));
    int count = 0;
    for (auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        std::string name = entry.path().stem().string();
        EXPECT_NO_THROW(AnimatorController::loadFile(entry.path().string(), name)) << name;
    }
    // Without this check a folder with no JSON files would pass, since the loop would have nothing
    // to test.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace triada::testing

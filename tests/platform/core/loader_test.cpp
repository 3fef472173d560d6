/*
 * Tests how scene and template JSON become live objects, and what is said when the data is wrong.
 * The fixture registers the types and makes a temporary data folder with one template; load() then
 * parses a scene from a string and swaps it in as the current scene, and loadError() does the same
 * but returns the error text. The tests cover each kind of field, references between objects, one
 * class registered under two names, and files that are broken or absent.
 */
#include "CoreFixture.h"

#include "platform/core/Errors.h"
#include "platform/core/TypeBuilder.h"
#include "platform/scene_io/SceneLoader.h"

#include <filesystem>
#include <fstream>

namespace triada::testing {

// One class that scene data names twice, each name with its own row of settings.
struct KeyedRow {
    const char* key;
    int bonus;
};
// It has no default constructor: each instance needs a row, which the registry supplies according
// to the name used in the scene data.
class Keyed : public Behaviour {
public:
    explicit Keyed(const KeyedRow& r) : row(r) {}
    int count = 0;
    KeyedRow row;
};

// A behaviour with one field of each kind the scene data can set.
class Holder : public Behaviour {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec3 offset{0, 0, 0};
    Color tint;
    std::vector<int> steps;
    Ref<GameObject> other;
    Ref<Holder> peer;
    Ref<Keyed> keyedK; // only the one made under "KeyedK"
    std::vector<Ref<GameObject>> group;
    Template bullet;
    // Holds a target, a method name and an argument from the scene data, and makes the call when
    // invoked.
    MethodBinding onPress;
    // Starts at -1, so a call that passes 0 could still be told from no call at all.
    int loadedTo = -1;
    void LoadTo(int i) { loadedTo = i; }
};

// Each test gets its own folder and loader, while the types go into the registry shared by the
// whole process.
class LoaderTest : public CoreFixture {
protected:
    LoaderTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Within one process the path is used again, after the previous test's destructor
        // has removed it.
        dir = std::filesystem::temp_directory_path() / ("triada-loader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "templates");
        std::filesystem::create_directories(dir / "scenes");
        // The constructor runs for each test but the registry lives on, so without this flag the
        // same names would be added again.
        static bool registered = false;
        if (!registered) {
            registered = true;
            types().add<Holder>("Holder", [](TypeRegistry::Builder<Holder>& b) {
                b.field("count", &Holder::count)
                    .field("speed", &Holder::speed)
                    .field("flag", &Holder::flag)
                    .field("label", &Holder::label)
                    .field("offset", &Holder::offset)
                    .field("tint", &Holder::tint)
                    .field("steps", &Holder::steps)
                    .field("other", &Holder::other)
                    .field("peer", &Holder::peer)
                    .field("keyedK", &Holder::keyedK, "KeyedK")
                    .field("group", &Holder::group)
                    .field("bullet", &Holder::bullet)
                    .field("onPress", &Holder::onPress)
                    .method("LoadTo", &Holder::LoadTo);
            });
            // The order matters: "Keyed" goes in first and so becomes the name used when the class
            // is looked up by its C++ type. The bonus serves to tell the two rows apart when
            // choosing the name.
            for (KeyedRow row : {KeyedRow{"Coins", 1}, KeyedRow{"Coinsk", 5}})
                types().addRow<Keyed>(row.bonus == 1 ? "Keyed" : "KeyedK", row, [](TypeRegistry::Builder<Keyed>& b) {
                    b.field("count", &Keyed::count);
                });
        }
        // The template refers to its own child by a path from its root. Each copy must point to
        // its own Tip, not to one shared by all copies.
        write("templates/Shot.json", R"({"name": "Shot", "components": [{"type": "Holder", "count": 5,
            "other": {"ref": "Shot/Tip"}}], "children": [{"name": "Tip", "position": [1, 0]}]})");
        loader = std::make_unique<SceneLoader>(engine, dir.string());
    }
    ~LoaderTest() override { std::filesystem::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // The text is parsed directly, and "level.json" is just the name that error messages give as
    // the source; no such file is read.
    void load(const std::string& json) {
        engine.replaceScene([&] { loader->loadDocument(Json::parse(json), "level.json"); });
    }
    // An empty result means the scene loaded without an error. Exceptions of other types are not
    // caught and fail the test.
    std::string loadError(const std::string& json) {
        try {
            load(json);
        } catch (const SceneDataError& e) {
            return e.what();
        }
        return "";
    }
    std::filesystem::path dir;
    std::unique_ptr<SceneLoader> loader;
};

TEST_F(LoaderTest, SetsEveryFieldKindAndResolvesReferences) {
    // A refers to B and C, which come later in the text, so references have to be resolved after
    // the objects exist. B is also inactive, which must not stop it from being found as a target.
    load(R"({"objects": [
      {"name": "A", "tag": "Player", "position": [1, 2], "rotation": [0, 180, 0], "components": [
        {"type": "Holder", "count": 3, "speed": 2.5, "flag": true, "label": "Привет", "offset": [1, 2, 3],
         "tint": "#ff000080", "steps": [1, 2, 3], "other": {"ref": "B/C"}, "peer": {"ref": "B"},
         "group": [{"ref": "B"}, null], "bullet": {"template": "Shot"},
         "onPress": {"target": "B", "method": "LoadTo", "arg": 7}}]},
      {"name": "B", "active": false, "components": [{"type": "Holder"}], "children": [{"name": "C"}]}
    ]})");
    GameObject* a = engine.world().find("A");
    ASSERT_NE(a, nullptr);
    auto* h = a->getComponent<Holder>();
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->label, "Привет");
    EXPECT_EQ(h->steps, (std::vector<int>{1, 2, 3}));
    // The last two hex digits are the alpha: 80 in hex is 128, out of 255.
    EXPECT_NEAR(h->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->other->name(), "C");
    // The scene data names the object B; because the field is a Ref<Holder>, it resolves to the
    // Holder on that object.
    EXPECT_EQ(h->peer->gameObject().name(), "B");
    EXPECT_TRUE(h->group[0].valid());
    // A null in the list keeps its place as an empty reference, so the entries after it would not
    // shift.
    EXPECT_FALSE(h->group[1].valid());
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_NEAR(a->transform().right().x, -1.0f, 1e-5);
    h->onPress.invoke();
    // The binding reaches B's Holder with the argument 7, even though B is inactive.
    EXPECT_EQ(h->peer->loadedTo, 7);

    GameObject& shot = engine.instantiate(h->bullet, {4, 5, 0});
    auto* sh = shot.getComponent<Holder>();
    EXPECT_EQ(sh->count, 5);
    // Tip sits at x = 1 inside the template and the copy is placed at x = 4, so its world x is 5.
    EXPECT_NEAR(sh->other->transform().position().x, 5.0f, 1e-5); // its own child, moved with it
}

TEST_F(LoaderTest, MistakesNameFileObjectComponentAndField) {
    // A scene with one mistake, and the pieces of text the error must contain so that the author
    // of the data can find the place.
    struct Case {
        const char* json;
        std::vector<const char*> mustMention;
    };
    // Most cases have one fault in an otherwise valid scene: a wrong name, a value of the wrong
    // kind, or a reference that cannot be resolved. For a nested object the message must give the
    // path, such as 'P/K', since K alone might not be unique.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"level.json", "'A'", "unknown type", "Nope"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "sped": 1}]}]})",
         {"'A'", "Holder", "unknown field 'sped'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1.5}]}]})",
         {"field 'count'", "whole number"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "speed": "fast"}]}]})",
         {"field 'speed'", "number"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "other": {"ref": "Ghost"}}]}]})",
         {"field 'other'", "Ghost"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "peer": {"ref": "B"}}]}, {"name": "B"}]})",
         {"field 'peer'", "no component"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "bullet": {"template": "Missing"}}]}]})",
         {"field 'bullet'", "Missing"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "onPress": {"target": "A", "method": "LoadTo"}}]}]})",
         {"field 'onPress'", "needs an int"}},
        {R"({"objects": [{"name": "A", "colour": 1}]})", {"'A'", "unknown key 'colour'"}},
        {R"({"objects": [{"name": "P", "children": [{"name": "K", "position": [1]}]}]})", {"'P/K'", "position"}},
        {R"({"objects": [{"components": []}]})", {"name"}},
        {R"({"objects": [{"name": "A", "layer": "NoSuchLayer"}]})", {"'A'", "layer"}},
    };
    for (const Case& c : cases) {
        std::string err = loadError(c.json);
        // An empty text means the mistake was accepted; stopping here shows the JSON at fault
        // instead of a list of missing words.
        ASSERT_FALSE(err.empty()) << c.json;
        for (const char* word : c.mustMention) EXPECT_NE(err.find(word), std::string::npos) << err << "\nlacks: " << word;
    }
}

TEST_F(LoaderTest, OneClassUnderSeveralNamesKeepsEachNamesRow) {
    load(R"({"objects": [{"name": "A", "components": [{"type": "KeyedK", "count": 2}]},
                          {"name": "B", "components": [{"type": "Keyed", "count": 3}]}]})");
    Keyed* a = engine.world().find("A")->getComponent<Keyed>();
    Keyed* b = engine.world().find("B")->getComponent<Keyed>();
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a->row.key, "Coinsk");
    EXPECT_EQ(a->row.bonus, 5);
    EXPECT_EQ(a->count, 2);
    EXPECT_STREQ(a->typeName(), "KeyedK");
    EXPECT_STREQ(b->row.key, "Coins");
    EXPECT_STREQ(b->typeName(), "Keyed");
    // The two names have separate registry entries but share one C++ type, so the type alone
    // cannot tell which name a component was made under.
    EXPECT_EQ(types().find("KeyedK")->cppType, types().find("Keyed")->cppType);
    // Code that adds the class itself gets the first name it was registered under.
    EXPECT_EQ(types().find(std::type_index(typeid(Keyed))), types().find("Keyed"));

    // The message must use the name written in the scene, not the first name of the class, or it
    // would send the reader to the wrong entry.
    std::string err = loadError(R"({"objects": [{"name": "A", "components": [{"type": "KeyedK", "cnt": 1}]}]})");
    EXPECT_NE(err.find("KeyedK"), std::string::npos) << err;
    EXPECT_NE(err.find("unknown field 'cnt'"), std::string::npos) << err;
}

// One object may carry a class under both its names: each is found by its own, whichever comes
// first, and a reference that asks for one name is not given the other.
TEST_F(LoaderTest, AnObjectWithOneClassUnderTwoNamesAnswersEachName) {
    // Both orders are tried because a lookup that took the first component of the right C++ type
    // would pass in one order and fail in the other. Each load replaces the scene, so the objects
    // are looked up again in each pass.
    for (const char* components : {R"([{"type": "Keyed", "count": 1}, {"type": "KeyedK", "count": 2}])",
                                   R"([{"type": "KeyedK", "count": 2}, {"type": "Keyed", "count": 1}])"}) {
        SCOPED_TRACE(components);
        load(R"({"objects": [{"name": "K", "components": )" + std::string(components) + R"(},
                             {"name": "A", "components": [{"type": "Holder", "keyedK": {"ref": "K"}}]}]})");
        GameObject& k = *engine.world().find("K");
        Keyed* plain = k.getComponent<Keyed>("Keyed");
        Keyed* other = k.getComponent<Keyed>("KeyedK");
        ASSERT_TRUE(plain && other);
        EXPECT_EQ(plain->count, 1);
        EXPECT_EQ(other->count, 2);
        // The name and the C++ type must both match. K has no Holder, and a Keyed is not handed
        // out as one in either direction.
        EXPECT_EQ(k.getComponent<Keyed>("Holder"), nullptr);
        EXPECT_EQ(k.getComponent<Holder>("KeyedK"), nullptr);
        EXPECT_EQ(engine.world().findBehaviour<Keyed>("KeyedK"), other);
        EXPECT_EQ(engine.world().findBehaviour<Keyed>("Keyed"), plain);
        // A name that is not registered gives null, the same as a name with no component in the
        // scene.
        EXPECT_EQ(engine.world().findBehaviour<Keyed>("Nothing"), nullptr);
        Holder& h = *engine.world().find("A")->getComponent<Holder>();
        // The field was registered with the name "KeyedK", so it picks that component whether it
        // is first or second on K.
        EXPECT_EQ(h.keyedK.tryGet(), other);
        // Dumping the field gives the name of the object that holds the component, not the name of
        // the component's type.
        EXPECT_EQ(types().find("Holder")->field("keyedK")->dump(h), Json("K"));
    }
    // K does have a component of the right C++ type, but under the other name, so the reference is
    // refused just as if there were none.
    std::string err = loadError(R"({"objects": [{"name": "K", "components": [{"type": "Keyed"}]},
                                                {"name": "A", "components": [{"type": "Holder", "keyedK": {"ref": "K"}}]}]})");
    for (const char* word : {"level.json", "'A'", "field 'keyedK'", "no component"})
        EXPECT_NE(err.find(word), std::string::npos) << err << "\nlacks: " << word;
}

TEST_F(LoaderTest, BrokenFilesAreReportedNotCrashedOn) {
    // The text breaks off in the middle of an object, so this is a parse error, before any scene
    // rules are applied.
    write("scenes/Bad.json", "{\"objects\": [ {\"name\": ");
    // Written after the loader was built, so the template has to be read when a field asks for it.
    write("templates/Broken.json", R"({"name": "X", "components": [{"type": "Holder", "count": "three"}]})");
    try {
        loader->load("Bad");
        // Reached if the load does not throw, so that a silently accepted file fails the test.
        FAIL();
    } catch (const SceneDataError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos);
    }
    std::string err =
        loadError(R"({"objects": [{"name": "A", "components": [{"type": "Holder", "bullet": {"template": "Broken"}}]}]})");
    // The fault lies in the template, not in the scene that uses it, so the message must name the
    // template's file as well as the field.
    EXPECT_NE(err.find("Broken.json"), std::string::npos) << err;
    EXPECT_NE(err.find("count"), std::string::npos) << err;
    // A file that does not exist gives the same error type as a broken one, so a caller can handle
    // both in one place.
    EXPECT_THROW(loader->load("Absent"), SceneDataError);
}

} // namespace triada::testing

/*
 * Builds scenes from Tiled maps and inspects the resulting game objects. MapBuilder tests edit the
 * JSON of a small map, parse it and run MapSceneBuilder inside replaceScene; others load whole
 * levels or frames through the scene loader. LevelScene does this with an assets folder of its
 * own, to check how a frame and a map are joined. Results are read by object name and through
 * field(), while broken input is checked by the text of the SceneDataError it raises.
 */
#include "platform/core/Errors.h"
#include "platform/scene_io/MapSceneBuilder.h"
#include "platform/scene_io/MapText.h"
#include "platform/scene_io/TemplateLibrary.h"
#include "platform/scene_io/TiledMapReader.h"
#include "support/GameFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace triada {
namespace {

using nlohmann::json;
using testing::kVersionMaps;
using testing::mapsJson;
using testing::mapsTileset;
using testing::sceneError;

// A field of a component as the state dump shows it.
json field(Engine& engine, GameObject* o, const std::string& type, const std::string& name) {
    // Something missing is answered with a text such as "no object", so a failed comparison prints
    // what was absent and the test does not stop on a null pointer.
    if (!o) return "no object";
    for (auto& c : o->components()) {
        // Looks up the component's actual class through typeid, so the name compared is the
        // registered one. The first component of that type answers.
        const TypeInfo* t = engine.types().find(std::type_index(typeid(*c)));
        if (t && t->name == type) return t->field(name) ? t->field(name)->dump(*c) : json("no field " + name);
    }
    return "no " + type;
}

class MapBuilder : public testing::GameFixture {
protected:
    // Builds map text into a scene that also holds the sound the map's coins name.
    void build(const json& map) {
        // Goes through text and not the JSON value, so the parser reads the map as it would a
        // file. Tilesets come from the test maps' folder.
        TiledMap parsed = TiledMapReader::parse(map.dump(), "test.tmj", mapsTileset);
        engine.replaceScene([&] {
            // Must exist before the builder runs, because the coin's property names this object
            // and an unresolved name is an error.
            engine.world().create("AudioCoin").attach(engine.types().find("AudioSource")->create());
            MapSceneBuilder builder(engine, loader.templates(), parsed, [this](const std::string& path) {
                return engine.world().findIncludingInactive(path);
            });
            start = builder.build();
        });
    }
    std::optional<Vec2> start;
};

// The small map of each Tiled version builds: merged ground, tiles, a coin, a sized death zone.
TEST_F(MapBuilder, EachVersionsMapBuildsItsGroundAndObjects) {
    for (const char* name : kVersionMaps) {
        SCOPED_TRACE(name);
        build(mapsJson(name));
        ASSERT_TRUE(start);
        EXPECT_EQ(*start, Vec2(0.5f, 0.5f));
        // The platform, then the ground left and right of the pit.
        EXPECT_EQ(field(engine, obj("Ground Solid 1"), "BoxCollider2D", "size"), json({2.0, 1.0}));
        EXPECT_EQ(field(engine, obj("Ground Solid 2"), "BoxCollider2D", "size"), json({3.0, 2.0}));
        // (1.5, -1) is the middle of a 3 x 2 box from x 0 to 3 and y -2 to 0, so the top of the
        // ground lies at height 0.
        EXPECT_EQ(obj("Ground Solid 2")->transform().position(), Vec3(1.5f, -1.0f, 0));
        EXPECT_EQ(obj("Ground Solid 3")->layer(), engine.layers().index("Ground").value());
        EXPECT_EQ(obj("Ground Solid 3")->tag(), "Ground");
        // Numbering starts at 1, so with the third body present and no fourth the map has three.
        EXPECT_EQ(obj("Ground Solid 4"), nullptr);
        // Surface tiles one by one (6), earth merged per piece (2), platform tiles (2).
        EXPECT_NE(obj("Ground Tiles 10"), nullptr);
        EXPECT_EQ(obj("Ground Tiles 11"), nullptr);
        GameObject* coin = obj("Coin A");
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->tag(), "Money");
        EXPECT_EQ(coin->transform().position(), Vec3(6.25f, 1.5f, 0));
        EXPECT_EQ(field(engine, coin, "moneY1", "a"), "AudioCoin");
        EXPECT_EQ(field(engine, obj("Pit"), "BoxCollider2D", "size"), json({2.0, 1.0}));
    }
}

// Properties set template fields by name or Type.name, in each field's own kind.
TEST_F(MapBuilder, PropertiesSetTheTemplatesFields) {
    json m = mapsJson("v1_8_type.tmj");
    json& objects = m["layers"][1]["objects"];
    // "point" appears twice with different meanings: on the object it marks a Tiled point, while
    // in the properties it sets a field of the checkpoint.
    objects.push_back({{"id", 9},
                       {"name", "Flag"},
                       {"type", "Checkpoint"},
                       {"x", 64},
                       {"y", 32},
                       {"point", true},
                       {"properties", json::array({{{"name", "BoxCollider2D.size"}, {"type", "string"}, {"value", "2, 4"}},
                                                   {{"name", "sortingOrder"}, {"type", "int"}, {"value", 7}},
                                                   {{"name", "color"}, {"type", "color"}, {"value", "#80ff0000"}},
                                                   {{"name", "point"}, {"type", "bool"}, {"value", true}}})}});
    build(m);
    GameObject* flag = obj("Flag");
    EXPECT_EQ(field(engine, flag, "BoxCollider2D", "size"), json({2.0, 4.0}));
    EXPECT_EQ(field(engine, flag, "SpriteRenderer", "sortingOrder"), 7);
    json colour = field(engine, flag, "SpriteRenderer", "color");
    EXPECT_FLOAT_EQ(colour[0].get<float>(), 1.0f);
    // Tiled writes colours as #AARRGGBB, so in #80ff0000 the alpha is 0x80, or 128 of 255, and red
    // is full.
    EXPECT_NEAR(colour[3].get<float>(), 128 / 255.0, 1e-4);
    EXPECT_EQ(field(engine, flag, "CheckpointController", "point"), true);
    EXPECT_EQ(field(engine, flag, "CheckpointController", "Checkpoint"), "Flag") << "a template's reference to itself";
}

// An enemy is placed like any template, its role and strength set by properties.
TEST_F(MapBuilder, AnEnemyTakesItsStrengthFromTheMap) {
    json m = mapsJson("v1_8_type.tmj");
    // Neither property carries a type name; that works as long as one behaviour alone in the
    // template has the field.
    m["layers"][1]["objects"].push_back({{"id", 9}, {"name", "Guard"}, {"type", "Enemyy"}, {"x", 64}, {"y", 48},
                                         {"point", true},
                                         {"properties", json::array({{{"name", "health"}, {"type", "int"}, {"value", 250}},
                                                                     {{"name", "damage"}, {"type", "int"}, {"value", 25}}})}});
    build(m);
    EXPECT_EQ(field(engine, obj("Guard"), "Enemyy", "health"), 250);
    EXPECT_EQ(field(engine, obj("Guard"), "Enemyy", "damage"), 25);
    EXPECT_EQ(obj("Guard")->tag(), "Enemy");
}

// A list or record field takes JSON text, as a scene file writes it: a talk zone's lines.
TEST_F(MapBuilder, ListsAndRecordsAreSetFromJsonText) {
    json m = mapsJson("v1_8_type.tmj");
    // This is the coin's entry. It keeps its name, so the talk zone is later found as "Coin A".
    json& talk = m["layers"][1]["objects"][1];
    talk["type"] = "Talk";
    talk["width"] = 128;
    talk["height"] = 96;
    // Without the point mark the object is a rectangle, whose width and height can size the
    // collider.
    talk.erase("point");
    talk["properties"] = json::array({{{"name", "dialogue"}, {"type", "string"},
                                       {"value", R"({"sentences": ["Привет!", "Иди вперёд."]})"}}});
    m["layers"][1]["objects"].erase(2); // only the talk zone's template is at hand
    auto dir = std::filesystem::temp_directory_path() / ("triada-talk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Talk.json") << R"({"name": "Talk", "components": [{"type": "BoxCollider2D", "isTrigger": true},
                                                                          {"type": "DialogueTrigger"}]})";
    TemplateLibrary templates(engine, dir.string());
    TiledMap parsed = TiledMapReader::parse(m.dump(), "test.tmj", mapsTileset);
    // No lookup for objects is passed, since the talk zone's only property holds text and refers
    // to no other object.
    engine.replaceScene([&] { MapSceneBuilder(engine, templates, parsed, nullptr).build(); });
    std::filesystem::remove_all(dir);
    EXPECT_EQ(field(engine, obj("Coin A"), "DialogueTrigger", "dialogue"), json({{"sentences", {"Привет!", "Иди вперёд."}}}));
    // At 32 pixels a unit, 128 x 96 becomes 4 x 3.
    EXPECT_EQ(field(engine, obj("Coin A"), "BoxCollider2D", "size"), json({4.0, 3.0}));
}

// One way to spoil a map: change edits the coin's JSON in place, and error is a part of the
// message that must come out.
struct BadObject {
    const char* label;
    std::function<void(json&)> change; // applied to the coin of v1_8_type.tmj
    const char* error;
};

json prop(const char* name, const char* type, json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
}

// Each case changes the coin only, so the rest of the map stays valid. Its first property is "a",
// the reference to the sound, and the map already has a HeroStart, which makes a coin turned into
// one the second.
const BadObject kBadObjects[] = {
    {"UnknownType", [](json& c) { c["type"] = "Coinn"; }, "object 2 'Coin A': unknown type 'Coinn': no template"},
    {"NoType", [](json& c) { c["type"] = ""; }, "object 2 'Coin A': the object has no type"},
    {"TypeThatIsAPath", [](json& c) { c["type"] = "../scenes/Map"; }, "bad type name '../scenes/Map'"},
    {"UnknownField", [](json& c) { c["properties"][0]["name"] = "valeu"; },
     "object 2 'Coin A' (Coin), property 'valeu': no behaviour of template 'Coin' has a field 'valeu'"},
    {"UnknownBehaviour", [](json& c) { c["properties"][0]["name"] = "Money.a"; },
     "property 'Money.a': template 'Coin' has no behaviour Money"},
    {"ValueOfTheWrongKind", [](json& c) { c["properties"].push_back(prop("radius", "string", "wide")); },
     "property 'radius': expected a number, got \"wide\""},
    {"MissingReference", [](json& c) { c["properties"][0]["value"] = "NoSuchSound"; },
     "property 'a': no object 'NoSuchSound'"},
    {"SecondStart", [](json& c) { c["type"] = "HeroStart", c.erase("properties"); }, "a second HeroStart"},
    {"NotAVector", [](json& c) { c["type"] = "DeathZone", c["properties"] = json::array({prop("size", "string", "wide")}); },
     "property 'size': expected \"x, y\" for a vector"},
};

class MapBuilderBad : public MapBuilder, public ::testing::WithParamInterface<BadObject> {};

TEST_P(MapBuilderBad, NamesTheMapTheObjectAndTheField) {
    json m = mapsJson("v1_8_type.tmj");
    GetParam().change(m["layers"][1]["objects"][1]);
    std::string msg = sceneError([&] { build(m); });
    // Searching backwards from position 0 can match only there, so this asks whether the message
    // starts with the map and layer.
    EXPECT_EQ(msg.rfind("test.tmj: layer 'Things', ", 0), 0u) << msg;
    EXPECT_NE(msg.find(GetParam().error), std::string::npos) << msg;
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MapBuilderBad, ::testing::ValuesIn(kBadObjects),
                         [](const auto& info) { return std::string(info.param.label); });

// Two behaviours of the checkpoint have a "size": the property must say which.
TEST_F(MapBuilder, AFieldOfTwoBehavioursMustBeNamedWithItsType) {
    json m = mapsJson("v1_8_type.tmj");
    json& c = m["layers"][1]["objects"][1];
    c["type"] = "Checkpoint";
    // The list is replaced whole, so the coin's own property is gone and the ambiguous size is the
    // only one left.
    c["properties"] = json::array({prop("size", "string", "1, 1")});
    std::string msg = sceneError([&] { build(m); });
    EXPECT_NE(msg.find("both SpriteRenderer and BoxCollider2D have a field 'size': name it as Type.size"),
              std::string::npos)
        << msg;
}

// Art 3 is its chapter's frame plus its map: the hero at the map's start, the ground's steps,
// ledges and ceilings merged into a few bodies, the pickups' sounds found in the frame.
TEST_F(MapBuilder, ArtThreeLoadsFromItsMap) {
    loadScene("Art 3");
    frames(2);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 3);
    ASSERT_NE(obj("Art"), nullptr);
    EXPECT_NEAR(obj("Art")->transform().position().x, -6.0f, 0.05f);
    auto count = [&](const std::string& layer) {
        // Counts upwards from 1 until a name is missing, so it relies on numbers without holes: 11
        // means that "Ground Solid 12" was the first not found.
        int n = 0;
        while (obj(layer + " Solid " + std::to_string(n + 1))) ++n;
        return n;
    };
    EXPECT_EQ(count("Ground"), 11) << "merged rectangles of the ground and its steps";
    EXPECT_EQ(count("Platforms"), 4) << "the bridge's platforms";
    EXPECT_EQ(field(engine, obj("Coin 1"), "moneY1", "a"), "AudioCoin");
    EXPECT_EQ(field(engine, obj("Ticket"), "moneY1", "a"), "AudioCoin");
    EXPECT_EQ(field(engine, obj("DeathZone 1"), "BoxCollider2D", "size"), json({4.7f, 3.0}));
    EXPECT_NE(obj("Exit"), nullptr);
    EXPECT_NE(obj("Checkpoint 3"), nullptr);
    EXPECT_NE(obj("LevelController"), nullptr) << "from the Art frame";
    EXPECT_NE(obj("Canvas"), nullptr);
}

// Each chapter's frame loads as a level scene of its own: the hero, its controller, the HUD.
TEST_F(MapBuilder, EveryChaptersFrameLoads) {
    // Pairs each chapter with the component type its hero must carry.
    const std::pair<const char*, const char*> chapters[] = {{"Art", "ArtScript"}, {"Kira", "KiraScript"}, {"Fill", "FillScript"}};
    for (auto [chapter, hero] : chapters) {
        SCOPED_TRACE(chapter);
        // Only a frame is named and no map, so the hero and the HUD can come from nowhere else.
        engine.replaceScene([&] { loader.loadDocument({{"frame", chapter}}, std::string(chapter) + " level.json"); });
        frames(1);
        GameObject* player = engine.world().findWithTag("Player");
        ASSERT_NE(player, nullptr);
        // field() answers "no ArtScript" when the player lacks that component, so the speed itself
        // does not matter here.
        EXPECT_NE(field(engine, player, hero, "speed"), "no " + std::string(hero));
        EXPECT_NE(obj("Canvas"), nullptr);
        EXPECT_NE(obj("LevelController"), nullptr);
    }
    // A frame name that leads out of its folder has to be refused, with the document named in the
    // message.
    std::string msg = sceneError([&] { loader.loadDocument({{"frame", "../scenes/Map"}}, "bad.json"); });
    EXPECT_NE(msg.find("bad.json: \"frame\" must name a file of its folder"), std::string::npos) << msg;
}

} // namespace
} // namespace triada

namespace triada {
namespace {

// A number too large to hold stops a scene file with its name, as a syntax error does.
TEST(SceneFiles, NumbersTooLargeToHoldAreErrorsNotCrashes) {
    // 1e999 is well-formed JSON but beyond a double, which ends near 1.8e308. The JSON library
    // reports that with a different exception from a syntax error, and both have to arrive as a
    // SceneDataError.
    auto path = std::filesystem::temp_directory_path() / "triada-huge-number.json";
    std::ofstream(path) << R"({"objects": [{"name": "A", "position": [1e999, 0]}]})";
    std::string msg = testing::sceneError([&] { SceneLoader::readJsonFile(path.string()); });
    EXPECT_NE(msg.find(path.string() + ": not valid JSON"), std::string::npos) << msg;
    std::filesystem::remove(path);
}

} // namespace
} // namespace triada

namespace triada {
namespace {

namespace fs = std::filesystem;

// A level scene in an assets folder of its own: a small frame (hero, camera, backdrop, HUD root)
// and a test map, with the game's templates.
class LevelScene : public testing::GameFixture {
protected:
    // Lays out the folders the loader expects. The templates are those for the map's coin and pit,
    // and t.tsj goes next to the map that refers to it.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("triada-level-scene-" + std::to_string(::getpid()));
        for (const char* sub : {"frames", "levels", "templates"}) fs::create_directories(dir / sub);
        for (const char* t : {"Coin", "DeathZone"})
            fs::copy_file(fs::path(TRIADA_TEST_ASSETS) / "templates" / (std::string(t) + ".json"),
                          dir / "templates" / (std::string(t) + ".json"));
        fs::copy_file(fs::path(TRIADA_TEST_MAPS) / "t.tsj", dir / "levels" / "t.tsj");
        // The hero's place matters for the numbers tested below, because the camera and the hills
        // are moved by the same shift as the hero.
        std::ofstream(dir / "frames" / "Mini.json") << R"({"objects": [
            {"name": "Hero", "tag": "Player", "position": [-6, -2]},
            {"name": "Main Camera", "tag": "MainCamera", "position": [-3, 0, -10]},
            {"name": "Hills", "position": [10, -1, 4], "components": [{"type": "ParallaxLayer", "factor": 0.5}]},
            {"name": "AudioCoin", "components": [{"type": "AudioSource"}]},
            {"name": "Canvas", "position": [5, 5]}]})";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The file name has to match the "map" entry used in load().
    void writeMap(const json& map) { std::ofstream(dir / "levels" / "Mini 1.tmj") << map.dump(); }
    void load() {
        // Uses a loader rooted in the temporary folder, so frames, levels and templates come from
        // there and not from the game's assets.
        SceneLoader own(engine, dir.string());
        engine.replaceScene([&] { own.loadDocument({{"frame", "Mini"}, {"map", "Mini 1"}}, "Mini 1.json"); });
    }
    // The object must exist, as the result of the lookup is used unchecked.
    Vec3 at(const char* name) { return obj(name)->transform().position(); }

    fs::path dir;
};

// The hero stands at the map's start; the camera and the backdrop keep their offsets from it.
TEST_F(LevelScene, TheMapsStartPlacesTheHeroAndWhatFramesIt) {
    writeMap(mapsJson("v1_8_type.tmj"));
    load();
    // The hero moves from (-6, -2) to the start, a shift of (6.5, 2.5). Added to the camera's (-3,
    // 0) this gives (3.5, 2.5), and to the hills' (10, -1) it gives (16.5, 1.5); depth is
    // unchanged.
    EXPECT_EQ(at("Hero"), Vec3(0.5f, 0.5f, 0));
    EXPECT_EQ(at("Main Camera"), Vec3(3.5f, 2.5f, -10));
    EXPECT_EQ(at("Hills"), Vec3(16.5f, 1.5f, 4));
    EXPECT_EQ(at("Canvas"), Vec3(5, 5, 0)) << "the HUD stays where the frame has it";
    EXPECT_EQ(field(engine, obj("Coin A"), "moneY1", "a"), "AudioCoin") << "found in the frame";
}

TEST_F(LevelScene, ALevelMapWithoutAHeroStartIsAnError) {
    json m = mapsJson("v1_8_type.tmj");
    // The first object is the HeroStart; the coin and the pit stay, so the missing start is the
    // only fault.
    m["layers"][1]["objects"].erase(0);
    writeMap(m);
    std::string msg = testing::sceneError([&] { load(); });
    EXPECT_NE(msg.find("Mini 1.tmj: no HeroStart"), std::string::npos) << msg;
}

} // namespace
} // namespace triada

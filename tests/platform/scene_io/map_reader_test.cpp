/*
 * Reads good and broken Tiled maps with TiledMapReader and checks either the resulting map or the
 * text of the error. Good maps come from disk through readFile. The broken ones start from
 * v1_8_type.tmj, are altered as a JSON tree or as raw text, and go through the local parse helper.
 * A table of small changes drives one parameterised test, and the tests after it cover cut text,
 * numbers out of range, long lists and deep nesting.
 */
#include "platform/core/Errors.h"
#include "platform/scene_io/MapText.h"
#include "platform/scene_io/TiledMapReader.h"

#include <functional>
#include <gtest/gtest.h>

namespace triada {
namespace {

using testing::kVersionMaps;
using testing::mapsFile;
using testing::mapsJson;
using testing::mapsTileset;
using testing::sceneError;
using nlohmann::json;

// The text is the map itself, and the name is what error messages must begin with. Tilesets the
// map refers to are looked up through mapsTileset.
TiledMap parse(const std::string& text) {
    return TiledMapReader::parse(text, "bad.tmj", mapsTileset);
}

// Each form of map that Tiled versions save reads alike.
TEST(TiledMapReader, ReadsTheFormsOfEachTiledVersion) {
    for (const char* name : kVersionMaps) {
        SCOPED_TRACE(name);
        TiledMap map = TiledMapReader::readFile(std::string(TRIADA_TEST_MAPS) + "/" + name);
        EXPECT_EQ(map.width, 8);
        // The size checks are ASSERTs because the lines after them index the lists; a failure ends
        // the whole test, so the remaining maps are not tried.
        ASSERT_EQ(map.tileLayers.size(), 1u);
        EXPECT_TRUE(map.tileLayers[0].solid);
        EXPECT_EQ(map.tileLayers[0].tag, "Ground");
        ASSERT_EQ(map.objects.size(), 3u);
        EXPECT_EQ(map.objects[0].type, "HeroStart");
        EXPECT_EQ(map.objects[1].type, "Coin");
        EXPECT_EQ(map.objects[2].type, "DeathZone");
        EXPECT_EQ(map.objects[1].properties.at(0).value, "AudioCoin");
        const TiledTile* platform = map.tile(3);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->sprite, "Platform");
        EXPECT_NEAR(platform->color.a, 128 / 255.0f, 1e-4);
        EXPECT_EQ(platform->color.r, 1.0f);
        EXPECT_TRUE(map.tile(2)->stretch);
        // One tile is one unit; row 2 is world y 0.
        Vec2 coin = map.objectCentre(map.objects[1]);
        EXPECT_FLOAT_EQ(coin.x, 6.25f);
        EXPECT_FLOAT_EQ(coin.y, 1.5f);
        Vec2 pit = map.objectCentre(map.objects[2]);
        EXPECT_FLOAT_EQ(pit.x, 4.0f);
        EXPECT_FLOAT_EQ(pit.y, -1.5f);
        EXPECT_EQ(map.objectSize(map.objects[2]), Vec2(2, 1));
    }
}

struct BadMap {
    const char* label;
    std::function<void(json&)> change; // applied to v1_8_type.tmj
    const char* error;                 // expected in the message, after "bad.tmj: "
};

// Returns a reference into the document, so writing through it alters the map that is about to be
// dumped. Non-const operator[] adds a missing key, so a case can set one whether or not the map
// already has it.
json& tiles(json& m) {
    return m["layers"][0];
}
json& coin(json& m) {
    return m["layers"][1]["objects"][1];
}

// A cell index turns into column and row by the map's width of 8: index 1 is cell (1, 0) and index
// 16 is cell (0, 2). TooManyCells sets both sides to 4096, which the range for one side allows, so
// it is the product, 16777216 cells, that must be refused. TileWithoutSprite puts the tileset
// inside the map in place of a reference, since its change has to reach a tile.
const BadMap kBadMaps[] = {
    {"NotAMap", [](json& m) { m = json::array(); }, "a map is a JSON object"},
    {"BadVersion", [](json& m) { m["version"] = true; }, "unsupported format version true"},
    {"NoVersion", [](json& m) { m.erase("version"); }, "missing \"version\""},
    {"Oversized", [](json& m) { m["width"] = 5000; }, "\"width\" must be a whole number from 1 to 4096, got 5000"},
    {"TooManyCells", [](json& m) { m["width"] = 4096, m["height"] = 4096; }, "the map is too large: 4096 x 4096"},
    {"NegativeSize", [](json& m) { m["tilewidth"] = -32; }, "\"tilewidth\" must be a whole number"},
    {"Infinite", [](json& m) { m["infinite"] = true; }, "infinite maps are not supported"},
    {"ShortData", [](json& m) { tiles(m)["data"].erase(0); }, "layer 'Ground': \"data\" must hold"},
    {"UnknownTile", [](json& m) { tiles(m)["data"][1] = 9; }, "layer 'Ground', cell (1, 0): unknown tile 9"},
    {"NegativeTile", [](json& m) { tiles(m)["data"][1] = -1; }, "layer 'Ground': bad tile id -1"},
    {"TurnedTile", [](json& m) { tiles(m)["data"][16] = 0x20000001u; }, "cell (0, 2): tiles flipped upside down"},
    {"Compressed", [](json& m) { tiles(m)["encoding"] = "base64"; }, "tile data must be saved as CSV"},
    {"UnknownLayerProperty", [](json& m) { tiles(m)["properties"][0]["name"] = "solidd"; },
     "layer 'Ground', property 'solidd': unknown tile layer property"},
    {"UnknownLayerType", [](json& m) { tiles(m)["type"] = "imagelayer"; }, "layer 'Ground': image layers"},
    {"UnknownMapProperty", [](json& m) { m["properties"][0]["name"] = "scale"; }, "map, property 'scale': unknown"},
    {"TypeAndClassDisagree", [](json& m) { coin(m)["class"] = "Diamond"; },
     "layer 'Things', object 2 'Coin A': \"type\" 'Coin' and \"class\" 'Diamond' disagree"},
    {"PolygonObject", [](json& m) { m["layers"][1]["objects"][2]["polygon"] = json::array(); },
     "object 3 'Pit': polygon objects are not supported"},
    {"ObjectOffTheMap", [](json& m) { coin(m)["x"] = 1e12; }, "object 2 'Coin A': \"x\" must be a number"},
    {"ClassProperty", [](json& m) { coin(m)["properties"][0]["type"] = "class"; },
     "object 2 'Coin A', property 'a': class properties are not supported"},
    {"PropertyValueOfAnotherType", [](json& m) { coin(m)["properties"][0]["type"] = "int"; },
     "property 'a': value \"AudioCoin\" does not match its type int"},
    {"PropertyTwice", [](json& m) { coin(m)["properties"].push_back(coin(m)["properties"][0]); },
     "property 'a': set twice"},
    {"TilesetOutsideTheFolder", [](json& m) { m["tilesets"][0]["source"] = "../levels/maps/t.tsj"; },
     "inside the map's folder"},
    {"MissingTileset", [](json& m) { m["tilesets"][0]["source"] = "none.tsj"; }, "cannot open the tileset file"},
    {"TileWithoutSprite", [](json& m) { m["tilesets"][0] = mapsJson("t.tsj"), m["tilesets"][0]["firstgid"] = 1,
                                           m["tilesets"][0]["tiles"][0]["properties"].erase(0); },
     "tile 0: a tile needs a \"sprite\""},
};

class TiledMapReaderBad : public ::testing::TestWithParam<BadMap> {};

// Each case changes its own copy of the base map, so nothing carries over to the next. rfind from
// position 0 can match only at the start of the message, while the specific text may stand
// anywhere in it.
TEST_P(TiledMapReaderBad, NamesTheFileAndWhatIsWrong) {
    json m = mapsJson("v1_8_type.tmj");
    GetParam().change(m);
    std::string msg = sceneError([&] { parse(m.dump()); });
    EXPECT_EQ(msg.rfind("bad.tmj: ", 0), 0u) << msg;
    EXPECT_NE(msg.find(GetParam().error), std::string::npos) << msg;
}

INSTANTIATE_TEST_SUITE_P(Cases, TiledMapReaderBad, ::testing::ValuesIn(kBadMaps),
                         [](const auto& info) { return std::string(info.param.label); });

// Cut files and numbers too large to hold are errors, not crashes.
TEST(TiledMapReader, TruncatedFilesAndHugeNumbersAreErrors) {
    std::string text = mapsFile("v1_8_type.tmj");
    // Cut 0 leaves an empty text and cut 1 a single character; taking two from the end removes the
    // closing brace even if a newline byte follows it.
    for (size_t cut : {size_t{0}, size_t{1}, text.size() / 3, text.size() / 2, text.size() - 2}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(parse(text.substr(0, cut)), SceneDataError);
    }
    std::string huge = text;
    // The ten characters replaced are exactly "width": 8. The new number, 1 with 400 zeros, is
    // beyond the largest double, about 1.8e308, so the error is expected from the JSON parsing and
    // not from the range check on sizes.
    huge.replace(huge.find("\"width\": 8"), 10, "\"width\": 1" + std::string(400, '0'));
    std::string msg = sceneError([&] { parse(huge); });
    EXPECT_NE(msg.find("bad.tmj: not valid JSON"), std::string::npos) << msg;
}

// A name given twice is found however many properties come between.
TEST(TiledMapReader, APropertySetTwiceIsFoundInALongList) {
    json m = mapsJson("v1_8_type.tmj");
    json& props = coin(m)["properties"];
    // The coin starts with one property, so p0 to p19999 bring the count to 20001; the second p7
    // then comes nearly 20000 entries after the first.
    for (int i = 0; i < 20000; ++i) props.push_back({{"name", "p" + std::to_string(i)}, {"type", "int"}, {"value", i}});
    EXPECT_EQ(parse(m.dump()).objects[1].properties.size(), 20001u);
    props.push_back({{"name", "p7"}, {"type", "int"}, {"value", 1}});
    std::string msg = sceneError([&] { parse(m.dump()); });
    EXPECT_NE(msg.find("property 'p7': set twice"), std::string::npos) << msg;
}

// A value nested far too deep, or far too long, is an error naming the map, with a short picture
// of the value rather than the whole of it.
TEST(TiledMapReader, DeepOrHugeValuesAreShortErrorsNotCrashes) {
    const std::string text = mapsFile("v1_8_type.tmj");
    const size_t at = text.find("\"width\": 8");
    ASSERT_NE(at, std::string::npos);
    const auto withWidth = [&](const std::string& value) {
        std::string t = text;
        t.replace(at, 10, "\"width\": " + value);
        return t;
    };
    const int deep = 200000;
    // The brackets balance, so the text is well-formed JSON and only its depth can be refused.
    // Failure output is cut with substr because a wrong message could hold the whole value.
    std::string msg = sceneError([&] { parse(withWidth(std::string(deep, '[') + "8" + std::string(deep, ']'))); });
    EXPECT_EQ(msg.rfind("bad.tmj: ", 0), 0u) << msg.substr(0, 200);
    EXPECT_NE(msg.find("nested more than"), std::string::npos) << msg.substr(0, 200);

    // The finished list is 200003 characters long, yet the message that shows it must stay under
    // 300.
    std::string longList = "[8";
    for (int i = 0; i < 100000; ++i) longList += ",8";
    msg = sceneError([&] { parse(withWidth(longList + "]")); });
    EXPECT_NE(msg.find("\"width\" must be a whole number"), std::string::npos) << msg.substr(0, 200);
    EXPECT_LT(msg.size(), 300u) << msg.substr(0, 400);
}

} // namespace
} // namespace triada

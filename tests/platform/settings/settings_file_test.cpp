/*
 * Checks how player settings survive on disk, at two levels. SettingsFile turns a GameSettings
 * into a file and back, reporting a fault as text in `problem` beside default settings.
 * SettingsModule is built on a path and the project's default bindings: its constructor loads the
 * file and moves a damaged one aside, and update() writes the new state. Building a second module
 * on the same path therefore plays the part of the next game start.
 */
#include "platform/input/ActionBindings.h"
#include "platform/prefs/TempFolder.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsModule.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace triada::testing {

namespace {
// Binary mode keeps bytes such as \r\n exactly as given. The stream is a temporary, so the file is
// flushed and closed when the statement ends, before a test loads it.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

ActionBindings projectBindings() {
    return ActionBindings::fromFile(TRIADA_TEST_ASSETS "/input_bindings.json");
}
} // namespace

TEST(SettingsFileTest, TheFileSitsBesideTheStoreAndReadsBackWhatWasWritten) {
    // The store's extension is replaced, not appended to: prefs.db gives prefs.settings.json.
    EXPECT_EQ(SettingsFile::besideStore("/home/p/Triada/prefs.db"), "/home/p/Triada/prefs.settings.json");
    TempFolder dir;
    GameSettings s;
    s.musicVolume = 30;
    s.soundVolume = 70;
    s.fullscreen = true;
    s.windowWidth = 1600;
    s.windowHeight = 900;
    s.touchControls = TouchControlsMode::Never;
    s.hitFlash = false;
    s.keys["JumpButton"] = {"X", "W"};
    s.pads["JumpButton"] = {"b"};
    std::string file = dir.file("prefs.settings.json"), error;
    ASSERT_TRUE(SettingsFile::save(file, s, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << "the temporary file replaced the old one";
    SettingsFile::Loaded back = SettingsFile::load(file);
    EXPECT_EQ(back.problem, "");
    EXPECT_EQ(back.settings, s);

    SettingsFile::Loaded none = SettingsFile::load(dir.file("absent.json"));
    EXPECT_EQ(none.problem, "") << "no file yet is not a fault";
    EXPECT_EQ(none.settings, GameSettings{});
}

// One fault per row: torn, empty or binary text, a root that is no object, then values of a wrong
// type or out of range, such as 150 for a volume that ends at 100. The message must name both the
// file and the faulty key, with nested keys written as a path like 'keys.JumpButton'.
TEST(SettingsFileTest, ADamagedFileGivesTheDefaultsAndSaysWhatWasWrong) {
    const struct {
        const char* text;
        const char* named; // part of the message
    } cases[] = {
        {"{\"musicVolume\": 30,", "damaged"},
        {"", "damaged"},
        {"\x89PNG\r\n\x1a\n", "damaged"},
        {"[1, 2]", "JSON object"},
        {"{\"musicVolume\": 150}", "'musicVolume'"},
        {"{\"soundVolume\": 5.5}", "'soundVolume'"},
        {"{\"touchControls\": \"sometimes\"}", "'touchControls'"},
        {"{\"hitFlash\": 1}", "'hitFlash'"},
        {"{\"windowWidth\": 10}", "'windowWidth'"},
        {"{\"keys\": {\"JumpButton\": [5]}}", "'keys.JumpButton'"},
        {"{\"pads\": []}", "'pads'"},
    };
    TempFolder dir;
    std::string file = dir.file("p.settings.json");
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(file, c.text);
        SettingsFile::Loaded loaded = SettingsFile::load(file);
        EXPECT_NE(loaded.problem.find(file), std::string::npos) << loaded.problem;
        EXPECT_NE(loaded.problem.find(c.named), std::string::npos) << loaded.problem;
        EXPECT_EQ(loaded.settings, GameSettings{});
    }
}

TEST(SettingsFileTest, TheGameMovesADamagedFileAsideStartsOnTheDefaultsAndWritesAGoodOne) {
    TempFolder dir;
    std::string file = dir.file("p.settings.json");
    // Readable JSON whose key name no keyboard has: as damaged as a torn file.
    writeFile(file, R"({"musicVolume": 20, "keys": {"JumpButton": ["NoSuchKey"]}})");
    SettingsModule broken(file, projectBindings());
    EXPECT_NE(broken.problem().find("NoSuchKey"), std::string::npos) << broken.problem();
    // The volume of 20 in the file is valid by itself, yet it is dropped too: one bad entry
    // rejects the whole file, so settings are never half applied.
    EXPECT_EQ(broken.settings(), GameSettings{});
    EXPECT_EQ(broken.bindings(), projectBindings());
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));

    // The damaged file has been moved away, so this update has to create a new one at the old
    // path.
    broken.update([](GameSettings& s) { s.soundVolume = 40; });
    SettingsModule again(file, projectBindings());
    EXPECT_EQ(again.problem(), "");
    EXPECT_EQ(again.settings().soundVolume, 40);
    // 100 is the default; 20 here would mean the rejected file had leaked into the new one.
    EXPECT_EQ(again.settings().musicVolume, 100);
}

// A settings file nested far too deep is damaged like any other: named, moved aside, and the
// game starts on the defaults instead of overflowing its stack on every start.
TEST(SettingsFileTest, ADeeplyNestedOrHugeValueIsAShortProblemAndTheFileIsMovedAside) {
    TempFolder dir;
    std::string file = dir.file("p.settings.json");
    const int deep = 200000;
    // The brackets balance, so the text is well-formed JSON and only its depth of 200000 is at
    // fault.
    writeFile(file, "{\"musicVolume\": " + std::string(deep, '[') + std::string(deep, ']') + "}");
    SettingsModule deepFile(file, projectBindings());
    EXPECT_NE(deepFile.problem().find(file), std::string::npos) << deepFile.problem().substr(0, 300);
    EXPECT_NE(deepFile.problem().find("nested"), std::string::npos) << deepFile.problem().substr(0, 300);
    EXPECT_EQ(deepFile.settings(), GameSettings{});
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));

    // A flat list of 100001 ones is not too deep, only the wrong type for a volume. The message
    // has to name the key without quoting the value, hence the limit of 300 characters.
    std::string longList = "[1";
    for (int i = 0; i < 100000; ++i) longList += ",1";
    writeFile(file, "{\"musicVolume\": " + longList + "]}");
    SettingsFile::Loaded huge = SettingsFile::load(file);
    EXPECT_NE(huge.problem.find("'musicVolume'"), std::string::npos) << huge.problem.substr(0, 300);
    EXPECT_LT(huge.problem.size(), 300u) << huge.problem.substr(0, 400);
}

// Each damaged file is kept: a second one goes beside the first instead of over it.
TEST(SettingsFileTest, ASecondDamagedFileKeepsTheFirstDamagedCopy) {
    TempFolder dir;
    std::string file = dir.file("p.settings.json");
    writeFile(file, "{\"musicVolume\": 1000}");
    // Each constructor moves the file away, which frees the path for the next writeFile. The three
    // copies end up as .damaged, .damaged-2 and .damaged-3, in order of arrival.
    SettingsModule first(file, projectBindings());
    writeFile(file, "{\"soundVolume\": 1000}");
    SettingsModule second(file, projectBindings());
    writeFile(file, "{\"hitFlash\": 3}");
    SettingsModule third(file, projectBindings());
    // istreambuf_iterator keeps the spaces that formatted reading would skip. A missing copy reads
    // as an empty string and fails the comparison.
    const auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(file + ".damaged"), "{\"musicVolume\": 1000}");
    EXPECT_EQ(read(file + ".damaged-2"), "{\"soundVolume\": 1000}");
    EXPECT_EQ(read(file + ".damaged-3"), "{\"hitFlash\": 3}");
    EXPECT_NE(second.problem().find(".damaged-2"), std::string::npos) << second.problem();
}

// A file written before the talk action existed put E on the jump: the player's choice wins, so
// E no longer talks as the newer default has it; the talk keeps its pad button.
TEST(SettingsFileTest, AKeyTheFileGaveAnotherActionLeavesAnActionAddedSince) {
    TempFolder dir;
    std::string file = dir.file("p.settings.json");
    // The file lists only JumpButton; the other actions have to be filled in from the project's
    // defaults.
    writeFile(file, R"({"keys": {"JumpButton": ["E", "Space"]}, "pads": {"JumpButton": ["A"]}})");
    SettingsModule loaded(file, projectBindings());
    ASSERT_EQ(loaded.problem(), "");
    const ActionBindings& b = loaded.bindings();
    using Device = ActionBindings::Device;
    EXPECT_EQ(b.toInputBindings().targetsOf(false, ActionBindings::codeOf(Device::Keyboard, "E")),
              std::vector<std::string>{"JumpButton"});
    // Losing E leaves the talk with no key at all; it is not given another one.
    EXPECT_TRUE(b.controlNames(b.indexOf("DialoguePrompt"), Device::Keyboard).empty());
    EXPECT_EQ(b.controlNames(b.indexOf("DialoguePrompt"), Device::Gamepad), std::vector<std::string>{"Dpup"});
    // Return was not claimed by the file, so this default stays: conflicts are settled key by key,
    // not by dropping all defaults.
    EXPECT_EQ(b.controlNames(b.indexOf("ContinueButton"), Device::Keyboard), std::vector<std::string>{"Return"});
}

} // namespace triada::testing

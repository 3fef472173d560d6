/*
 * Tests the rule that source folders include only downwards through a table of layers, listed
 * lowest first. LayerTable::parse() reads the table, check() returns the breaches, edges() counts
 * the includes between folders, and dot() draws them as a graph. The first two tests hold the
 * game's own tree to its table and its committed picture. The others write small trees into a
 * temporary folder, or give the parser tables it must refuse.
 */
#include "LayerTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace triada::layers {
namespace {

namespace fs = std::filesystem;

// parse() wants a stream, so the text is wrapped in one; what it throws on a bad table passes
// through to the caller.
LayerTable tableOf(const std::string& text) {
    std::istringstream in(text);
    return LayerTable::parse(in);
}

// Gives one line for each breach, such as "a/y.h:2: " and the reason, so a failed check shows
// where to look.
std::string listed(const std::vector<Breach>& breaches) {
    std::string s;
    for (const Breach& b : breaches)
        s += b.file + ":" + std::to_string(b.line) + ": " + b.what + "\n";
    return s;
}

// The game's own tree against its own table: every include runs down, and every folder has a layer.
TEST(LayerCheck, NoIncludeOfTheGameRunsUpItsLayers) {
    fs::path src = TRIADA_SOURCE_DIR;
    std::ifstream in(src / "layers.txt");
    ASSERT_TRUE(in) << "no " << (src / "layers.txt");
    LayerTable table = LayerTable::parse(in);
    std::vector<Breach> breaches = table.check(src);
    EXPECT_TRUE(breaches.empty()) << listed(breaches);
    // The scan sees the game's includes: the heroes read the shops, the arena uses the heroes.
    bool heroesToEconomy = false, arenaToHeroes = false;
    // A scan that read nothing would report no breach either, so two includes known to exist must
    // turn up.
    for (const FolderEdge& e : table.edges(src)) {
        heroesToEconomy = heroesToEconomy || (e.from == "heroes" && e.to == "economy");
        arenaToHeroes = arenaToHeroes || (e.from == "arena" && e.to == "heroes");
    }
    EXPECT_TRUE(heroesToEconomy);
    EXPECT_TRUE(arenaToHeroes);
}

// ARCHITECTURE.md shows docs/layers.svg, drawn from docs/layers.dot: the graph must be today's.
TEST(LayerCheck, ThePictureOfTheLayersIsTodays) {
    fs::path src = TRIADA_SOURCE_DIR;
    std::ifstream in(src / "layers.txt");
    LayerTable table = LayerTable::parse(in);
    std::ifstream drawn(src.parent_path() / "docs" / "layers.dot");
    ASSERT_TRUE(drawn) << "no docs/layers.dot";
    std::string committed((std::istreambuf_iterator<char>(drawn)), std::istreambuf_iterator<char>());
    // The whole text is compared, so dot() has to write folders and arrows in the same order on
    // each run.
    EXPECT_EQ(committed, table.dot(src))
        << "a folder uses another one more or one less: run tools/layers/draw_layers.sh";
}

class LayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number in the name keeps tests that run at the same time out of each other's
        // tree.
        root_ = fs::temp_directory_path() / ("triada-layers-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        // The unnamed stream closes with this statement, so the file is complete before a scan
        // reads it.
        std::ofstream(root_ / file) << text;
    }
    fs::path root_;
};

// A small tree that breaks the table in each way it can, beside includes that keep to it.
TEST_F(LayerFixture, EachIncludeUpTheTableIsReportedWithItsFileAndLine) {
    // Ranks the folders a, then b, then c, with b and c sharing the layer "high".
    LayerTable table = tableOf("# lowest first\nlow   a\nhigh  b c\n");
    write("a/y.h", "#pragma once\n#include \"b/x.h\"\n#include <vector>\n");
    // The include after the comment signs would run up from a to c if it were counted.
    write("a/y.cpp", "#include \"a/y.h\"\n// #include \"c/z.h\" is only a comment\n");
    write("b/x.cpp", "#include \"a/y.h\"\n#include \"b/x.h\"\n");
    write("b/w.cpp", "\n\n  #  include \"c/z.h\"\n");
    write("c/z.cpp", "#include \"b/x.h\"\n#include \"a/y.h\"\n");
    write("d/lost.cpp", "#include \"a/y.h\"\n");
    std::vector<Breach> breaches = table.check(root_);
    ASSERT_EQ(breaches.size(), 3u) << listed(breaches);
    EXPECT_EQ(breaches[0].file, "d");
    EXPECT_EQ(breaches[0].line, 0);
    EXPECT_EQ(breaches[0].what, "folder 'd' is in no layer of the table");
    EXPECT_EQ(breaches[1].file, "a/y.h");
    EXPECT_EQ(breaches[1].line, 2);
    EXPECT_EQ(breaches[1].what, "#include \"b/x.h\" runs up from a (low) to b (high)");
    // Two folders of one layer are ordered as the table lists them: no cycle within a layer.
    EXPECT_EQ(breaches[2].file, "b/w.cpp");
    EXPECT_EQ(breaches[2].line, 3);
    // The spaces before the # are trimmed from the quoted line, while those after it stay.
    EXPECT_EQ(breaches[2].what, "#  include \"c/z.h\" runs up from b (high) to c (high)");
}

TEST_F(LayerFixture, ThePictureCountsTheIncludesBetweenFolders) {
    LayerTable table = tableOf("engine e\nlow a\nhigh b\n");
    write("e/core.h", "#pragma once\n");
    write("a/y.h", "#pragma once\n#include \"e/core.h\"\n");
    // The same include twice counts as 2, and b/x.h lies in the file's own folder, so it makes no
    // edge.
    write("b/x.cpp", "#include \"a/y.h\"\n#include \"a/y.h\"\n#include \"b/x.h\"\n");
    std::vector<FolderEdge> edges = table.edges(root_);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0].from, "a");
    EXPECT_EQ(edges[0].to, "e");
    EXPECT_EQ(edges[0].includes, 1);
    EXPECT_EQ(edges[1].from, "b");
    EXPECT_EQ(edges[1].to, "a");
    EXPECT_EQ(edges[1].includes, 2);
    std::string dot = table.dot(root_);
    EXPECT_NE(dot.find("subgraph cluster_low"), std::string::npos) << dot;
    EXPECT_NE(dot.find("\"b\" -> \"a\";"), std::string::npos) << dot;
    // Every folder reaches the engine, so arrows into it are drawn faint.
    EXPECT_NE(dot.find("\"a\" -> \"e\" [color=\"#bbbbbb\"];"), std::string::npos) << dot;
    // b reaches e only through a, and only direct includes become arrows.
    EXPECT_EQ(dot.find("\"b\" -> \"e\""), std::string::npos) << dot;
}

TEST(LayerTableRows, AFolderListedTwiceOrALayerWithoutFoldersIsRefusedWithItsLine) {
    struct Case {
        const char* table;
        const char* error;
    } cases[] = {
        {"low a\nhigh b a\n", "layer table line 2: folder 'a' is listed twice"},
        {"low a\n\nhigh\n", "layer table line 3: layer 'high' lists no folder"},
    };
    for (const Case& c : cases) {
        try {
            tableOf(c.table);
            // ADD_FAILURE() does not end the test, so the other table is tried as well.
            ADD_FAILURE() << "accepted: " << c.table;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

} // namespace
} // namespace triada::layers

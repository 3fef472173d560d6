/*
 * Runs the game binary as a child process through the shell and turns the JSON dump it writes into
 * values a test can check. A fixture folder holds the stores, dumps and logs of one test; runs
 * naming the same store share its .db file, which is how progress carries over from one run to the
 * next. The free functions below work only on a parsed dump, and the pointers and references they
 * return into it last no longer than that dump.
 */
#include "E2eRun.h"

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace triada::e2e {

namespace {
std::string quoted(const std::string& s) {
    return "'" + s + "'";
}
} // namespace

void E2eRun::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // A slash, as in the parameterised name "Suite/0", would split the folder name into nested
    // folders, so it becomes "Suite_0".
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps test processes running at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("triada-e2e-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void E2eRun::TearDown() {
    std::filesystem::remove_all(dir_);
}

nlohmann::json E2eRun::play(const std::string& store, const std::string& args, const std::string& script) {
    // The counter rises once per run and numbers both files, so the second run writes dump2.json
    // and log2.txt and can't pick up the dump of the first.
    auto dump = dir_ / ("dump" + std::to_string(++runs_) + ".json");
    auto log = dir_ / ("log" + std::to_string(runs_) + ".txt");
    // The args go in unquoted so that the shell splits them into options; a caller quotes a scene
    // name with a space itself, as in --scene 'Art 1'.
    std::string cmd = quoted(TRIADA_BINARY) + " --headless --dt 0.02 --prefs " +
                      quoted((dir_ / (store + ".db")).string()) + " --dump " + quoted(dump.string()) + " " +
                      args;
    if (!script.empty()) cmd += " --input " + quoted(std::string(TRIADA_E2E_SCRIPTS) + "/" + script);
    cmd += " >" + quoted(log.string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    std::ifstream logIn(log);
    std::string output((std::istreambuf_iterator<char>(logIn)), std::istreambuf_iterator<char>());
    // A game killed by a signal fails here too, and the captured output joins the message. The
    // test carries on to the dump either way.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd << "\n" << output;
    std::ifstream in(dump);
    if (!in) {
        ADD_FAILURE() << "no dump from: " << cmd << "\n" << output;
        return nlohmann::json::object();
    }
    return nlohmann::json::parse(in);
}

void E2eRun::setStored(const std::string& store, const std::string& key, const std::string& type,
                       const std::string& value) {
    std::string cmd = quoted(TRIADA_PREFS_TOOL) + " " + quoted((dir_ / (store + ".db")).string()) + " set " +
                      quoted(key) + " " + type + " " + quoted(value) + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    // ASSERT leaves only this function, so the calling test still runs its next lines after a
    // failure.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
}

void E2eRun::storeInt(const std::string& store, const std::string& key, int value) {
    setStored(store, key, "int", std::to_string(value));
}

void E2eRun::copyStore(const std::string& store, const std::filesystem::path& fixture) {
    // copy_file throws when the target exists, so this must come before anything creates that
    // store.
    std::filesystem::copy_file(fixture, dir_ / (store + ".db"));
    auto settings = fixture;
    // For example, old.db leads to old.settings.json.
    settings.replace_extension(".settings.json");
    if (std::filesystem::exists(settings))
        std::filesystem::copy_file(settings, dir_ / (store + ".settings.json"));
}

namespace {
const nlohmann::json& objects(const nlohmann::json& dump) {
    static const nlohmann::json none = nlohmann::json::array();
    auto it = dump.find("objects");
    return it == dump.end() ? none : *it;
}
} // namespace

const nlohmann::json* object(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* found = nullptr;
    for (const auto& o : objects(dump)) {
        if (o.value("name", "") != name) continue;
        if (o.value("active", false)) return &o;
        // Remembers the first inactive match while the search goes on for an active one.
        if (!found) found = &o;
    }
    return found;
}

const nlohmann::json& component(const nlohmann::json& dump, const std::string& name,
                                const std::string& type) {
    static const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json* o = object(dump, name);
    if (!o) {
        ADD_FAILURE() << "scene '" << dump.value("scene", "?") << "' has no object '" << name << "'";
        return none;
    }
    auto it = o->find("components");
    if (it == o->end() || !it->contains(type)) {
        ADD_FAILURE() << "object '" << name << "' has no " << type;
        return none;
    }
    return (*it)[type];
}

const nlohmann::json* levelButton(const nlohmann::json& dump, int buildIndex) {
    // The opening bracket is part of the match, so index 2 doesn't find "LoadTo(12)".
    const std::string call = "LoadTo(" + std::to_string(buildIndex) + ")";
    for (const auto& o : objects(dump)) {
        auto comps = o.find("components");
        if (comps == o.end() || !comps->contains("Button")) continue;
        for (const auto& binding : (*comps)["Button"].value("onClick", nlohmann::json::array()))
            if (binding.is_string() && binding.get<std::string>().ends_with(call)) return &o;
    }
    return nullptr;
}

int storedInt(const nlohmann::json& dump, const std::string& key, int fallback) {
    // Reads the prefs as dumped by that run, not the .db file, so later changes to the store don't
    // show.
    auto prefs = dump.find("prefs");
    if (prefs == dump.end() || !prefs->contains(key)) return fallback;
    return (*prefs)[key].get<int>();
}

float storedFloat(const nlohmann::json& dump, const std::string& key, float fallback) {
    auto prefs = dump.find("prefs");
    if (prefs == dump.end() || !prefs->contains(key)) return fallback;
    return (*prefs)[key].get<float>();
}

} // namespace triada::e2e

/*
 * Moves GameSettings between memory and disk. load turns parse and field errors into text next to
 * default settings, while save writes a temporary file and renames it over the target.
 */
#include "platform/settings/SettingsFile.h"

#include "platform/core/JsonText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace triada {

std::string SettingsFile::besideStore(const std::string& storePath) {
    std::filesystem::path p(storePath);
    p.replace_extension(".settings.json");
    return p.string();
}

SettingsFile::Loaded SettingsFile::load(const std::string& path) {
    Loaded out;
    std::ifstream in(path, std::ios::binary);
    if (!in) return out;
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        // Both parsing and field checks can throw. Field errors already name the file, so the last
        // handler passes them on unchanged, while the parser's need the path added.
        out.settings = GameSettings::fromJson(JsonText::parse(ss.str()), path);
    } catch (const nlohmann::json::exception& e) {
        out.problem = path + ": the settings file is damaged (" + e.what() + ")";
    } catch (const JsonText::TooDeep& e) {
        out.problem = path + ": the settings file is damaged (" + e.what() + ")";
    } catch (const std::runtime_error& e) {
        out.problem = e.what();
    }
    if (!out.problem.empty()) out.settings = GameSettings{};
    return out;
}

bool SettingsFile::save(const std::string& path, const GameSettings& s, std::string& error) {
    std::error_code ec;
    std::filesystem::path target(path);
    // A failure here is not reported at once: the temporary file then cannot be opened, and the
    // stream check below returns the error.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << s.toJson().dump(2) << "\n";
        out.flush();
        if (!out) {
            error = temp + ": cannot write the settings";
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // The message is built before the clean-up, because remove reuses ec.
        error = path + ": cannot replace the settings file: " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace triada

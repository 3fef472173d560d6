/*
 * Turns the text of a net.json into the two sets of names that scene and template requests are
 * checked against. Reading from a path and using the built-in copy both go through the same parse,
 * so a bad catalog fails the same way in each.
 */
#include "server/ArenaCatalog.h"

#include "server/NetJsonBuiltIn.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace triada::server {

namespace {
std::set<std::string> names(const nlohmann::json& j, const char* field, const std::string& source) {
    // A missing field is an error, while an empty list passes and then allows no name.
    if (!j.contains(field) || !j[field].is_array())
        throw std::invalid_argument(source + ": \"" + std::string(field) + "\" must be a list of names");
    std::set<std::string> out;
    for (const auto& n : j[field]) {
        if (!n.is_string()) throw std::invalid_argument(source + ": \"" + std::string(field) + "\" holds a non-string");
        out.insert(n.get<std::string>());
    }
    return out;
}
} // namespace

ArenaCatalog ArenaCatalog::parse(const std::string& json, const std::string& source) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(source + ": " + e.what());
    }
    if (!j.is_object()) throw std::invalid_argument(source + ": not a JSON object");
    return {names(j, "scenes", source), names(j, "templates", source)};
}

ArenaCatalog ArenaCatalog::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

const ArenaCatalog& ArenaCatalog::builtIn() {
    // Parsed once, on the first call; if that throws, the next call tries again.
    static const ArenaCatalog catalog = parse(kNetJsonBuiltIn, "net.json (built in)");
    return catalog;
}

} // namespace triada::server

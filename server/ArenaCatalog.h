#pragma once

#include <set>
#include <string>

namespace triada::server {

// What the arena lets a member put in front of the others: the scenes a master may load for the
// room and the templates a member may make or spawn there. Read from the game's net.json, which
// is built into the server (a flag may name another copy).
struct ArenaCatalog {
    std::set<std::string> scenes;
    std::set<std::string> templates;

    bool sceneAllowed(const std::string& name) const { return scenes.count(name) > 0; }
    bool templateAllowed(const std::string& name) const { return templates.count(name) > 0; }

    // The copy of net.json this server was built with.
    static const ArenaCatalog& builtIn();
    // Throws std::invalid_argument naming `source` and the field when the JSON is not a catalog.
    static ArenaCatalog parse(const std::string& json, const std::string& source);
    static ArenaCatalog load(const std::string& path);
};

} // namespace triada::server

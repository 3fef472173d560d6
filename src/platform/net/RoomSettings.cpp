/*
 * Finds the room server's address and the two name lists by laying settings over the struct's
 * defaults, weakest first. The file is applied, then the environment variable, then the flag; each
 * goes through parseAddress(), which overwrites host, port and source together, so the last one
 * present wins. A malformed weaker setting still throws when a stronger one is given.
 */
#include "platform/net/RoomSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace triada {

void RoomSettings::parseAddress(const std::string& text, const std::string& source, RoomSettings& into) {
    size_t colon = text.rfind(':');
    std::string host = colon == std::string::npos ? std::string() : text.substr(0, colon);
    std::string port = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    // At most five digits keeps stol from overflowing; 99999 passes here and fails the range check
    // below.
    bool digits = !port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string::npos;
    long p = digits ? std::stol(port) : 0;
    if (host.empty() || !digits || p < 1 || p > 65535)
        throw std::invalid_argument(source + ": '" + text + "' is not HOST:PORT");
    into.host = host;
    into.port = static_cast<uint16_t>(p);
    into.source = source;
}

RoomSettings RoomSettings::resolve(const std::string& flag, const std::string& assetsDir) {
    RoomSettings s;
    std::string file = assetsDir + "/net.json";
    std::ifstream in(file);
    // A file that cannot be opened is no error: the defaults stand.
    if (in) {
        nlohmann::json j;
        try {
            in >> j;
        } catch (const nlohmann::json::exception& e) {
            throw std::invalid_argument(file + ": " + e.what());
        }
        if (j.contains("server")) parseAddress(j.value("server", ""), file + " \"server\"", s);
        for (const auto& t : j.value("templates", nlohmann::json::array())) s.networkedTemplates.insert(t.get<std::string>());
        for (const auto& t : j.value("scenes", nlohmann::json::array())) s.arenaScenes.insert(t.get<std::string>());
    }
    if (const char* env = std::getenv("TRIADA_SERVER"); env && *env) parseAddress(env, "TRIADA_SERVER", s);
    if (!flag.empty()) parseAddress(flag, "--server", s);
    return s;
}

} // namespace triada

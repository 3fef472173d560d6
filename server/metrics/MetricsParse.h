#pragma once

#include <map>
#include <sstream>
#include <string>

namespace triada::server {

// Prometheus text read back into samples by name and labels, as in
// `triada_refused_total{reason="version"}`; comments and malformed lines are skipped.
inline std::map<std::string, double> parseMetrics(const std::string& text) {
    std::map<std::string, double> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t space = line.rfind(' ');
        if (line.empty() || line[0] == '#' || space == std::string::npos) continue;
        try {
            out[line.substr(0, space)] = std::stod(line.substr(space + 1));
        } catch (const std::exception&) {
        }
    }
    return out;
}

} // namespace triada::server

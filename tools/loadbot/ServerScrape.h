#pragma once

#include "tools/loadbot/LoadbotOptions.h"

#include <map>
#include <string>

namespace triada::loadbot {

// One reading of a server's /metrics.
struct ServerScrape {
    LoadbotOptions::Address at;
    bool ok = false;
    double wall = 0;   // steady seconds when read
    std::map<std::string, double> samples;

    static ServerScrape read(const LoadbotOptions::Address& at);
    double operator[](const std::string& name) const;
    // The relay delay below which the fraction `q` of the server's relayed states went, from its
    // histogram's buckets between two readings (the bucket's upper bound).
    static double delayQuantile(const ServerScrape& before, const ServerScrape& after, double q);
};

} // namespace triada::loadbot

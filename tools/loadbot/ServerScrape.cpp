/*
 * Takes a snapshot of a server's /metrics over HTTP and works out relay delays from two such
 * snapshots. The counts are cumulative, so only the difference between a reading before and one
 * after describes the run.
 */
#include "tools/loadbot/ServerScrape.h"

#include "server/metrics/MetricsParse.h"
#include "server/metrics/TrafficMeter.h"
#include "tools/loadbot/BotGroup.h"

#include <httplib.h>

#include <cstdio>

namespace triada::loadbot {

ServerScrape ServerScrape::read(const LoadbotOptions::Address& at) {
    ServerScrape s;
    s.at = at;
    httplib::Client http(at.host, at.port);
    http.set_connection_timeout(1, 0);
    http.set_read_timeout(2, 0);
    auto res = http.Get("/metrics");
    s.wall = BotGroup::now();
    // Without a 200 answer `ok` stays false and `samples` empty, so every lookup gives 0.
    if (res && res->status == 200) {
        s.ok = true;
        s.samples = server::parseMetrics(res->body);
    }
    return s;
}

double ServerScrape::operator[](const std::string& name) const {
    auto it = samples.find(name);
    return it == samples.end() ? 0 : it->second;
}

double ServerScrape::delayQuantile(const ServerScrape& before, const ServerScrape& after, double q) {
    const std::string count = "triada_relay_delay_seconds_count";
    double all = after[count] - before[count];
    if (all <= 0) return 0;
    for (double bound : server::TrafficMeter::kDelayBounds) {
        char name[96];
        std::snprintf(name, sizeof name, "triada_relay_delay_seconds_bucket{le=\"%g\"}", bound);
        // Each bucket also counts the smaller delays: with 200 new delays and q = 0.95, the first
        // bucket that grew by 190 answers.
        if (after[name] - before[name] >= q * all) return bound;
    }
    return server::TrafficMeter::kDelayBounds.back() * 10;
}

} // namespace triada::loadbot

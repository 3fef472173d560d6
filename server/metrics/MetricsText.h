#pragma once

#include "server/metrics/MetricsSnapshot.h"

#include <string>

namespace triada::server {

// The server's figures in the Prometheus text format (version 0.0.4), with this process's
// CPU time and resident memory as the standard process_* series.
class MetricsText {
public:
    static std::string render(const MetricsSnapshot& m);
};

} // namespace triada::server

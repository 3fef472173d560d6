/*
 * Probes the disk for a free name without reserving it.
 */
#include "platform/prefs/AsideName.h"

#include <filesystem>

namespace triada {

std::string AsideName::unused(const std::string& base) {
    std::error_code ec;
    std::string name = base;
    // exists() follows links, so a dangling one needs is_symlink() to count.
    for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::is_symlink(name, ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

} // namespace triada

#pragma once

#include <string>
#include <string_view>

namespace triada {

// Fills a progress format such as "{0}/15" with a count: every "{0}" becomes the number as a
// plain decimal; the rest of the format is kept as it is.
std::string progressText(std::string_view format, int value);

} // namespace triada

#pragma once

#include <string>

namespace triada {

// Names for files kept aside after damage: `base`, else `base-2`, `base-3`, ... whichever does not
// exist yet, so that a later fault never overwrites the copy of an earlier one.
class AsideName {
public:
    static std::string unused(const std::string& base);
};

} // namespace triada

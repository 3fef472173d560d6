/*
 * Creates materials by name from a fixed list and throws for any other name.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace triada {

const std::vector<std::string>& Material::resourceNames() {
    static const std::vector<std::string> names{"Default", "Blink"};
    return names;
}

Material Material::load(const std::string& name) {
    const auto& names = resourceNames();
    // The match is exact, so "blink" and an empty name throw too.
    if (std::find(names.begin(), names.end(), name) == names.end())
        throw UnknownMaterialError("Material::load: no material resource named '" + name +
                                   "' (known: Default, Blink)");
    Material m;
    m.name = name;
    return m;
}

} // namespace triada

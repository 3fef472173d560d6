/*
 * Keeps layer names by index and turns names back into indexes and bit masks. Slots that nobody
 * has named hold empty strings.
 */
#include "platform/core/LayerTable.h"

#include <stdexcept>

namespace triada {

LayerTable::LayerTable() {
    const char* defaults[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    for (int i = 0; i < 6; ++i) names_[static_cast<size_t>(i)] = defaults[i];
}

void LayerTable::set(int index, std::string name) {
    if (index < 0 || index >= kCount) throw std::out_of_range("layer index " + std::to_string(index));
    names_[static_cast<size_t>(index)] = std::move(name);
}

std::optional<int> LayerTable::index(std::string_view name) const {
    // Without this test an empty name would match the first unnamed slot.
    if (name.empty()) return std::nullopt;
    // set() accepts duplicate names; the lowest index wins here.
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return std::nullopt;
}

unsigned LayerTable::mask(std::initializer_list<std::string_view> names) const {
    unsigned m = 0;
    for (auto n : names) {
        auto i = index(n);
        if (!i) throw std::invalid_argument("unknown layer '" + std::string(n) + "'");
        // Layers 0 and 5 give 1 | 32 = 33. The unsigned 1 keeps the shift valid for layer 31.
        m |= 1u << *i;
    }
    return m;
}

} // namespace triada

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace triada {

// The 32 named layers that objects sit on; physics masks and the collision matrix use them.
class LayerTable {
public:
    static constexpr int kCount = 32;
    LayerTable();
    void set(int index, std::string name);
    std::optional<int> index(std::string_view name) const;
    const std::string& name(int index) const { return names_.at(static_cast<size_t>(index)); }
    // Bit mask of the named layers; throws for an unknown name.
    unsigned mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kCount> names_;
};

} // namespace triada

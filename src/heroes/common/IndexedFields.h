#pragma once

#include "platform/core/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

#include <array>
#include <string>

namespace triada {

// Registers each element of an array member as a scene field of its own name, so a numbered
// series ("sc", "StSc", "StSc1" ...) is one array in code and separate fields in scene data.
template <class T, class X, size_t N>
void describeIndexed(TypeRegistry::Builder<T>& b, std::array<X, N> T::*member,
                     const std::array<std::string, N>& names) {
    for (size_t i = 0; i < N; ++i) {
        FieldInfo f;
        f.name = names[i];
        f.kind = FieldCodec<X>::kind();
        const std::string* label = &names[i];
        f.load = [member, i, label](Component& c, const Json& j, LoadScope& s) {
            FieldCodec<X>::load(j, (static_cast<T&>(c).*member)[i], s, label->c_str());
        };
        f.dump = [member, i](const Component& c) {
            return FieldCodec<X>::dump((static_cast<const T&>(c).*member)[i]);
        };
        b.info().fields.push_back(std::move(f));
    }
}

// The names a table gives its numbered series, one per element, in order.
template <size_t N, class Table>
std::array<std::string, N> tableNames(const Table& table, std::string (Table::*name)(size_t) const) {
    std::array<std::string, N> out;
    for (size_t i = 0; i < N; ++i)
        out[i] = (table.*name)(i);
    return out;
}

} // namespace triada

#pragma once

#include "heroes/experience/ExperienceTable.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

#include <array>

namespace triada {

// Registers a hero's counter array as the separate scene fields its table names ("score",
// "StartScore", "StartScore1" ...), so code walks one array and scene data sets named fields.
template <class T, size_t N>
void describeCounters(TypeRegistry::Builder<T>& b, std::array<int, N> T::*member,
                      const ExperienceTable& table) {
    for (size_t i = 0; i < N && i < table.counterCount(); ++i) {
        FieldInfo f;
        f.name = table.counterName(i);
        f.kind = FieldCodec<int>::kind();
        f.load = [member, i](Component& c, const Json& j, LoadScope& s) {
            FieldCodec<int>::load(j, (static_cast<T&>(c).*member)[i], s, nullptr);
        };
        f.dump = [member, i](const Component& c) {
            return FieldCodec<int>::dump((static_cast<const T&>(c).*member)[i]);
        };
        b.info().fields.push_back(std::move(f));
    }
}

} // namespace triada

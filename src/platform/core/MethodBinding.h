#pragma once

#include "platform/core/Ref.h"

#include <optional>
#include <string>

namespace triada {

class Component;
struct MethodInfo;

// A call bound in scene data: a behaviour, one of its registered operations, an optional int.
// Buttons and animation events hold these.
struct MethodBinding {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    std::optional<int> arg;

    bool valid() const { return target.valid() && method; }
    // Calls the operation; a removed target raises MissingReferenceError.
    void invoke() const;
    std::string describe() const;
};

} // namespace triada

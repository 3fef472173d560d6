#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

// Marks the box's close control in the scene; it has no fields and does nothing itself.
class CloseDialog : public Behaviour {
public:
    static void describe(TypeRegistry& r) { r.add<CloseDialog>("CloseDialog"); }
};

} // namespace triada

/*
 * Calls a bound operation or describes it as text. A binding without a method is silently skipped,
 * and an absent argument is passed as 0.
 */
#include "platform/core/MethodBinding.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

namespace triada {

void MethodBinding::invoke() const {
    if (!method) return;
    method->call(target.get(), arg.value_or(0));
}

std::string MethodBinding::describe() const {
    if (!method) return "";
    // Testing the target first lets a removed one be described without throwing.
    std::string t = target ? target->gameObject().name() + "." + target->typeName() : std::string("<missing>");
    return t + "." + method->name + (arg ? "(" + std::to_string(*arg) + ")" : "()");
}

} // namespace triada

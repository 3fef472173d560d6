/*
 * Reads an axis from the overrides first, then the stored values, then falls back to 0; an
 * override of 0 therefore still hides a stored 1.
 */
#include "platform/core/InputState.h"

namespace triada {

float InputState::axis(std::string_view name) const {
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

} // namespace triada

/*
 * Limits texture creation with a deadline in performance-counter ticks; close() lifts the limit
 * but leaves the refusal count readable until the next open().
 */
#include "platform/render/CreationBudget.h"

#include <SDL2/SDL.h>

namespace triada {

void CreationBudget::open(double seconds) {
    deadline_ = SDL_GetPerformanceCounter() + static_cast<uint64_t>(seconds * double(SDL_GetPerformanceFrequency()));
    refused_ = 0;
}

void CreationBudget::close() {
    deadline_ = 0;
}

bool CreationBudget::allows() {
    if (deadline_ == 0 || SDL_GetPerformanceCounter() < deadline_) return true;
    ++refused_;
    return false;
}

} // namespace triada

#pragma once

#include "platform/render/DrawQueue.h"

#include <vector>

namespace triada {

// Puts the items in drawing order: world items before screen items, each by layer and then
// order, lowest first; items that tie keep the order they were added in.
void sortForDrawing(std::vector<DrawItem>& items);

} // namespace triada

/*
 * Sorts draw items by comparing tuples; false orders before true, which puts world items ahead of
 * screen items.
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

namespace triada {

void sortForDrawing(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tuple(a.screenSpace, a.layer, a.order) < std::tuple(b.screenSpace, b.layer, b.order);
    });
}

} // namespace triada

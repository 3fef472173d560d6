#pragma once

#include <initializer_list>
#include <vector>

namespace triada {

// Where a chapter's fifteen game levels sit in the build order, in play order. The map's
// unlock rule follows from it.
class ChapterLevels {
public:
    struct Span {
        int first, last; // build indices, both included
    };
    ChapterLevels(std::initializer_list<Span> spans);

    const std::vector<int>& buildIndices() const { return indices_; }
    // How many level buttons (levels 2 to 15, in order) a completion record unlocks: the record
    // must be the build index of one of the chapter's levels, which unlocks every level after it
    // up to the next; any index beyond the last level unlocks all. Other values unlock none.
    int unlockedBy(int record) const;

private:
    std::vector<int> indices_;
};

} // namespace triada

#include "economy/maps/ChapterLevels.h"

#include <algorithm>

namespace triada {

ChapterLevels::ChapterLevels(std::initializer_list<Span> spans) {
    for (Span s : spans)
        for (int i = s.first; i <= s.last; ++i) indices_.push_back(i);
}

int ChapterLevels::unlockedBy(int record) const {
    const int buttons = static_cast<int>(indices_.size()) - 1; // the first level is always open
    if (indices_.empty() || record < indices_.front()) return 0;
    if (record >= indices_.back()) return buttons;
    auto it = std::find(indices_.begin(), indices_.end(), record);
    if (it == indices_.end()) return 0; // an index of another chapter or of a named scene
    return static_cast<int>(it - indices_.begin()) + 1;
}

} // namespace triada

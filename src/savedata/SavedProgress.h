#pragma once

#include "savedata/SaveKeys.h"

#include <cstddef>
#include <string>

namespace triada {

class PreferencesStore;

// The player's progress as the save store keeps it: each read and write goes to the store at
// once, when the caller makes it, so the game reads and writes each key exactly when it always
// has; what this adds is one name per key (save_keys) and its type.
class SavedProgress {
public:
    explicit SavedProgress(PreferencesStore& store) : store_(store) {}

    int get(SaveKey<int> key, int fallback = 0) const;
    float get(SaveKey<float> key, float fallback = 0) const;
    std::string get(SaveKey<std::string> key, std::string fallback = "") const;

    void set(SaveKey<int> key, int value);
    void set(SaveKey<float> key, float value);
    void set(SaveKey<std::string> key, std::string value);

    // Member `n` of a series; a member past the series' stored count throws std::out_of_range,
    // as its name is no key of the list.
    int get(const SaveKeySeries<int>& series, std::size_t n, int fallback = 0) const;
    void set(const SaveKeySeries<int>& series, std::size_t n, int value);

    // Deletes the key: a later read finds the caller's fallback.
    template <class T> void remove(SaveKey<T> key) { removeNamed(key.name); }
    // Deletes every key, as a fresh install starts.
    void removeAll();

private:
    void removeNamed(const char* name);

    PreferencesStore& store_;
};

} // namespace triada

/*
 * Maps typed save keys onto the preference store's int, float and string calls. The key's type
 * picks the overload, so a caller cannot read a float key as an int. Series access first goes
 * through memberName, which checks the index and builds the name.
 */
#include "savedata/SavedProgress.h"

#include "platform/prefs/PreferencesStore.h"

#include <stdexcept>

namespace triada {

int SavedProgress::get(SaveKey<int> key, int fallback) const {
    return store_.getInt(key.name, fallback);
}

float SavedProgress::get(SaveKey<float> key, float fallback) const {
    return store_.getFloat(key.name, fallback);
}

std::string SavedProgress::get(SaveKey<std::string> key, std::string fallback) const {
    return store_.getString(key.name, std::move(fallback));
}

void SavedProgress::set(SaveKey<int> key, int value) {
    store_.setInt(key.name, value);
}

void SavedProgress::set(SaveKey<float> key, float value) {
    store_.setFloat(key.name, value);
}

void SavedProgress::set(SaveKey<std::string> key, std::string value) {
    store_.setString(key.name, std::move(value));
}

namespace {
// Throws before the store is touched. For Art's 25 counters, member 24 gives "StartScore23" and
// member 25 throws; the message identifies the series by its member 1, "StartScore".
std::string memberName(const SaveKeySeries<int>& series, std::size_t n) {
    if (n >= series.count)
        throw std::out_of_range("save key series \"" + series.name(1) + "\": member " + std::to_string(n) +
                                " is past its " + std::to_string(series.count) + " stored members");
    return series.name(n);
}
} // namespace

int SavedProgress::get(const SaveKeySeries<int>& series, std::size_t n, int fallback) const {
    return store_.getInt(memberName(series, n), fallback);
}

void SavedProgress::set(const SaveKeySeries<int>& series, std::size_t n, int value) {
    store_.setInt(memberName(series, n), value);
}

// The typed remove template ends here, since deletion needs only the name.
void SavedProgress::removeNamed(const char* name) { store_.deleteKey(name); }

void SavedProgress::removeAll() { store_.deleteAll(); }

} // namespace triada

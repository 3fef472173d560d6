#include "savedata/SavedProgress.h"

#include "platform/prefs/PreferencesStore.h"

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

} // namespace triada

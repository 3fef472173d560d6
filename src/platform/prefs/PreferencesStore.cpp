/*
 * Implements the typed reads on top of the virtual find(), so a concrete store supplies only the
 * lookup.
 */
#include "platform/prefs/PreferencesStore.h"

namespace triada {

int PreferencesStore::getInt(const std::string& key, int def) const {
    const PrefValue* v = find(key);
    // An absent key and a value of another type both end as nullptr, so no conversion takes place:
    // a stored float 3.0 read here gives def.
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : def;
}

float PreferencesStore::getFloat(const std::string& key, float def) const {
    const PrefValue* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string PreferencesStore::getString(const std::string& key, std::string def) const {
    const PrefValue* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

std::optional<PrefValue> PreferencesStore::lookup(const std::string& key) const {
    const PrefValue* v = find(key);
    if (!v) return std::nullopt;
    return *v;
}

} // namespace triada

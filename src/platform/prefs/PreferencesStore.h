#pragma once

#include "platform/prefs/PrefValue.h"

#include <optional>
#include <string>
#include <vector>

namespace triada {

// The game's key/value save store. All calls come from the main thread. A read with a
// type other than the one the key was last written with returns the default.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    std::string getString(const std::string& key, std::string def = "") const;

    void setInt(const std::string& key, int value) { put(key, PrefValue(std::int32_t{value})); }
    void setFloat(const std::string& key, float value) { put(key, PrefValue(value)); }
    void setString(const std::string& key, std::string value) { put(key, PrefValue(std::move(value))); }

    // The stored value with its type, for tools and diagnostics.
    std::optional<PrefValue> lookup(const std::string& key) const;

    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    // Every stored key, sorted.
    virtual std::vector<std::string> keys() const = 0;

    // Called by the engine at the end of every frame with real (unscaled, monotonic) time.
    virtual void endFrame(double realSeconds) = 0;
    // Forced commit: scene load start, pause, focus loss. Never waits for the disk.
    virtual void commitNow() = 0;
    // On quit: commits and waits until the disk has everything.
    virtual void close() = 0;

protected:
    // nullptr when the key is absent.
    virtual const PrefValue* find(const std::string& key) const = 0;
    virtual void put(const std::string& key, PrefValue&& value) = 0;
};

} // namespace triada

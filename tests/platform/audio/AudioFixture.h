#pragma once

#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/MemoryPreferencesStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace triada::testing {

// A headless engine with the audio types registered and an audio module (silent unless a test
// asks for the device), stepped at 0.02 s frames. Log lines are collected in `logs`.
class AudioFixture : public ::testing::Test {
public:
    static TypeRegistry& types();

protected:
    explicit AudioFixture(AudioModule::Mode mode = AudioModule::Mode::Silent);
    ~AudioFixture() override;

    void frames(int n, double dt = 0.02);
    AudioSource& source(const std::string& object, const std::string& clip, bool loop = false);
    void loadJson(const std::string& json);
    bool logged(const std::string& a, const std::string& b) const;

    MemoryPreferencesStore prefs;
    Engine engine;
    AudioModule* audio = nullptr;
    std::vector<std::string> logs;
};

} // namespace triada::testing

#pragma once

#include "platform/core/EngineModule.h"

#include <string>

namespace triada {

struct WorldSetting;

// Dresses each level in its place: the chapter and level number (or the New Year event) pick a
// setting, and when the scene is built its sky, background layers, ground, platforms and music
// are swapped for the setting's, a far layer is added behind the hills and decorations are
// planted along the ground's top. Scenes of no chapter are left as they are. Nothing of the
// rules changes: only sprite names, the camera's clear colour and the music clip.
class WorldLook : public EngineModule {
public:
    // The setting of a scene by its name ("Art 8", "NewYear(1)"), or nullptr.
    static const WorldSetting* settingFor(const std::string& sceneName);

    void sceneLoaded(Engine& engine) override;
};

} // namespace triada

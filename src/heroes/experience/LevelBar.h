#pragma once

namespace triada {

class Engine;

// The scene's experience bar: the UI image on the object named "LevelBar". A scene without it
// (or without an image on it) shows no bar; that is reported once per engine, not treated as
// an error, since experience still counts.
class LevelBar {
public:
    static constexpr const char* kObjectName = "LevelBar";

    static void show(Engine& engine, float fill);
};

} // namespace triada

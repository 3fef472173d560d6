#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace triada {

class GameObject;

// What the player sees and hears of a hit, a landing or a wound, within the frame it happens:
// a damage number rising from the one hit with a burst of sparks and the hit sound; dust where
// the hero jumps and lands (more after a long fall); a red flash at the screen's edges when the
// hero is hurt (while the "Вспышка при ударе" setting is on). Hits are reported by the code
// that lowers a health; the hero's jumps, landings and wounds are read from what the hero
// already shows (its animator's state and its hit flash). Effects are plain sprites the module
// moves and fades, and removes when they are done or the scene goes.
class HitFeedback : public EngineModule {
public:
    enum class Kind { Damage, Boosted, Heal };

    // A hit of `amount` at `at`: nothing when the engine has no HitFeedback.
    static void report(Engine& engine, Vec3 at, int amount, Kind kind = Kind::Damage);
    // A foe beaten at `at`: a puff, and a spark of the experience it pays flying to the level bar.
    static void kill(Engine& engine, Vec3 at);
    // A pickup taken at `at`: a small sparkle.
    static void sparkle(Engine& engine, Vec3 at);
    // A level completed at `at`: a shower of sparks and the fanfare.
    static void celebrate(Engine& engine, Vec3 at);

    void lateUpdate(Engine& engine) override;
    void sceneUnloading(Engine& engine) override;

    size_t effectCount() const { return effects_.size(); }
    float edgeFlash() const { return flash_; }
    // Whether the death panels are kept out of sight this frame (the hero's death is playing).
    bool veilingDeathPanels() const { return veil_ > 0; }

private:
    struct Effect {
        GameObject* obj;
        Vec3 velocity;
        float age, life;
        float grow; // size added per second, in parts of the start size
        Vec2 size;
    };
    void number(Engine& engine, Vec3 at, int amount, Color colour);
    void burst(Engine& engine, Vec3 at, const char* sprite, int count, float speed, float size, float life);
    void dust(Engine& engine, Vec3 feet, float strength);
    void sound(Engine& engine, const char* clip);
    GameObject& sprite(Engine& engine, const char* name, const std::string& art, Vec3 at, Vec2 size, int order);
    void watchHero(Engine& engine);
    float jitter();
    void showEdgeFlash(Engine& engine, float dt);

    std::vector<Effect> effects_;
    GameObject* edge_ = nullptr;
    float flash_ = 0;        // the edge flash's strength, 0..1
    bool heroFlashing_ = false;
    std::string heroState_;
    float heroFall_ = 0;     // the fastest fall since the hero left the ground
    uint32_t dice_ = 12345;
    float veil_ = 0;     // real seconds the death panels stay out of sight
    bool veilSet_ = false;
};

} // namespace triada

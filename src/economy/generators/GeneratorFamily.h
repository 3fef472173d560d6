#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "savedata/SaveKeys.h"

#include <array>
#include <cstddef>

namespace triada {

class Animator;
class AudioSource;
class Collider2D;

// What tells the six generators apart: the registered name, the flag's scene field and store
// key, and whether it hums (the audio source of the scene object "Brrr") while charging.
struct GeneratorKind {
    const char* typeName;
    const char* flagField;
    SaveKey<int> key;
    bool hums;
};

inline constexpr std::array<GeneratorKind, 6> kGeneratorKinds = {{
    {"Generator", "AddEnergy1", save_keys::kGenerator1Charged, false},
    {"Generator2", "AddEnergy2", save_keys::kGenerator2Charged, true},
    {"Generator3", "AddEnergy3", save_keys::kGenerator3Charged, true},
    {"GeneratorA", "AddEnergy11", save_keys::kGeneratorACharged, true},
    {"GeneraotrB", "AddEnergy22", save_keys::kGeneratorBCharged, true},
    {"GeneratorC", "AddEnergyC", save_keys::kGeneratorCCharged, true},
}};

// A level object the hero charges by touch, one class for the six generators: the first contact starts a 30 s charge (animator
// bool "Energy", the hum), after which the generator is charged for good (flag 1, stored under
// its key; bools "Energy2" and, 1.15 s later and on every later start at once, "Active").
// Leaving the scene before the charge ends cancels it.
class GeneratorFamily : public Behaviour {
public:
    static constexpr float kChargeSeconds = 30.0f;
    static constexpr float kActiveDelay = 1.15f;

    int flag = 0; // the scene field of the kind's name

    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;
    void AddEnergy();
    void Active();

    explicit GeneratorFamily(const GeneratorKind& kind) : kind_(kind) {}

    const GeneratorKind& kind() const { return kind_; }

    // Registers the six kinds, each under its name with its row.
    static void describeAll(TypeRegistry& r);

private:
    GeneratorKind kind_;
    Ref<Animator> anim;
    Ref<AudioSource> Brrr;
};

} // namespace triada

/*
 * Charges a generator once and remembers it. A touch by the hero starts the timer, AddEnergy sets
 * flag when it ends, and update turns that flag into the active animation, the silenced hum and
 * the stored value.
 */
#include "economy/generators/GeneratorFamily.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "savedata/SavedProgress.h"

namespace triada {

void GeneratorFamily::start() {
    anim = gameObject().getComponent<Animator>();
    if (kind_.hums) {
        GameObject* hum = find("Brrr");
        Brrr = hum ? hum->getComponent<AudioSource>() : nullptr;
        if (!Brrr)
            Log::warning(std::string(kind_.typeName) + " on '" + gameObject().name() +
                         "' start: no object \"Brrr\" with an AudioSource; it charges silently");
    }
    // With nothing stored, the flag keeps the value the scene gave it.
    flag = SavedProgress(prefs()).get(kind_.key, flag);
    if (flag == 1 && anim) anim->setBool("Active", true);
}

void GeneratorFamily::onTriggerEnter(Collider2D& other) {
    if (!other.gameObject().compareTag("Player") || flag == 1) return;
    if (anim) anim->setBool("Energy", true);
    if (Brrr) Brrr->play();
    // A second touch during the charge arms another timer, but the first one to end already sets
    // flag, and the later one only sets it again.
    invoke(&GeneratorFamily::AddEnergy, kChargeSeconds);
}

void GeneratorFamily::AddEnergy() {
    flag = 1;
    if (anim) anim->setBool("Energy2", true);
}

void GeneratorFamily::Active() {
    if (anim) anim->setBool("Active", true);
}

void GeneratorFamily::update() {
    if (flag == 1) {
        // Queued on every frame while charged; the repeats set the same bool to the same value.
        invoke(&GeneratorFamily::Active, kActiveDelay);
        if (Brrr) Brrr->stop();
    }
    SavedProgress(prefs()).set(kind_.key, flag);
}

void GeneratorFamily::describeAll(TypeRegistry& r) {
    // The lambda may hold k by reference because the table lives as long as the program.
    for (const GeneratorKind& k : kGeneratorKinds)
        r.addRow<GeneratorFamily>(k.typeName, k, [&k](TypeRegistry::Builder<GeneratorFamily>& b) {
            b.field(k.flagField, &GeneratorFamily::flag)
                .method("AddEnergy", &GeneratorFamily::AddEnergy)
                .method("Active", &GeneratorFamily::Active);
        });
}

} // namespace triada

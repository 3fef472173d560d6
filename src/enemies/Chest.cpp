#include "enemies/Chest.h"

#include "enemies/common/EnemyHealthBar.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

namespace triada {

void Chest::start() {
    // Replaces whatever the scene set in this field, so the bar starts at full width.
    start1Health = static_cast<float>(health);
    anim = gameObject().getComponent<Animator>();
}

void Chest::update() {
    showEnemyHealth(healthBarEnemy.tryGet(), static_cast<float>(health), start1Health);
    SavedProgress(prefs()).set(save_keys::kEnemyStartHealth, start1Health);
}

void Chest::TakeDamage1(int damage1) {
    if (AudioSource* s = Damagee.tryGet()) s->play();
    health -= damage1;
    if (health > 0) return;
    if (anim) anim->setTrigger("death");
    // The delay leaves the "death" animation time to show. A hit of 30 on 20 health leaves -10 and
    // gets here too.
    invoke(&Chest::DestroyEnemy, kBreakDelay);
}

void Chest::DestroyEnemy() {
    destroy(gameObject());
}

void Chest::describe(TypeRegistry& r) {
    r.add<Chest>("Chest", [](TypeRegistry::Builder<Chest>& b) {
        b.field("health", &Chest::health)
            .field("start1Health", &Chest::start1Health)
            .field("healthBarEnemy", &Chest::healthBarEnemy)
            .field("Damagee", &Chest::Damagee)
            .method("TakeDamage1", &Chest::TakeDamage1)
            .method("DestroyEnemy", &Chest::DestroyEnemy);
    });
}

} // namespace triada

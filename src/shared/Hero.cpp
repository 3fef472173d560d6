#include "shared/Hero.h"

#include "platform/core/GameObject.h"
#include "shared/wallets/Diam.h"
#include "shared/wallets/Money.h"
#include "shared/wallets/Ticke.h"

namespace triada {

Money* Hero::coins() const { return gameObject().getComponent<Money>(); }
Diam* Hero::diamonds() const { return gameObject().getComponent<Diam>(); }
Ticke* Hero::tickets() const { return gameObject().getComponent<Ticke>(); }

Hero* Hero::on(const GameObject* object, Chapter chapter, bool networked) {
    if (!object) return nullptr;
    for (Hero* h : object->getComponents<Hero>())
        if (h->chapter() == chapter && h->networked() == networked) return h;
    return nullptr;
}

} // namespace triada

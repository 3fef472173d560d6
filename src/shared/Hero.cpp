/*
 * Finds a hero among an object's components by chapter and by arena or level kind; a null object
 * or no match gives null.
 */
#include "shared/Hero.h"

#include "platform/core/GameObject.h"

namespace triada {

Hero* Hero::on(const GameObject* object, Chapter chapter, bool networked) {
    if (!object) return nullptr;
    for (Hero* h : object->getComponents<Hero>())
        if (h->chapter() == chapter && h->networked() == networked) return h;
    return nullptr;
}

} // namespace triada

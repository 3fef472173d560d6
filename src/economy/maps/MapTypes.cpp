/*
 * Hands one registry to the describe function of each type in turn; a new map type needs its call
 * added here.
 */
#include "economy/maps/MapTypes.h"

#include "economy/maps/EnSystem.h"
#include "economy/maps/Enn.h"
#include "economy/maps/MainMenu.h"
#include "economy/maps/MainMenu1.h"
#include "economy/maps/MainMenu3.h"

namespace triada {

void registerMapTypes(TypeRegistry& r) {
    MainMenu::describe(r);
    MainMenu1::describe(r);
    MainMenu3::describe(r);
    EnSystem::describe(r);
    Enn::describe(r);
}

} // namespace triada

/*
 * Turns a table of operation names into registered actions that each load one scene. Plain links
 * need only a new row in kRoutes; BackToHub is added by hand because its target depends on the
 * scene shown before.
 */
#include "progress/SceneLinks.h"

#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"

#include <string>

namespace triada {

const SceneLinks::Route SceneLinks::kRoutes[] = {
    {"LoadMap", "Map"},
    {"LoadMap1", "Map1"},
    {"LoadMap3", "Map3"},
    {"LoadMenu", "Menu"},
    {"LoadMenu1", "Menu(1)"},
    {"LoadMenu3", "Menu(3)"},
    {"one", "(1)"},
    {"LoadInf1", "Information"},
    {"LoadInfFill", "InformationFill"},
    {"LoadInf11", "I1nformation"},
    {"LoadShop", "Shop"},
    {"LoadShop1", "Shop1"},
    {"LoadShop11", "Shop(1)"},
    {"LoadShopFill", "ShopFill"},
    {"LoadLobby", "Lobby"},
    {"LoadLobby1", "Lobby1"},
    {"LoadShop3", "Shop3"},
    {"LoadShop4", "Shop4"},
    {"DiamondShop", "DiamondShop"},
    {"DiamondShop1", "DiamondShop(1)"},
    {"DiamondShop2", "DiamondShop(2)"},
};
// Counted here because the header declares the array without a size.
const size_t SceneLinks::kRouteCount = sizeof(kRoutes) / sizeof(kRoutes[0]);

void SceneLinks::describe(TypeRegistry& r) {
    r.add<SceneLinks>("Map", [](TypeRegistry::Builder<SceneLinks>& b) {
        for (const Route& route : kRoutes) {
            // The lambda keeps its own copy of the scene name.
            std::string scene = route.scene;
            b.action(route.operation, [scene](SceneLinks& m) { m.scenes().loadScene(scene); });
        }
        b.action("BackToHub", [](SceneLinks& m) {
            // Coming from "Menu(3)" returns there, while coming from "Shop" matches no hub and
            // loads "(1)".
            const std::string& from = m.scenes().previousSceneName();
            bool hub = from == "Menu" || from == "Menu(1)" || from == "Menu(3)";
            m.scenes().loadScene(hub ? from : std::string("(1)"));
        });
    });
}

} // namespace triada

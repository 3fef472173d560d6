/*
 * Gives the Map component its scene-changing actions: a table supplies the fixed destinations, and
 * one further action chooses its target from the previous scene.
 */
#include "progress/Map.h"

#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"

#include <string>

namespace triada {

// Names do not follow from each other ("LoadMenu1" opens "Menu(1)"), so spellings must stay
// exactly as they are.
const Map::Route Map::kRoutes[] = {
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
const size_t Map::kRouteCount = sizeof(kRoutes) / sizeof(kRoutes[0]);

void Map::describe(TypeRegistry& r) {
    r.add<Map>("Map", [](TypeRegistry::Builder<Map>& b) {
        for (const Route& route : kRoutes) {
            // Each action captures its own copy of the scene name.
            std::string scene = route.scene;
            b.action(route.operation, [scene](Map& m) { m.scenes().loadScene(scene); });
        }
        // Returns to the previous scene only if it is one of three hubs: from "Menu(3)" it goes
        // back there, from "Shop" it goes to "(1)".
        b.action("BackToHub", [](Map& m) {
            const std::string& from = m.scenes().previousSceneName();
            bool hub = from == "Menu" || from == "Menu(1)" || from == "Menu(3)";
            // The conditional yields a new string, so loadScene does not receive the `from`
            // reference itself.
            m.scenes().loadScene(hub ? from : std::string("(1)"));
        });
    });
}

} // namespace triada

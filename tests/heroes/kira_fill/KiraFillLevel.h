#pragma once

#include "support/GameFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace triada {
class FillScript;
class GameObject;
class KiraScript;
class Template;
} // namespace triada

namespace triada::testing {

// A template built in code: an object of `name` at the spawn point, then `fill` adds to it.
Template codeTemplate(const std::string& name, std::function<void(GameObject&)> fill);

// A small Kira or Fill game level built in code: the HUD objects the heroes look up by name,
// the shops, the advert manager, the level's UI behaviour, a joystick, a ground strip under the
// hero's feet and the hero itself with its buttons, texts and templates.
class KiraFillLevel : public GameFixture {
protected:
    static constexpr int kGroundLayer = 8;

    // Builds the shared level objects; the hero is added by buildKira() or buildFill().
    void buildLevel();
    KiraScript& buildKira(const std::function<void(KiraScript&)>& setup = {});
    FillScript& buildFill(const std::function<void(FillScript&)>& setup = {});

    GameObject& make(const std::string& name, bool active = true);
    GameObject& button(const std::string& name, bool active = true);
    void press(GameObject& button);
    // Objects of that name that are not being removed.
    int count(const std::string& name);
    std::string text(const std::string& object);
    float fill(const std::string& object);
    void removeGround();

    // The diamond shops on "Diam", in order, by data name: set before buildLevel().
    std::vector<std::string> diamondShops = {"DiamondShop1"};
    GameObject* ground = nullptr;
    GameObject* hero = nullptr;
};

} // namespace triada::testing

#pragma once

#include <string>

namespace triada {

class Behaviour;
class GameObject;
class Text;
class Transform;

// Small scene services shared by the heroes.
namespace hero_scene {

// `found`, or an error naming the hero and the scene object it needs.
GameObject& required(const Behaviour& hero, GameObject* found, const char* name);

// Whether any collider on the layers of `layerMask` overlaps the circle at the feet.
bool grounded(const Behaviour& hero, const Transform& feet, float radius, int layerMask);
// Turns the hero about: a half turn about its y axis.
void turnAbout(Transform& t);
void setText(Text* text, const std::string& s);
// The level's HUD behaviour opens the continue panel (death by damage) or the death panel.
void openContinuePanel(const Behaviour& hero);
void openDeathPanel(const Behaviour& hero);
// The level's "Krip" ally, shown once more than kKripGuardians guardians are beaten. The count
// is the stored one (loaded here first): the scene's value would keep the ally hidden forever.
constexpr int kKripGuardians = 14;
GameObject& showKripByGuardians(Behaviour& hero, int& scorEGuardian);
// Gives the hero its diamond and ticket wallets unless it has them: two wallets writing one key
// would lose whatever the second one did not see.
void addWallets(Behaviour& hero);

} // namespace hero_scene

} // namespace triada

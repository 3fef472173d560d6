#pragma once

namespace triada {

class GameObject;

// An enemy's health bar is a scene object scaled along x: (health / full, 1, 0) while the enemy
// lives and (health / full, 0, 0) once health is 0 or below, so a dead enemy's bar vanishes.
// `bar` may be null (a kind placed without one).
void showEnemyHealth(GameObject* bar, float health, float full);

} // namespace triada

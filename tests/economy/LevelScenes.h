#pragma once

#include <string>

namespace triada::testing {

// A small game level: the hero (tagged "Player", with a sword collider on an untagged child), an
// enemy, the chapter's controller and its exit, all kinematic so nothing falls. Objects are moved
// onto the exit at (20, 0) to touch it.
inline std::string levelSceneJson(const std::string& controller, const std::string& exit,
                                  const std::string& extra = "") {
    return R"({"objects": [
        {"name": "Hero", "tag": "Player", "position": [0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"}],
         "children": [{"name": "Sword", "position": [0, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true}]}]},
        {"name": "Enemy", "tag": "Enemy", "position": [-20, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D"}]},
        {"name": "Controller", "components": [{"type": ")" +
           controller + R"("}]},
        {"name": "Exit", "position": [20, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]}, {"type": ")" +
           exit + R"("}]})" + extra + "]}";
}

} // namespace triada::testing

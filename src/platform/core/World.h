#pragma once

#include "platform/core/GameObject.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace triada {

class Behaviour;
class Engine;

// Owns the scene objects, drives their lifecycle (wake, enable, start, removal) and answers
// the lookups by name, tag and type. Objects are kept in creation order, which is the order
// behaviours are called in.
class World {
public:
    explicit World(Engine& engine) : engine_(engine) {}
    ~World();

    GameObject& create(std::string name, Transform* parent = nullptr);

    // While loading, components are not woken until the whole scene is built and its
    // references are resolved.
    void beginLoading() { ++loading_; }
    void endLoading();
    bool loading() const { return loading_ > 0; }

    void requestRemoval(GameObject& obj);
    void keep(GameObject& obj);
    // Removes every object asked for this frame (with their children).
    void flushRemovals();
    // Removes every object that is not kept: the scene is being replaced.
    void removeScene();

    GameObject* find(std::string_view name) const;
    GameObject* findIncludingInactive(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T> T* findBehaviour() const {
        for (auto& o : objects_) {
            if (o->pendingRemoval_ || !o->activeInHierarchy()) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> findBehaviours() const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->pendingRemoval_ || !o->activeInHierarchy()) continue;
            for (T* t : o->getComponents<T>()) out.push_back(t);
        }
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t behaviourCount() const { return behaviours_.size(); }

    // Hook dispatch. Each runs the hook for every behaviour that is active and enabled, in
    // creation order; behaviours added during the pass wait for the next one.
    void runStarts();
    void forEachBehaviour(const char* hook, const std::function<void(Behaviour&)>& call);
    // Calls one hook, turning an exception into one log line naming object, behaviour and hook.
    void guarded(Component& c, const char* hook, const std::function<void()>& call);

    // Engine internals used by GameObject.
    void componentAttached(Component& c);
    void activeChanged(GameObject& root);

private:
    void wake(GameObject& obj);
    void refreshSubtree(GameObject& obj);
    void destroyNow(GameObject& obj);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<GameObject*> removals_;
    std::vector<GameObject*> createdWhileLoading_;
    std::set<std::string> reportedErrors_;
    int loading_ = 0;
};

} // namespace triada

#pragma once

#include "platform/core/ComponentIndex.h"
#include "platform/core/GameObject.h"
#include "platform/core/NameIndex.h"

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
    // Room for `more` objects of their own names: a large map says how many it will make.
    void reserve(size_t more);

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
    // Components of type T (or derived from it) on active objects, in creation order.
    template <class T> T* findBehaviour() const {
        for (Component* c : listOf<T>())
            if (live(*c)) return static_cast<T*>(c);
        return nullptr;
    }
    // The same among those made under the data name `typeName` (a class under several names).
    template <class T> T* findBehaviour(std::string_view typeName) const {
        for (Component* c : listOf<T>())
            if (live(*c) && typeName == c->typeName()) return static_cast<T*>(c);
        return nullptr;
    }
    template <class T> std::vector<T*> findBehaviours() const {
        std::vector<T*> out;
        for (Component* c : listOf<T>())
            if (live(*c)) out.push_back(static_cast<T*>(c));
        return out;
    }
    // The same without building a list. `visit` may add components and objects (they may or
    // may not be visited this time) but removals wait for the end of the frame anyway.
    template <class T, class F> void forEachActive(F&& visit) const {
        const std::vector<Component*>& list = listOf<T>();
        for (size_t i = 0; i < list.size(); ++i)
            if (live(*list[i])) visit(*static_cast<T*>(list[i]));
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t behaviourCount() const { return behaviours_.size(); }

    // Hook dispatch. Each runs the hook for every behaviour that is active and enabled, in
    // creation order; behaviours added during the pass wait for the next one.
    void runStarts();
    void forEachBehaviour(const char* hook, const std::function<void(Behaviour&)>& call);
    // The frame's update, lateUpdate and fixedUpdate passes, as forEachBehaviour would run them;
    // behaviours whose type keeps the empty hook are not visited.
    void runUpdates();
    void runLateUpdates();
    void runFixedUpdates();
    // Calls one hook, turning an exception into one log line naming object, behaviour and hook.
    void guarded(Component& c, const char* hook, const std::function<void()>& call);

    // Engine internals used by GameObject.
    void componentAttached(Component& c);
    void activeChanged(GameObject& root);

    // Transforms that moved or were re-parented, and those of objects given another layer, since
    // the last take, each once; physics re-reads only the bodies below them.
    void transformChanged(Transform& t);
    std::vector<Transform*> takeChangedTransforms();

    void renamed(GameObject& obj, const std::string& oldName);
    void retagged(GameObject& obj, const std::string& oldTag);

private:
    template <class T> const std::vector<Component*>& listOf() const {
        size_t slot = ComponentIndex::slotOf<T>();
        if (auto* list = index_.find(slot)) return *list;
        return index_.build(slot, &ComponentIndex::matches<T>);
    }
    static bool live(const Component& c);
    // Drops the batch's objects from the name, tag and component indexes.
    void forget(const std::vector<GameObject*>& batch);
    void wake(GameObject& obj);
    void refreshSubtree(GameObject& obj);
    void destroyNow(GameObject& obj);
    template <class Hook> void runPass(const std::vector<Behaviour*>& list, const char* hook, Hook call);

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> updaters_;      // behaviours_ whose type has an update
    std::vector<Behaviour*> lateUpdaters_;  // ... a lateUpdate
    std::vector<Behaviour*> fixedUpdaters_; // ... and a fixedUpdate
    std::vector<Behaviour*> unstarted_;     // behaviours_ not started yet
    std::vector<GameObject*> removals_;
    std::vector<Transform*> changed_;
    std::vector<GameObject*> createdWhileLoading_;
    std::set<std::string> reportedErrors_;
    mutable ComponentIndex index_;
    NameIndex names_{&GameObject::name_};
    NameIndex tags_{&GameObject::tag_};
    uint64_t nextSerial_ = 0;
    int loading_ = 0;
};

} // namespace triada

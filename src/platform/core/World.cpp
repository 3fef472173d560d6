/*
 * Holds the scene's objects and takes each from creation through awake, onEnable, start and the
 * per-frame passes to onDisable, onDestroy and release. Two mechanisms carry this: refreshSubtree
 * compares each component's wanted state with its recorded one and fires hooks on a difference,
 * and removal is split into a request that only marks and queues and a flush that runs hooks and
 * frees memory. The behaviour lists and indexes hold raw pointers into objects_, so they have to
 * be swept before the objects go. Game hooks can re-enter most of these methods, which is why
 * flags are set before a hook is called.
 */
#include "platform/core/World.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

#include <algorithm>

namespace triada {

// No onDisable or onDestroy runs here; those hooks come only from flushRemovals.
World::~World() {
    // Components may look at each other while being destroyed; mark everything dead first.
    for (auto& o : objects_) o->pendingRemoval_ = true;
    index_.clear();
    names_.clear();
    tags_.clear();
    objects_.clear();
}

// A root made during loading is listed for endLoading to wake; a child is not, as its root leads
// to it. The parent is set before componentAttached, which may refresh the object at once and
// needs its final place in the hierarchy to tell whether it is active.
GameObject& World::create(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(engine_, std::move(name)));
    GameObject& obj = *objects_.back();
    obj.serial_ = ++nextSerial_;
    names_.add(obj);
    tags_.add(obj);
    if (parent)
        obj.transform().setParent(parent, false);
    else if (loading_ > 0)
        createdWhileLoading_.push_back(&obj);
    componentAttached(obj.transform());
    return obj;
}

void World::reserve(size_t more) {
    objects_.reserve(objects_.size() + more);
    names_.reserve(more);
    tags_.reserve(more);
}

// Outside loading, a component added to an active object gets its awake and onEnable before this
// returns; on an inactive object it waits for activeChanged. A behaviour without type information
// joins all three pass lists, since nothing shows that its hooks are empty.
void World::componentAttached(Component& c) {
    c.serial_ = ++nextSerial_;
    index_.added(c);
    if (auto* b = typeCast<Behaviour>(&c)) {
        behaviours_.push_back(b);
        unstarted_.push_back(b);
        const TypeInfo* type = c.type();
        if (!type || !type->inheritsEmptyUpdate) updaters_.push_back(b);
        if (!type || !type->inheritsEmptyLateUpdate) lateUpdaters_.push_back(b);
        if (!type || !type->inheritsEmptyFixedUpdate) fixedUpdaters_.push_back(b);
    }
    if (loading_ == 0 && c.gameObject().activeInHierarchy()) refreshSubtree(c.gameObject());
}

void World::endLoading() {
    // Loads may nest: after two beginLoading calls the first endLoading lowers the count to 1 and
    // returns, and the second wakes the roots.
    if (--loading_ > 0) return;
    // Wake the new roots in creation order; children are reached through their roots.
    std::vector<GameObject*> roots;
    roots.swap(createdWhileLoading_);
    for (GameObject* r : roots)
        if (!r->pendingRemoval_) refreshSubtree(*r);
}

void World::activeChanged(GameObject& root) {
    if (loading_ == 0) refreshSubtree(root);
}

void World::wake(GameObject& obj) {
    // Index loop: awake may add components to this very object.
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (c.awoken_) continue;
        // Set before the call: if awake adds a component, the nested refresh comes back through
        // here and must not wake this one twice. An awake that throws is not tried again either.
        c.awoken_ = true;
        guarded(c, "awake", [&] { c.awake(); });
    }
}

// Repeating a refresh is harmless, because only a changed state fires a hook. Parents are handled
// before children, and an object queued for removal is left alone: its onDisable comes from
// destroyNow.
void World::refreshSubtree(GameObject& obj) {
    if (obj.pendingRemoval_) return;
    bool active = obj.activeInHierarchy();
    if (active) wake(obj);
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        bool now = active && c.enabled_ && c.awoken_;
        if (now == c.effectiveActive_) continue;
        c.effectiveActive_ = now;
        if (now)
            guarded(c, "onEnable", [&] { c.onEnable(); });
        else
            guarded(c, "onDisable", [&] { c.onDisable(); });
    }
    // Copy: hooks may re-parent children.
    std::vector<Transform*> kids = obj.transform().children();
    for (Transform* k : kids) refreshSubtree(k->gameObject());
}

// Only marks and queues, parent before children. The object stays in memory until the flush, while
// lookups and passes skip it from now on.
void World::requestRemoval(GameObject& obj) {
    if (obj.pendingRemoval_) return;
    obj.pendingRemoval_ = true;
    removals_.push_back(&obj);
    for (Transform* k : obj.transform().children()) requestRemoval(k->gameObject());
}

void World::keep(GameObject& obj) {
    // Only whole roots can be kept; a kept child would lose its parent with the scene.
    Transform* t = &obj.transform();
    while (t->parent()) t = t->parent();
    std::vector<Transform*> stack{t};
    while (!stack.empty()) {
        Transform* cur = stack.back();
        stack.pop_back();
        cur->gameObject().kept_ = true;
        for (Transform* k : cur->children()) stack.push_back(k);
    }
}

// Hooks are paired: onDisable goes only to components last told they were enabled, onDestroy only
// to those that were woken. Memory is not freed here; destroyed_ is what the later sweeps test.
void World::destroyNow(GameObject& obj) {
    obj.destroyed_ = true;
    for (auto& c : obj.components_) {
        if (c->effectiveActive_) {
            c->effectiveActive_ = false;
            guarded(*c, "onDisable", [&] { c->onDisable(); });
        }
        if (c->awoken_) guarded(*c, "onDestroy", [&] { c->onDestroy(); });
    }
}

void World::forget(const std::vector<GameObject*>& batch) {
    // Each removal from a sorted list moves its tail: a whole scene going at once would cost the
    // square of its size, so large batches are swept out in one pass per list instead.
    constexpr size_t kSweepFrom = 64;
    if (batch.size() < kSweepFrom) {
        for (GameObject* obj : batch) {
            names_.remove(obj->name_, *obj);
            tags_.remove(obj->tag_, *obj);
            for (auto& c : obj->components_) index_.removed(*c);
        }
        return;
    }
    // These views borrow the objects' own strings, so forget must run before the batch is freed.
    // Sorting brings equal names together for unique: tags A, B, A become A, B.
    std::vector<std::string_view> names, tags;
    for (GameObject* obj : batch) {
        names.push_back(obj->name_);
        tags.push_back(obj->tag_);
    }
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    auto gone = [](const GameObject* o) { return o->destroyed_; };
    names_.removeWhere(names, gone);
    tags_.removeWhere(tags, gone);
    index_.removeWhere([](const Component* c) { return c->gameObject().destroyed_; });
}

void World::flushRemovals() {
    if (removals_.empty()) return;
    std::vector<GameObject*> batch;
    // Swapping leaves removals_ empty, so requests made by the hooks below collect there for the
    // next round.
    batch.swap(removals_);
    // Children given to an object after its removal was asked for go with it.
    for (size_t i = 0; i < batch.size(); ++i)
        for (Transform* k : batch[i]->transform().children())
            if (!k->gameObject().pendingRemoval_) {
                k->gameObject().pendingRemoval_ = true;
                batch.push_back(&k->gameObject());
            }
    for (GameObject* o : batch) destroyNow(*o);
    for (GameObject* o : batch) {
        Transform& t = o->transform();
        // Takes the object out of a surviving parent's child list before it is freed.
        if (t.parent() && !t.parent()->gameObject().pendingRemoval_) t.setParent(nullptr, false);
    }
    forget(batch);
    // Comes after the detaching above, since re-parenting can list a transform as changed.
    changed_.erase(std::remove_if(changed_.begin(), changed_.end(),
                                  [](Transform* t) { return t->gameObject().destroyed_; }),
                   changed_.end());
    // Only this batch goes: objects that its hooks asked to remove get their own hooks first.
    auto destroyed = [](Behaviour* b) { return b->gameObject().destroyed_; };
    for (std::vector<Behaviour*>* list : {&behaviours_, &updaters_, &lateUpdaters_, &fixedUpdaters_, &unstarted_})
        list->erase(std::remove_if(list->begin(), list->end(), destroyed), list->end());
    createdWhileLoading_.erase(std::remove_if(createdWhileLoading_.begin(), createdWhileLoading_.end(),
                                              [](GameObject* o) { return o->destroyed_; }),
                               createdWhileLoading_.end());
    // Frees the batch, and has to come last: the sweeps above still read destroyed_ through their
    // pointers.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                   objects_.end());
    // Hooks of removed objects may have asked for more removals.
    flushRemovals();
}

// Looks at roots only, as children follow them. A kept object moved under a root that is not kept
// therefore goes with it.
void World::removeScene() {
    for (auto& o : objects_)
        if (!o->kept_ && !o->transform().parent()) requestRemoval(*o);
    flushRemovals();
}

// Does not look at the component's own enabled flag, so a disabled component on an active object
// is still found.
bool World::live(const Component& c) {
    const GameObject& o = c.gameObject();
    return !o.pendingRemoval_ && o.activeInHierarchy();
}

void World::transformChanged(Transform& t) {
    if (t.changeListed_) return;
    t.changeListed_ = true;
    changed_.push_back(&t);
}

std::vector<Transform*> World::takeChangedTransforms() {
    std::vector<Transform*> out;
    out.swap(changed_);
    for (Transform* t : out) t->changeListed_ = false;
    return out;
}

// The object already carries its new name, so the old one is passed in to find the entry to drop.
void World::renamed(GameObject& obj, const std::string& oldName) {
    names_.remove(oldName, obj);
    names_.add(obj);
}

void World::retagged(GameObject& obj, const std::string& oldTag) {
    tags_.remove(oldTag, obj);
    tags_.add(obj);
}

GameObject* World::find(std::string_view name) const {
    for (GameObject* o : names_.of(name))
        if (!o->pendingRemoval_ && o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* World::findIncludingInactive(std::string_view name) const {
    for (GameObject* o : names_.of(name))
        if (!o->pendingRemoval_) return o;
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (GameObject* o : tags_.of(tag))
        if (!o->pendingRemoval_ && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : tags_.of(tag))
        if (!o->pendingRemoval_ && o->activeInHierarchy()) out.push_back(o);
    return out;
}

void World::runStarts() {
    // Index loop: start may add behaviours, which wait for the next pass.
    size_t n = unstarted_.size();
    bool any = false;
    for (size_t i = 0; i < n && i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        if (b->started_ || b->gameObject().pendingRemoval_ || !b->isActiveAndEnabled() || !b->awoken_) continue;
        // Set first, so a start that throws counts as done. Behaviours skipped above stay listed
        // and are tried again in the next pass.
        b->started_ = true;
        any = true;
        guarded(*b, "start", [b] { b->start(); });
    }
    if (any)
        unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(), [](Behaviour* b) { return b->started_; }),
                         unstarted_.end());
}

// The length is fixed on entry: with 5 behaviours, one added during the pass lands at index 5 and
// waits. State is checked just before each call, so a behaviour disabled by an earlier one is
// skipped, and none is updated before its start.
template <class Hook> void World::runPass(const std::vector<Behaviour*>& list, const char* hook, Hook call) {
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b->started_ || b->gameObject().pendingRemoval_ || !b->isActiveAndEnabled()) continue;
        guarded(*b, hook, [&] { call(*b); });
    }
}

void World::runUpdates() {
    runPass(updaters_, "update", [](Behaviour& b) { b.update(); });
}

void World::runLateUpdates() {
    runPass(lateUpdaters_, "lateUpdate", [](Behaviour& b) { b.lateUpdate(); });
}

void World::runFixedUpdates() {
    runPass(fixedUpdaters_, "fixedUpdate", [](Behaviour& b) { b.fixedUpdate(); });
}

void World::forEachBehaviour(const char* hook, const std::function<void(Behaviour&)>& call) {
    runPass(behaviours_, hook, call);
}

// Only std::exception is caught; anything else thrown passes through. A hook failing identically
// in every frame is logged once, but a message whose text varies is logged for each variant.
void World::guarded(Component& c, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        std::string line = "object '" + c.gameObject().name() + "', " + c.typeName() + "." + hook + ": " + e.what();
        if (reportedErrors_.insert(line).second) Log::error(line);
    }
}

} // namespace triada

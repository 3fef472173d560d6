/*
 * Tests the active state of objects in a tree and the order and reach of the per-frame hooks. The
 * active flag is compared with a plain walk to the root after random changes. The hook tests use
 * small behaviours that differ in which update hooks they override and how: first the flags a
 * registry derives for them, then the calls they get when the engine runs frames. Together they
 * check that leaving out empty hooks does not lose a call that matters.
 */
#include "CoreFixture.h"

#include "platform/core/TypeBuilder.h"

#include <random>

namespace triada::testing {

namespace {

// The answer walked from the object up to the root, as it was before the flag was kept.
bool walkedActive(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

bool isAncestorOrSelf(const Transform* maybe, const Transform* of) {
    for (const Transform* t = of; t; t = t->parent())
        if (t == maybe) return true;
    return false;
}

class Ticker : public Behaviour {
public:
    int* calls = nullptr;
    void update() override { ++*calls; }
};
class FixedTicker : public Behaviour {
public:
    void fixedUpdate() override {}
};
// Overrides none of the three update hooks, so it shows that such a type still gets its start.
class Quiet : public Behaviour {
public:
    bool started = false;
    void start() override { started = true; }
};
class QuietTicker : public Ticker {};
// With two functions called update, a bare &Overloaded::update is ambiguous, yet the override of
// the hook must still be noticed.
class Overloaded : public Behaviour {
public:
    void update() override {}
    void update(int) {}
};
// The override is private here, so outside code cannot name it, though a virtual call through
// Behaviour still reaches it.
class Hidden : public Behaviour {
    void update() override {}
};
class Finisher : public Behaviour {
public:
    void lateUpdate() override {}
};

// Writes what it sees into a shared journal: `seen` is what a later-made writer put in `value`.
class FrameEnd : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    int* value = nullptr;
    // Chooses the role: true makes this the writer, which acts in update and sets a timer; false
    // makes it the reader, which acts in lateUpdate.
    bool writes = false;
    void update() override {
        if (writes) {
            ++*value;
            journal->push_back("update " + std::to_string(*value));
            // A delay of zero comes due in the same frame, which lets the journal show whether
            // timers run before or after the late pass.
            invoke(&FrameEnd::timer, 0.0f);
        }
    }
    void lateUpdate() override {
        if (!writes) journal->push_back("late sees " + std::to_string(*value));
    }
    void timer() { journal->push_back("timer"); }
};

} // namespace

using HierarchyTest = CoreFixture;

TEST_F(HierarchyTest, ActiveInHierarchyMatchesAWalkThroughRandomActivationsAndReparenting) {
    World& w = engine.world();
    // The fixed seed gives the same sequence on each run, so a failure at a given step can be
    // repeated.
    std::mt19937 rng(11);
    std::vector<GameObject*> objs;
    for (int i = 0; i < 30; ++i) {
        // The first object is a root, as there is nothing to hang it under; later ones get a
        // random earlier object as parent about two times in three.
        Transform* parent = !objs.empty() && rng() % 3 ? &objs[rng() % objs.size()]->transform() : nullptr;
        objs.push_back(&w.create("o" + std::to_string(i), parent));
    }
    for (int step = 0; step < 2000; ++step) {
        GameObject& o = *objs[rng() % objs.size()];
        switch (rng() % 3) {
        case 0:
            o.setActive(!o.activeSelf());
            break;
        case 1: {
            GameObject& p = *objs[rng() % objs.size()];
            // A parent from inside its own subtree would make a loop.
            if (!isAncestorOrSelf(&o.transform(), &p.transform())) o.transform().setParent(&p.transform(), rng() % 2);
            break;
        }
        case 2:
            o.transform().setParent(nullptr);
            break;
        }
        // All objects are compared after each step, not just the changed one, since a change to
        // one object also alters those below it. The first wrong step is then the one reported.
        for (GameObject* x : objs) ASSERT_EQ(x->activeInHierarchy(), walkedActive(*x)) << x->name() << " step " << step;
    }
}

TEST_F(HierarchyTest, ChildCreatedUnderAnInactiveParentIsInactiveUntilTheParentIs) {
    World& w = engine.world();
    GameObject& root = w.create("root");
    root.setActive(false);
    GameObject& child = w.create("child", &root.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched throughout; its state follows from the parent it has at
    // the moment.
    child.transform().setParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
    child.transform().setParent(&root.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    // Switching on the root has to reach children that are already attached, not just those
    // attached later.
    root.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_EQ(w.find("child"), &child);
}

// One type with its expected flags, where true means the hook is the empty one from Behaviour. The
// info function registers the type and returns its entry; a plain function pointer is enough
// because the lambdas capture nothing.
struct UpdateFlagCase {
    const char* type;
    bool emptyUpdate, emptyFixedUpdate, emptyLateUpdate;
    const TypeInfo& (*info)(TypeRegistry&);
};

TEST(UpdatePassTest, TypesDeclareWhetherTheyKeepTheEmptyHooks) {
    // A registry of its own keeps these types out of the fixture's shared one, where a later test
    // needs Ticker to be unknown.
    TypeRegistry r;
    const UpdateFlagCase cases[] = {
        {"Ticker", false, true, true, [](TypeRegistry& t) -> const TypeInfo& { return t.add<Ticker>("Ticker"); }},
        {"FixedTicker", true, false, true,
         [](TypeRegistry& t) -> const TypeInfo& { return t.add<FixedTicker>("FixedTicker"); }},
        {"Finisher", true, true, false,
         [](TypeRegistry& t) -> const TypeInfo& { return t.add<Finisher>("Finisher"); }},
        {"Quiet", true, true, true, [](TypeRegistry& t) -> const TypeInfo& { return t.add<Quiet>("Quiet"); }},
        // The update comes from a base between it and Behaviour.
        {"QuietTicker", false, true, true,
         [](TypeRegistry& t) -> const TypeInfo& { return t.add<QuietTicker>("QuietTicker"); }},
        {"Overloaded", false, true, true,
         [](TypeRegistry& t) -> const TypeInfo& { return t.add<Overloaded>("Overloaded"); }},
        {"Hidden", false, true, true, [](TypeRegistry& t) -> const TypeInfo& { return t.add<Hidden>("Hidden"); }},
        {"Transform", false, false, false,
         [](TypeRegistry& t) -> const TypeInfo& { return t.add<Transform>("Transform"); }},
    };
    for (const UpdateFlagCase& c : cases) {
        const TypeInfo& info = c.info(r);
        EXPECT_EQ(info.inheritsEmptyUpdate, c.emptyUpdate) << c.type;
        EXPECT_EQ(info.inheritsEmptyFixedUpdate, c.emptyFixedUpdate) << c.type;
        EXPECT_EQ(info.inheritsEmptyLateUpdate, c.emptyLateUpdate) << c.type;
    }
}

TEST_F(HierarchyTest, TheLatePassSeesEveryUpdateOfTheFrameAndComesBeforeItsTimers) {
    // The reader is made first, so its update runs before the writer's: only a pass after all
    // updates sees this frame's value. An inactive reader is left out like any hook.
    int value = 0;
    std::vector<std::string> seen;
    GameObject& readerObject = engine.world().create("reader");
    FrameEnd& reader = readerObject.addComponent<FrameEnd>();
    FrameEnd& writer = engine.world().create("writer").addComponent<FrameEnd>();
    for (FrameEnd* b : {&reader, &writer}) {
        b->journal = &seen;
        b->value = &value;
    }
    writer.writes = true;
    frames(2);
    // With the reader inactive the third frame has no "late sees" entry, while the writer's update
    // and timer go on.
    readerObject.setActive(false);
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"update 1", "late sees 1", "timer", "update 2", "late sees 2", "timer",
                                              "update 3", "timer"}));
}

TEST_F(HierarchyTest, UpdatesReachRegisteredAndUnregisteredTypesAndQuietOnesStillStart) {
    // Ticker is not in the fixture's registry: an unknown type is always called.
    int calls = 0;
    GameObject& a = engine.world().create("a");
    // The counter must be set before the first frame, because update writes through the pointer
    // without a check.
    a.addComponent<Ticker>().calls = &calls;
    Quiet& quiet = a.addComponent<Quiet>();
    Probe& p = probe("p");
    frames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(p.updates, 3);
    EXPECT_TRUE(quiet.started);
    // Two more frames leave the Ticker at 3 calls, as its object is inactive, while the probe on
    // another object goes from 3 to 5.
    a.setActive(false);
    frames(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(p.updates, 5);
}

} // namespace triada::testing

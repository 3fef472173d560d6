/*
 * Tests what happens to objects and behaviours from creation to removal: when hooks run, when a
 * removed object really goes, what lookups and references then give, and how an error in a hook is
 * handled. Most tests set up objects, run a few frames and read the journal or the update counts.
 * The last one checks transform arithmetic and needs no frames.
 */
#include "CoreFixture.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace triada::testing {

using LifecycleTest = CoreFixture;

TEST_F(LifecycleTest, RemovalHappensAtTheEndOfTheFrame) {
    GameObject* a = nullptr;
    probe("a", &a);
    struct Remover : Probe {
        Ref<GameObject> victim;
        bool sawVictimAlive = false;
        void update() override {
            // A reference to a removed object counts as empty, so a further update would do
            // nothing instead of destroying it twice.
            if (!victim) return;
            destroy(*victim);
            sawVictimAlive = victim.valid();
        }
    };
    GameObject& r = engine.world().create("r");
    auto& rem = r.addComponent<Remover>();
    rem.victim = a;
    Ref<GameObject> ref(a);
    frames(1);
    EXPECT_TRUE(rem.sawVictimAlive);   // still there during the frame
    EXPECT_FALSE(ref.valid());         // gone after it
    // Using a reference after its object has gone throws, so a stale reference shows up as an
    // error and not as a read of freed memory.
    EXPECT_THROW(ref->name(), MissingReferenceError);
    // The remover has no journal, so the last entry belongs to the removed object and shows that
    // its onDestroy ran.
    EXPECT_EQ(journal.back(), "a:destroy");
}

TEST_F(LifecycleTest, RemovingAParentRemovesItsChildren) {
    GameObject* parent = nullptr;
    probe("parent", &parent);
    GameObject& child = engine.world().create("child", &parent->transform());
    Ref<GameObject> childRef(&child);
    engine.destroy(*parent);
    frames(1);
    EXPECT_FALSE(childRef.valid());
    // The child was not destroyed by name, so an empty world shows that the whole subtree went
    // with its parent.
    EXPECT_TRUE(engine.world().objects().empty());
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndStartsBeforeItsFirstUpdate) {
    GameObject* panel = nullptr;
    Probe& p = probe("panel", &panel); // woke at once, before its journal was set
    GameObject& hidden = engine.world().create("hidden");
    hidden.setActive(false);
    // The object is inactive, so awake is held back and the journal is set in time. That is why
    // "hidden:awake" is recorded below but "panel:awake" is not.
    auto& h = hidden.addComponent<Probe>();
    h.journal = &journal;
    h.id = "hidden";
    frames(2);
    EXPECT_EQ(journal, std::vector<std::string>{"panel:start"});
    EXPECT_EQ(h.updates, 0);
    hidden.setActive(true);
    frames(1);
    hidden.setActive(false); // shown for one frame only
    EXPECT_EQ(journal, (std::vector<std::string>{"panel:start", "hidden:awake", "hidden:start"}));
    // It was active for one of the three frames, and its start came in that same frame, before the
    // update.
    EXPECT_EQ(h.updates, 1);
    EXPECT_EQ(p.updates, 3);
}

TEST_F(LifecycleTest, ComponentsAddedAtRunTimeWakeAtOnceAndAreFoundByType) {
    GameObject& g = engine.world().create("hero");
    g.setTag("Player");
    frames(1);
    auto& added = g.addComponent<Probe>();
    added.journal = &journal;
    EXPECT_EQ(g.getComponent<Probe>(), &added);
    EXPECT_EQ(engine.world().findWithTag("Player"), &g);
    EXPECT_EQ(engine.world().findBehaviour<Probe>(), &added);
    EXPECT_EQ(engine.world().find("hero"), &g);
    g.setActive(false);
    EXPECT_EQ(engine.world().find("hero"), nullptr); // lookups see active objects only
    EXPECT_EQ(engine.world().findIncludingInactive("hero"), &g);
}

TEST_F(LifecycleTest, HookErrorIsLoggedOnceNamingObjectBehaviourAndHook) {
    struct Broken : Probe {
        Ref<GameObject> target;
        void update() override { (void)target->name(); }
    };
    std::vector<std::string> lines;
    // The sink refers to a local vector, so it is replaced before the test ends.
    Log::setSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    GameObject& g = engine.world().create("crate");
    auto& b = g.addComponent<Broken>();
    // The target is left empty on purpose; the label is what the error message can call it by.
    b.target.setLabel("target");
    Probe& after = probe("after");
    frames(3);
    Log::setSink({});
    // Three frames give one line, so a hook that keeps failing does not flood the log.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("crate"), std::string::npos);
    EXPECT_NE(lines[0].find("update"), std::string::npos);
    EXPECT_NE(lines[0].find("'target'"), std::string::npos);
    EXPECT_EQ(after.updates, 3); // the game keeps running
}

TEST_F(LifecycleTest, TransformMirrorsByHalfTurnAboutYAndKeepsWorldOnReparent) {
    GameObject& a = engine.world().create("a");
    a.transform().setPosition({2, 3, 0});
    a.transform().setEulerAngles({0, 180, 0});
    EXPECT_NEAR(a.transform().right().x, -1.0f, 1e-5);
    EXPECT_NEAR(a.transform().eulerAngles().y, 180.0f, 1e-3);
    GameObject& b = engine.world().create("b");
    b.transform().setPosition({3, 3, 0});
    b.transform().setParent(&a.transform());
    // In the world b is 1 to the right of a, but a's half turn points its x axis left, so the
    // local x is -1.
    EXPECT_NEAR(b.transform().localPosition().x, -1.0f, 1e-5); // mirrored parent
    EXPECT_NEAR(b.transform().position().x, 3.0f, 1e-5);
    a.transform().setLocalScale({2, 2, 1});
    // The local x of -1 is doubled by the scale and flipped by the turn, giving 2 + 2 = 4.
    EXPECT_NEAR(b.transform().position().x, 4.0f, 1e-5);
    EXPECT_NEAR(b.transform().lossyScale().x, 2.0f, 1e-5);
}

} // namespace triada::testing

/*
 * Checks that the world's lookups by component type, name and tag answer as a plain walk over its
 * objects would, in the same order. The first tests use small fixed worlds; the random ones edit a
 * world step by step and compare the lookups with the walks below, which serve as the reference.
 * One random test looks things up after each edit, the other after long bursts of edits, so both a
 * built index and a late one are covered. The last test follows the hooks when one object's
 * removal causes another's.
 */
#include "CoreFixture.h"

#include "platform/core/Ref.h"

#include <random>

namespace triada::testing {

namespace {

class Marker : public Behaviour {};
// Derives from Probe so that a lookup by the base type has a derived component to find.
class SubProbe : public Probe {};

// What the lookups answered before the world kept an index: a walk over every object.
template <class T> std::vector<T*> scanned(const World& w) {
    std::vector<T*> out;
    // The outer loop gives creation order of objects and the inner one the order of components
    // within an object. An index that sorts by when a component was added would differ from this.
    for (auto& o : w.objects())
        if (!o->pendingRemoval() && o->activeInHierarchy())
            for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
}

// Uses the same visibility rule as scanned(): objects awaiting removal, or inactive themselves or
// through a parent, do not count.
std::vector<GameObject*> scannedTag(const World& w, const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : w.objects())
        if (!o->pendingRemoval() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

} // namespace

using LookupTest = CoreFixture;

TEST_F(LookupTest, TypedLookupsKeepCreationOrderWhenAnOlderObjectGainsAComponent) {
    GameObject& first = engine.world().create("first");
    GameObject& second = engine.world().create("second");
    auto& p2 = second.addComponent<Probe>();
    EXPECT_EQ(engine.world().findBehaviours<Probe>(), std::vector<Probe*>{&p2}); // the index starts here
    auto& p1 = first.addComponent<SubProbe>();                                // found as a Probe too
    auto& p2b = second.addComponent<Probe>();
    // p1 was added after p2 yet comes first, because its object is older. p2 and p2b share an
    // object and keep the order in which they were added.
    EXPECT_EQ(engine.world().findBehaviours<Probe>(), (std::vector<Probe*>{&p1, &p2, &p2b}));
    EXPECT_EQ(engine.world().findBehaviour<Probe>(), &p1);
    EXPECT_EQ(engine.world().findBehaviours<SubProbe>(), std::vector<SubProbe*>{&p1});
    // A type that nothing carries gives an empty list, not an error.
    EXPECT_TRUE(engine.world().findBehaviours<Marker>().empty());
}

TEST_F(LookupTest, NamesAndTagsFollowRenamesAndRetagsInCreationOrder) {
    World& w = engine.world();
    GameObject& a = w.create("a");
    GameObject& b = w.create("b");
    b.setTag("Enemy");
    a.setTag("Enemy"); // tagged later, still found first: it is older
    EXPECT_EQ(w.findAllWithTag("Enemy"), (std::vector<GameObject*>{&a, &b}));
    // Two objects now carry the name "b", so the next lookup must choose the older one, a.
    a.setName("b");
    EXPECT_EQ(w.find("b"), &a);
    EXPECT_EQ(w.find("a"), nullptr);
    a.setTag("Player");
    EXPECT_EQ(w.findWithTag("Enemy"), &b);
    EXPECT_EQ(w.findWithTag("Player"), &a);
    engine.destroy(a);
    EXPECT_EQ(w.find("b"), &b); // asked for removal: no longer found, even before the frame ends
    frames(1);
    EXPECT_EQ(w.findWithTag("Player"), nullptr);
}

// Random edits of a small world; after each one the index answers what a full scan answers.
TEST_F(LookupTest, IndexAnswersLikeAFullScanThroughRandomEdits) {
    World& w = engine.world();
    // The fixed seed repeats the same edits on each run, so the step number in a failure message
    // leads back to the same state.
    std::mt19937 rng(7);
    // Refs rather than plain pointers, because frames(1) can take away objects that were
    // destroyed, and valid() has to tell that before get() is used.
    std::vector<Ref<GameObject>> made;
    auto pick = [&]() -> GameObject* {
        std::vector<GameObject*> alive;
        for (auto& r : made)
            if (r.valid()) alive.push_back(&r.get());
        // Null on the first step, when nothing has been made. Each edit below that needs an object
        // tests for it.
        if (alive.empty()) return nullptr;
        return alive[rng() % alive.size()];
    };
    const char* tags[] = {"Untagged", "Enemy", "Money"};
    w.findBehaviours<Marker>(); // one list built early, one (Probe) on the first check
    for (int step = 0; step < 400; ++step) {
        GameObject* o = pick();
        switch (rng() % 7) {
        case 0: {
            // With an object at hand, about half of the new ones become its children. The edits
            // below then also reach objects through their parents.
            Transform* parent = o && rng() % 2 ? &o->transform() : nullptr;
            made.emplace_back(&w.create("o" + std::to_string(step), parent));
            break;
        }
        case 1:
            if (o) o->addComponent<Probe>();
            break;
        case 2:
            if (o) o->addComponent<Marker>();
            break;
        case 3:
            if (o) o->setActive(!o->activeSelf());
            // Flips the object's own flag, while the lookups go by activeInHierarchy(). Children
            // can therefore leave or rejoin the answers without being edited themselves.
            break;
        case 4:
            if (o) o->setTag(tags[rng() % 3]);
            break;
        case 5:
            if (o) engine.destroy(*o);
            break;
        case 6:
            // Finishes the removals asked for so far. Until this case is drawn, the checks run
            // with removed objects still waiting.
            frames(1);
            break;
        }
        // ASSERT ends the test at the first difference, so the step it prints is the one whose
        // edit broke the match.
        ASSERT_EQ(w.findBehaviours<Probe>(), scanned<Probe>(w)) << "step " << step;
        ASSERT_EQ(w.findBehaviours<Marker>(), scanned<Marker>(w)) << "step " << step;
        ASSERT_EQ(w.findAllWithTag("Enemy"), scannedTag(w, "Enemy")) << "step " << step;
        // Visiting is a separate way to the same answer and must match the walk in order as well
        // as in content.
        std::vector<Probe*> visited;
        w.forEachActive<Probe>([&](Probe& p) { visited.push_back(&p); });
        ASSERT_EQ(visited, scanned<Probe>(w)) << "step " << step;
    }
}

// Objects join the name and tag lists only when a lookup comes; renames, retags and removals
// before that must leave them found once, under what they carry now.
TEST_F(LookupTest, RenamesRetagsAndRemovalsBeforeAnyLookupAreFoundAsAFullScanWould) {
    World& w = engine.world();
    std::mt19937 rng(11);
    std::vector<Ref<GameObject>> made;
    const char* names[] = {"a", "b", "c", "d"};
    const char* tags[] = {"Untagged", "Enemy", "Money"};
    // Returns at the first match, so among objects sharing a name the oldest wins, and null means
    // no match.
    auto scanName = [&](const std::string& name) -> GameObject* {
        for (auto& o : w.objects())
            if (!o->pendingRemoval() && o->activeInHierarchy() && o->name() == name) return o.get();
        return nullptr;
    };
    for (int round = 0; round < 30; ++round) {
        // A burst of edits with no lookup in between, some of them on objects made in the burst.
        for (int step = 0; step < 40; ++step) {
            std::vector<GameObject*> alive;
            for (auto& r : made)
                if (r.valid() && !r.get().pendingRemoval()) alive.push_back(&r.get());
            GameObject* o = alive.empty() ? nullptr : alive[rng() % alive.size()];
            // Two of the five cases create and one destroys, so the world tends to grow. Four
            // names then repeat often, which puts the choice of the oldest to the test.
            switch (rng() % 5) {
            case 0:
            case 1:
                made.emplace_back(&w.create(names[rng() % 4]));
                break;
            case 2:
                if (o) o->setName(names[rng() % 4]);
                break;
            case 3:
                if (o) o->setTag(tags[rng() % 3]);
                break;
            case 4:
                if (o) engine.destroy(*o);
                // Runs a frame in about a third of these cases, so a burst can end with some
                // removals finished and others still waiting.
                if (rng() % 3 == 0) frames(1);
                break;
            }
        }
        for (const char* name : names) ASSERT_EQ(w.find(name), scanName(name)) << "round " << round << ", " << name;
        for (const char* tag : tags)
            ASSERT_EQ(w.findAllWithTag(tag), scannedTag(w, tag)) << "round " << round << ", " << tag;
    }
}

TEST_F(LookupTest, ObjectRemovedFromAnotherObjectsOnDestroyGetsItsOwnHooks) {
    struct Chain : Probe {
        Ref<GameObject> next;
        void onDestroy() override {
            Probe::onDestroy();
            // Runs after Probe::onDestroy() has written its entry, so "a:destroy" stands before
            // "b:destroy" in the journal. The request arrives while a is itself being removed.
            if (next) destroy(*next);
        }
    };
    GameObject& a = engine.world().create("a");
    GameObject& b = engine.world().create("b");
    auto& ca = a.addComponent<Chain>();
    ca.journal = &journal;
    ca.id = "a";
    ca.next = &b;
    probe("c");
    auto& pb = b.addComponent<Probe>();
    pb.journal = &journal;
    pb.id = "b";
    engine.destroy(a);
    frames(1);
    // a has no start entry because it was destroyed before its first frame. b starts and is
    // destroyed within that one frame. c starts before b because its probe was added earlier,
    // although object b is older.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:start", "b:start", "a:destroy", "b:destroy"}));
    EXPECT_EQ(engine.world().find("b"), nullptr);
    EXPECT_NE(engine.world().find("c"), nullptr);
}

} // namespace triada::testing

/*
 * Tests how scenes are replaced: which objects survive, when the change happens, how unknown
 * scenes are refused and when saves are committed. The fixture registers a build order and a
 * source that makes one root object per scene, named after it, so a lookup by name tells which
 * scene's objects are present. Loads asked for with loadScene() wait for a frame to end, while
 * loadNow() acts at once.
 */
#include "CoreFixture.h"

#include "platform/core/Errors.h"
#include "platform/core/SceneManager.h"

namespace triada::testing {

class SceneTest : public CoreFixture {
protected:
    SceneTest() {
        BuildOrder order;
        order.add(0, "A");
        // The gap after 0 shows that a build index is a key and not a position in the list.
        order.add(3, "B");
        engine.scenes().setBuildOrder(order);
        engine.scenes().setSource([this](Engine& e, const std::string& name) {
            built.push_back(name);
            GameObject& g = e.world().create(name + "-root");
            g.addComponent<Probe>().journal = &journal;
        });
    }
    std::vector<std::string> built;
};

TEST_F(SceneTest, LoadReplacesTheWholeSceneAtTheEndOfTheFrameAndKeepsKeptObjects) {
    engine.scenes().loadNow("A");
    GameObject& music = engine.world().create("Music");
    engine.keepAcrossLoads(music);
    // The child is not marked as kept; it has to survive through its parent.
    GameObject& child = engine.world().create("MusicChild", &music.transform());
    frames(1);
    engine.scenes().loadScene(3);
    EXPECT_EQ(engine.scenes().activeSceneName(), "A"); // not before the frame ends
    EXPECT_NE(engine.world().find("A-root"), nullptr);
    frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "B");
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 3);
    EXPECT_EQ(engine.world().find("A-root"), nullptr);
    EXPECT_NE(engine.world().find("B-root"), nullptr);
    // Comparing addresses shows that the kept object itself survives, not a new one of the same
    // name.
    EXPECT_EQ(engine.world().find("Music"), &music);
    EXPECT_EQ(engine.world().find("MusicChild"), &child);
}

TEST_F(SceneTest, UnknownSceneIsAClearError) {
    EXPECT_THROW(engine.scenes().loadScene("Nowhere"), UnknownSceneError);
    EXPECT_THROW(engine.scenes().loadScene(7), UnknownSceneError);
    try {
        engine.scenes().loadScene("Nowhere");
    } catch (const UnknownSceneError& e) {
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
    }
    // A refused load must leave nothing waiting for the end of the frame.
    EXPECT_FALSE(engine.scenes().loadPending());
}

TEST_F(SceneTest, StoreIsCommittedWhenALoadStarts) {
    // Counts commits and frame ends, and passes the other calls to a store in memory.
    class Counting : public PreferencesStore {
    public:
        MemoryPreferencesStore inner;
        int commits = 0, frameEnds = 0;
        void deleteKey(const std::string& k) override { inner.deleteKey(k); }
        void deleteAll() override { inner.deleteAll(); }
        bool hasKey(const std::string& k) const override { return inner.hasKey(k); }
        std::vector<std::string> keys() const override { return inner.keys(); }
        void endFrame(double) override { ++frameEnds; }
        void commitNow() override { ++commits; }
        void close() override {}

    protected:
        // The caller wants a pointer but the inner store is asked for a value, so the value is
        // parked in cache. The pointer is good until the next find() overwrites it.
        const PrefValue* find(const std::string& k) const override {
            auto v = inner.lookup(k);
            cache = v;
            return cache ? &*cache : nullptr;
        }
        void put(const std::string& k, PrefValue&& v) override {
            if (auto* i = std::get_if<std::int32_t>(&v)) inner.setInt(k, *i);
        }
        mutable std::optional<PrefValue> cache;
    } store;
    Engine e(types(), store);
    BuildOrder order;
    order.add(0, "A");
    e.scenes().setBuildOrder(order);
    e.scenes().loadNow("A");
    EXPECT_EQ(store.commits, 1);
    e.frame(0.02);
    EXPECT_EQ(store.frameEnds, 1);
    e.scenes().loadScene("A");
    e.frame(0.02);
    // loadNow() made the first commit. A total of 2 leaves one for the two frames since, the plain
    // one and the one with the load.
    EXPECT_EQ(store.commits, 2);
}

} // namespace triada::testing

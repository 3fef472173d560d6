/*
 * Pins the exact sequence of preference keys that a projectile reads while it starts. A logging
 * store sits under a bare engine, the hero and shops are created but disabled, and the log is
 * emptied between creating the projectile and running one frame. What remains is compared as a
 * whole list, so an extra, missing or swapped read fails the test.
 */
#include "economy/shops/BoostShop.h"
#include "economy/shops/FillUpgrades.h"
#include "economy/shops/KiraUpgrades.h"
#include "economy/shops/PermanentShotBoosts.h"
#include "game/GameTypes.h"
#include "heroes/fill/FillScript.h"
#include "heroes/kira/KiraScript.h"
#include "heroes/kira_fill/KiraFillLevel.h"
#include "heroes/projectiles/KiraBullet.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PrefTable.h"

#include <gtest/gtest.h>

namespace triada::testing {
namespace {

// A store that remembers every key read from it, in order.
class ReadLog final : public PreferencesStore {
public:
    void deleteKey(const std::string& key) override { table_.erase(key); }
    void deleteAll() override { table_.clear(); }
    // This goes straight to the table, so asking whether a key exists leaves no entry in the log.
    bool hasKey(const std::string& key) const override { return table_.contains(key); }
    std::vector<std::string> keys() const override { return table_.keys(); }
    void endFrame(double) override {}
    void commitNow() override {}
    void close() override {}

    // Mutable because the lookup that fills it is const.
    mutable std::vector<std::string> reads;

protected:
    const PrefValue* find(const std::string& key) const override {
        // Logged before the lookup, so a key without a stored value still counts as a read.
        reads.push_back(key);
        return table_.find(key);
    }
    void put(const std::string& key, PrefValue&& value) override { table_.put(key, std::move(value)); }

private:
    PrefTable table_{false};
};

TypeRegistry& gameTypes() {
    // Built on the first call and shared by all tests of the fixture. It is not deleted, so it
    // outlives each engine that holds on to it.
    static TypeRegistry* types = [] {
        auto* t = new TypeRegistry;
        t->add<Transform>("Transform");
        registerAllTypes(*t);
        return t;
    }();
    return *types;
}

// Only the projectile runs: the hero and the shops it reads are there with their behaviours
// switched off, so every read in the log is the projectile's own.
class BulletKeyOrder : public ::testing::Test {
protected:
    BulletKeyOrder() : engine(gameTypes(), store) {}

    template <class Hero> void quietHero() {
        GameObject& hero = engine.world().create("Hero");
        hero.setTag("Player");
        // Disabled straight after being added, before any frame runs, so the component can still
        // be found by the projectile but does no work of its own.
        hero.addComponent<Hero>().setEnabled(false);
        GameObject& shops = engine.world().create("Shops");
        for (Component* c : std::initializer_list<Component*>{
                 &shops.addComponent<BoostShop>(), &shops.addComponent<PermanentShotBoosts>(),
                 &shops.addComponent<KiraUpgrades>(), &shops.addComponent<FillUpgrades>(),
                 &shops.attach(engine.types().find("DiamondShop1")->create())})
            c->setEnabled(false);
    }
    // The shot is the registered type `typeName`, as a template names it.
    std::vector<std::string> readsOnCreation(const char* typeName) {
        Template t = codeTemplate("Shot", [this, typeName](GameObject& o) {
            o.addComponent<Rigidbody2D>();
            o.attach(engine.types().find(typeName)->create());
        });
        engine.instantiate(t, Vec3(0, 0, 0));
        // Drops whatever was read while the template was built and instantiated. A read moved from
        // the projectile's first frame to its creation would therefore vanish from the result.
        store.reads.clear();
        engine.frame(0.02);
        return store.reads;
    }

    // Must stay declared before the engine, which is constructed with it: members are built in
    // this order and destroyed in reverse.
    ReadLog store;
    Engine engine;
};

TEST_F(BulletKeyOrder, KiraShotReadsItsKeysInTheDesignedOrder) {
    quietHero<KiraScript>();
    // "Lev" is absent from the list, so the shot does not look up the level in the store itself,
    // although its damage depends on it.
    EXPECT_EQ(readsOnCreation("Bullet1"),
              (std::vector<std::string>{"timerRunnin", "KSkill", "timerRunninDiamond2k", "timer1Bullet1",
                                        "timerRunnin10"}));
}

TEST_F(BulletKeyOrder, FillBallsReadBoostsThenSkillsThenTheirPower) {
    quietHero<FillScript>();
    using Reads = std::vector<std::string>;
    // The balls of earlier calls are not removed, so the later lists also show that a ball past
    // its first frame reads no further keys.
    EXPECT_EQ(readsOnCreation("Bullet31"),
              (Reads{"timerRunnin", "timerRunnin10", "FSkill", "FSkillBull1", "FirBol"}));
    EXPECT_EQ(readsOnCreation("Bullet32"),
              (Reads{"timerRunnin", "timerRunnin10", "FSkill", "FSkillBull2", "IceBol"}));
    EXPECT_EQ(readsOnCreation("Bullet33"),
              (Reads{"timerRunnin", "timerRunnin10", "FSkill", "FSkillBull3", "YadBol"}));
    EXPECT_EQ(readsOnCreation("Bullet34"),
              (Reads{"timerRunnin", "timerRunnin10", "FSkill", "FSkillBull4", "EnergyBol"}));
    EXPECT_EQ(readsOnCreation("Bullet35"),
              (Reads{"timerRunnin", "timerRunnin10", "FSkill", "FSkillBull5", "ReZeroBol"}));
}

} // namespace
} // namespace triada::testing

#include "PhysicsFixture.h"

namespace triada::testing {
namespace {

using Strings = std::vector<std::string>;

Strings both(const std::string& what, const std::string& a, const std::string& b) {
    return {a + " " + what + " " + b, b + " " + what + " " + a};
}
void append(Strings& to, const Strings& more) {
    to.insert(to.end(), more.begin(), more.end());
}

class TriggerTest : public PhysicsFixture {};

// A kinematic ball crosses a static zone at 0.2 units per step: it overlaps from step 9
// (x = -1.2) to step 21 (x = 1.2) and has left at step 22.
TEST_F(TriggerTest, BothSidesHearEnterOnceStayEveryStepAndExitOnParting) {
    GameObject& zone = object("Zone", Vec2(0, 0));
    box(zone, Vec2(2, 2), true);
    probe(zone);
    GameObject& ball = object("Ball", Vec2(-3, 0));
    body(ball, BodyType::Kinematic).setVelocity(Vec2(10, 0));
    circle(ball, 0.25f);
    probe(ball);

    steps(8);
    EXPECT_TRUE(take().empty());
    steps(17);
    Strings expected = both("enter", "Zone", "Ball");
    for (int i = 10; i <= 21; ++i)
        append(expected, both("stay", "Zone", "Ball"));
    append(expected, both("exit", "Zone", "Ball"));
    EXPECT_EQ(take(), expected);
}

// Contacts come in the order the pairs first met, not in the order the colliders were made.
TEST_F(TriggerTest, ContactsComeInTheOrderThePairsMet) {
    GameObject& far = object("Far", Vec2(1.5f, 0));
    box(far, Vec2(2, 2), true);
    GameObject& near = object("Near", Vec2(0, 0));
    box(near, Vec2(2, 2), true);
    GameObject& walker = object("Walker", Vec2(-1.7f, 0));
    body(walker, BodyType::Kinematic).setVelocity(Vec2(5, 0));
    box(walker, Vec2(0.2f, 0.2f));
    probe(walker);

    std::vector<Strings> perStep;
    for (int i = 0; i < 30; ++i) {
        steps(1);
        perStep.push_back(take());
    }
    // Each step reports Near (met first) before Far (made first), whatever the events are.
    size_t bothInside = 0;
    bool metNear = false, metFar = false;
    for (const Strings& step : perStep) {
        long nearAt = -1, farAt = -1;
        for (size_t i = 0; i < step.size(); ++i) {
            if (step[i].rfind("Walker ", 0) != 0) continue;
            if (step[i].find(" Near") != std::string::npos && nearAt < 0) nearAt = static_cast<long>(i);
            if (step[i].find(" Far") != std::string::npos && farAt < 0) farAt = static_cast<long>(i);
            metNear = metNear || step[i] == "Walker enter Near";
            if (step[i] == "Walker enter Far") {
                EXPECT_TRUE(metNear) << "Far met before Near";
                metFar = true;
            }
        }
        if (nearAt >= 0 && farAt >= 0) {
            EXPECT_LT(nearAt, farAt);
            ++bothInside;
        }
    }
    EXPECT_TRUE(metFar);
    EXPECT_GT(bothInside, 3u);
}

struct EndCase {
    const char* name;
    std::function<void(GameObject& zone, GameObject& visitor, Engine& engine)> act;
    Strings expected; // everything heard from the action through the next two frames
};

class TriggerEndTest : public PhysicsFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEndTest, PairEndsAsExpected) {
    GameObject& zone = object("Zone", Vec2(0, 0));
    box(zone, Vec2(2, 2), true);
    probe(zone);
    GameObject& visitor = object("Visitor", Vec2(0, 0));
    body(visitor, BodyType::Kinematic);
    box(visitor, Vec2(0.5f, 0.5f));
    probe(visitor);
    steps(2);
    Strings start = both("enter", "Zone", "Visitor");
    append(start, both("stay", "Zone", "Visitor"));
    ASSERT_EQ(take(), start);

    GetParam().act(zone, visitor, engine);
    steps(2);
    EXPECT_EQ(take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TriggerEndTest,
    ::testing::Values(EndCase{"VisitorDeactivated",
                              [](GameObject&, GameObject& v, Engine&) { v.setActive(false); },
                              {"Zone exit Visitor"}},
                      EndCase{"ZoneDeactivated",
                              [](GameObject& z, GameObject&, Engine&) { z.setActive(false); },
                              {"Visitor exit Zone"}},
                      EndCase{"VisitorColliderDisabled",
                              [](GameObject&, GameObject& v, Engine&) {
                                  v.getComponent<BoxCollider2D>()->setEnabled(false);
                              },
                              both("exit", "Zone", "Visitor")},
                      EndCase{"VisitorMovedAway",
                              [](GameObject&, GameObject& v, Engine&) {
                                  v.transform().setPosition(Vec3(10, 0, 0));
                              },
                              both("exit", "Zone", "Visitor")},
                      // Removal happens at the end of the frame: the step before it still reports the stay.
                      EndCase{"VisitorRemoved", [](GameObject&, GameObject& v, Engine& e) { e.destroy(v); },
                              [] {
                                  Strings s = both("stay", "Zone", "Visitor");
                                  s.push_back("Zone exit Visitor");
                                  return s;
                              }()},
                      EndCase{"BothRemoved",
                              [](GameObject& z, GameObject& v, Engine& e) {
                                  e.destroy(z);
                                  e.destroy(v);
                              },
                              both("stay", "Zone", "Visitor")},
                      EndCase{"ZoneProbeDisabled",
                              [](GameObject& z, GameObject&, Engine&) {
                                  z.getComponent<ContactProbe>()->setEnabled(false);
                              },
                              {"Visitor stay Zone", "Visitor stay Zone"}},
                      EndCase{"ZoneBecomesSolid",
                              [](GameObject& z, GameObject&, Engine&) {
                                  z.getComponent<BoxCollider2D>()->setTrigger(false);
                              },
                              both("exit", "Zone", "Visitor")}),
    [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

// A hook that ends the pair while the contact is being told: the other side hears the exit,
// never a stay of a pair that is already over.
TEST_F(TriggerTest, PairEndedInsideAHookSaysNothingMore) {
    GameObject& zone = object("Zone", Vec2(0, 0));
    box(zone, Vec2(2, 2), true);
    ContactProbe& zp = probe(zone);
    GameObject& visitor = object("Visitor", Vec2(0, 0));
    body(visitor, BodyType::Kinematic);
    BoxCollider2D& vc = box(visitor, Vec2(0.5f, 0.5f));
    probe(visitor);
    steps(1);
    take();
    zp.react = [&](const std::string& what, Collider2D&) {
        if (what == "stay") vc.setEnabled(false);
    };
    steps(2);
    Strings expected{"Zone stay Visitor"};
    append(expected, both("exit", "Zone", "Visitor"));
    EXPECT_EQ(take(), expected);
}

// Colliders under a body on a parent move with it; the body's object hears their contacts too.
TEST_F(TriggerTest, ChildColliderBelongsToParentBodyAndBothObjectsHear) {
    GameObject& hero = object("Hero", Vec2(0, 3));
    Rigidbody2D& rb = body(hero);
    rb.setGravityScale(0);
    box(hero, Vec2(1, 1));
    probe(hero);
    GameObject& feet = object("Feet", Vec2(0, 2.4f), 0, &hero.transform());
    BoxCollider2D& sensor = box(feet, Vec2(0.6f, 0.2f), true);
    probe(feet);
    GameObject& coin = object("Coin", Vec2(0, 0));
    circle(coin, 0.3f);

    EXPECT_EQ(sensor.attachedRigidbody(), &rb);
    steps(1);
    EXPECT_TRUE(take().empty());
    rb.setVelocity(Vec2(0, -5)); // the feet reach the coin after the hero has fallen ~2 units
    steps(25);
    Strings seen = take();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Feet enter Coin");
    EXPECT_EQ(seen[1], "Hero enter Coin");
    EXPECT_EQ(physics->bodyCount(), 2u); // the hero's body and the coin's static one
}

struct PairKind {
    const char* name;
    BodyType aType;
    bool aHasBody, aTrigger;
    BodyType bType;
    bool bHasBody, bTrigger;
    bool ignoreLayers;
    bool reports;
};

class TriggerPairKindTest : public PhysicsFixture, public ::testing::WithParamInterface<PairKind> {};

TEST_P(TriggerPairKindTest, ReportsOnlyTriggerPairsWithAMovingBodyOnCollidingLayers) {
    const PairKind& k = GetParam();
    if (k.ignoreLayers) physics->setLayersCollide(3, 4, false);
    physics->setGravity(Vec2(0, 0));
    GameObject& a = object("A", Vec2(0, 0), 3);
    if (k.aHasBody) body(a, k.aType);
    box(a, Vec2(1, 1), k.aTrigger);
    probe(a);
    GameObject& b = object("B", Vec2(0.3f, 0), 4);
    if (k.bHasBody) body(b, k.bType);
    box(b, Vec2(1, 1), k.bTrigger);
    steps(2);
    EXPECT_EQ(!take().empty(), k.reports);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerPairKindTest,
                         ::testing::Values(PairKind{"StaticTriggerDynamicSolid", BodyType::Static, false,
                                                    true, BodyType::Dynamic, true, false, false, true},
                                           PairKind{"StaticTriggerKinematicSolid", BodyType::Static, false,
                                                    true, BodyType::Kinematic, true, false, false, true},
                                           PairKind{"KinematicTriggerStaticSolid", BodyType::Kinematic, true,
                                                    true, BodyType::Static, false, false, false, true},
                                           PairKind{"TwoTriggersOneDynamic", BodyType::Dynamic, true, true,
                                                    BodyType::Static, false, true, false, true},
                                           PairKind{"StaticTriggerStaticSolid", BodyType::Static, false, true,
                                                    BodyType::Static, false, false, false, false},
                                           PairKind{"StaticTriggerStaticBodySolid", BodyType::Static, false,
                                                    true, BodyType::Static, true, false, false, false},
                                           PairKind{"TwoSolids", BodyType::Dynamic, true, false,
                                                    BodyType::Kinematic, true, false, false, false},
                                           PairKind{"IgnoredLayers", BodyType::Static, false, true,
                                                    BodyType::Dynamic, true, false, true, false}),
                         [](const ::testing::TestParamInfo<PairKind>& i) {
                             return std::string(i.param.name);
                         });

// A body moved by code carries its child trigger along: the contact it keeps with a zone goes
// on without a new enter or an exit on every move.
TEST_F(TriggerTest, ChildTriggerOfABodyMovedByCodeKeepsItsContact) {
    GameObject& zone = object("Zone", Vec2(0, 0));
    box(zone, Vec2(4, 2), true);
    probe(zone);
    GameObject& walker = object("Walker", Vec2(-1, 0));
    body(walker, BodyType::Kinematic);
    box(walker, Vec2(0.4f, 0.4f));
    GameObject& sensor = object("Sensor", Vec2(-0.5f, 0), 0, &walker.transform());
    box(sensor, Vec2(0.2f, 0.2f), true);

    steps(1);
    take();
    for (int i = 0; i < 20; ++i) {
        walker.transform().setPosition(walker.transform().position() + Vec3(0.05f, 0, 0));
        steps(1);
    }
    for (const std::string& e : take()) {
        EXPECT_EQ(e.find("enter"), std::string::npos) << e;
        EXPECT_EQ(e.find("exit"), std::string::npos) << e;
    }
}

} // namespace
} // namespace triada::testing

namespace triada::testing {

// Pairs of bodies that do not move are not tested again each step; a body asleep in a zone
// still hears it every step, and a zone that code moves is seen at once by a sleeping body.
TEST_F(TriggerTest, SleepingBodyKeepsItsZoneAndSeesAZoneCodeMoves) {
    ground();
    GameObject& crate = object("Crate", Vec2(0, 0.5f));
    body(crate);
    box(crate, Vec2(1, 1));
    GameObject& zone = object("Zone", Vec2(0, 0.5f));
    box(zone, Vec2(2, 2), true);
    probe(zone);
    GameObject& coin = object("Coin", Vec2(10, 0.5f));
    circle(coin, 0.3f, true);
    probe(coin);

    steps(100); // long enough for the crate to fall asleep
    ASSERT_FALSE(crate.getComponent<Rigidbody2D>()->isAwake());
    Strings seen = take();
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen.front(), "Zone enter Crate");
    EXPECT_EQ(seen.back(), "Zone stay Crate");

    coin.transform().setPosition(Vec3(0.2f, 0.5f, 0));
    steps(1);
    EXPECT_EQ(take(), (Strings{"Zone stay Crate", "Coin enter Crate"}));
    zone.transform().setPosition(Vec3(10, 0.5f, 0));
    steps(1);
    EXPECT_EQ(take(), (Strings{"Zone exit Crate", "Coin stay Crate"}));
}

// Physics re-reads only what changed: a zone moved through its parent, a zone given a layer that
// does not meet the crate's, and a query right after a parent's move all see the change.
TEST_F(TriggerTest, StillZoneFollowsItsParentsMoveAndItsLayerWithoutMovingItself) {
    ground();
    physics->setLayersCollide(0, 5, false);
    GameObject& crate = object("Crate", Vec2(0, 0.5f));
    body(crate);
    box(crate, Vec2(1, 1));
    GameObject& holder = object("Holder", Vec2(10, 0));
    GameObject& zone = object("Zone", Vec2(10, 0.5f), 0, &holder.transform());
    box(zone, Vec2(2, 2), true);
    probe(zone);
    steps(100);
    ASSERT_FALSE(crate.getComponent<Rigidbody2D>()->isAwake());
    EXPECT_TRUE(take().empty());

    holder.transform().setPosition(Vec3(0, 0, 0));
    // Beside the crate, inside the zone's new place.
    EXPECT_EQ(physics->overlapPoint(Vec2(0.9f, 0.5f)), (std::vector<Collider2D*>{zone.getComponent<Collider2D>()}));
    steps(1);
    EXPECT_EQ(take(), (Strings{"Zone enter Crate"}));
    zone.setLayer(5);
    steps(1);
    EXPECT_EQ(take(), (Strings{"Zone exit Crate"}));
    zone.setLayer(0);
    steps(1);
    EXPECT_EQ(take(), (Strings{"Zone enter Crate"}));
}

} // namespace triada::testing

/*
 * Presses the shops' registered operations as a button would and checks the wallets, the stored
 * preferences and the objects on screen. The timed boosts run from one table: open() builds a
 * scene with a single shop, the test presses the buy operation, steps game time and reads the
 * countdown back from preferences, fields and text. Preferences carry state from one scene to the
 * next, so a first visit starts by clearing them and a return visit keeps them. Permanent boosts,
 * the diamond exchange and the choice between two shops on one object have scenes of their own.
 */
#include "ShopScene.h"

#include "economy/shops/ArtPermanentBoosts.h"
#include "economy/shops/BoostShop.h"
#include "economy/shops/DiamondShop.h"
#include "economy/shops/IdlePurchases.h"
#include "economy/shops/RegenerationShop.h"
#include "economy/shops/RoundsShop.h"
#include "heroes/projectiles/ArtShotgunRound.h"
#include "heroes/projectiles/KiraBullet.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"
#include "shared/wallets/DiamondWallet.h"

namespace triada::testing {
namespace {

// Every timed slot: its shop, buy operation, price and currency, fields, keys and full count.
struct TimedCase {
    // Registered component name, used both in the scene JSON and to find the shop again. open()
    // also decides by its spelling which references to wire.
    const char* type;
    const char* op;
    bool diamonds; // paid in diamonds, else coins
    int price;
    // Field and key names agree in each row but are read by different routes: fields off the live
    // component, keys out of the preferences. A key therefore still answers after the scene is
    // gone.
    const char* flagField;
    const char* secondsField;
    const char* textField;
    const char* flagKey;
    const char* secondsKey;
    // Full length in seconds, which the text also shows at rest. The countdown test expects "600"
    // for anything other than 300, so a third length needs a change there too.
    float idle;
};
// DiamondShop and DiamondShop1 share operation names, but the fields and keys of DiamondShop1 end
// in k, which keeps their countdowns apart in the preferences. The stored-boost test picks row 1
// by index, so a row inserted before it would change what that test opens.
const TimedCase kTimed[] = {
    {"Shop", "ButtonTimer", false, 50, "timerRunnin", "timeStart", "timerText", "timerRunnin", "timeStart", 300},
    {"Shop", "ButtonTimer1", false, 50, "timerRunnin1", "timeStart1", "timerText1", "timerRunnin1", "timeStart1", 300},
    {"Shop", "ButtonTimer2", false, 50, "timerRunnin2", "timeStart2", "timerText2", "timerRunnin2", "timeStart2", 300},
    {"Shop1", "ButtonTimer4", false, 75, "timerRunnin4", "timeStart4", "timerText4", "timerRunnin4", "timeStart4", 300},
    {"DiamondShop", "ButtonTimerDiamond", true, 4, "timerRunninDiamond", "timeStartDiamond", "timerTextDiamond",
     "timerRunninDiamond", "timeStartDiamond", 600},
    {"DiamondShop", "ButtonTimerDiamond2", true, 5, "timerRunninDiamond2", "timeStartDiamond2", "timerTextDiamond2",
     "timerRunninDiamond2", "timeStartDiamond2", 600},
    {"DiamondShop1", "ButtonTimerDiamond", true, 4, "timerRunninDiamondk", "timeStartDiamondk", "timerTextDiamondk",
     "timerRunninDiamondk", "timeStartDiamondk", 600},
    {"DiamondShop1", "ButtonTimerDiamond2", true, 5, "timerRunninDiamond2k", "timeStartDiamond2k",
     "timerTextDiamond2k", "timerRunninDiamond2k", "timeStartDiamond2k", 600},
    {"AllAbilites", "ButtonTimerDiamond111", true, 3, "timerRunninDiamond3", "timeStartDiamond3", "timerTextDiamond3",
     "timerRunninDiamond3", "timeStartDiamond3", 600},
};

// Holds no pointers into the scene: the helpers look their objects up on each call, because open()
// replaces the scene and a reference kept across it would belong to the old one.
class BoostShopTest : public EconomyFixture {
protected:
    // The shop of `c` alone, its text on "Shops/Timer", its display "Shops/Display", its buy
    // button "Shops/Buy" (when the shop has buy buttons) and its wallet reference.
    void open(const TimedCase& c, int purse, bool fresh = true) {
        // Passing false for fresh keeps the stored flag and seconds, which makes the scene a
        // return visit.
        if (fresh) prefs.deleteAll();
        const std::string type = c.type;
        const bool wallet = type == "Shop" || type == "Shop1";
        // Each piece of fields starts with a comma because it is appended straight after the
        // "type" entry of the shop's JSON.
        std::string fields = std::string(R"(, ")") + c.textField + R"(": {"ref": "Shops/Timer"})";
        std::string display = c.flagField;
        // rfind with position 0 is a prefix test, so this covers both diamond shops. The slot's
        // suffix is cut from its flag field: "timerRunninDiamond2k" leaves "Diamond2k", which
        // gives the display field "timerText11Diamond2k" and, below, the button field
        // "ButtonDiamond2k". An empty result means that the shop gets neither reference.
        display = type.rfind("Diamond", 0) == 0 || type == "AllAbilites"
                      ? std::string("timerText11") + display.substr(std::string("timerRunnin").size())
                      : "";
        if (!display.empty())
            fields += R"(, ")" + display + R"(": {"ref": "Shops/Display"}, "Button)" +
                      display.substr(std::string("timerText11").size()) + R"(": {"ref": "Shops/Buy"})";
        if (wallet) fields += R"(, "Money": {"ref": "Hero"})";
        // The purse goes into the slot's own currency and the other wallet holds 0, so a price
        // taken from the wrong wallet cannot pass unnoticed.
        loadJson(R"({"objects": [
            {"name": "Hero", "tag": "Player", "components": [{"type": "Money", "money": )" +
                 std::to_string(c.diamonds ? 0 : purse) + R"(}, {"type": "Diam", "diam": )" +
                 std::to_string(c.diamonds ? purse : 0) + R"(}]},
            {"name": "Shops", "components": [{"type": ")" + type + R"(")" + fields + R"(}], "children": [
                {"name": "Timer", "components": [{"type": "Text"}]}, {"name": "Display"}, {"name": "Buy"}]}]})");
        // This frame already counts: a countdown that was stored as running has lost 0.02 s by the
        // time the test continues.
        frames(1);
    }
    Component& shop(const TimedCase& c) { return componentOf(*obj("Shops"), c.type); }
    int purse(const TimedCase& c) {
        return c.diamonds ? obj("Hero")->getComponent<DiamondWallet>()->diam
                          : obj("Hero")->getComponent<CoinWallet>()->money;
    }
    std::string shown() { return obj("Timer")->getComponent<Text>()->text; }
};

TEST_F(BoostShopTest, APurchaseNeedsTheWholePriceAndSpendsItOnce) {
    for (const TimedCase& c : kTimed) {
        SCOPED_TRACE(std::string(c.type) + "." + c.op);
        // One short of the price is the closest refusal, for example 49 coins for a 50-coin boost.
        open(c, c.price - 1);
        press(shop(c), c.op);
        frames(1);
        EXPECT_EQ(purse(c), c.price - 1) << "refused: nothing spent";
        // The default of -1 tells a stored 0 from a missing key, so this also proves that the shop
        // wrote its idle state.
        EXPECT_EQ(prefs.getInt(c.flagKey, -1), 0);

        // With twice the price in the purse, one purchase leaves enough for another (100 coins,
        // then 50). The refusals that follow can then come only from the running state, not from a
        // lack of money.
        open(c, c.price * 2);
        press(shop(c), c.op);
        EXPECT_EQ(purse(c), c.price);
        press(shop(c), c.op); // again before the countdown has moved: refused, not paid twice
        EXPECT_EQ(purse(c), c.price);
        frames(1);
        press(shop(c), c.op); // running: refused
        EXPECT_EQ(purse(c), c.price) << "a running boost is not sold again";
        EXPECT_EQ(prefs.getInt(c.flagKey, -1), 1);
    }
}

TEST_F(BoostShopTest, TheCountdownRunsInGameTimeIsStoredAndEndsBackAtIdle) {
    for (const TimedCase& c : kTimed) {
        SCOPED_TRACE(std::string(c.type) + "." + c.op);
        open(c, c.price);
        EXPECT_EQ(shown(), c.idle == 300 ? "300" : "600");
        // open() wires a buy button only for the diamond-priced shops. For Shop and Shop1 the
        // object is merely part of the scene, so its state proves nothing about them.
        if (const std::string t = c.type; t != "Shop") {
            EXPECT_TRUE(obj("Buy")->activeSelf() || t == "Shop1");
        }
        press(shop(c), c.op);
        // 1200 steps of 0.1 s add up small float errors, hence the tolerance on the stored
        // seconds. The text must still show a whole number, 180 or 480.
        run(120.0, 0.1);
        EXPECT_NEAR(prefs.getFloat(c.secondsKey, 0), c.idle - 120, 0.05f);
        EXPECT_EQ(shown(), std::to_string(static_cast<int>(c.idle) - 120));
        EXPECT_TRUE(obj("Display")->activeSelf());

        engine.time().setTimeScale(0); // paused: the countdown stands still
        // The frames go on with time scale 0, so a countdown fed by real time instead of game time
        // would lose 5 s here.
        run(5.0, 0.1);
        EXPECT_NEAR(prefs.getFloat(c.secondsKey, 0), c.idle - 120, 0.05f);
        engine.time().setTimeScale(1);

        // The extra 0.2 s is two more steps, enough to pass zero despite rounding. The seconds
        // must then equal the full length exactly, which also shows that the ended countdown does
        // not go on running.
        run(c.idle - 120 + 0.2, 0.1);
        EXPECT_EQ(prefs.getInt(c.flagKey, -1), 0) << "ended";
        EXPECT_FLOAT_EQ(prefs.getFloat(c.secondsKey, 0), c.idle);
        EXPECT_EQ(shown(), c.idle == 300 ? "300" : "600");
        EXPECT_EQ(fieldOf(shop(c), c.flagField).get<int>(), 0);
        if (std::string(c.type) != "Shop" && std::string(c.type) != "Shop1") {
            EXPECT_FALSE(obj("Display")->activeSelf());
            EXPECT_TRUE(obj("Buy")->activeSelf()) << "the buy button is back";
        }
        // The first purchase emptied the purse, so it is topped up by one price. For a 50-coin
        // slot before is 0 + 50, and the second sale must bring the purse back to 0.
        const int before = purse(c) + c.price;
        obj("Hero")->getComponent<CoinWallet>()->money += c.diamonds ? 0 : c.price;
        obj("Hero")->getComponent<DiamondWallet>()->diam += c.diamonds ? c.price : 0;
        press(shop(c), c.op);
        EXPECT_EQ(purse(c), before - c.price) << "sold again once ended";
    }
}

TEST_F(BoostShopTest, ACountdownLeftMidwayResumesWhereItStoppedOnTheNextVisit) {
    for (const TimedCase& c : kTimed) {
        SCOPED_TRACE(std::string(c.type) + "." + c.op);
        open(c, c.price);
        press(shop(c), c.op);
        run(120.0, 0.1);
        // The 30 s spent here must not be taken off: a boost left at 180 s is expected at 180 s
        // again, not at 150.
        loadJson(R"({"objects": []})"); // another scene: nothing counts
        run(30.0, 0.5);
        // The purse is empty and nothing is pressed, so a raised flag can only come from the
        // preferences.
        open(c, 0, false);
        EXPECT_EQ(fieldOf(shop(c), c.flagField).get<int>(), 1);
        EXPECT_NEAR(fieldOf(shop(c), c.secondsField).get<float>(), c.idle - 120, 0.1f);
        // The frame inside open() has brought 180 down to about 179.98. The text still reads 180,
        // so it rounds to the nearest second and does not cut off the fraction.
        EXPECT_EQ(shown(), std::to_string(static_cast<int>(c.idle) - 120));
    }
}

// After a restart of the app with a health boost at 200 s the shop shows and counts from 200.
TEST_F(BoostShopTest, AStoredRunningBoostCountsOnFromItsStoredSeconds) {
    // The preferences have to be written before the scene loads, and open() must be told not to
    // clear them.
    prefs.setInt("timerRunnin1", 1);
    prefs.setFloat("timeStart1", 200);
    open(kTimed[1], 0, false);
    run(1.0, 0.1);
    // 0.02 s goes in the frame inside open() and 1 s in the run, which leaves 198.98, shown as
    // 199.
    EXPECT_NEAR(prefs.getFloat("timeStart1", 0), 200 - 0.02f - 1.0f, 0.01f);
    EXPECT_EQ(shown(), "199");
}

// Shop1 has two slots, and only ButtonTimer4 is in the timed table. ButtonTimer5 keeps its
// countdown in the component alone, so it would fail the checks there that read preferences.
TEST_F(BoostShopTest, TheSecondShop1SlotLivesOnlyWhileTheShopRuns) {
    loadJson(shopScene(150, 0, R"({"type": "Shop1", "Money": {"ref": "Hero"}})"));
    frames(1);
    RoundsShop& s = *obj("Shops")->getComponent<RoundsShop>();
    press(s, "ButtonTimer5");
    run(10.0, 0.1);
    // The fields are read directly because no preference mirrors them. 10 s off the full 300
    // leaves 290, and the price of 75 leaves half of the 150 coins.
    EXPECT_EQ(s.timerRunnin5, 1);
    EXPECT_NEAR(s.timeStart5, 290, 0.01f);
    EXPECT_EQ(obj("Hero")->getComponent<CoinWallet>()->money, 75);
    EXPECT_FALSE(prefs.hasKey("timeStart5"));
    loadJson(shopScene(150, 0, R"({"type": "Shop1", "Money": {"ref": "Hero"}})"));
    frames(1);
    EXPECT_EQ(obj("Shops")->getComponent<RoundsShop>()->timerRunnin5, 0) << "idle again on return";
    EXPECT_FLOAT_EQ(obj("Shops")->getComponent<RoundsShop>()->timeStart5, 300);
}

TEST_F(BoostShopTest, PermanentBoostsAreForGoodAndOnlyThePricedOnesCost) {
    // 499 coins serve both purchases: the free one must leave the sum untouched, and the 500-coin
    // one must be refused for a single missing coin.
    loadJson(shopScene(499, 0, R"({"type": "Shop3", "timerText11": {"ref": "Owned"}, "a": {"ref": "Buy"}},
        {"type": "a", "Money": {"ref": "Hero"}, "timerText77": {"ref": "Owned77"}, "t": {"ref": "Buy77"}})",
        R"(, {"name": "Owned"}, {"name": "Buy"}, {"name": "Owned77"}, {"name": "Buy77"})"));
    frames(1);
    EXPECT_FALSE(obj("Owned")->activeSelf());
    EXPECT_TRUE(obj("Buy")->activeSelf());
    press(*obj("Shops")->getComponent<ArtPermanentBoosts>(), "ButtonTimer");
    press(*obj("Shops")->getComponent<IdlePurchases>(), "ButtonTim");
    frames(1);
    // The flag goes from 0 straight to 2 when a permanent boost is owned. The timed slots use 1
    // for running, and nothing here counts down.
    EXPECT_EQ(prefs.getInt("timerRunnin6", -1), 2) << "free";
    EXPECT_EQ(obj("Hero")->getComponent<CoinWallet>()->money, 499);
    EXPECT_TRUE(obj("Owned")->activeSelf());
    EXPECT_FALSE(obj("Buy")->activeSelf());
    EXPECT_EQ(prefs.getInt("timerRunnin77", -1), 0) << "499 coins do not buy a 500-coin purchase";

    obj("Hero")->getComponent<CoinWallet>()->money = 500;
    press(*obj("Shops")->getComponent<IdlePurchases>(), "ButtonTim");
    frames(1);
    EXPECT_EQ(prefs.getInt("timerRunnin77", -1), 2);
    EXPECT_EQ(obj("Hero")->getComponent<CoinWallet>()->money, 0);
    EXPECT_TRUE(obj("Owned77")->activeSelf());
    EXPECT_FALSE(obj("Buy77")->activeSelf());

    // The return visit has no coins and none of the display or button references, so the owned
    // state must come from the preferences and the shops must run without those objects.
    loadJson(shopScene(0, 0, R"({"type": "Shop3"}, {"type": "a", "Money": {"ref": "Hero"}})"));
    frames(1);
    EXPECT_EQ(obj("Shops")->getComponent<ArtPermanentBoosts>()->timerRunnin6, 2) << "owned on the next visit";
    EXPECT_EQ(obj("Shops")->getComponent<IdlePurchases>()->timerRunnin77, 2);
}

TEST_F(BoostShopTest, DiamondsChangeIntoCoinsOnlyWhenEnoughAreHeld) {
    struct Case {
        const char* op;
        int diamonds, coins;
    };
    // Amounts given up and received for each operation. The largest exchange pays a better rate:
    // 15 diamonds bring 250 coins, where three times the smallest would bring 225.
    const Case cases[] = {{"AddMoney1", 5, 75}, {"AddMoney2", 10, 150}, {"AddMoney3", 15, 250}};
    for (const char* type : {"DiamondShop1", "AllAbilites"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + "." + c.op);
            prefs.deleteAll();
            // Starting with 10 coins shows that the exchange adds to the wallet and does not
            // overwrite it: 5 diamonds must lead to 85 coins, not 75.
            loadJson(shopScene(10, c.diamonds - 1, std::string(R"({"type": ")") + type + R"("})"));
            frames(1);
            Component& shop = componentOf(*obj("Shops"), type);
            press(shop, c.op);
            EXPECT_EQ(obj("Hero")->getComponent<DiamondWallet>()->diam, c.diamonds - 1);
            EXPECT_EQ(obj("Hero")->getComponent<CoinWallet>()->money, 10);
            obj("Hero")->getComponent<DiamondWallet>()->diam = c.diamonds;
            press(shop, c.op);
            EXPECT_EQ(obj("Hero")->getComponent<DiamondWallet>()->diam, 0);
            EXPECT_EQ(obj("Hero")->getComponent<CoinWallet>()->money, 10 + c.coins);
        }
    }
}

// A shot's diamond shop field names an object. With both heroes' shops on it, whichever comes
// first, the field takes its own hero's; an object with only the other hero's is an error that
// names the file, the object and the field.
TEST_F(BoostShopTest, ShotReferencesTakeTheirOwnHerosDiamondShop) {
    struct Case {
        const char* shot;
        const char* field;
        const char* own;
        const char* other;
        // Both shops come back as DiamondShop pointers, so the static type cannot tell them apart
        // and the test compares typeName() instead.
        const DiamondShop* (*shop)(GameObject&);
    };
    const Case cases[] = {
        {"Bullet1", "DiamondShop1", "DiamondShop1", "DiamondShop",
         [](GameObject& o) -> const DiamondShop* {
             return o.getComponent<KiraBullet>()->DiamondShop1.tryGet();
         }},
        {"Bullet", "DiamondShop", "DiamondShop", "DiamondShop1",
         [](GameObject& o) -> const DiamondShop* {
             return o.getComponent<ArtShotgunRound>()->DiamondShop.tryGet();
         }},
    };
    // The shot is inactive and no frame is run, so its reference has to be resolved by loading
    // alone.
    auto scene = [](const Case& c, const std::string& shops) {
        return R"({"objects": [{"name": "Diam", "components": [)" + shops + R"(]},
            {"name": "Shot", "active": false, "components": [{"type": ")" +
               c.shot + R"(", ")" + c.field + R"(": {"ref": "Diam"}}]}]})";
    };
    auto shop = [](const char* type) { return std::string(R"({"type": ")") + type + R"("})"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // Both orders are tried because a lookup that took the first matching component would be
        // right in one of them by luck.
        for (const std::string& shops :
             {shop(c.other) + ", " + shop(c.own), shop(c.own) + ", " + shop(c.other)}) {
            loadJson(scene(c, shops));
            const DiamondShop* taken = c.shop(*obj("Shot"));
            ASSERT_NE(taken, nullptr) << shops;
            EXPECT_STREQ(taken->typeName(), c.own) << shops;
        }
        try {
            loadJson(scene(c, shop(c.other)));
            // Reached only if loading did not throw. Without it, a reference wrongly accepted
            // would let the test pass in silence.
            ADD_FAILURE() << "the other hero's shop was taken";
        } catch (const SceneDataError& e) {
            const std::string what = e.what();
            for (const std::string word :
                 {std::string("test.json"), std::string("'Shot'"), std::string("field '") + c.field})
                EXPECT_NE(what.find(word), std::string::npos) << what << "\nlacks: " << word;
        }
    }
}

} // namespace
} // namespace triada::testing

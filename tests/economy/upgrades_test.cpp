/*
 * Buys upgrades on three shop component types and checks the coins, the stored keys and the scene
 * objects that show the result. A row goes into a JSON scene through open, press calls its
 * operation by name, and the checks read fields, prefs and objects back. A purchase stores the new
 * price at once but the level only with the next frame, so the order of press and frames(1)
 * matters. Prefs outlive a scene load, so values can be stored before open, and a loop has to
 * clear them.
 */
#include "ShopScene.h"

#include "economy/shops/ArtUpgrades.h"
#include "economy/shops/FillUpgrades.h"
#include "economy/shops/KiraUpgrades.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/wallets/CoinWallet.h"

namespace triada::testing {
namespace {

// Every upgrade row: its holder, buy operation, fields, bar, label and the rises in price.
struct RowCase {
    const char* type;
    const char* op;
    const char* level;
    const char* price;
    const char* labelField;
    const char* labelObject;
    const char* button;
    const char* bar;
    const char* label; // the label at price 10
    int max;
    // Entry k - 1 is added to the price after purchase k, the last one included, so the list needs
    // max entries.
    std::vector<int> rises;
};
// Has to stay above kRows, which copies it: objects in one source file are initialised in the
// order of their definitions. From 10 the price goes to 30, 60, 100 and ends at 660.
const std::vector<int> kTen = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
const RowCase kRows[] = {
    {"Amplification", "Gun", "Skill", "Mon", "GunText", "GunText1", "GunButton", "GunBar", "10 монет", 8,
     {20, 30, 40, 50, 60, 70, 80, 90}},
    {"Amplification", "Attack", "SkillAttack", "Mon1", "AttackText", "AttackText1", "AttackButton", "AttackBar",
     "10 монет", 10, {10, 25, 35, 40, 50, 60, 70, 80, 90, 100}},
    {"Amplification", "Bullet", "SkillBullet", "Mon2", "BulletText", "BulletText1", "BulletButton", "BulletBar",
     "10 монет", 5, {66, 88, 110, 132, 154}},
    {"Amplification1", "Gun", "KSkill", "KMon", "KGunText", "KGunText1", "KGunButton", "GunBar", "10 монет", 10,
     kTen},
    {"Amplification3", "GunFill", "FSkill", "FMon", "FGunText", "FGunText1", "FGunButton", "GunBar", "10 монет",
     10, kTen},
    {"Amplification3", "GunFillBull1", "FSkillBull1", "FMonBull1", "FGunTextBull1", "FGunText1Bull1",
     "FGunButtonBull1", "GunBarBull1", "10 монет", 10, kTen},
    {"Amplification3", "GunFillBull3", "FSkillBull3", "FMonBull3", "FGunTextBull3", "FGunText1Bull3",
     "FGunButtonBull3", "GunBarBull3", "10 монет", 10, kTen},
    {"Amplification3", "GunFillBull5", "FSkillBull5", "FMonBull5", "FGunTextBull5", "FGunText1Bull5",
     "FGunButtonBull5", "GunBarBull5", "10 монет", 10, kTen},
};

class UpgradeTest : public EconomyFixture {
protected:
    // The shop gets references to the label, its row and the button, while the bar is only an
    // object with the right name. Values already in prefs win over the price and level written
    // here.
    void open(const RowCase& c, int coins, int level = 0) {
        loadJson(shopScene(coins, 0,
                           std::string(R"({"type": ")") + c.type + R"(", "Money": {"ref": "Hero"}, ")" + c.price +
                               R"(": 10, ")" + c.level + R"(": )" + std::to_string(level) + R"(, ")" + c.labelField +
                               R"(": {"ref": "Label"}, ")" + c.labelObject + R"(": {"ref": "LabelRow"}, ")" +
                               c.button + R"(": {"ref": "Buy"}})",
                           std::string(R"(, {"name": "Label", "components": [{"type": "Text"}]}, {"name": "LabelRow"},
                               {"name": "Buy"}, {"name": ")") + c.bar + R"(", "components": [{"type": "Image"}]})"));
        frames(1);
    }
    Component& shop(const RowCase& c) { return componentOf(*obj("Shops"), c.type); }
    int coins() { return obj("Hero")->getComponent<CoinWallet>()->money; }
    float bar(const RowCase& c) { return obj(c.bar)->getComponent<Image>()->fillAmount; }
};

TEST_F(UpgradeTest, EachRowRisesToItsMaximumWithRisingPricesThenItsButtonGoes) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(std::string(c.type) + "." + c.op);
        prefs.deleteAll();
        open(c, 9);
        EXPECT_EQ(obj("Label")->getComponent<Text>()->text, c.label);
        press(shop(c), c.op);
        EXPECT_EQ(coins(), 9) << "9 coins do not pay 10";
        EXPECT_EQ(fieldOf(shop(c), c.level).get<int>(), 0);

        // More than any row costs in full (a kTen row takes 2200), so the refusal at the end comes
        // from the level and not from a lack of coins.
        obj("Hero")->getComponent<CoinWallet>()->money = 100000;
        int price = 10, spent = 0;
        for (int k = 1; k <= c.max; ++k) {
            EXPECT_TRUE(obj("Buy")->activeSelf());
            press(shop(c), c.op);
            // The old price is paid before the rise is added: the Bullet row spends 10 and goes to
            // 76, then has spent 86 and goes to 164.
            spent += price;
            price += c.rises[static_cast<size_t>(k - 1)];
            EXPECT_EQ(coins(), 100000 - spent);
            EXPECT_EQ(fieldOf(shop(c), c.price).get<int>(), price);
            EXPECT_EQ(prefs.getInt(c.price, -1), price) << "the price is stored at once";
            EXPECT_FLOAT_EQ(bar(c), static_cast<float>(k) / c.max);
            frames(1);
            EXPECT_EQ(prefs.getInt(c.level, -1), k) << "the level is stored by the frame";
        }
        EXPECT_FALSE(obj("Buy")->activeSelf());
        EXPECT_FALSE(obj("LabelRow")->activeSelf());
        press(shop(c), c.op);
        EXPECT_EQ(coins(), 100000 - spent) << "no purchase past the maximum";
        EXPECT_EQ(fieldOf(shop(c), c.level).get<int>(), c.max);
    }
}

TEST_F(UpgradeTest, ArtGunAtTenWithTenCoinsAndTheMagazinePrices) {
    // Exactly the price, the smallest sum that still buys; the first rise of 20 then makes it 30.
    open(kRows[0], 10);
    press(shop(kRows[0]), "Gun");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(prefs.getInt("Mon", -1), 30);
    frames(1);
    EXPECT_EQ(obj("Label")->getComponent<Text>()->text, "30 монет");
    EXPECT_EQ(prefs.getInt("Skill", -1), 1);
}

TEST_F(UpgradeTest, StoredLevelsAndPricesLoadAndALevelAboveTheMaximumKeepsItsRow) {
    // Set before open so that the shop starts from them; 9 is one above this row's maximum of 8.
    prefs.setInt("Skill", 9);
    prefs.setInt("Mon", 77);
    open(kRows[0], 1000);
    EXPECT_EQ(fieldOf(shop(kRows[0]), "Skill").get<int>(), 9);
    EXPECT_EQ(obj("Label")->getComponent<Text>()->text, "77 монет");
    press(shop(kRows[0]), "Gun");
    frames(1);
    // The coins would cover the price of 77, so it is the level that refuses the purchase.
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(prefs.getInt("Skill", -1), 9);
    EXPECT_TRUE(obj("Buy")->activeSelf()) << "hidden only at exactly the maximum";
}

// The price reads as Russian: the coin word agrees with the number.
TEST(UpgradePriceLabel, TheCoinWordAgreesWithThePrice) {
    // The shop's own table, not the RowCase table of the same name above.
    const auto& row = ArtUpgrades::kRows[0];
    // The last digit picks the word (1, 2 to 4, or the rest), but numbers ending in 11 to 14 take
    // the form of the rest: 21 and 154 follow their last digit, 12 and 111 do not.
    const std::pair<int, const char*> cases[] = {{1, "1 монета"},   {21, "21 монета"}, {11, "11 монет"},
                                                 {2, "2 монеты"},   {34, "34 монеты"}, {12, "12 монет"},
                                                 {30, "30 монет"}, {111, "111 монет"}, {154, "154 монеты"}};
    for (auto& [price, text] : cases)
        EXPECT_EQ(ArtUpgrades::priceLabel(row, price), text) << price;
}

} // namespace
} // namespace triada::testing

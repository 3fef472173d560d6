#include "ShopScene.h"

#include "economy/maps/PlainNumber.h"
#include "platform/ui/Text.h"

namespace triada::testing {
namespace {

TEST(PlainNumber, WholeNumbersWithoutAFractionAndNeverAnExponent) {
    const std::pair<float, const char*> cases[] = {
        {300, "300"}, {600, "600"}, {120, "120"}, {37.5f, "37.5"}, {0.25f, "0.25"}, {0, "0"}, {1e7f, "10000000"},
    };
    for (auto [v, shown] : cases) EXPECT_EQ(plainNumber(v), shown) << v;
}

class PlainNumberShown : public EconomyFixture {};

// The shops and the energy countdown print their seconds through the one definition.
TEST_F(PlainNumberShown, TheShopsShowSecondsAsTheMapsDo) {
    loadJson(shopScene(0, 0, R"({"type": "Shop", "timeStart": 37.5, "timerText": {"ref": "T"}},
        {"type": "DiamondShop", "timeStartDiamond": 1e7, "timerTextDiamond": {"ref": "D"}})",
                       R"(, {"name": "T", "components": [{"type": "Text"}]}, {"name": "D", "components": [{"type": "Text"}]})"));
    engine.frame(0.0); // the shops start; no time passes
    EXPECT_EQ(obj("T")->getComponent<Text>()->text, plainNumber(37.5f));
    EXPECT_EQ(obj("D")->getComponent<Text>()->text, "10000000");
}

} // namespace
} // namespace triada::testing

#include "game/HeadlessGame.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SdlDrawer.h"
#include "platform/render/TextCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace triada::testing {

namespace {

// Something drawn on the screen that a text must not run into.
struct Shape {
    std::string what;
    UiRect box; // screen pixels
    bool brokenWord = false; // a word wider than the text's box, split across lines
};

float overlap(float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); }

// Two boxes share more than a pixel each way.
bool meets(const UiRect& a, const UiRect& b) {
    return overlap(a.x, a.x + a.width, b.x, b.x + b.width) > 1 &&
           overlap(a.y, a.y + a.height, b.y, b.y + b.height) > 1;
}

bool inside(const UiRect& in, const UiRect& out) {
    return in.x >= out.x - 1 && in.y >= out.y - 1 && in.x + in.width <= out.x + out.width + 1 &&
           in.y + in.height <= out.y + out.height + 1;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// This frame's screen items in drawing order, from the last one that dims the whole screen
// (a panel's or the settings' backdrop): what lies under it is not what the player reads.
std::vector<DrawItem> onTop(Engine& engine) {
    std::vector<DrawItem> items;
    for (const DrawItem& d : engine.module<RenderModule>()->queue().items())
        if (d.screenSpace) items.push_back(d);
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    Vec2 screen = engine.module<RenderModule>()->screenSize();
    size_t from = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& d = items[i];
        if (d.kind != DrawItem::Kind::Text && d.color.a >= 0.5f && d.size.x >= screen.x * 0.95f &&
            d.size.y >= screen.y * 0.95f)
            from = i;
    }
    return {items.begin() + static_cast<long>(from), items.end()};
}

// The glyphs of every screen text drawn this frame, where the renderer puts them.
std::vector<Shape> texts(Engine& engine, TextCache& fonts, const std::vector<DrawItem>& items) {
    std::vector<Shape> out;
    Vec2 screen = engine.module<RenderModule>()->screenSize();
    for (const DrawItem& d : items) {
        if (d.kind != DrawItem::Kind::Text || d.color.a < 0.1f) continue;
        if (d.text.find_first_not_of(" \t\n") == std::string::npos) continue;
        int wrap = d.size.x >= 1.0f ? static_cast<int>(d.size.x) : 0;
        TextCache::Measure m = fonts.measure(d.text, d.fontSize, d.bold, wrap, d.align);
        if (m.inkRight <= m.inkLeft) continue;
        Vec2 at = SdlDrawer::textTopLeft(d.align, d.center, d.size, m.width, m.height);
        UiRect ink{at.x + m.inkLeft, at.y + m.inkTop, float(m.inkRight - m.inkLeft), float(m.inkBottom - m.inkTop)};
        if (!meets(ink, UiRect{0, 0, screen.x, screen.y})) continue; // waiting off the screen to slide in
        bool broken = false;
        std::istringstream words(d.text);
        for (std::string w; words >> w;)
            broken = broken || (wrap > 0 && fonts.measure(w, d.fontSize, d.bold, 0, d.align).width > wrap);
        out.push_back({quoted(d.text), ink, broken});
    }
    return out;
}

// Shown buttons with a picture, and the small pictures that stand beside numbers (coins,
// diamonds, tickets, energy): a text may sit inside a button, never across its edge, and
// never on an icon.
void shapes(Engine& engine, const std::vector<DrawItem>& items, std::vector<Shape>& buttons, std::vector<Shape>& icons) {
    // Drawn among the items on top: a picture of the same place and size is there.
    auto drawn = [&](const UiRect& r) {
        return std::any_of(items.begin(), items.end(), [&](const DrawItem& d) {
            return d.kind != DrawItem::Kind::Text && std::abs(d.center.x - r.center().x) < 1.5f &&
                   std::abs(d.center.y - r.center().y) < 1.5f && std::abs(d.size.x - r.width) < 1.5f &&
                   std::abs(d.size.y - r.height) < 1.5f;
        });
    };
    engine.module<UiModule>()->forEachElement([&](GameObject& o, const RectTransform::Placement& p) {
        auto* img = o.getComponent<Image>();
        if (!img || !img->isActiveAndEnabled() || img->color.a < 0.1f || !drawn(p.onScreen())) return;
        auto* b = o.getComponent<Button>();
        if (b && b->isActiveAndEnabled()) {
            buttons.push_back({o.name(), p.onScreen()});
            return;
        }
        static const char* kIcons[] = {"Coin", "Diamond", "Ticket", "Energy", "EnergyEmpty", "Lock"};
        for (const char* s : kIcons)
            if (img->sprite == s) icons.push_back({o.name(), p.onScreen()});
    });
}

std::vector<std::string> faults(Engine& engine, TextCache& fonts) {
    std::vector<DrawItem> items = onTop(engine);
    std::vector<Shape> buttons, icons;
    shapes(engine, items, buttons, icons);
    std::vector<Shape> words = texts(engine, fonts, items);
    std::vector<std::string> out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].brokenWord) out.push_back(words[i].what + " has a word wider than its box");
        for (size_t j = i + 1; j < words.size(); ++j)
            if (meets(words[i].box, words[j].box)) out.push_back(words[i].what + " overlaps " + words[j].what);
        for (const Shape& b : buttons) {
            // A label keeps off the button's rounded ends.
            float pad = b.box.height * 0.08f;
            UiRect inner{b.box.x + pad, b.box.y, b.box.width - 2 * pad, b.box.height};
            if (meets(words[i].box, b.box) && !inside(words[i].box, inner))
                out.push_back(words[i].what + " runs over the edge of button " + b.what +
                              (words[i].box.width > inner.width ? " (wider than the button)" : ""));
        }
        for (const Shape& icon : icons)
            if (meets(words[i].box, icon.box)) out.push_back(words[i].what + " covers the icon " + icon.what);
    }
    return out;
}

struct Size {
    int width, height;
};

} // namespace

// A player some way into the game: energy spent (the map counts down to the next unit), coins,
// diamonds and tickets in the thousands, levels done and heroes grown.
void played(PreferencesStore& p) {
    for (auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"Ener", 2}, {"Money", 12345}, {"diam", 678}, {"Tike", 7}, {"LevelComplete", 7},
             {"LevelComplete1", 7}, {"LevelComplete3", 7}, {"Level", 14}, {"Lev", 14}, {"Levelf", 14}})
        p.setInt(key, value);
}

// Every scene of the build order, at a laptop's 16:9 and a phone's 20:9, for a new player and
// one some way in: no two texts on top of each other, no text across a button's edge (a label
// wider than its button is one), no word broken for want of room, no text on an icon. Checked
// on the screen as it settles after its first frames.
TEST(Layout, NoSceneOfTheBuildOrderHasOverlappingTextsAtEitherSize) {
    TextCache fonts;
    std::vector<std::string> scenes;
    {
        HeadlessGame probe(TRIADA_TEST_ASSETS);
        for (auto& [index, name] : probe.engine.scenes().buildOrder().entries()) scenes.push_back(name);
    }
    ASSERT_GT(scenes.size(), 70u);
    for (bool progress : {false, true})
    for (Size size : {Size{1280, 720}, Size{2400, 1080}}) {
        for (const std::string& scene : scenes) {
            AppOptions options;
            options.width = size.width;
            options.height = size.height;
            HeadlessGame game(TRIADA_TEST_ASSETS, options);
            if (progress) played(game.prefs);
            game.engine.scenes().loadNow(scene);
            for (int i = 0; i < 6; ++i) game.engine.frame(0.02);
            std::vector<std::string> found = faults(game.engine, fonts);
            std::ostringstream all;
            for (const std::string& f : found) all << "\n  " << f;
            EXPECT_TRUE(found.empty()) << scene << " at " << size.width << "x" << size.height
                                       << (progress ? ", some way into the game" : ", new player") << ":" << all.str();
        }
    }
}

// The settings screen over the hero choice, both its pages, at both sizes.
TEST(Layout, TheSettingsPagesHaveNoOverlappingTexts) {
    TextCache fonts;
    for (Size size : {Size{1280, 720}, Size{2400, 1080}}) {
        AppOptions options;
        options.width = size.width;
        options.height = size.height;
        HeadlessGame game(TRIADA_TEST_ASSETS, options);
        game.engine.scenes().loadNow("(1)");
        game.engine.frame(0.02);
        UiModule& ui = *game.engine.module<UiModule>();
        ui.click(*game.engine.world().find("SettingsButton"));
        for (const char* page : {"General", "Bindings"}) {
            if (std::string(page) == "Bindings") ui.click(*game.engine.world().find("BindingsButton"));
            for (int i = 0; i < 3; ++i) game.engine.frame(0.02);
            ASSERT_NE(game.engine.world().find(page), nullptr) << page;
            std::vector<std::string> found = faults(game.engine, fonts);
            std::ostringstream all;
            for (const std::string& f : found) all << "\n  " << f;
            EXPECT_TRUE(found.empty()) << page << " at " << size.width << "x" << size.height << ":" << all.str();
        }
    }
}

// The check itself: a label wider than its button, two texts on one spot and a text on a coin
// are each caught; the same texts apart are not.
TEST(Layout, TheCheckCatchesEachKindOfOverlap) {
    TextCache fonts;
    HeadlessGame game(TRIADA_TEST_ASSETS);
    auto scene = [&](const std::string& objects) {
        game.engine.replaceScene([&] {
            game.loader.loadDocument(Json::parse(R"({"objects": [{"name": "Canvas", "components": [
                {"type": "UiCanvas", "referenceResolution": [1920, 1080]}], "children": [)" + objects + "]}]}"),
                                     "layout.json");
        });
        game.engine.frame(0.02);
        return faults(game.engine, fonts);
    };
    auto text = [](const char* name, int x, int y, int w, const char* t) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) + "," +
               std::to_string(y) + "], \"sizeDelta\": [" + std::to_string(w) +
               R"(, 80]}, {"type": "Text", "text": ")" + t + R"(", "fontSize": 40, "alignment": "Center"}]})";
    };
    auto button = [](int w, const std::string& label) {
        return R"({"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [)" + std::to_string(w) +
               R"(, 100]}, {"type": "Image", "sprite": "Button"}, {"type": "Button"}], "children": [)" + label + "]}";
    };
    EXPECT_TRUE(scene(button(400, text("L", 0, 0, 400, "Улучшить"))).empty()) << "a label that fits";
    EXPECT_FALSE(scene(button(120, text("L", 0, 0, 120, "Улучшить"))).empty()) << "a label wider than its button";
    EXPECT_EQ(scene(text("A", 0, 0, 600, "Игра стоит 5 билетов") + "," + text("C", 30, 10, 600, "Ёлка")).size(), 1u)
        << "two texts on one spot";
    EXPECT_TRUE(scene(text("A", 0, 0, 600, "Игра стоит 5 билетов") + "," + text("C", 0, 200, 600, "Ёлка")).empty());
    EXPECT_EQ(scene(text("A", 0, 0, 600, "Навсегда и коллекция") +
                    R"(, {"name": "I", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]},
                        {"type": "Image", "sprite": "Coin"}]})")
                  .size(),
              1u)
        << "a text on a coin icon";
}

} // namespace triada::testing

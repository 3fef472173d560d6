#pragma once

#include "economy/maps/PlainNumber.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/Text.h"
#include "savedata/SavedProgress.h"

#include <string>

namespace triada {

// A hub's hero screen: the hero's stored level, health and a third stat (shield or energy)
// and its scene speed, as plain numbers. Each stored value goes through the scene's hero
// behaviour (read with that field as the default) and the text is taken from the field.
// The four hubs' screens (`Menu`, `Menu1`: Art; `Menu2`: Kira; `Menu3`: Fill) differ only in
// their hero, field names, keys and how often they refresh.
template <class Hero> class HeroScreen : public Behaviour {
public:
    struct Layout {
        int Hero::*level;
        float Hero::*health;
        float Hero::*third;
        SaveKey<int> levelKey;
        SaveKey<float> healthKey;
        SaveKey<float> thirdKey;
        bool everyFrame;
    };

    Ref<Text> levelText, healthText, thirdText, speedText;
    Ref<Hero> hero;

    explicit HeroScreen(const Layout& layout) : layout_(layout) {}

    void start() override { refresh(); }
    void update() override {
        if (layout_.everyFrame) refresh();
    }

    // Registers the screen under `name` with its layout; `names` are the scene names of the
    // four texts and the hero field, in that order.
    static void describe(TypeRegistry& r, const char* name, const Layout& layout, const char* const (&names)[5]) {
        r.addRow<HeroScreen>(name, layout, [&names](TypeRegistry::Builder<HeroScreen>& b) {
            b.field(names[0], &HeroScreen::levelText)
                .field(names[1], &HeroScreen::healthText)
                .field(names[2], &HeroScreen::thirdText)
                .field(names[3], &HeroScreen::speedText)
                .field(names[4], &HeroScreen::hero);
        });
    }

private:
    void refresh() {
        Hero& h = hero.get();
        SavedProgress store(prefs());
        h.*layout_.level = store.get(layout_.levelKey, h.*layout_.level);
        h.*layout_.health = store.get(layout_.healthKey, h.*layout_.health);
        h.*layout_.third = store.get(layout_.thirdKey, h.*layout_.third);
        levelText->text = std::to_string(h.*layout_.level);
        healthText->text = plainNumber(h.*layout_.health);
        thirdText->text = plainNumber(h.*layout_.third);
        speedText->text = plainNumber(h.speed);
    }

    Layout layout_;
};

// Registers the four hubs' hero screens.
void registerHeroScreens(TypeRegistry& r);

} // namespace triada

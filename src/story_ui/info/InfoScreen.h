#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/prefs/PreferencesStore.h"
#include "savedata/SavedProgress.h"

#include <functional>
#include <string>
#include <vector>

namespace triada {

// An ability information screen: its entries are scene objects revealed once the hero's stored
// level reaches each entry's threshold, and never hidden again while the screen runs. Entries
// with threshold 0 are shown from the start. The four screens differ only in this layout.
template <class Hero> struct InfoLayout {
    struct Entry {
        const char* field;
        int fromLevel; // 0: shown from the start
    };
    struct Route {
        const char* operation;
        const char* scene;
    };
    const char* typeName;
    SaveKey<int> levelKey;
    int Hero::*level;
    const char* heroField;
    std::vector<Entry> entries;
    std::vector<Route> routes; // buttons of the screen that load another scene
};

template <class Hero> class InfoScreen : public Behaviour {
public:
    using Layout = InfoLayout<Hero>;

    std::vector<Ref<GameObject>> entries; // in the layout's order
    Ref<Hero> hero;

    explicit InfoScreen(const Layout& layout) : entries(layout.entries.size()), layout_(layout) {}

    void start() override {
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i]) entries[i]->setActive(layout_.entries[i].fromLevel == 0);
        Hero& h = hero.get();
        h.*layout_.level = SavedProgress(prefs()).get(layout_.levelKey, h.*layout_.level);
    }

    void update() override {
        const int level = hero.get().*layout_.level;
        for (size_t i = 0; i < entries.size(); ++i) {
            const int from = layout_.entries[i].fromLevel;
            if (from > 0 && level >= from && entries[i]) entries[i]->setActive(true);
        }
    }

    const Layout& layout() const { return layout_; }

    // Registers the screen under its layout's name; the layout must outlive the registry.
    static void describe(TypeRegistry& r, const Layout& layout) {
        r.addRow<InfoScreen>(layout.typeName, std::cref(layout), [&layout](TypeRegistry::Builder<InfoScreen>& b) {
            for (size_t i = 0; i < layout.entries.size(); ++i) {
                const char* name = layout.entries[i].field;
                FieldInfo f;
                f.name = name;
                f.kind = FieldCodec<Ref<GameObject>>::kind();
                f.load = [i, name](Component& c, const Json& j, LoadScope& s) {
                    FieldCodec<Ref<GameObject>>::load(j, static_cast<InfoScreen&>(c).entries[i], s, name);
                };
                f.dump = [i](const Component& c) {
                    return FieldCodec<Ref<GameObject>>::dump(static_cast<const InfoScreen&>(c).entries[i]);
                };
                b.info().fields.push_back(std::move(f));
            }
            b.field(layout.heroField, &InfoScreen::hero);
            for (const auto& route : layout.routes) {
                std::string scene = route.scene;
                b.action(route.operation, [scene](InfoScreen& s) { s.scenes().loadScene(scene); });
            }
        });
    }

private:
    const Layout& layout_;
};

// Registers the four information pages: Art's `Information` and `Information2`, Kira's `Info`
// and Fill's `InfFill3`.
void registerInfoScreens(TypeRegistry& r);

} // namespace triada

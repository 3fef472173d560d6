#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace triada {

// The arena scoreboard over one kind of networked hero: up to five living heroes, fewest deaths
// first, one line each ("2. Player4821  3") on the board's first five children. Lines past the
// heroes shown keep what they showed.
template <class Hero> class ArenaTop : public Behaviour {
public:
    static constexpr size_t kLines = 5;

    std::vector<Ref<Hero>> players; // not read: the manager passes its list

    void start() override { clear(gameObject().transform()); }

    void update() override {
        GameObject* player = findWithTag("Player");
        local_ = player ? player->getComponent<Hero>() : nullptr;
    }

    Hero* localHero() const { return local_.tryGet(); }

    void show(const std::vector<Ref<Hero>>& heroes) {
        std::vector<Hero*> alive;
        for (const Ref<Hero>& h : heroes)
            if (Hero* p = h.tryGet(); p && !p->death) alive.push_back(p);
        std::stable_sort(alive.begin(), alive.end(), [](Hero* a, Hero* b) { return a->DeathCount < b->DeathCount; });
        const auto& lines = gameObject().transform().children();
        for (size_t i = 0; i < alive.size() && i < kLines && i < lines.size(); ++i)
            if (Text* t = lines[i]->gameObject().template getComponent<Text>())
                t->text = std::to_string(i + 1) + ". " + alive[i]->ownerNickname() + "  " +
                          std::to_string(alive[i]->DeathCount);
    }

private:
    static void clear(Transform& t) {
        for (Transform* c : t.children()) {
            if (Text* text = c->gameObject().getComponent<Text>()) text->text.clear();
            clear(*c);
        }
    }
    Ref<Hero> local_;
};

} // namespace triada

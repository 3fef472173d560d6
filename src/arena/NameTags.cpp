/*
 * Stacks the heroes' nickname texts so that close ones do not overlap. Each update lays the names
 * out afresh in actor order, giving a name the lowest line that earlier names leave free. bases_
 * remembers the unshifted heights, so offsets do not add up from frame to frame.
 */
#include "arena/NameTags.h"

#include "arena/NetHero.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/net/PhotonView.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace triada {

// Must see a tag before update first moves it, since the height read then becomes its base.
// Entries whose object is gone are dropped first.
float NameTags::baseHeight(GameObject& tag) {
    std::erase_if(bases_, [](const auto& b) { return !b.first.tryGet(); });
    for (auto& [obj, y] : bases_)
        if (obj.tryGet() == &tag) return y;
    float y = tag.transform().localPosition().y;
    bases_.emplace_back(&tag, y);
    return y;
}

void NameTags::update() {
    std::vector<NetHero*> heroes;
    for (NetHero* h : engine().world().findBehaviours<NetHero>())
        if (h->NicknameText.tryGet()) heroes.push_back(h);
    // A hero without a view counts as actor 0 and is placed ahead of positive actor numbers.
    auto actor = [](NetHero* h) { return h->photonView.tryGet() ? h->photonView->ownerActor : 0; };
    std::stable_sort(heroes.begin(), heroes.end(), [&](NetHero* a, NetHero* b) { return actor(a) < actor(b); });

    std::vector<Vec2> placed; // world places of the names already laid out
    for (NetHero* h : heroes) {
        GameObject& tag = h->NicknameText->gameObject();
        const float base = baseHeight(tag);
        // Converts between local and world height; the floor of 0.01 keeps the division below away
        // from zero.
        const float scaleY = std::max(0.01f, std::abs(h->transform().lossyScale().y));
        const Vec3 at = h->transform().position();
        const Vec2 first(at.x, at.y + base * scaleY);
        int line = 0;
        auto covers = [&](float y) {
            return std::any_of(placed.begin(), placed.end(), [&](Vec2 p) {
                // The height limit is 0.45, just under the 0.5 step, so rounding cannot make
                // neighbouring lines collide. With a name at height 1.0, a second at the same spot
                // finds 1.0 covered and takes 1.5.
                return std::abs(p.x - first.x) < kWidth && std::abs(p.y - y) < kLine * 0.9f;
            });
        };
        while (line < 8 && covers(first.y + line * kLine)) ++line;
        placed.emplace_back(first.x, first.y + line * kLine);
        Vec3 local = tag.transform().localPosition();
        // The world offset is divided by the scale: one line at scale 0.5 is 0.5 / 0.5 = 1 local
        // unit.
        tag.transform().setLocalPosition(Vec3(local.x, base + line * kLine / scaleY, local.z));
    }
}

void NameTags::describe(TypeRegistry& r) {
    r.add<NameTags>("NameTags");
}

} // namespace triada

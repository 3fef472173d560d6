/*
 * Finds a sprite by name, first in an index over one list built on first use, then among setting
 * pieces made from the name itself and cached under a lock. Pointers handed out stay valid: the
 * list never changes once built, and unordered_map elements keep their address when the map grows.
 */
#include "platform/render/art/SpriteArt.h"

#include <mutex>
#include <unordered_map>

namespace triada {

const std::vector<SpriteArt>& allSpriteArt() {
    static const std::vector<SpriteArt> all = [] {
        std::vector<SpriteArt> out;
        for (auto family : {heroArt, enemyArt, slugFlyerArt, pickupArt, worldArt, uiArt, storyArt, feedbackArt})
            for (SpriteArt& art : family())
                out.push_back(std::move(art));
        for (SpriteArt& art : posedArt(out))
            out.push_back(std::move(art));
        return out;
    }();
    return all;
}

const SpriteArt* findSpriteArt(const std::string& name) {
    static const std::unordered_map<std::string, const SpriteArt*> index = [] {
        std::unordered_map<std::string, const SpriteArt*> m;
        for (const SpriteArt& art : allSpriteArt())
            m.emplace(art.name, &art);
        return m;
    }();
    auto it = index.find(name);
    if (it != index.end()) return it->second;
    // Named pieces are made on first ask and kept (their painters are small).
    static std::mutex lock;
    static std::unordered_map<std::string, SpriteArt> made;
    std::lock_guard<std::mutex> hold(lock);
    auto m = made.find(name);
    if (m != made.end()) return m->second.paint ? &m->second : nullptr;
    SpriteArt art;
    bool ok = worldSettingArt(name, art);
    // A name that fails is kept too, as a SpriteArt without a painter, so asking again stops at
    // the paint test above instead of parsing the name once more.
    auto& slot = made.emplace(name, ok ? std::move(art) : SpriteArt{}).first->second;
    return ok ? &slot : nullptr;
}

} // namespace triada

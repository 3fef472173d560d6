/*
 * Gathers the sprites of all families into one list on first use and looks them up by name.
 */
#include "platform/render/art/SpriteArt.h"

#include <unordered_map>

namespace triada {

const std::vector<SpriteArt>& allSpriteArt() {
    static const std::vector<SpriteArt> all = [] {
        std::vector<SpriteArt> out;
        for (auto family : {heroArt, enemyArt, slugFlyerArt, pickupArt, worldArt, uiArt, storyArt})
            for (SpriteArt& art : family())
                out.push_back(std::move(art));
        return out;
    }();
    return all;
}

const SpriteArt* findSpriteArt(const std::string& name) {
    static const std::unordered_map<std::string, const SpriteArt*> index = [] {
        std::unordered_map<std::string, const SpriteArt*> m;
        // The index points into the static list, which must therefore never change after it is
        // built. emplace keeps the first sprite if a name occurs twice.
        for (const SpriteArt& art : allSpriteArt())
            m.emplace(art.name, &art);
        return m;
    }();
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

} // namespace triada

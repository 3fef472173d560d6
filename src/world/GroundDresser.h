#pragma once

#include <string>
#include <vector>

namespace triada {

class SpriteRenderer;
class World;
struct WorldSetting;

// Gives a level's ground, ground tops and platforms the setting's pieces, each painted at the
// size it is drawn with its ends (outer corners) where a run stops and a variant per place, so
// no long run shows one tile repeated; then plants the setting's decorations along the tops,
// most behind the actors and a few small ones in front.
class GroundDresser {
public:
    GroundDresser(World& world, const WorldSetting& setting) : world_(world), setting_(setting) {}
    void dress();

private:
    struct Piece {
        SpriteRenderer* sprite;
        float left, right, bottom, top; // world units
    };
    std::vector<Piece> collect(const std::string& spriteName, const std::string& objectPrefix = {}) const;
    void rename(const std::vector<Piece>& pieces, const char* kind, float pixelsPerUnit, int maxPixels) const;
    void plant(const std::vector<Piece>& tops);

    World& world_;
    const WorldSetting& setting_;
};

} // namespace triada

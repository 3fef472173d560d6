#pragma once

#include <box2d/box2d.h>

namespace triada {

class CollisionMatrix;

// Lets solids touch only when the collision matrix allows their layers. Box2D's own filter
// bits have room for 16 layers; the game has 32.
class LayerContactFilter : public b2ContactFilter {
public:
    explicit LayerContactFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const CollisionMatrix& matrix_;
};

} // namespace triada

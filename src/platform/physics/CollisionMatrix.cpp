/*
 * Keeps one 32-bit row per layer, where bit b of row a says whether a and b collide. Writers
 * change both rows of a pair, so collide and mask can answer from a single row. A load replaces
 * the whole matrix, including earlier setCollide changes.
 */
#include "platform/physics/CollisionMatrix.h"

#include "platform/core/JsonText.h"
#include "platform/core/Errors.h"
#include "platform/core/LayerTable.h"

namespace triada {

CollisionMatrix::CollisionMatrix() {
    collideAll();
}

void CollisionMatrix::collideAll() {
    rows_.fill(0xFFFFFFFFu);
}

void CollisionMatrix::setCollide(int a, int b, bool on) {
    // A bad layer throws here, while collide answers false and mask 0 for one.
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers)
        throw std::out_of_range("collision matrix: layer " + std::to_string(a) + " or " + std::to_string(b) +
                                " is outside 0..31");
    unsigned bitA = 1u << a, bitB = 1u << b;
    if (on) {
        rows_[a] |= bitB;
        rows_[b] |= bitA;
    } else {
        rows_[a] &= ~bitB;
        rows_[b] &= ~bitA;
    }
}

bool CollisionMatrix::collide(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return (rows_[a] >> b) & 1u;
}

unsigned CollisionMatrix::mask(int layer) const {
    return layer >= 0 && layer < kLayers ? rows_[layer] : 0u;
}

namespace {
int layerOf(const Json& j, const LayerTable& layers, const std::string& file) {
    // Numbers are taken as indices and text is looked up in the table; an index out of range ends
    // in the same error as an unknown name.
    if (j.is_number_integer()) {
        int i = j.get<int>();
        if (i >= 0 && i < CollisionMatrix::kLayers) return i;
    } else if (j.is_string()) {
        if (auto i = layers.index(j.get<std::string>())) return *i;
    }
    throw SceneDataError(file + ": \"ignore\": unknown layer " + JsonText::summary(j));
}
} // namespace

void CollisionMatrix::load(const Json& doc, const LayerTable& layers, const std::string& file) {
    if (!doc.is_object()) throw SceneDataError(file + ": expected an object with \"ignore\" and \"gravity\"");
    // Filled apart from rows_ and copied over at the end, so an error halfway through the list
    // leaves the old matrix whole. Without an "ignore" list every pair collides.
    std::array<unsigned, kLayers> rows;
    rows.fill(0xFFFFFFFFu);
    if (doc.contains("ignore")) {
        const Json& list = doc["ignore"];
        if (!list.is_array()) throw SceneDataError(file + ": \"ignore\" must be a list of layer pairs");
        for (const Json& pair : list) {
            if (!pair.is_array() || pair.size() != 2)
                throw SceneDataError(file + ": \"ignore\": expected a pair of layers, got " + JsonText::summary(pair));
            int a = layerOf(pair[0], layers, file), b = layerOf(pair[1], layers, file);
            // The pair [1, 3] clears bit 3 of row 1 and bit 1 of row 3; a layer paired with itself
            // clears one bit twice, harmlessly.
            rows[a] &= ~(1u << b);
            rows[b] &= ~(1u << a);
        }
    }
    rows_ = rows;
}

} // namespace triada

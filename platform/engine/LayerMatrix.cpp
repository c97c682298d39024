/*
 * Changes and validates entries of the layer table, held as one 32-bit row per layer.
 */
#include "platform/engine/LayerMatrix.h"

#include <stdexcept>
#include <string>

namespace engine {

void LayerMatrix::Set(int a, int b, bool meet) {
    // Both layers are checked before either row changes, so a bad one leaves the table untouched.
    const int i = Index(a);
    const int j = Index(b);
    if (meet) {
        // Both mirrored bits change together: for layers 3 and 5, bit 5 of row 3 and bit 3 of row
        // 5.
        _rows[i] |= 1u << j;
        _rows[j] |= 1u << i;
    } else {
        _rows[i] &= ~(1u << j);
        _rows[j] &= ~(1u << i);
    }
}

int LayerMatrix::Index(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("No such layer: " + std::to_string(layer));
    return layer;
}

}  // namespace engine

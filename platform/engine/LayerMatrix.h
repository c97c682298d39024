#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which layers' colliders meet. Every pair meets until it is switched off; the table is
// symmetric. Scene files carry it as scene data.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { _rows.fill(~std::uint32_t{0}); }

    bool Meet(int a, int b) const { return (_rows[Index(a)] >> Index(b) & 1u) != 0; }
    void Set(int a, int b, bool meet);

    friend bool operator==(const LayerMatrix&, const LayerMatrix&) = default;

private:
    // Layers outside 0..31 raise std::out_of_range.
    static int Index(int layer);

    std::array<std::uint32_t, kLayerCount> _rows;
};

}  // namespace engine

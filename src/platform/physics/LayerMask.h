#pragma once
// Layer masks: one bit per layer 0..31. A collider sits on its object's layer;
// a query only sees colliders whose layer bit is set in its mask. The board's
// balls are on layer 8 and the walls on layer 10, so the aim trace uses
// layerMask({8, 10}) == 1280.
#include <cstdint>
#include <initializer_list>

namespace engine {

using LayerMask = std::uint32_t;

constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr int kLayerCount = 32;

// The bit of one layer; a layer outside 0..31 belongs to no mask at all.
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

constexpr LayerMask layerMask(std::initializer_list<int> layers) {
    LayerMask mask = 0;
    for (int layer : layers) mask |= layerBit(layer);
    return mask;
}

constexpr bool maskContains(LayerMask mask, int layer) { return (mask & layerBit(layer)) != 0; }

}  // namespace engine

#pragma once
// Marks a tile as poisoned (animals die there, people cough) and tints its ground.
#include "effects/EffectBase.hpp"

#include <cstdint>

namespace zozizav {

class PoisonedTile : public EffectBase {
public:
    /// The tint of poisoned and soaked ground, and how it grows per frame up to a little over half.
    static constexpr std::uint32_t TINT_COLOUR = 0xE3D792;
    static constexpr double TINT_STEP = 0.05;
    static constexpr double TINT_LIMIT = 0.5;

    PoisonedTile();
    void update() override;
    /// Takes the tint off the ground, then the base teardown.
    void destroy() override;
    [[nodiscard]] double tintAmount() const { return _tintAmount; }

private:
    double _tintAmount = 0;
};

} // namespace zozizav

#pragma once
// Gas spreading through water: after `delay` frames the water tile soaks for
// 11 frames (its ground tinted), then the gas passes to the water beside it,
// once, and the leak stays inert to the end of the level. So gas runs through
// a body of water tile by tile and stops at its shores.
#include "effects/EffectBase.hpp"

namespace zozizav {

class Tile;

class WaterLeak : public EffectBase {
public:
    /// Frames before soaking begins; copied to the leaks it spreads to. Set before it joins a tile.
    int delay = 0;

    WaterLeak();
    void update() override;
    [[nodiscard]] double tintAmount() const { return _tintAmount; }
    [[nodiscard]] bool spreadDone() const { return _spreadDone; }

    /// A water leak of that delay on each side neighbour of `home` (left, up,
    /// right, down) that is water and holds none; needs the running board.
    static void spreadFrom(const Tile& home, int delay);

protected:
    void addedToStage(platform::Event& event) override;

private:
    int _countdown = 0;
    double _tintAmount = 0;
    bool _spreadDone = false;
};

} // namespace zozizav

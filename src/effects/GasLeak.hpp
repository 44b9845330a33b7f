#pragma once
// What the two leaks share: gas pouring out over a tile, a fuse whose end loses
// the level, the leak's picture following the fuse, the leak sound and the
// HUD's leak counter, poison on the tile and gas spreading into water beside it.
#include "effects/EffectBase.hpp"

namespace zozizav {

class GasLeak : public EffectBase {
public:
    /// Frames from the start of the leak to the loss of the level.
    [[nodiscard]] int fuseLength() const { return _fuseLength; }
    /// Frames left; below 0 once an expired fuse waits for a repair.
    [[nodiscard]] int fuse() const { return _fuse; }

    void update() override;
    /// Stops the leak counter line and one leak sound, then the base teardown.
    void destroy() override;

protected:
    explicit GasLeak(int fuseLength);
    void addedToStage(platform::Event& event) override;

    /// The open leak's extras at start-up: its sound and its water rule.
    virtual void startExtras() {}
    /// Water leaks on the water beside the tile.
    void soakNeighbours(Tile& home) const;
    /// True when the expired fuse must wait rather than lose the level.
    [[nodiscard]] virtual bool waitsForRepair() const { return false; }

private:
    int _fuseLength;
    int _fuse = 0;
};

} // namespace zozizav

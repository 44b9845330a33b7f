#pragma once
// A bird roosting at the centre of a tile. Pipes may still be laid there; the
// first noise on its tile or beside it makes it fly off the board.
#include "effects/EffectBase.hpp"

namespace zozizav {

class BirdRoosting : public EffectBase {
public:
    BirdRoosting();

    /// Takes off once its tile and its side neighbours are not all quiet.
    void update() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    [[nodiscard]] double noiseAround(const Tile& home) const;
    void takeOff(const Tile& home);
};

} // namespace zozizav

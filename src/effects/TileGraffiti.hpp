#pragma once
// Paint a vandal left on a tile. It neither stops building nor touches the gas,
// and stays until the tile's pipe is replaced or the level ends.
#include "effects/EffectBase.hpp"

namespace zozizav {

class TileGraffiti : public EffectBase {
public:
    TileGraffiti();

protected:
    void addedToStage(platform::Event& event) override;
};

} // namespace zozizav

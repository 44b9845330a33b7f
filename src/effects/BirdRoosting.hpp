#pragma once
// A bird roosting at the centre of a tile. Pipes may still be laid there.
#include "effects/EffectBase.hpp"

namespace zozizav {

class BirdRoosting : public EffectBase {
public:
    BirdRoosting();

protected:
    void addedToStage(platform::Event& event) override;
};

} // namespace zozizav

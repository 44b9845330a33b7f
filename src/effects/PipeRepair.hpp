#pragma once
// The repair of a broken pipe: the "pipefix" clip plays over the tile, its
// crack goes near the end, and at its last frame a sound piece of
// `repairingWithType` stands there, full when the gas had passed the tile,
// filling when gas was waiting in the broken pipe. The end of the level ends
// a repair at once and leaves the broken pipe.
#include "effects/EffectBase.hpp"

#include <string>

namespace zozizav {

class PipeRepair : public EffectBase {
public:
    /// The frame at which the crack goes.
    static constexpr int CRACK_GONE_FRAME = 95;

    /// Gas had reached the broken pipe; set by the creator or by the gas arriving.
    bool wasFilling = false;
    /// The piece that stands on the tile when the repair ends.
    std::string repairingWithType;

    PipeRepair();
    void update() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    void finish();
};

} // namespace zozizav

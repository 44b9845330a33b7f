#pragma once
// Gas leaking from a broken pipe the gas has reached. Its fuse of 300 frames
// loses the level, unless a repair is under way on the tile by then; the
// farmer's threat rises by one when it starts.
#include "effects/GasLeak.hpp"

namespace zozizav {

class LeakOnPipe : public GasLeak {
public:
    static constexpr int LEAK_DELAY = 300;
    LeakOnPipe();

protected:
    [[nodiscard]] bool waitsForRepair() const override;
};

} // namespace zozizav

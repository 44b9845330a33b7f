#pragma once
// Gas pouring out where the flow leaves the pipeline. Its fuse of 150 frames
// loses the level unless a piece laid there takes the gas first. The flow
// raises the farmer's threat when it opens one, so the leak itself does not.
#include "effects/GasLeak.hpp"

namespace zozizav {

class OpenPipeLeak : public GasLeak {
public:
    static constexpr int LEAK_DELAY = 150;
    OpenPipeLeak();

protected:
    void startExtras() override;
};

} // namespace zozizav

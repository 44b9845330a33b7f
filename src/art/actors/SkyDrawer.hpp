#pragma once
// The cloud that drifts over the board now and then: a soft, see-through
// cloud without outlines, its billows rolling on a 24-frame loop. Centred on
// the cloud's place in a 180 x 110 cell.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class SkyDrawer {
public:
    SkyDrawer() = delete;

    static constexpr int CLOUD_FRAMES = 24;

    static void cloud(Canvas& c, int frame);
};

} // namespace zozizav

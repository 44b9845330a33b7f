#pragma once
// A one-shot cloud of gas where gas enters a piece laid over damage; it holds
// no tile and goes when its animation ends.
#include "vantorgame/MovieSprite.hpp"

namespace zozizav {

class GasCloudDissipate : public MovieSprite {
public:
    GasCloudDissipate();
    /// Places the cloud so that its picture is centred on the point.
    void centreOn(double x, double y);
    /// One frame on; the last frame ends the cloud.
    void update() override;
};

} // namespace zozizav

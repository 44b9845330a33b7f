#pragma once
// Where the stage lies in a window of any size: scaled uniformly to fit and
// centred, with bars on the sides that do not fit.
#include "platform/display/Geometry.hpp"

namespace platform {

struct Letterbox {
    Rectangle area; ///< the stage's image in output coordinates, whole pixels
    int stageWidth = 0;
    int stageHeight = 0;

    /// The letterbox of a stage of stageWidth x stageHeight in an output of outputWidth x outputHeight.
    [[nodiscard]] static Letterbox fit(int outputWidth, int outputHeight, int stageWidth, int stageHeight);
    /// An output point in stage coordinates (outside the stage over the bars).
    [[nodiscard]] Point toStage(Point output) const;
};

} // namespace platform

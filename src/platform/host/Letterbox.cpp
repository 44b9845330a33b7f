/*
 * Fits the stage into an output at one scale and maps output points back: an 800 x 600 stage in a
 * 1000 x 600 output gets an 800 x 600 area at 100, 0.
 */
#include "platform/host/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::fit(int outputWidth, int outputHeight, int stageWidth, int stageHeight)
{
    if (outputWidth <= 0 || outputHeight <= 0 || stageWidth <= 0 || stageHeight <= 0) {
        // An empty area makes toStage() answer 0, 0 instead of dividing by zero.
        return {{0, 0, 0, 0}, stageWidth, stageHeight};
    }
    double scale = std::min(double(outputWidth) / stageWidth, double(outputHeight) / stageHeight);
    // Whole pixels, so that the image's edges stay sharp against the bars.
    double w = std::max(1.0, std::round(stageWidth * scale));
    double h = std::max(1.0, std::round(stageHeight * scale));
    double x = std::floor((outputWidth - w) / 2);
    double y = std::floor((outputHeight - h) / 2);
    return {{x, y, w, h}, stageWidth, stageHeight};
}

Point Letterbox::toStage(Point output) const
{
    if (area.isEmpty()) {
        return {0, 0};
    }
    // Points over the bars are not clamped: with that area, output x = 50 gives stage x = -50.
    return {(output.x - area.x) * stageWidth / area.width, (output.y - area.y) * stageHeight / area.height};
}

} // namespace platform

/*
 * Turns a wanted size into whole pixels and has the image make the unsmoothed copy.
 */
#include "utils/BitmapUtils.hpp"

#include "platform/display/BitmapData.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

std::shared_ptr<platform::BitmapData> BitmapUtils::scale(const platform::BitmapData& image, double width,
                                                         double height)
{
    // Casting a non-finite or huge double to int is undefined, hence the checks: 12.9 gives 12, -3
    // and infinity give 0.
    auto whole = [](double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(std::trunc(v), 0.0, 1e6)) : 0; };
    return image.scaledNearest(whole(width), whole(height));
}

} // namespace zozizav

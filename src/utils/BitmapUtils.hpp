#pragma once
// Bitmap helpers.
#include <memory>

namespace platform {
class BitmapData;
}

namespace zozizav {

class BitmapUtils {
public:
    BitmapUtils() = delete;

    /// A new image of width x height (each truncated to whole pixels) holding the source
    /// stretched to fit, without smoothing. The source is not changed.
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> scale(const platform::BitmapData& image, double width,
                                                                     double height);
};

} // namespace zozizav

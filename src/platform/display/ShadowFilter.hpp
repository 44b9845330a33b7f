#pragma once
// The drop-shadow filter as a pixel pass over premultiplied ARGB: the object's
// alpha (inverted for an inner shadow) is box-blurred twice, moved by the
// filter's distance and angle, tinted and composited with the object.
// Internal to the renderer.
#include "platform/display/DisplayObject.hpp"

#include <cstdint>
#include <vector>

namespace platform {

class ShadowFilter {
public:
    /// How far past the object's pixels the shadow can reach, in pixels per side.
    struct Reach {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    [[nodiscard]] static Reach reach(const DropShadowFilter& filter);

    /// Applies the filter in place to a block of width x height pixels (rows contiguous).
    /// The block must already hold room for the reach around the object.
    void apply(std::uint32_t* pixels, int width, int height, const DropShadowFilter& filter);

private:
    void blur(std::vector<float>& plane, int width, int height, int rx, int ry, float outside);

    std::vector<float> _alpha;
    std::vector<float> _shadow;
    std::vector<float> _line;
};

} // namespace platform

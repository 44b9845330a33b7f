#pragma once
// Small strokes the board's drawers share: soft ground shadows, grass tufts,
// and ribbons (a band of varying width along a pipe path).
#include "art/board/PipePath.hpp"
#include "art/kit/Canvas.hpp"
#include "art/kit/Rng.hpp"

#include <functional>
#include <vector>

namespace zozizav {

class BoardKit {
public:
    BoardKit() = delete;

    /// A soft elliptical shadow fading out to its rim; `alpha` at the centre.
    static void softShadow(Canvas& c, double cx, double cy, double rx, double ry, double alpha = 0.35);
    /// A soft shadow along a polyline: stacked strokes around `width`.
    static void strokeShadow(Canvas& c, const std::vector<platform::Point>& points, double width,
                             double alpha = 0.3);
    /// A tuft of 3 to 5 blades rooted at (x, y), `height` tall.
    static void tuft(Canvas& c, double x, double y, double height, std::uint32_t dark, std::uint32_t light,
                     Rng& rng);
    /// The outline of a band along `path` from s0 to s1, `halfWidth(s)` to each side.
    [[nodiscard]] static std::vector<platform::Point> ribbon(const PipePath& path, double s0, double s1,
                                                             const std::function<double(double)>& halfWidth,
                                                             double step = 1);
    /// The line along `path` from s0 to s1 shifted sideways by `offset(s)` (along the path's normal).
    [[nodiscard]] static std::vector<platform::Point> offsetLine(const PipePath& path, double s0, double s1,
                                                                 const std::function<double(double)>& offset,
                                                                 double step = 1);
};

} // namespace zozizav

#pragma once
// The play screen's backdrop: a meadow around a timber-framed plot where the
// board lies, the same for every region, and what stands in the side meadows
// of each region (woods, a farm's fences and crops, the village's gardens),
// which the board lays over it. The static picture covers the
// screen from y 16 down (1024 x 752); the animated one is the same meadow
// from y 60 down with butterflies and nodding flowers, drawn live over the
// shared picture rather than stored as frames.
#include "vantorgame/ArtResource.hpp"

#include <memory>

namespace platform {
class BitmapData;
}

namespace zozizav {

class BackgroundDrawer {
public:
    BackgroundDrawer() = delete;

    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 752;
    /// Where the static picture stands on the screen, and where the animated one does.
    static constexpr int STATIC_Y = 16;
    static constexpr int ANIMATED_Y = 60;
    static constexpr int ANIMATED_HEIGHT = 768 - ANIMATED_Y;
    static constexpr int ANIMATED_FRAMES = 24;

    enum class Region { Forest, Farmland, Town };

    /// The static picture, painted on first use and shared.
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> staticPicture();
    [[nodiscard]] static ArtResource staticResource();
    /// The side meadows' things of a region, transparent elsewhere, in the static picture's
    /// place and size; painted on first use and shared.
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> margins(Region region);
    [[nodiscard]] static ArtResource animatedResource();
};

} // namespace zozizav

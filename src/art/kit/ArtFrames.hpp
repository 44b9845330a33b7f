#pragma once
// Frames of an art resource as pixels, drawn the way the animation cache
// draws them: the clip scaled by `scale`, its origin at (offsetX, offsetY) of
// a transparent width x height cell, what lies outside cut off. For the
// contact sheet, the art tests and anything else that needs to look at art.
#include "vantorgame/ArtResource.hpp"

#include <memory>

namespace platform {
class BitmapData;
}

namespace zozizav {

class ArtFrames {
public:
    ArtFrames() = delete;

    struct Cell {
        int width = 65;
        int height = 65;
        double offsetX = 0;
        double offsetY = 0;
        double scale = 1;
    };

    /// The clip's own frame count (1 for a bitmap).
    [[nodiscard]] static int frameCount(const ArtResource& art);
    /// Frame `index` (from 0) of a clip in a cell; a bitmap is copied into the cell as it is
    /// (index picks the index-th cell of a one-row strip).
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> render(const ArtResource& art, int index,
                                                                      const Cell& cell);
};

} // namespace zozizav

#pragma once
// What the renderer keeps for an object with cacheAsBitmap: the object and its
// children as they were last drawn, and what they were drawn for. Owned by the
// object (DisplayObject::_renderCache); only the renderer reads or fills it.
#include "platform/display/BitmapData.hpp"
#include "platform/display/Geometry.hpp"

#include <cstdint>
#include <memory>

namespace platform {

struct RenderCache {
    /// Null until first drawn, or when the object is too large to cache.
    std::unique_ptr<BitmapData> image;
    /// Where the image's top-left pixel lies, relative to the whole-pixel part
    /// of the object's translation on the target.
    int offsetX = 0;
    int offsetY = 0;
    /// The transform without its whole-pixel translation that the image was drawn with.
    Matrix drawnWith;
    ColorTransform colorTransform;
    /// A digest of everything below the object that shows in the image.
    std::uint64_t signature = 0;
    bool valid = false;
};

} // namespace platform

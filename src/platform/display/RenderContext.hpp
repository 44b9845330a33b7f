#pragma once
// What a display object draws its own content with: a cairo context already
// set to the object's local coordinates, and the colour transform in force
// (content that sets colours applies it; the renderer applies it to images).
#include "platform/display/Geometry.hpp"

#include <cstdint>

typedef struct _cairo cairo_t;

namespace platform {

struct RenderContext {
    cairo_t* cr = nullptr;
    ColorTransform colorTransform;
    /// Sets cairo's source to a 0xRRGGBB colour with alpha, through the colour transform.
    void setSourceColor(std::uint32_t rgb, double alpha) const;
};

} // namespace platform

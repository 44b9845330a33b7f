#pragma once
// What a display object draws its own content with (DisplayObject::renderContent):
// a cairo context already set to the object's local coordinates, and the
// colour transform in force, the object's own alpha and every ancestor's
// folded in. Content applies the transform to every colour it sets (through
// setSourceColor / transformColor); images apply it to their pixels (Bitmap).
// The renderer saves cairo's state before renderContent and restores it after,
// so content may change the matrix, clip and source freely. It must not change
// the display tree or draw into a BitmapData.
#include "platform/display/Geometry.hpp"

#include <array>
#include <cstdint>

typedef struct _cairo cairo_t;

namespace platform {

struct RenderContext {
    cairo_t* cr = nullptr;
    ColorTransform colorTransform;
    /// Sets cairo's source to a 0xRRGGBB colour with alpha, through the colour transform.
    void setSourceColor(std::uint32_t rgb, double alpha) const;
    /// A 0xRRGGBB colour with alpha through the colour transform, as red, green, blue, alpha in 0..1.
    [[nodiscard]] std::array<double, 4> transformColor(std::uint32_t rgb, double alpha) const;
};

} // namespace platform

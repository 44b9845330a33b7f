#pragma once
// Small builders for the display tests.
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

#include <memory>

namespace scene {

using namespace platform;

/// A shape holding one filled rectangle.
inline std::shared_ptr<Shape> rect(std::uint32_t rgb, double x, double y, double w, double h, double alpha = 1)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

/// `root` drawn over a transparent (or `background`) bitmap of w x h.
inline std::shared_ptr<BitmapData> render(const DisplayObject& root, int w = 100, int h = 100,
                                          std::uint32_t background = 0)
{
    auto target = std::make_shared<BitmapData>(w, h, true, background);
    Renderer renderer;
    renderer.draw(root, *target);
    return target;
}

} // namespace scene

/*
 * Runs a drawing function either over a clip's own graphics, again for each frame drawn, or once
 * into a bitmap that later requests share.
 */
#include "art/kit/DrawnClip.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"

namespace zozizav {

DrawnClip::DrawnClip(int frames, Draw draw) : platform::MovieClip(frames), _draw(std::move(draw))
{
    redrawFrame();
}

void DrawnClip::drawFrame(int frame)
{
    graphics().clear();
    Canvas pen(graphics());
    _draw(pen, frame);
}

ArtResource DrawnClip::resource(std::string className, int frames, Draw draw)
{
    return ArtResource::clip(std::move(className),
                             [frames, draw = std::move(draw)] { return std::make_shared<DrawnClip>(frames, draw); });
}

ArtResource DrawnClip::bitmap(std::string className, int width, int height, Draw draw)
{
    // A pointer to a pointer: the lambda can't change what it captures by value, but it can fill
    // the slot behind `cache`, and copies of the lambda share that slot.
    auto cache = std::make_shared<std::shared_ptr<platform::BitmapData>>();
    return ArtResource::bitmap(std::move(className), [width, height, draw = std::move(draw), cache] {
        // A user of the shared image may have disposed it, and then it is painted anew.
        if (!*cache || (*cache)->isDisposed()) {
            *cache = paint(width, height, draw);
        }
        return *cache;
    });
}

std::shared_ptr<platform::BitmapData> DrawnClip::paint(int width, int height, const Draw& draw)
{
    auto shape = std::make_shared<platform::Shape>();
    Canvas pen(shape->graphics());
    draw(pen, 1);
    auto image = std::make_shared<platform::BitmapData>(width, height, true, 0);
    image->draw(*shape);
    return image;
}

} // namespace zozizav

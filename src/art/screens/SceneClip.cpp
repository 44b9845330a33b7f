#include "art/screens/SceneClip.hpp"

#include "art/kit/DrawnClip.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"

namespace zozizav {

SceneClip::SceneClip(int frames, std::shared_ptr<platform::BitmapData> backdrop, Draw moving)
    : platform::MovieClip(frames), _moving(std::make_shared<platform::Shape>()), _draw(std::move(moving))
{
    if (backdrop) {
        // Smoothed, so that the picture stays clean when the game scales its clips down.
        addChild(std::make_shared<platform::Bitmap>(std::move(backdrop), true));
    }
    addChild(_moving);
    redrawFrame();
}

void SceneClip::drawFrame(int frame)
{
    _moving->graphics().clear();
    Canvas pen(_moving->graphics());
    _draw(pen, frame);
}

ArtResource SceneClip::resource(std::string className, int frames, int width, int height, Draw still, Draw moving)
{
    auto cache = std::make_shared<std::shared_ptr<platform::BitmapData>>();
    return ArtResource::clip(std::move(className), [=] {
        if (still && (!*cache || (*cache)->isDisposed())) {
            *cache = DrawnClip::paint(width, height, still);
        }
        return std::make_shared<SceneClip>(frames, *cache, moving);
    });
}

} // namespace zozizav

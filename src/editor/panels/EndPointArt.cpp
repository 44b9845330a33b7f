/*
 * Paints a palette button's dark square and places a kind's art in the middle of it, as a clip or
 * a bitmap according to the art's kind. With no art the square stays bare and null is returned.
 */
#include "editor/panels/EndPointArt.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/ArtResource.hpp"

namespace zozizav {

std::shared_ptr<platform::DisplayObject> EndPointArt::onSquare(platform::Sprite& button, const ArtResource* art)
{
    const double side = PlatformSettings::TILE_WIDTH;
    auto& g = button.graphics();
    g.clear();
    g.beginFill(0x333333);
    g.drawRect(0, 0, side, side);
    g.endFill();
    if (!art) {
        return nullptr;
    }
    std::shared_ptr<platform::DisplayObject> picture;
    if (art->kind() == ArtResource::Kind::Clip) {
        picture = art->makeClip();
    } else {
        picture = std::make_shared<platform::Bitmap>(art->makeBitmap());
    }
    if (!picture) {
        return nullptr;
    }
    // Added before it is measured, since the bounds are taken in the button's coordinates.
    button.addChild(picture);
    const auto box = picture->getBounds(&button);
    // Shifts by the gap between the two centres, as the art's origin need not be its corner. With
    // a side of 50 and bounds from -10, 40 wide, the centre is at 10 and the art moves by 15.
    picture->setPosition(picture->x() + side / 2 - (box.x + box.width / 2),
                         picture->y() + side / 2 - (box.y + box.height / 2));
    return picture;
}

} // namespace zozizav

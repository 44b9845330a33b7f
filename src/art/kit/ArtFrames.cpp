/*
 * For a clip resource, makes a throwaway clip for each call, asks it for its length or draws one
 * frame of it, and destroys it before returning.
 */
#include "art/kit/ArtFrames.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"

namespace zozizav {

int ArtFrames::frameCount(const ArtResource& art)
{
    if (art.kind() == ArtResource::Kind::Bitmap) {
        return 1;
    }
    auto clip = art.makeClip();
    const int n = clip->totalFrames();
    clip->destroy();
    return n;
}

std::shared_ptr<platform::BitmapData> ArtFrames::render(const ArtResource& art, int index, const Cell& cell)
{
    auto out = std::make_shared<platform::BitmapData>(cell.width, cell.height, true, 0);
    if (art.kind() == ArtResource::Kind::Bitmap) {
        const auto image = art.makeBitmap();
        // With cells 65 wide, index 2 copies from x = 130.
        out->copyPixels(*image, {double(index) * cell.width, 0, double(cell.width), double(cell.height)}, {0, 0});
        return out;
    }
    auto clip = art.makeClip();
    clip->setScale(cell.scale);
    clip->setPosition(cell.offsetX, cell.offsetY);
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(clip);
    // Indices count from 0 but clip frames from 1, so index 0 stops on frame 1.
    clip->gotoAndStop(index + 1);
    out->draw(*holder);
    clip->destroy();
    holder->destroy();
    return out;
}

} // namespace zozizav

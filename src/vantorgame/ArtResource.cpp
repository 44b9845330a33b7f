/*
 * Each factory function sets one kind and fills only the matching callable. The make methods test
 * both before calling, so asking for the wrong kind throws with the class name in the message.
 */
#include "vantorgame/ArtResource.hpp"

#include <stdexcept>

namespace zozizav {

ArtResource ArtResource::clip(std::string className, ClipFactory make, bool placeholder)
{
    ArtResource r(Kind::Clip, std::move(className), placeholder);
    r._clip = std::move(make);
    return r;
}

ArtResource ArtResource::bitmap(std::string className, BitmapFactory make, bool placeholder)
{
    ArtResource r(Kind::Bitmap, std::move(className), placeholder);
    r._bitmap = std::move(make);
    return r;
}

std::shared_ptr<platform::MovieClip> ArtResource::makeClip() const
{
    if (_kind != Kind::Clip || !_clip) {
        throw std::logic_error("Art resource is not a clip: " + _className);
    }
    // The result is passed on unchecked; createSpriteSheetFromMovieClip and
    // MovieSprite::playAnimation both test it for null.
    return _clip();
}

std::shared_ptr<platform::BitmapData> ArtResource::makeBitmap() const
{
    if (_kind != Kind::Bitmap || !_bitmap) {
        throw std::logic_error("Art resource is not a bitmap: " + _className);
    }
    return _bitmap();
}

} // namespace zozizav

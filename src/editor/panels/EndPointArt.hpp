#pragma once
// The picture of a start or end kind on a palette button.
#include <memory>

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace zozizav {

class ArtResource;

class EndPointArt {
public:
    EndPointArt() = delete;
    /// Draws a dark square one tile side wide into `button` and centres the art (when
    /// there is any) on it; returns the art added.
    static std::shared_ptr<platform::DisplayObject> onSquare(platform::Sprite& button, const ArtResource* art);
};

} // namespace zozizav

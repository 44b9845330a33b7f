#pragma once
// A clip for the large pictures that play one at a time (the title, the radio
// pictures, the closing cut scene): what never moves is painted once into a
// bitmap shared by every instance, and each frame redraws only what moves,
// over it. Shown live rather than converted, so such a picture costs one
// bitmap instead of a sprite sheet of full-size frames.
#include "art/kit/Canvas.hpp"
#include "platform/display/MovieClip.hpp"
#include "vantorgame/ArtResource.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class BitmapData;
class Shape;
} // namespace platform

namespace zozizav {

class SceneClip final : public platform::MovieClip {
public:
    using Draw = std::function<void(Canvas&, int frame)>;

    /// `backdrop` may be null (nothing still); `moving` draws frame 1 .. frames over it.
    SceneClip(int frames, std::shared_ptr<platform::BitmapData> backdrop, Draw moving);

    /// A clip resource of width x height whose still part `still` (drawn once, frame 1) is
    /// shared by all its clips; `moving` is drawn over it on every frame.
    [[nodiscard]] static ArtResource resource(std::string className, int frames, int width, int height, Draw still,
                                              Draw moving);

protected:
    void drawFrame(int frame) override;

private:
    std::shared_ptr<platform::Shape> _moving;
    Draw _draw;
};

} // namespace zozizav

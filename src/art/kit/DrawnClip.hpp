#pragma once
// An art clip whose frames a drawing function paints: the function gets a
// pen over the clip's own graphics (cleared before each frame) and the frame
// number from 1. Families of art are one function with parameters bound in.
#include "art/kit/Canvas.hpp"
#include "platform/display/MovieClip.hpp"
#include "vantorgame/ArtResource.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace zozizav {

class DrawnClip final : public platform::MovieClip {
public:
    using Draw = std::function<void(Canvas&, int frame)>;

    DrawnClip(int frames, Draw draw);

    /// A clip resource of that class name making DrawnClips of `frames` frames.
    [[nodiscard]] static ArtResource resource(std::string className, int frames, Draw draw);
    /// A bitmap resource of width x height painted once by `draw` (frame 1) on first use
    /// and shared afterwards: the animation cache may use it as a sheet as it is.
    [[nodiscard]] static ArtResource bitmap(std::string className, int width, int height, Draw draw);
    /// Paints `draw` (frame 1) into a new transparent bitmap of width x height.
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> paint(int width, int height, const Draw& draw);

protected:
    void drawFrame(int frame) override;

private:
    Draw _draw;
};

} // namespace zozizav

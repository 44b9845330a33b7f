#pragma once
// A clip for the large pictures that play one at a time (the title, the radio
// pictures, the closing cut scene): what never moves is painted once into a
// bitmap shared by every instance, and each frame redraws only what moves,
// over it. Shown live rather than converted, so such a picture costs one
// bitmap instead of a sprite sheet of full-size frames. What moves may come in
// parts, each its own shape: the screen then draws again only round each part,
// not the whole span between the first and the last. A part that says its
// frames repeat is drawn once for each frame of its cycle into a small bitmap,
// and shown from it after, while the clip stands unscaled on whole pixels (as
// it stands when it reaches the stage and at each frame; a clip scaled while
// it is stopped shows its bitmap scaled until its frame changes).
#include "art/kit/Canvas.hpp"
#include "platform/display/MovieClip.hpp"
#include "vantorgame/ArtResource.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class Event;
class BitmapData;
class Shape;
} // namespace platform

namespace zozizav {

class SceneClip final : public platform::MovieClip {
public:
    using Draw = std::function<void(Canvas&, int frame)>;
    /// A moving part; with `repeatsEvery` n > 0 its frame f looks just like frame f - n.
    struct Part {
        Draw draw;
        int repeatsEvery = 0;
    };

    /// `backdrop` may be null (nothing still); each of `moving` draws frame 1 .. frames over
    /// it, in order.
    SceneClip(int frames, std::shared_ptr<platform::BitmapData> backdrop, std::vector<Part> moving);

    /// A clip resource of width x height whose still part `still` (drawn once, frame 1) is
    /// shared by all its clips; `moving` is drawn over it on every frame.
    [[nodiscard]] static ArtResource resource(std::string className, int frames, int width, int height, Draw still,
                                              std::vector<Part> moving);
    [[nodiscard]] static ArtResource resource(std::string className, int frames, int width, int height, Draw still,
                                              Draw moving);

protected:
    void drawFrame(int frame) override;

private:
    /// One frame of a repeating part, drawn once.
    struct Drawn {
        bool done = false;
        std::shared_ptr<platform::BitmapData> image; // null: the frame draws nothing
        double x = 0, y = 0;
    };
    struct Shown {
        Part part;
        std::shared_ptr<platform::Shape> shape;
        std::shared_ptr<platform::Bitmap> bitmap; // repeating parts only
        std::vector<Drawn> cycle;
    };
    /// Whether drawings made at the clip's own scale land on the screen as they are.
    [[nodiscard]] bool plainlyPlaced() const;
    void showDrawn(Shown& shown, int frame);
    void placed(platform::Event& event);

    std::vector<Shown> _parts;
};

} // namespace zozizav

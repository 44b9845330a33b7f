/*
 * Plays a picture as one still backdrop with its moving parts laid above it in the order given.
 * The constructor builds the display list, then each frame change goes through drawFrame, which
 * chooses for each part between drawing into its shape and showing a stored image of the frame.
 * Stored images serve repeating parts while the clip stands unscaled on whole pixels. The resource
 * functions make clips that share one painted backdrop.
 */
#include "art/screens/SceneClip.hpp"

#include "art/kit/DrawnClip.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/events/Event.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

SceneClip::SceneClip(int frames, std::shared_ptr<platform::BitmapData> backdrop, std::vector<Part> moving)
    : platform::MovieClip(frames)
{
    if (backdrop) {
        // Smoothed, so that the picture stays clean when the game scales its clips down.
        addChild(std::make_shared<platform::Bitmap>(std::move(backdrop), true));
    }
    for (auto& part : moving) {
        // The bitmap stays null for a part without a cycle, and drawFrame tells the two kinds
        // apart by that.
        Shown shown{std::move(part), std::make_shared<platform::Shape>(), nullptr, {}};
        addChild(shown.shape);
        if (shown.part.repeatsEvery > 0) {
            // Smoothed for the frames that a clip scaled after they were drawn still shows.
            shown.bitmap = std::make_shared<platform::Bitmap>(nullptr, true);
            addChild(shown.bitmap);
            shown.cycle.resize(std::size_t(shown.part.repeatsEvery));
        }
        _parts.push_back(std::move(shown));
    }
    if (std::any_of(_parts.begin(), _parts.end(), [](const Shown& p) { return p.bitmap != nullptr; })) {
        // Where the clip stands is known once it is placed: drawn again then, in its place.
        addEventListener(platform::Event::ADDED_TO_STAGE, this, &SceneClip::placed);
    }
    redrawFrame();
}

void SceneClip::placed(platform::Event&)
{
    redrawFrame();
}

bool SceneClip::plainlyPlaced() const
{
    // The comparison is exact because a stored image is copied pixel for pixel: at tx 10.5 the
    // floor is 10, so the part is drawn live instead.
    const platform::Matrix m = concatenatedMatrix();
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

void SceneClip::drawFrame(int frame)
{
    const bool plain = plainlyPlaced();
    for (auto& shown : _parts) {
        if (shown.bitmap && plain) {
            showDrawn(shown, frame);
            continue;
        }
        if (shown.bitmap) {
            // Takes the stored image off the screen, or it would cover the live drawing; the cycle
            // keeps it for later.
            shown.bitmap->setBitmapData(nullptr);
        }
        shown.shape->graphics().clear();
        Canvas pen(shown.shape->graphics());
        shown.part.draw(pen, frame);
    }
}

void SceneClip::showDrawn(Shown& shown, int frame)
{
    // Frames count from 1: with a cycle of 12, frame 13 gives 12 % 12 = 0, the slot of frame 1.
    Drawn& drawn = shown.cycle[std::size_t((frame - 1) % shown.part.repeatsEvery)];
    shown.shape->graphics().clear();
    if (!drawn.done) {
        // Set even if nothing gets drawn, so that an empty frame is not tried again.
        drawn.done = true;
        Canvas pen(shown.shape->graphics());
        shown.part.draw(pen, frame);
        const platform::Rectangle bounds = shown.shape->contentBounds();
        if (!bounds.isEmpty()) {
            // Whole pixels round the drawing, with room for its antialiased edge.
            const double x0 = std::floor(bounds.x) - 2, y0 = std::floor(bounds.y) - 2;
            const double x1 = std::ceil(bounds.right()) + 2, y1 = std::ceil(bounds.bottom()) + 2;
            drawn.image = std::make_shared<platform::BitmapData>(int(x1 - x0), int(y1 - y0), true, 0);
            // Moves the drawing's corner to the image's origin; drawn.x and drawn.y put it back on
            // show.
            const platform::Matrix place{1, 0, 0, 1, -x0, -y0};
            drawn.image->draw(*shown.shape, &place);
            drawn.x = x0;
            drawn.y = y0;
        }
        shown.shape->graphics().clear();
    }
    shown.bitmap->setBitmapData(drawn.image);
    shown.bitmap->setPosition(drawn.x, drawn.y);
}

ArtResource SceneClip::resource(std::string className, int frames, int width, int height, Draw still, Draw moving)
{
    return resource(std::move(className), frames, width, height, std::move(still),
                    std::vector<Part>{{std::move(moving), 0}});
}

ArtResource SceneClip::resource(std::string className, int frames, int width, int height, Draw still,
                                std::vector<Part> moving)
{
    // The maker copies the outer pointer, so its clips share one slot, filled by the first and
    // refilled if the bitmap was disposed.
    auto cache = std::make_shared<std::shared_ptr<platform::BitmapData>>();
    return ArtResource::clip(std::move(className), [=] {
        if (still && (!*cache || (*cache)->isDisposed())) {
            *cache = DrawnClip::paint(width, height, still);
        }
        return std::make_shared<SceneClip>(frames, *cache, moving);
    });
}

} // namespace zozizav

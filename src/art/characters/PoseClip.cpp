/*
 * Turns a frame number into a pose key through `_order`, then hides the child last shown and shows
 * that key's child, drawing it if its slot is still empty.
 */
#include "art/characters/PoseClip.hpp"

#include "platform/display/Shape.hpp"

#include <algorithm>
#include <stdexcept>

namespace zozizav {

namespace {
int framesOf(const std::vector<int>& order)
{
    if (order.empty()) {
        throw std::logic_error("A pose clip needs at least one frame");
    }
    return int(order.size());
}
} // namespace

PoseClip::PoseClip(std::vector<int> order, Draw draw)
    : platform::MovieClip(framesOf(order)), _order(std::move(order)), _draw(std::move(draw))
{
    // One slot for each key up to the largest: an order of 0, 0, 2 gives three slots, and slot 1
    // stays empty because no frame asks for it.
    _poses.resize(std::size_t(*std::max_element(_order.begin(), _order.end()) + 1));
    redrawFrame();
}

void PoseClip::drawFrame(int frame)
{
    const int key = _order[std::size_t(std::clamp(frame, 1, totalFrames()) - 1)];
    if (key == _shown) {
        return;
    }
    if (_shown >= 0) {
        _poses[std::size_t(_shown)]->setVisible(false);
    }
    auto& pose = _poses[std::size_t(key)];
    if (!pose) {
        pose = std::make_shared<platform::Shape>();
        Canvas pen(pose->graphics());
        _draw(pen, key);
        pose->setCacheAsBitmap(true);
        addChild(pose);
    }
    pose->setVisible(true);
    _shown = key;
}

ArtResource PoseClip::resource(std::string className, std::vector<int> order, Draw draw)
{
    // Called for its check alone, so that an empty order throws here and not when a clip is made.
    framesOf(order);
    return ArtResource::clip(std::move(className), [order = std::move(order), draw = std::move(draw)] {
        return std::make_shared<PoseClip>(order, draw);
    });
}

} // namespace zozizav

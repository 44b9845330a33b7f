#pragma once
// A clip whose frames show a few poses over and over: a resting mood holds
// each pose for several frames and comes back to the same ones. Each pose is
// drawn once, into a child shape of its own kept as a bitmap, and a frame
// only shows the child of its pose; so stepping through the clip, as the
// animation cache does when it converts it, renders each pose once instead
// of once a frame.
#include "art/kit/Canvas.hpp"
#include "platform/display/MovieClip.hpp"
#include "vantorgame/ArtResource.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Shape;
}

namespace zozizav {

class PoseClip final : public platform::MovieClip {
public:
    /// Draws pose `key` (0 .. keys - 1).
    using Draw = std::function<void(Canvas&, int key)>;

    /// `order[f]` is the pose of frame f + 1; every value from 0 to its largest must be a pose
    /// `draw` can draw. An empty order is a std::logic_error.
    PoseClip(std::vector<int> order, Draw draw);

    /// A clip resource of that class name making PoseClips.
    [[nodiscard]] static ArtResource resource(std::string className, std::vector<int> order, Draw draw);

protected:
    void drawFrame(int frame) override;

private:
    std::vector<int> _order;
    Draw _draw;
    std::vector<std::shared_ptr<platform::Shape>> _poses; // made when first shown
    int _shown = -1;
};

} // namespace zozizav

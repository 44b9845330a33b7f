#pragma once
// The board's rectangle as a mask: a black box at the board's origin, 11 tiles
// wide and 10 high, put on the play screen, for a sprite that must show only
// over the board (an effect on an edge tile, a walker coming in from outside).
#include <memory>

namespace platform {
class DisplayObject;
}

namespace zozizav {

class BoardMask {
public:
    BoardMask() = delete;
    /// The mask, already on the play screen; null when no play screen is up.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> make();
};

} // namespace zozizav

#pragma once
// The fine's and the injunction's notices drawn the cheap way: the parts that
// stand still (the paper, its print, the plate) are painted once a run into an
// image that each frame only places, turns or squashes; only what moves (the
// stamp, the wings, the hourglass, the gavel) is drawn anew. A notice played
// as a live clip would draw all of it every frame.
#include "platform/display/Sprite.hpp"

#include <memory>
#include <string>

namespace platform {
class Bitmap;
class Shape;
} // namespace platform

namespace zozizav {

class NoticeLayers : public platform::Sprite {
public:
    /// The layers of the notice played as animation `id` ("fine" or "injunction"); null for another id.
    [[nodiscard]] static std::shared_ptr<NoticeLayers> make(const std::string& id);

    enum class Kind { Fine, Injunction };
    explicit NoticeLayers(Kind kind);

    /// Shows the notice's frame (from 0), as its clip would.
    void show(int frame);

private:
    Kind _kind;
    int _shown = -1;
    // The fine: the ticket image turned and scaled about its middle (or, at full size, an
    // image painted turned), the moving parts drawn in the same frame. The injunction: the
    // squashed order holds the image and the hourglass, the gavel goes above.
    std::shared_ptr<platform::Sprite> _paper;
    std::shared_ptr<platform::Sprite> _turn;
    std::shared_ptr<platform::Bitmap> _turned;
    std::shared_ptr<platform::Bitmap> _still;
    std::shared_ptr<platform::Shape> _onPaper;
    std::shared_ptr<platform::Shape> _above;
};

} // namespace zozizav

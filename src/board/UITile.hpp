#pragma once
// A slot of the piece panel: a board tile reused to carry a piece (and, on a
// preview slot, its blueprint) that sit beside it in the panel. The tile draws
// only a transparent square, the pointer target; each step it hands its place
// and scale to its piece and blueprint and steps them. It slides into its slot
// from above (slideIn) or from the left (slideQueue) over COUNTER steps.
#include "board/Tile.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>
#include <string>

namespace zozizav {

class MovieSprite;

class UITile : public Tile {
public:
    /// Steps of a slide.
    static constexpr int COUNTER = 10;
    enum class Animation { Idle, SlideIn, SlideInQueue };

    UITile();

    /// The slot's place in the panel.
    platform::Point idlePosition;
    /// The blueprint shown in place of the piece on a preview slot; null on selectable slots.
    std::shared_ptr<MovieSprite> bluePrintPipe;

    /// The piece without a build; on a blueprint slot the piece hides and the
    /// blueprint plays the kind's blueprint art.
    void setPipe(const std::string& type, bool building = false) override;
    /// One step of the slide, then the piece and the blueprint follow and step.
    void update();
    void slideIn();
    void slideQueue();
    [[nodiscard]] Animation animationMode() const { return _animationMode; }
    /// Destroys the blueprint, clears the square, then the tile teardown.
    void destroy() override;

private:
    void startSlide(Animation mode, platform::Point from);

    Animation _animationMode = Animation::Idle;
    int _counter = 0;
    platform::Point _start;
    platform::Point _end;
};

} // namespace zozizav

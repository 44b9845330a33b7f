#pragma once
// One board of the end-of-game slideshow: the picture saved when the level
// ended, its level number and one entry of the credits. It slides into the
// window, holds, and slides out while the next board (`next`) slides in; the
// first level's board, shown last, ends with the final animation instead.
// It steps on every displayed frame once on the stage: the slides are timed on
// the play clock, the hold in frames.
#include "platform/display/Geometry.hpp"
#include "platform/display/Sprite.hpp"
#include "vantorgame/interfaces/IDestroyable.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zozizav {

class ExternalImage;
class WinFinalAnimation;

class WinScreenLevel : public platform::Sprite, public IDestroyable {
public:
    static constexpr int IDLE = 0;
    static constexpr int IN = 1;
    static constexpr int OUT = 2;
    static constexpr int DISPLAY_DELAY = 3;
    static constexpr int FINAL_SCREEN = 4;
    static constexpr int MOVE_DURATION = 440;
    static constexpr int DELAY = 90;
    static constexpr std::size_t CREDIT_COUNT = 23;
    /// Credit headings and their sub-lines, one pair per board from position 23 down to 1.
    static const std::array<std::string, CREDIT_COUNT> CREDITS;
    static const std::array<std::string, CREDIT_COUNT> SUBCREDITS;

    WinScreenLevel();

    int levelIndex = -1;
    int startDirection = -1;
    int endDirection = -1;
    std::weak_ptr<WinScreenLevel> next;

    /// Requests the picture and builds the labels; a second call does nothing.
    void loadImage();
    void slideIn();
    void slideOut();
    void showFinalWinAnimation();
    void destroy() override;

    /// The slide's easing on one axis: from `start` by `change` over `duration`, at `t`.
    [[nodiscard]] static double ease(double t, double start, double change, double duration);
    /// The credit entry of a store position: nothing for position 0 and from 24 up.
    [[nodiscard]] static int creditIndexFor(int levelIndex);
    /// The offset, in board sizes, of the side that a direction names when a board enters
    /// (the side it comes from) or leaves (the side it goes to).
    [[nodiscard]] static platform::Point entrySide(int endDirection);
    [[nodiscard]] static platform::Point exitSide(int startDirection);

    [[nodiscard]] int mode() const { return _mode; }
    [[nodiscard]] bool imageRequested() const { return _imageRequested; }
    [[nodiscard]] const std::shared_ptr<ExternalImage>& picture() const { return _bitmap; }
    [[nodiscard]] const std::shared_ptr<WinFinalAnimation>& finalAnimation() const { return _final; }
    [[nodiscard]] const std::string& heading() const { return _heading; }
    [[nodiscard]] const std::string& subHeading() const { return _subHeading; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& levelLabel() const { return _levelLabel; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& creditBox() const { return _creditBox; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& endWord() const { return _endWord; }

private:
    void addedToStage(platform::Event& event);
    void enterFrame(platform::Event& event);
    /// One step of the slide in progress; true when it has arrived.
    bool stepSlide();

    std::shared_ptr<ExternalImage> _bitmap;
    double _width = 0;
    double _height = 0;
    std::shared_ptr<platform::Sprite> _levelLabel;
    std::shared_ptr<platform::Sprite> _creditBox;
    std::shared_ptr<platform::DisplayObject> _endWord;
    std::shared_ptr<WinFinalAnimation> _final;
    std::string _heading;
    std::string _subHeading;
    int _mode = IDLE;
    int _moveDuration = MOVE_DURATION;
    int _delay = DELAY;
    std::int64_t _slideStartAt = 0;
    platform::Point _startPosition;
    platform::Point _endPosition;
    bool _imageRequested = false;
    bool _listensForFrames = false;
};

} // namespace zozizav

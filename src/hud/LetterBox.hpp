#pragma once
// The end of a decided level: black bars slide in at the top and bottom of the
// screen while the play screen slides up, one bar height in 12 frames, then all
// stays until the next screen. It steps on the frame notification but stands
// still while the game is paused, so a pause menu opened meanwhile freezes it.
// Neither the letterbox nor its bars take the pointer: the pause button still
// works under them.
//
// One per level, on the stage above everything: instance() makes it; destroy()
// (or the end of the level) drops it. It never moves the screen back.
#include "platform/display/Sprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>

namespace zozizav {

class LetterBox : public platform::Sprite {
public:
    /// Pixels per frame of every move.
    static constexpr double MOVE_SPEED = 5;
    std::int32_t depth;

    LetterBox();

    [[nodiscard]] static std::shared_ptr<LetterBox> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<LetterBox> instanceIfAny() { return _instance.ifAny(); }

    /// Half the board's top offset: 60 at full scale.
    [[nodiscard]] static double barHeight();
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& topBar() const { return _top; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& bottomBar() const { return _bottom; }

    void destroy() override;

private:
    void addedToStage(platform::Event& event);
    void enterFrame(platform::Event& event);

    static inline ScopedInstance<LetterBox, Scope::Level> _instance;

    std::shared_ptr<platform::Sprite> _top;
    std::shared_ptr<platform::Sprite> _bottom;
};

} // namespace zozizav

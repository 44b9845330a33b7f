#pragma once
// An injunction: for five seconds of play the player may not take pieces. The
// block starts with the notice and is set again, to the full five seconds, once
// the notice has unfolded (frame 13); from then on a countdown shows the whole
// seconds left, plus one. The notice holds its last frame until the block runs
// out, then the agent comes to the tile.
#include "effects/NoticeEffect.hpp"

#include <memory>

namespace zozizav {

class PipeText;

class InjunctionEffect : public NoticeEffect {
public:
    /// The frame at which the block is set again and the countdown appears.
    static constexpr int REARM_FRAME = 13;
    /// The frame the notice holds.
    static constexpr int HOLD_FRAME = 127;

    InjunctionEffect();
    void update() override;
    /// The effect's teardown, then its opening sound is cut.
    void destroy() override;

    /// The countdown; null before the start-up and after the end.
    [[nodiscard]] const std::shared_ptr<PipeText>& countdown() const { return _countdown; }

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::shared_ptr<PipeText> _countdown;
};

} // namespace zozizav

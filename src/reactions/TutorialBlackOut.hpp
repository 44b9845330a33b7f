#pragma once
// The dimming behind a tutorial bubble: one black sheet of 0.75 opacity over
// the whole screen, on the layer just below the farmer and the boss, blind to
// the pointer so that the tap on the bubble gets through. Taking it off the
// screen keeps it whole, and the same sheet serves every later tutorial line.
//
// One for the run (the run scope): instance() makes it on first use.
#include "constants/IHasDepth.hpp"
#include "platform/display/Sprite.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>

namespace zozizav {

class TutorialBlackOut : public platform::Sprite, public IHasDepth {
public:
    [[nodiscard]] static std::shared_ptr<TutorialBlackOut> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<TutorialBlackOut> instanceIfAny() { return _instance.ifAny(); }

    TutorialBlackOut();

    [[nodiscard]] std::int32_t depth() const override;
    /// Tears its children down and takes it off the screen; the sheet and the object stay.
    void destroy() override;

private:
    void addedToStage(platform::Event& event);

    static inline ScopedInstance<TutorialBlackOut, Scope::Run> _instance;
};

} // namespace zozizav

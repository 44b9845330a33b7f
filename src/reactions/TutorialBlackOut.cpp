/*
 * Draws the dimming sheet when it first reaches the stage and keeps it out of the pointer's way.
 */
#include "reactions/TutorialBlackOut.hpp"

#include "constants/Depths.hpp"
#include "settings/PlatformSettings.hpp"
#include "utils/GeneralUtils.hpp"

namespace zozizav {

TutorialBlackOut::TutorialBlackOut()
{
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &TutorialBlackOut::addedToStage);
}

std::int32_t TutorialBlackOut::depth() const { return Depths::TUTORIAL_BLACKOUT; }

void TutorialBlackOut::addedToStage(platform::Event& /*event*/)
{
    // Without this, a later return to the stage would add another rectangle to the same drawing.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &TutorialBlackOut::addedToStage);
    graphics().beginFill(0x000000, 0.75);
    graphics().drawRect(0, 0, PlatformSettings::WIDTH, PlatformSettings::HEIGHT);
    graphics().endFill();
}

void TutorialBlackOut::destroy() { GeneralUtils::smartDestroy(this); }

} // namespace zozizav

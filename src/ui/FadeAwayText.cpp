/*
 * Counts displayed frames from the moment the text reaches the stage and destroys it when the
 * count runs out.
 */
#include "ui/FadeAwayText.hpp"

namespace zozizav {

FadeAwayText::FadeAwayText(int fontId) : PipeText(fontId)
{
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &FadeAwayText::addedToStage);
}

void FadeAwayText::addedToStage(platform::Event& /*event*/)
{
    // Dropped after the first arrival, so a notice moved to another parent is not set up twice.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &FadeAwayText::addedToStage);
    setColour(0x000000);
    setBackground(true);
    setMultiline(true);
    addEventListener(platform::Event::ENTER_FRAME, this, &FadeAwayText::enterFrame);
}

void FadeAwayText::enterFrame(platform::Event& /*event*/)
{
    --counter;
    if (counter <= 0) {
        removeEventListener(platform::Event::ENTER_FRAME, this, &FadeAwayText::enterFrame);
        destroy();
    }
}

} // namespace zozizav

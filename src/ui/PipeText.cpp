/*
 * Gives a new field its scaled size and keeps the letter spacing of the TURNPIKE face in step with
 * each size set.
 */
#include "ui/PipeText.hpp"

#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

PipeText::PipeText(int fontId) : EmbeddedText(fontId)
{
    setMultiline(true);
    // The size is a whole number: the scaled value is cut (12 x 0.5 = 6, 11 x 0.5 = 5).
    setSize(static_cast<int>(DEFAULT_SIZE * AnimationCollection::globalScale));
}

void PipeText::setSize(int size)
{
    EmbeddedText::setSize(size);
    if (defaultTextFormat().font != TURNPIKE) {
        return;
    }
    platform::TextFormat later = defaultTextFormat();
    later.letterSpacing = condensedSpacing(size);
    setDefaultTextFormat(later);
    // The default format serves text set later, so text already shown needs the spacing set in its
    // own format.
    platform::TextFormat present = textFormat();
    present.letterSpacing = later.letterSpacing;
    setTextFormat(present);
}

double PipeText::condensedSpacing(int size)
{
    // Size 10 gives 1 pixel, 12 gives 0.78, and 14 or more gives none.
    if (size <= 10) {
        return size * 0.1;
    }
    return size < 14 ? size * 0.065 : 0;
}

} // namespace zozizav

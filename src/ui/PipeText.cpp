#include "ui/PipeText.hpp"

#include "vantorgame/AnimationCollection.hpp"

namespace zozizav {

PipeText::PipeText(int fontId) : EmbeddedText(fontId)
{
    setMultiline(true);
    // The size is a whole number: the scaled value is cut (12 x 0.5 = 6, 11 x 0.5 = 5).
    setSize(static_cast<int>(DEFAULT_SIZE * AnimationCollection::globalScale));
}

} // namespace zozizav

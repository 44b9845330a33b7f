#include "editor/panels/Fitting.hpp"

#include "platform/controls/PushButton.hpp"
#include "platform/text/TextField.hpp"
#include "vantorgame/ui/EmbeddedText.hpp"

#include <cmath>
#include <memory>

namespace zozizav {

namespace {

// Room kept clear at each end of a button for its caps.
constexpr double BUTTON_MARGIN = 10;
// Room kept at each end of a tab.
constexpr double TAB_MARGIN = 3;

platform::TextField* captionOf(platform::PushButton& button)
{
    for (int n = 0; n < button.numChildren(); ++n) {
        if (auto* caption = dynamic_cast<platform::TextField*>(button.getChildAt(n).get())) {
            return caption;
        }
    }
    return nullptr;
}

} // namespace

void fitCaption(platform::PushButton& button, double smallest)
{
    platform::TextField* caption = captionOf(button);
    if (!caption) {
        return;
    }
    auto style = button.style();
    const double room = button.buttonWidth() - 2 * BUTTON_MARGIN;
    while (caption->boxWidth() > room && style.textSize - 0.5 >= smallest) {
        style.textSize -= 0.5;
        button.setStyle(style);
    }
    if (caption->boxWidth() > room) {
        button.setWidth(std::ceil(caption->boxWidth() + 2 * BUTTON_MARGIN));
    }
}

int tabWidthFor(const std::string& caption, int least)
{
    // Measured as the box's own label draws it.
    const auto probe = std::make_shared<EmbeddedText>();
    probe->setText(caption);
    const int needed =
        static_cast<int>(std::ceil(probe->textWidth() + 2 * platform::TextField::GUTTER + 2 * TAB_MARGIN));
    return needed > least ? needed : least;
}

} // namespace zozizav

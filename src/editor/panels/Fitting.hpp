#pragma once
// The tool panels' captions were laid out for a smaller face than the one the
// controls draw with: these keep a caption inside its button or tab rather
// than running over the neighbours.
#include <string>

namespace platform {
class PushButton;
}

namespace zozizav {

/// Shrinks the caption's text down to `smallest` until it fits between the button's
/// end caps; a caption that still does not fit widens the button instead.
void fitCaption(platform::PushButton& button, double smallest = 9);

/// The width of a box tab that shows `caption` whole: `least`, or more for a longer caption.
[[nodiscard]] int tabWidthFor(const std::string& caption, int least);

} // namespace zozizav

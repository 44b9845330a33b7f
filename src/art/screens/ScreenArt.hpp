#pragma once
// The drawn art of every screen around the board: the HUD bar and its pieces,
// the joystick cursor's frame, the dump truck, the pause menu, the score card,
// level select, the title menu, the end of the game, the radio pictures, and
// the preloader bar (which the game makes by class). Found by registry id or
// by art class name. Resources live for the whole run.
#include "vantorgame/ArtResource.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class ScreenArt {
public:
    ScreenArt() = delete;

    /// The resource of a registry id or of an art class name; null when the screens draw none.
    [[nodiscard]] static const ArtResource* find(std::string_view idOrClass);
    /// The registry ids the screens draw, sorted.
    [[nodiscard]] static std::vector<std::string> ids();
    /// The art classes the game makes by class rather than through the registry.
    [[nodiscard]] static std::vector<std::string> classOnly();
    /// The art class behind a registry id of the screens (the id itself for most).
    [[nodiscard]] static std::string classOf(std::string_view id);

    /// How each animation of the screens is defined in the configuration: its frames, the
    /// cell in design units, where the clip's origin lies in it, and whether it is shown
    /// as a live clip (large scenes played one at a time keep no sprite sheet) or converted.
    struct Layout {
        const char* id;
        int frames;
        int width;
        int height;
        int offsetX;
        int offsetY;
        bool loops;
        bool live;
    };
    [[nodiscard]] static std::span<const Layout> layouts();
    /// The layout of an id, or null (the preloader bar, made by class, has none).
    [[nodiscard]] static const Layout* layout(std::string_view id);
    /// The `animation` elements of the layouts, one a line, framed by the comments that mark
    /// the screens' block in the configuration.
    [[nodiscard]] static std::string configBlock();
};

/// ScreenArt::find.
[[nodiscard]] inline const ArtResource* findScreenArt(std::string_view id)
{
    return ScreenArt::find(id);
}

} // namespace zozizav

#pragma once
// The drawn art of the board: every picture the board shows, by art class
// name and by registry id (the pieces, their builds, blueprints and cracks,
// the fills, the terrain, water and roads, the backgrounds, the markers),
// plus the eight start and end pictures, which the game makes by class.
// Resources live for the whole run.
#include "vantorgame/ArtResource.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class BoardArt {
public:
    BoardArt() = delete;

    /// The resource of a registry id or of an art class name; null when the board draws none.
    [[nodiscard]] static const ArtResource* find(std::string_view idOrClass);
    /// The registry ids the board draws, sorted.
    [[nodiscard]] static std::vector<std::string> ids();
    /// The art classes the board makes by class rather than through the registry.
    [[nodiscard]] static std::vector<std::string> classOnly();
    /// The art class behind a registry id of the board (the id itself for most).
    [[nodiscard]] static std::string classOf(std::string_view id);
};

/// BoardArt::find.
[[nodiscard]] inline const ArtResource* findBoardArt(std::string_view id)
{
    return BoardArt::find(id);
}

} // namespace zozizav

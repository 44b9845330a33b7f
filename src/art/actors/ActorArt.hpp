#pragma once
// The drawn art of everything that walks, grazes, burns or leaks on the board:
// the people, the animals and the effects, by registry id and by art class
// name, with the animation definition each is drawn for (frame count, cell
// size, looping). Cells are drawn from their top left at scale 1, so every
// definition has offsets 0 and scale 1. Resources live for the whole run.
#include "vantorgame/ArtResource.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class ActorArt {
public:
    ActorArt() = delete;

    /// How an id is to be defined in the configuration's `movieclips`.
    struct Clip {
        const char* id;
        const char* className;
        int frames;
        int width;
        int height;
        bool loops;
        /// Played as a live clip rather than converted: large and mostly still, so a sheet
        /// would cost far more than drawing it.
        bool live;
    };

    /// Every id drawn here, in the registry's order.
    [[nodiscard]] static std::span<const Clip> clips();
    /// The definition of an id, or null.
    [[nodiscard]] static const Clip* clip(std::string_view id);
    /// The resource of a registry id or of an art class name; null when not drawn here.
    [[nodiscard]] static const ArtResource* find(std::string_view idOrClass);
};

/// ActorArt::find.
[[nodiscard]] inline const ArtResource* findActorArt(std::string_view id)
{
    return ActorArt::find(id);
}

} // namespace zozizav

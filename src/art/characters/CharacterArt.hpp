#pragma once
// The drawn art of the farmer and the boss, by registry id: their five moods
// each with its in and out clips, the threat gauge and needle, the speech
// bubble forming and popping, the cash bundle, and the portrait windows of
// the score card and the level select. Also the animation definitions that
// app/config.xml holds for them, so that a test can hold the two together.
// Resources live for the whole run.
#include "vantorgame/ArtResource.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class CharacterArt {
public:
    CharacterArt() = delete;

    /// How the animation cache is to show one of these resources: always a clip converted to
    /// a sheet with merged frames, at scale 1, its origin at the frame's top left.
    struct Definition {
        std::string id;
        int frames;
        int width;
        int height;
        bool loops;
    };

    /// The resource of a registry id; null when it is not one of these.
    [[nodiscard]] static const ArtResource* find(std::string_view id);
    /// The ids drawn here, sorted.
    [[nodiscard]] static std::vector<std::string> ids();
    /// One definition per id, moods first.
    [[nodiscard]] static const std::vector<Definition>& definitions();
    /// The `animation` elements of the definitions, one a line, between the comments that
    /// frame this art's block in the configuration.
    [[nodiscard]] static std::string configBlock();
};

/// CharacterArt::find.
[[nodiscard]] inline const ArtResource* findCharacterArt(std::string_view id)
{
    return CharacterArt::find(id);
}

} // namespace zozizav

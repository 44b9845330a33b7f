#pragma once
// Every embedded art class of the game by name: what the asset registry binds
// its ids to, and the pictures the game makes by class (start and end
// indicators, the preloader bar). A class is the drawing of the art family that
// draws it (the board, the characters, the actors, the screens) and a
// placeholder of the same kind only while none draws it. Resources live for
// the whole run.
#include "vantorgame/ArtResource.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zozizav {

class ArtLibrary {
public:
    ArtLibrary() = delete;

    /// What an art class is: its kind, frame count (clips) and size in design units.
    struct Entry {
        const char* className;
        ArtResource::Kind kind;
        int frames;
        int width;
        int height;
    };

    /// The resource of that class; std::logic_error "No art class named: " + name otherwise.
    [[nodiscard]] static const ArtResource& get(std::string_view className);
    [[nodiscard]] static bool has(std::string_view className);
    /// Every class as the library holds it, measured on its resource (the first call makes
    /// one clip or bitmap of each, so it is for tests and tools).
    [[nodiscard]] static std::span<const Entry> entries();
    /// Every class as its placeholder is made, drawn or not.
    [[nodiscard]] static std::span<const Entry> placeholderSpecs();
    /// The classes still waiting for their drawing, sorted.
    [[nodiscard]] static std::vector<std::string> placeholders();
};

} // namespace zozizav

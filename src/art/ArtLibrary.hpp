#pragma once
// Every embedded art class of the game by name: what the asset registry binds
// its ids to, and the pictures the game makes by class (start and end
// indicators, the preloader bar). Resources live for the whole run.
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
    [[nodiscard]] static std::span<const Entry> entries();
    /// The classes still waiting for their drawing, sorted.
    [[nodiscard]] static std::vector<std::string> placeholders();
};

} // namespace zozizav

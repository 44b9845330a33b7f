#pragma once
// Stand-ins for art that is not drawn yet: recognisable at a glance and cheap.
// A clip is an outlined box with the class's initial, of the class's frame
// count and size; a bitmap a filled rectangle of its size with a dark edge.
// Every one is flagged isPlaceholder.
#include "art/ArtLibrary.hpp"
#include "vantorgame/ArtResource.hpp"

namespace zozizav {

class PlaceholderArt {
public:
    PlaceholderArt() = delete;

    [[nodiscard]] static ArtResource make(const ArtLibrary::Entry& spec);
    /// The box colour of a class: the same on every run, varied between classes.
    [[nodiscard]] static std::uint32_t colourFor(std::string_view className);
};

} // namespace zozizav

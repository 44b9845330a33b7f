#pragma once
// Which art family draws each registry id, and the group it belongs to
// within the family, so that the contact sheet can group the art and every id
// has exactly one owner. The families: "board" (pieces, ground, buildings,
// water), "characters" (the farmer and the boss), "actors" (actors, animals
// and effects) and "screens" (HUD, menus, score card, level select, title and
// radio pictures).
#include <span>
#include <string_view>

namespace zozizav {

class ArtFamilies {
public:
    ArtFamilies() = delete;

    struct Entry {
        const char* id;
        /// The group within the family ("piece", "water", "animal", ...).
        const char* group;
        /// "board", "characters", "actors" or "screens".
        std::string_view family;
    };

    /// The family names, in drawing order.
    static constexpr std::string_view FAMILIES[] = {"board", "characters", "actors", "screens"};

    /// Every registry id once, in the registry's order.
    [[nodiscard]] static std::span<const Entry> all();
    /// The entry of an id, or null.
    [[nodiscard]] static const Entry* find(std::string_view id);
};

} // namespace zozizav

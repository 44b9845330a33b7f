#pragma once
// Which art family and which art issue each registry id belongs to, so that
// the contact sheet can group the art and every id has exactly one owner.
// Issue 12 draws the board, 21 the farmer and the boss, 22 actors, animals
// and effects, 23 the HUD, menus, score card, level select, title and radio
// pictures.
#include <span>
#include <string_view>

namespace zozizav {

class ArtFamilies {
public:
    ArtFamilies() = delete;

    struct Entry {
        const char* id;
        const char* family;
        int issue;
    };

    /// Every registry id once, in the registry's order.
    [[nodiscard]] static std::span<const Entry> all();
    /// The entry of an id, or null.
    [[nodiscard]] static const Entry* find(std::string_view id);
};

} // namespace zozizav

#pragma once
// The level store: every level record the game knows, read at start-up from
// the shipped levels (sorted by name) and then the user's levels, which
// replace shipped levels of the same name in place or follow them. The play
// state, level select, the end slideshow and the editor look levels up here.
//
// No two records share a name, as addLevel replaces. Records are handed out
// as the stored objects themselves; nothing is ever removed. One thread only.
#include "save/LevelSave.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace zozizav {

class LoadedLevels {
public:
    LoadedLevels() = delete;

    /// Replaces the first record of the same name in place, else appends.
    /// A null record is a programming error (std::logic_error).
    static void addLevel(std::shared_ptr<LevelSave> level);
    /// The store's own list in its present order.
    [[nodiscard]] static std::vector<std::shared_ptr<LevelSave>>& getLevels();
    /// Ascending by name, comparing character codes: "10" before "2", "Z" before "a".
    static void sortLevels();
    /// The first record of that name, or null.
    [[nodiscard]] static std::shared_ptr<LevelSave> getLevelByName(std::string_view name);
    /// The position of the first record of that name, or -1.
    [[nodiscard]] static int getLevelIndexByName(std::string_view name);
};

} // namespace zozizav

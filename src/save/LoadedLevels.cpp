/*
 * Keeps one process-wide list of shared level records and finds entries by scanning their names
 * from the front. Adding a record does not keep the list sorted, so new names stay at the end
 * until sortLevels runs again. Indexes are positions in the present order, and a sort can make
 * earlier ones point at other records.
 */
#include "save/LoadedLevels.hpp"

#include <algorithm>
#include <stdexcept>

namespace zozizav {

void LoadedLevels::addLevel(std::shared_ptr<LevelSave> level)
{
    if (!level) {
        throw std::logic_error("LoadedLevels.addLevel given no level");
    }
    auto& levels = getLevels();
    auto same = std::find_if(levels.begin(), levels.end(),
                             [&](const std::shared_ptr<LevelSave>& stored) { return stored->name == level->name; });
    if (same != levels.end()) {
        *same = std::move(level);
    } else {
        levels.push_back(std::move(level));
    }
}

std::vector<std::shared_ptr<LevelSave>>& LoadedLevels::getLevels()
{
    static std::vector<std::shared_ptr<LevelSave>> levels;
    return levels;
}

void LoadedLevels::sortLevels()
{
    // std::string compares its bytes as unsigned characters, which for UTF-8
    // is the order of the character codes.
    auto& levels = getLevels();
    std::stable_sort(levels.begin(), levels.end(),
                     [](const std::shared_ptr<LevelSave>& a, const std::shared_ptr<LevelSave>& b) {
                         return a->name < b->name;
                     });
}

std::shared_ptr<LevelSave> LoadedLevels::getLevelByName(std::string_view name)
{
    int index = getLevelIndexByName(name);
    return index < 0 ? nullptr : getLevels()[static_cast<std::size_t>(index)];
}

int LoadedLevels::getLevelIndexByName(std::string_view name)
{
    const auto& levels = getLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace zozizav

#pragma once
// The farmer's and the boss's review sheets: both characters in every mood
// (sampled frames of each resting clip with its in and out clips, and their
// props as the game puts them together), their portraits at 0.6 and 0.4
// behind the score card's and the level select's windows, and the bottom of
// the play screen with both in place, calm and furious. Also prints what the
// mood clips' sheets take once converted with frame merging.
#include <string>

namespace zozizav {

class CharacterSheets {
public:
    CharacterSheets() = delete;

    /// Writes characters-moods.png, characters-portraits.png, characters-placed-calm.png and
    /// characters-placed-furious.png into `folder`.
    static void render(const std::string& folder);
};

} // namespace zozizav

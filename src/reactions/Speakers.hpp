#pragma once
// The play screen's side of the speech lines: who a line asked for by the
// board is addressed to, and the lines that open a level.
#include "board/IPlayScreen.hpp"

#include <memory>
#include <string>

namespace zozizav {

class ISpeechable;

class Speakers {
public:
    Speakers() = delete;

    /// The boss, the farmer (each made on first use) or the HUD's stand-in.
    [[nodiscard]] static std::shared_ptr<ISpeechable> of(IPlayScreen::Speaker speaker);
    /// The level's opening lines: the boss's extra line of a few levels, then the line named
    /// as the level, for the boss or the farmer as its target says (any other target: none).
    static void sayLevelStart(const std::string& levelName);
};

} // namespace zozizav

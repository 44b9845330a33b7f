#pragma once
// The outcome of the level just ended, as the play state leaves it in the
// game record's summaryScreenMode for the round summary to read.
namespace zozizav {

class SummaryScreenModes {
public:
    SummaryScreenModes() = delete;

    /// The level was won.
    static constexpr const char* ROUND_SUMMARY = "Round Summary";
    /// The level was lost.
    static constexpr const char* GAME_OVER = "Game Over";
};

} // namespace zozizav

#pragma once
// The name of the saved-data store and its keys. A level's keys carry its
// index in the level order (from 0, in decimal), not its name.
#include <cstdint>
#include <string>

namespace zozizav {

class SavedSettings {
public:
    SavedSettings() = delete;

    static inline const std::string SAVE_NAME = "Zozizav";
    static inline const std::string MUTE_MUSIC = "muteMusic";
    static inline const std::string MUTE_SFX = "muteSFX";
    static inline const std::string HIGHEST_UNLOCKED_LEVEL = "HighestUnlockedLevel";
    /// The speech ids whose tutorial showing is still to come, joined by ",".
    static inline const std::string TUTORIAL_MESSAGES = "tutorialMessages";

    [[nodiscard]] static std::string getSaveNameForFarmerScore(std::int32_t index)
    {
        return "level" + std::to_string(index) + "FarmerScore";
    }
    [[nodiscard]] static std::string getSaveNameForBossScore(std::int32_t index)
    {
        return "level" + std::to_string(index) + "BossScore";
    }
    [[nodiscard]] static std::string getSaveNameForLevelPass(std::int32_t index)
    {
        return "level" + std::to_string(index) + "Passed";
    }
    [[nodiscard]] static std::string getSaveNameForLevelPlayed(std::int32_t index)
    {
        return "level" + std::to_string(index) + "Played";
    }
};

} // namespace zozizav

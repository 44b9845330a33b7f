#pragma once
// The game-wide settings: money, the current level's countdown and fill
// speed, the switches of the build, the end-of-level lock, the device the
// game runs on, and the per-level tables with the rules of a few levels.
//
// The per-level tables are keyed by the exact level name ("01" to "24"); any
// other name takes each table's default.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zozizav {

class GameSettings {
public:
    GameSettings() = delete;

    /// Multiplier of every pipe's fill speed in the current level; unset (NaN)
    /// until a level is built.
    static inline double fillSpeedMultiplier = std::numeric_limits<double>::quiet_NaN();
    /// Gas countdown in milliseconds of play clock.
    static inline std::int32_t flowStartDelay = 30000;
    static inline std::int32_t pipeCost = 100;
    static inline std::int32_t quickCompleteBonusPerPipe = 50;
    static inline std::int32_t fine = 400;
    /// Percent chance that a suggested straight piece becomes a reservoir piece.
    static inline std::int32_t resevoirPipeChance = 15;
    static inline bool arcadeModeActive = false;
    static inline bool showQuillbayLogo = false;
    static inline bool allowCloudEffect = true;
    static inline bool replaceAnimatedBackgroundWithStaticBackground = false;
    static inline bool hackAssetConfigurationForLowPowerDevices = false;
    static inline std::int32_t highestUnlockedLevel = 0;
    /// Set when a level is won or lost, cleared when the next one is built.
    static inline bool gameLockedforEndOfRound = false;
    /// The effect kinds that a level file keeps; filled by start-up.
    static inline std::vector<std::string> effectsToSaveWithLevels;

    // Model words reported by the tablet systems this game once shipped on.
    static inline const std::string IPHONE_1G = "iPhone1,1";
    static inline const std::string IPHONE_3G = "iPhone1";
    static inline const std::string IPHONE_3GS = "iPhone2";
    static inline const std::string IPHONE_4 = "iPhone3";
    static inline const std::string IPHONE_4S = "iPhone4";
    static inline const std::string IPHONE_5PLUS = "iPhone";
    static inline const std::string TOUCH_1G = "iPod1,1";
    static inline const std::string TOUCH_2G = "iPod2,1";
    static inline const std::string TOUCH_3G = "iPod3,1";
    static inline const std::string TOUCH_4G = "iPod4,1";
    static inline const std::string TOUCH_5PLUS = "iPod";
    static inline const std::string IPAD_1 = "iPad1";
    static inline const std::string IPAD_2 = "iPad2";
    static inline const std::string IPAD_3 = "iPad3";
    static inline const std::string IPAD_4PLUS = "iPad";
    static inline const std::string UNKNOWN = "unknown";
    /// On these the art is drawn at half scale and heavy clips become bitmaps.
    static inline const std::vector<std::string> LOW_END_DEVICES = {
        IPHONE_1G, IPHONE_3G, IPHONE_3GS, TOUCH_1G, TOUCH_2G, TOUCH_3G, TOUCH_4G, TOUCH_5PLUS};

    /// The device named by the operating system's description: for "iPhone OS
    /// <version> <model>" the first known identifier found inside the model
    /// word, in a fixed order (so "iPhone10,3" reads as "iPhone1"); "unknown"
    /// for every other system, Linux included.
    [[nodiscard]] static std::string getDevice(const std::string& osDescription);
    [[nodiscard]] static bool isLowEndDevice(const std::string& device);

    /// The levels on which a reservoir piece is replaced by its straight piece.
    [[nodiscard]] static std::vector<std::string> blockResevoirsOnLevels();
    /// True on the level where the panel hands out one reservoir piece at once.
    [[nodiscard]] static bool hackResevoirIntoQueue(const std::string& levelName);
    /// The level's budget (pipeCost times its factor, read now), or `defaultBudget`.
    [[nodiscard]] static double setBudgetForLevel(const std::string& levelName, double defaultBudget);
    /// Sets fillSpeedMultiplier from the table, 0.2 for other names.
    static void setFlowSpeedForLevel(const std::string& levelName);
    /// Sets flowStartDelay (30000 for other names) and, for a table level, the
    /// two countdown sound ids; other names leave them as they were.
    static void setCountdownTime(const std::string& levelName);
    /// The countdown sound ids that setCountdownTime keeps; the sound rules read and write
    /// them as PipeSounds::COUNTER_START and COUNTER_HALF_WARNING.
    static inline std::string countdownStartSound;
    static inline std::string countdownHalfWarningSound;
    /// Whether the level may have wind: false on level "13", else `allowed`.
    /// A change is written to the debug trace.
    [[nodiscard]] static bool hackWindEffect(const std::string& levelName, bool allowed);
    /// The line the boss says at the start of the level before its own opening line:
    /// "pipeOnRoad" on level "17", empty for every other name. The caller asks the speech
    /// queue for it (the settings stand below the queue).
    [[nodiscard]] static std::string hackSpeechForLevelStart(const std::string& levelName);
    /// The text of a live line as shown: the first line ("01") shown as a tutorial gets
    /// " (Pop bubble to continue)" appended, with a trace line; any other text is unchanged.
    [[nodiscard]] static std::string hackSpeechInstanceForTutorial(const std::string& id, bool isTutorial,
                                                                   const std::string& text);
};

} // namespace zozizav

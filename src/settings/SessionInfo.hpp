#pragma once
// The record of the current game: it lives across levels and is replaced
// (destroy, then the next instance() makes a fresh one) when a new game starts,
// level select opens, or the pause menu restarts a level.
#include "vantorgame/Scopes.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class SessionInfo {
public:
    /// The current record; a fresh one when there is none. The pointer keeps a
    /// record alive past its destroy, so a caller may still read the old one.
    [[nodiscard]] static std::shared_ptr<SessionInfo> instance() { return _instance.instance(); }
    /// The current record, or null; never makes one.
    [[nodiscard]] static std::shared_ptr<SessionInfo> instanceIfAny() { return _instance.ifAny(); }
    /// When this record is the current one, there is none any more.
    void destroy();
    /// (budget + quick-completion bonus) / -400 of the current record, at most 1: 0 or below
    /// while the money is 0 or more, 1 from 400 below zero down. Changes nothing.
    [[nodiscard]] static double moneyThreatPercent();
    /// Marks a speech id as said once; an id already there is not added again.
    void ignoreMessage(const std::string& id);

    /// Play-clock time (ms) until which an injunction blocks the player's presses.
    std::int64_t blockInputFromInjunectionUntil = 0;
    std::int32_t levelIndex = 0;
    std::string levelName;
    // Counters: written as play goes, read by nothing.
    std::int32_t pipesBuilt = 0;
    std::int32_t pipesDestroyed = 0;
    std::int32_t graffitiCount = 0;
    std::int32_t bomberCount = 0;
    std::int32_t protesterCount = 0;
    std::int32_t fineCount = 0;
    std::int32_t injunctionCount = 0;
    std::int32_t animalsKilled = 0;
    /// Hidden defects placed in the current level.
    std::int32_t leaksThisLevel = 0;
    std::int32_t budget = 0;
    std::int32_t quickCompleteBonus = 0;
    /// Stars (1 to 3) of the last won level.
    std::int32_t bossScore = 0;
    std::int32_t farmerScore = 0;
    /// The outcome of the last level ("Round Summary" or "Game Over"); empty before any.
    std::string summaryScreenMode;
    bool newLevelWasUnlocked = false;
    bool dumpTruckWasEnabledOnPreviousLevel = false;
    /// Speech ids that may be said only once and have been.
    std::vector<std::string> ignoredMessages;

private:
    static inline ScopedInstance<SessionInfo, Scope::Run> _instance;
};

} // namespace zozizav

/*
 * Ends the current game record, turns its money into a threat level and keeps its list of
 * once-only speeches free of duplicates.
 */
#include "settings/SessionInfo.hpp"

#include <algorithm>

namespace zozizav {

namespace {
constexpr double MONEY_FOR_FULL_THREAT = -400;
}

void SessionInfo::destroy() { _instance.release(this); }

double SessionInfo::moneyThreatPercent()
{
    auto session = instance();
    // Converting before adding keeps two large 32-bit amounts from overflowing; -300 and 100 give
    // 0.5.
    const double money = double(session->budget) + double(session->quickCompleteBonus);
    return std::min(1.0, money / MONEY_FOR_FULL_THREAT);
}

void SessionInfo::ignoreMessage(const std::string& id)
{
    if (std::find(ignoredMessages.begin(), ignoredMessages.end(), id) == ignoredMessages.end()) {
        ignoredMessages.push_back(id);
    }
}

} // namespace zozizav

#include "reactions/Boss.hpp"

#include "settings/SessionInfo.hpp"

#include <algorithm>

namespace zozizav {

namespace {
constexpr double MONEY_FOR_FULL_THREAT = -400;
}

double Boss::getThreatPercent()
{
    auto session = SessionInfo::instance();
    double money = double(session->budget) + double(session->quickCompleteBonus);
    return std::min(1.0, money / MONEY_FOR_FULL_THREAT);
}

} // namespace zozizav

#include "reactions/Boss.hpp"

#include "settings/SessionInfo.hpp"

namespace zozizav {

double Boss::getThreatPercent() { return SessionInfo::moneyThreatPercent(); }

} // namespace zozizav

/*
 * Hands out the shared logger, whose log() drops its arguments unless an installed subclass
 * overrides it.
 */
#include "analytics/StatsLogger.hpp"

namespace zozizav {

StatsLogger& StatsLogger::instance() { return *_instance.instance(); }

void StatsLogger::setInstance(std::shared_ptr<StatsLogger> logger) { _instance.install(std::move(logger)); }

void StatsLogger::log(const std::string& /*event*/, const std::string& /*detail*/) {}

} // namespace zozizav

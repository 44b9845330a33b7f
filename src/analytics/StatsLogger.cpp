#include "analytics/StatsLogger.hpp"

namespace zozizav {

StatsLogger& StatsLogger::instance()
{
    if (!_instance) {
        _instance = std::make_unique<StatsLogger>();
    }
    return *_instance;
}

void StatsLogger::setInstance(std::unique_ptr<StatsLogger> logger)
{
    _instance = std::move(logger);
}

void StatsLogger::log(const std::string& /*event*/, const std::string& /*detail*/) {}

} // namespace zozizav

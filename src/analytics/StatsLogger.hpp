#pragma once
// Where every analytics event goes. This logger records and sends nothing:
// the game has no network and keeps no statistics.
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>

namespace zozizav {

class StatsLogger {
public:
    virtual ~StatsLogger() = default;

    /// The logger in use, made on first use.
    [[nodiscard]] static StatsLogger& instance();
    /// Replaces the logger in use (null: a fresh one on the next use).
    static void setInstance(std::shared_ptr<StatsLogger> logger);

    virtual void log(const std::string& event, const std::string& detail = "");

private:
    static inline ScopedInstance<StatsLogger, Scope::Run> _instance;
};

} // namespace zozizav

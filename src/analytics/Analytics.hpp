#pragma once
// The analytics event names.
#include <string>

namespace zozizav {

class Analytics {
public:
    Analytics() = delete;

    static inline const std::string SESSION_START = "SessionStarted";
    /// Detail: the level name.
    static inline const std::string LEVEL_START = "LevelStart";
    // Detail of the four below: the play clock's elapsed milliseconds as digits.
    static inline const std::string LEVEL_WIN = "Won";
    static inline const std::string LEVEL_LOST = "Lost";
    static inline const std::string LEVEL_RESTARTED = "Restart";
    static inline const std::string LEVEL_QUIT = "Quit";
};

} // namespace zozizav

#include "settings/SessionInfo.hpp"

#include <algorithm>

namespace zozizav {

std::shared_ptr<SessionInfo> SessionInfo::instance()
{
    if (!_instance) {
        _instance = std::make_shared<SessionInfo>();
    }
    return _instance;
}

void SessionInfo::destroy()
{
    if (_instance.get() == this) {
        _instance.reset();
    }
}

void SessionInfo::ignoreMessage(const std::string& id)
{
    if (std::find(ignoredMessages.begin(), ignoredMessages.end(), id) == ignoredMessages.end()) {
        ignoredMessages.push_back(id);
    }
}

} // namespace zozizav

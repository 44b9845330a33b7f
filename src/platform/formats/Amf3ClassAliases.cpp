/*
 * Keeps one process-wide set of names behind a mutex; registration and lookup take the same lock,
 * so either may come first, from any thread.
 */
#include "platform/formats/Amf3ClassAliases.hpp"

#include <functional>
#include <mutex>
#include <set>

namespace platform::amf {

namespace {
struct Registry {
    std::mutex mutex;
    // std::less<> lets find() compare a string_view directly, without building a string.
    std::set<std::string, std::less<>> names;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}
} // namespace

void registerClassAlias(std::string name)
{
    Registry& aliases = registry();
    std::lock_guard lock(aliases.mutex);
    aliases.names.insert(std::move(name));
}

bool isRegisteredClassAlias(std::string_view name)
{
    Registry& aliases = registry();
    std::lock_guard lock(aliases.mutex);
    return aliases.names.find(name) != aliases.names.end();
}

} // namespace platform::amf

/*
 * Finds the running application by casting the framework's root game to the shell interface, and
 * gives null or throws when the cast fails.
 */
#include "states/IGameShell.hpp"

#include "vantorgame/VantorGame.hpp"

#include <stdexcept>

namespace zozizav {

IGameShell* IGameShell::current() { return dynamic_cast<IGameShell*>(VantorGame::instanceIfAny()); }

IGameShell& IGameShell::instance()
{
    IGameShell* shell = current();
    if (!shell) {
        throw std::logic_error("IGameShell.instance: the root game is not the application shell");
    }
    return *shell;
}

} // namespace zozizav

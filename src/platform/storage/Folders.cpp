#include "platform/storage/Folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path home()
{
    std::string fromEnv = environment("HOME");
    if (!fromEnv.empty()) {
        return fromEnv;
    }
    // getpwuid_r, as the environment may be read from other threads.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return fs::current_path();
}

// An XDG base folder counts only when absolute.
fs::path xdgOr(const char* variable, const fs::path& fallback)
{
    fs::path value = environment(variable);
    return value.is_absolute() ? value : fallback;
}

} // namespace

fs::path Folders::executableDirectory()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return fs::current_path(ec);
    }
    return exe.parent_path();
}

Folder Folders::application()
{
    if (std::string dir = environment("ZOZIZAV_APP_DIR"); !dir.empty()) {
        return Folder(dir, Folder::Access::ReadOnly);
    }
    fs::path exeDir = executableDirectory();
    fs::path installed = exeDir.parent_path() / "share" / "zozizav";
    std::error_code ec;
    if (fs::is_directory(installed, ec)) {
        return Folder(installed, Folder::Access::ReadOnly);
    }
    return Folder(exeDir / "app", Folder::Access::ReadOnly);
}

Folder Folders::documents()
{
    if (std::string dir = environment("ZOZIZAV_DOCUMENTS_DIR"); !dir.empty()) {
        return Folder(dir, Folder::Access::Writable);
    }
    return Folder(xdgOr("XDG_DOCUMENTS_DIR", home() / "Documents") / "Zozizav", Folder::Access::Writable);
}

Folder Folders::storage()
{
    if (std::string dir = environment("ZOZIZAV_STORAGE_DIR"); !dir.empty()) {
        return Folder(dir, Folder::Access::Writable);
    }
    return Folder(xdgOr("XDG_DATA_HOME", home() / ".local" / "share") / "zozizav", Folder::Access::Writable);
}

} // namespace platform

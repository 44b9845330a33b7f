/*
 * Works out the application, documents and storage folders from the configured names, the
 * environment and the place of the running binary. configure() stores the names under a lock, and
 * each lookup starts with its own copy from settings(), so it has to run first. An override
 * variable wins and is used as it stands, with no name appended. The lookups only build Folder
 * objects; they create nothing on the disk.
 */
#include "platform/storage/Folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string environment(const char* name)
{
    // Copied at once, since a later change to the environment may invalidate the pointer.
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
    // sysconf gives -1 when it knows no limit, and 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        // The string lies inside `buffer`, so it is copied into the returned path before the
        // buffer goes away.
        return found->pw_dir;
    }
    return fs::current_path();
}

// An XDG base folder counts only when absolute.
fs::path xdgOr(const char* variable, const fs::path& fallback)
{
    fs::path value = environment(variable);
    // An unset variable gives an empty path, which is not absolute, so it takes the fallback just
    // as a relative value like "docs" does.
    return value.is_absolute() ? value : fallback;
}

// Given once at start-up, read from any thread.
std::mutex settingsLock;
std::optional<Folders::Settings> givenSettings;

// The name becomes exactly one part of a path, so a slash or ".." would lead elsewhere, and a zero
// byte would cut the path short in system calls.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

} // namespace

void Folders::configure(Settings settings)
{
    // Both checks come before the lock and the assignment, so a rejected call leaves the earlier
    // settings in force.
    if (!isPlainName(settings.dataName) || !isPlainName(settings.documentsName)) {
        throw std::logic_error("Folders::configure: the folder names must be plain names, not \"" + settings.dataName
                               + "\" and \"" + settings.documentsName + "\"");
    }
    if (settings.applicationOverride.empty() || settings.documentsOverride.empty()
        || settings.storageOverride.empty()) {
        throw std::logic_error("Folders::configure: every override needs the name of its environment variable");
    }
    const std::lock_guard lock(settingsLock);
    givenSettings = std::move(settings);
}

Folders::Settings Folders::settings()
{
    const std::lock_guard lock(settingsLock);
    if (!givenSettings) {
        throw std::logic_error("Folders used before Folders::configure gave the application's folder names");
    }
    // Returned by value, so the caller can go on using the names after the lock is released and
    // while configure() replaces them.
    return *givenSettings;
}

fs::path Folders::executableDirectory()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // Without the link from /proc the current folder stands in for the binary's folder.
        return fs::current_path(ec);
    }
    return exe.parent_path();
}

Folder Folders::application()
{
    const Settings names = settings();
    if (std::string dir = environment(names.applicationOverride.c_str()); !dir.empty()) {
        return Folder(dir, Folder::Access::ReadOnly);
    }
    fs::path exeDir = executableDirectory();
    // A binary at /usr/bin/game looks in /usr/share/<dataName>. If no folder is there, or it
    // cannot be examined, the "app" folder beside the binary is used without a test that it
    // exists.
    fs::path installed = exeDir.parent_path() / "share" / names.dataName;
    std::error_code ec;
    if (fs::is_directory(installed, ec)) {
        return Folder(installed, Folder::Access::ReadOnly);
    }
    return Folder(exeDir / "app", Folder::Access::ReadOnly);
}

Folder Folders::documents()
{
    const Settings names = settings();
    if (std::string dir = environment(names.documentsOverride.c_str()); !dir.empty()) {
        return Folder(dir, Folder::Access::Writable);
    }
    // The fallback is built before the call, so home() runs even when the XDG variable decides the
    // result.
    return Folder(xdgOr("XDG_DOCUMENTS_DIR", home() / "Documents") / names.documentsName, Folder::Access::Writable);
}

Folder Folders::storage()
{
    const Settings names = settings();
    if (std::string dir = environment(names.storageOverride.c_str()); !dir.empty()) {
        return Folder(dir, Folder::Access::Writable);
    }
    return Folder(xdgOr("XDG_DATA_HOME", home() / ".local" / "share") / names.dataName, Folder::Access::Writable);
}

} // namespace platform

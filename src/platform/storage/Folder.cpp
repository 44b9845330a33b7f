/*
 * Reads, lists and replaces files below one root folder. The member functions turn a relative name
 * into a full path through FileName and then work on that path, while the two static functions
 * take a path as it is and do the system calls. Writing goes through a temporary file that is
 * renamed over the target, so a reader sees the old or the new content. Failures travel back as
 * results, and the errno of a failed call has to be picked up before another call can change it.
 */
#include "platform/storage/Folder.hpp"

#include "platform/storage/FileName.hpp"
#include "platform/system/Trace.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string describe(const fs::path& file, const char* action, int error)
{
    return "cannot " + std::string(action) + " " + file.string() + ": " + std::strerror(error);
}

// Closes the descriptor unless release() took it back.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor()
    {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const { return _fd; }
    [[nodiscard]] bool valid() const { return _fd >= 0; }
    /// Closes now and reports whether the close succeeded.
    bool close()
    {
        // The number is forgotten before the close, even one that fails, so the destructor cannot
        // close it a second time. By then the system may have given the same number to another
        // file.
        int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// A single write may take fewer bytes than asked: if 60 of 100 are taken, the pointer moves on by
// 60 and the loop asks for the other 40. A call interrupted by a signal is repeated. On false,
// errno still holds the reason for the caller.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Shared by all threads of the process, so that two writes to the same target at once get
// different temporary names.
std::atomic<unsigned> g_tempCounter{0};

} // namespace

Folder::Folder(std::filesystem::path root, Access access) : _root(std::move(root)), _access(access) {}

Result<std::filesystem::path> Folder::resolve(std::string_view relative) const
{
    auto checked = FileName::checkRelative(relative);
    if (!checked) {
        return checked;
    }
    return Result<fs::path>::success(_root / checked.value());
}

Status Folder::ensureExists() const
{
    std::error_code ec;
    if (fs::is_directory(_root, ec)) {
        return Status::success();
    }
    if (!writable()) {
        return Status::failure("folder " + _root.string() + " does not exist");
    }
    fs::create_directories(_root, ec);
    // The second test covers a call that reports no error although something other than a folder
    // is at the path.
    if (ec || !fs::is_directory(_root)) {
        return Status::failure("cannot create folder " + _root.string() + ": " +
                               (ec ? ec.message() : std::string("not a folder")));
    }
    return Status::success();
}

bool Folder::contains(std::string_view relative) const
{
    auto file = resolve(relative);
    std::error_code ec;
    // A refused name gives the same answer as a missing file, and so does an error while looking
    // it up.
    return file && fs::is_regular_file(file.value(), ec);
}

Result<std::vector<std::string>> Folder::list(std::string_view subfolder) const
{
    using R = Result<std::vector<std::string>>;
    if (Status status = ensureExists(); !status) {
        return R::failure(status);
    }
    fs::path dir = _root;
    if (!subfolder.empty()) {
        auto checked = FileName::checkRelative(subfolder);
        if (!checked) {
            return R::failure(checked.status());
        }
        dir /= checked.value();
    }
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        return R::failure("cannot list " + dir.string() + ": " + ec.message());
    }
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        // An entry whose type cannot be read, for example because it was just deleted, is passed
        // over and does not end the listing.
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (Status status = FileName::check(name); !status) {
            trace("Skipped a file in " + dir.string() + ": " + status.error());
            continue;
        }
        names.push_back(std::move(name));
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops as if it had
    // finished. Without this test a partial list would pass for a complete one.
    if (ec) {
        return R::failure("cannot list " + dir.string() + ": " + ec.message());
    }
    std::sort(names.begin(), names.end());
    return R::success(std::move(names));
}

Result<Bytes> Folder::read(std::string_view relative) const
{
    auto file = resolve(relative);
    if (!file) {
        return Result<Bytes>::failure(file.status());
    }
    return readFile(file.value());
}

Result<std::string> Folder::readText(std::string_view relative) const
{
    auto bytes = read(relative);
    if (!bytes) {
        return Result<std::string>::failure(bytes.status());
    }
    return Result<std::string>::success(std::string(bytes.value().begin(), bytes.value().end()));
}

Status Folder::write(std::string_view relative, std::span<const std::uint8_t> bytes) const
{
    // The access and the name are checked before anything is created, so a refused write leaves no
    // new folders behind.
    if (!writable()) {
        return Status::failure("cannot write " + std::string(relative) + ": folder " + _root.string() +
                               " is read only");
    }
    auto file = resolve(relative);
    if (!file) {
        return file.status();
    }
    if (Status status = ensureExists(); !status) {
        return status;
    }
    fs::path parent = file.value().parent_path();
    if (parent != _root) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) {
            return Status::failure("cannot create folder " + parent.string() + ": " + ec.message());
        }
    }
    return writeFileAtomically(file.value(), bytes);
}

Status Folder::write(std::string_view relative, std::string_view text) const
{
    return write(relative, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<Bytes> Folder::readFile(const std::filesystem::path& file)
{
    using R = Result<Bytes>;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        return R::failure(describe(file, "read", errno));
    }
    struct stat info {};
    // Asks about the open descriptor and not the path, so the file that is checked is the one that
    // is read even if the path is replaced meanwhile. Opening a folder for reading succeeds, hence
    // the test for a regular file.
    if (::fstat(fd.get(), &info) != 0) {
        return R::failure(describe(file, "read", errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return R::failure("cannot read " + file.string() + ": not a regular file");
    }
    Bytes bytes;
    // The size is only a hint that saves reallocations. The loop reads until the end is reported,
    // so a file that grows or shrinks meanwhile is still read to its real end.
    bytes.reserve(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
    std::uint8_t chunk[65536];
    for (;;) {
        ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return R::failure(describe(file, "read", errno));
        }
        if (got == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return R::success(std::move(bytes));
}

Status Folder::writeFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes)
{
    fs::path dir = file.parent_path();
    // A bare name such as "a.txt" has no parent, and an empty path could not be opened for the
    // folder flush at the end.
    if (dir.empty()) {
        dir = ".";
    }
    // Process 42 with counter 7 writes "a.txt" through ".a.txt.42-7.tmp". With a name of 200
    // bytes, a process number of 7 digits and a counter of 10, this makes 224 bytes, below the
    // usual limit of 255. The file lies beside the target because a rename cannot cross file
    // systems.
    std::string stem = "." + file.filename().string() + "." + std::to_string(::getpid()) + "-";
    fs::path temp;
    int fdNumber = -1;
    for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
        temp = dir / (stem + std::to_string(g_tempCounter++) + ".tmp");
        // O_EXCL makes the call fail on an existing file, such as one left by an earlier process
        // with the same number. Only that failure is worth another try with the next counter.
        fdNumber = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdNumber < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fdNumber < 0) {
        return Status::failure(describe(file, "write", errno));
    }
    FileDescriptor fd(fdNumber);
    // The error number comes in as a value because close and unlink may overwrite errno. The
    // descriptor can already be closed here, when it was the close that failed.
    auto fail = [&](int error) {
        if (fd.valid()) {
            fd.close();
        }
        ::unlink(temp.c_str());
        return Status::failure(describe(file, "write", error));
    };
    if (!writeAll(fd.get(), bytes.data(), bytes.size())) {
        return fail(errno);
    }
    // The bytes must be on the disk before the rename; otherwise a crash could leave the new name
    // on an empty or incomplete file.
    if (::fsync(fd.get()) != 0) {
        return fail(errno);
    }
    // Some file systems report a write error only at the close, so its result counts before the
    // target is replaced.
    if (!fd.close()) {
        return fail(errno);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        return fail(errno);
    }
    // The rename lasts only once the folder itself is on the disk.
    FileDescriptor dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL comes from file systems that cannot flush a folder and is accepted. With other errors
    // the caller gets a failure although the target already holds the new bytes.
    if (!dirFd.valid() || (::fsync(dirFd.get()) != 0 && errno != EINVAL)) {
        return Status::failure(describe(dir, "flush folder", errno) + " (after writing " + file.string() + ")");
    }
    return Status::success();
}

} // namespace platform

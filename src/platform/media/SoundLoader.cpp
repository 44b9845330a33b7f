/*
 * Turns a URL into decoded sound away from the caller's thread. load() first applies refusal(),
 * then looks for a scripted result, and what is left goes into a queue that run() empties on the
 * worker. These routes all end in post(), which hands the outcome and its handler to the deferred
 * queue. The mutex guards the request queue and the busy flag; the scripted results are used
 * without it, so script(), scriptFailure() and load() belong on one thread.
 */
#include "platform/media/SoundLoader.hpp"

#include "platform/media/Mp3Decoder.hpp"
#include "platform/system/Services.hpp"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {
constexpr std::size_t MAX_URL_LENGTH = 1024;
}

SoundLoader::SoundLoader(std::filesystem::path appFolder)
    : _appFolder(std::move(appFolder)), _deferred(services().deferred)
{
}

SoundLoader::~SoundLoader()
{
    {
        // The flag changes under the mutex so that run() cannot miss it between testing its
        // condition and going to sleep. The join waits until this lock is released, because the
        // worker takes the mutex again before it can leave.
        std::lock_guard lock(_mutex);
        _stopping = true;
        _requests.clear();
    }
    _wake.notify_all();
    if (_worker.joinable()) {
        _worker.join();
    }
}

std::filesystem::path SoundLoader::defaultAppFolder()
{
    if (const char* env = std::getenv("ZOZIZAV_APP_DIR"); env && *env) {
        return env;
    }
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return "app";
    }
    return exe.parent_path() / "app";
}

std::string SoundLoader::refusal(std::string_view url)
{
    if (url.empty()) {
        return "empty URL";
    }
    if (url.size() > MAX_URL_LENGTH) {
        return "URL too long";
    }
    for (char c : url) {
        // Unsigned, so that UTF-8 bytes above 0x7F do not turn negative, and so count as below
        // 0x20, where char is signed.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return "control character in URL";
        }
    }
    bool drive = url.size() >= 2 && url[1] == ':' &&
                 ((url[0] >= 'a' && url[0] <= 'z') || (url[0] >= 'A' && url[0] <= 'Z'));
    if (url.front() == '/' || url.front() == '\\' || drive) {
        return "absolute path refused";
    }
    std::size_t begin = 0;
    while (begin <= url.size()) {
        std::size_t end = url.find_first_of("/\\", begin);
        if (end == std::string_view::npos) {
            end = url.size();
        }
        // In "a/../b" the segment from 2 up to 4 is ".." and is refused; "a..b" is a single
        // segment and passes.
        if (url.substr(begin, end - begin) == "..") {
            return "\"..\" segment refused";
        }
        begin = end + 1;
    }
    return {};
}

void SoundLoader::script(const std::string& url, std::shared_ptr<const SoundBuffer> buffer)
{
    _scripted[url] = Scripted{std::move(buffer), {}};
}

void SoundLoader::scriptFailure(const std::string& url, std::string reason)
{
    _scripted[url] = Scripted{nullptr, std::move(reason)};
}

void SoundLoader::load(const std::string& url, LoadedHandler onLoaded, FailedHandler onFailed)
{
    if (std::string why = refusal(url); !why.empty()) {
        post(url, nullptr, why, std::move(onLoaded), std::move(onFailed));
        return;
    }
    // The refusal check comes first, so a scripted URL that refusal() rejects still fails.
    if (auto it = _scripted.find(url); it != _scripted.end()) {
        post(url, it->second.buffer, it->second.buffer ? "" : it->second.reason, std::move(onLoaded),
             std::move(onFailed));
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(Request{url, std::move(onLoaded), std::move(onFailed)});
        if (!_worker.joinable()) {
            _worker = std::thread([this] { run(); });
        }
    }
    _wake.notify_one();
}

void SoundLoader::waitIdle()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _requests.empty() && !_busy; });
}

void SoundLoader::run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_requests.empty(); });
        if (_stopping) {
            return;
        }
        Request request = std::move(_requests.front());
        _requests.pop_front();
        // Set before the mutex is released: the queue may be empty by now, and waitIdle() must not
        // return while a decode is running.
        _busy = true;
        lock.unlock();

        // Appending an absolute path would replace the application folder, which is one reason
        // load() lets only accepted URLs into the queue.
        auto result = Mp3Decoder::decode(_appFolder / request.url, &_stopping);
        if (!_stopping) {
            post(request.url, std::move(result.buffer), result.error, std::move(request.onLoaded),
                 std::move(request.onFailed));
        }

        // The result is posted before the busy flag falls, so a caller woken from waitIdle() finds
        // it already in the deferred queue.
        lock.lock();
        _busy = false;
        if (_requests.empty()) {
            _idle.notify_all();
        }
    }
}

// A null buffer selects the failure route. The queued functions own what they need and hold no
// pointer to the loader, so they can still run after it is destroyed.
void SoundLoader::post(const std::string& url, std::shared_ptr<const SoundBuffer> buffer,
                       const std::string& reason, LoadedHandler onLoaded, FailedHandler onFailed)
{
    if (buffer) {
        _deferred->post([buffer = std::move(buffer), onLoaded = std::move(onLoaded)] {
            if (onLoaded) {
                onLoaded(buffer);
            }
        });
        return;
    }
    _deferred->post([message = url + ": " + reason, onFailed = std::move(onFailed)] {
        if (onFailed) {
            onFailed(message);
        }
    });
}

} // namespace platform

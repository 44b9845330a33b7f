#pragma once
// Loads mp3 files by URL relative to the application folder, decoding them on
// one worker thread. The result (or the reason for a failure) reaches exactly
// one of the two handlers, always later, from the deferred queue of the
// services in force when the loader was made; never inside load().
//
// Tests: results can be scripted per URL instead of decoding a file, and
// waitIdle() waits for the worker, so a test delivers the queue afterwards
// instead of sleeping.
#include "platform/media/SoundBuffer.hpp"
#include "platform/system/DeferredQueue.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

class SoundLoader {
public:
    using LoadedHandler = std::function<void(std::shared_ptr<const SoundBuffer>)>;
    using FailedHandler = std::function<void(const std::string& reason)>;

    explicit SoundLoader(std::filesystem::path appFolder = defaultAppFolder());
    /// Stops the worker; requests not yet finished are dropped without a call.
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    /// A refused URL, a missing or bad file all end in `onFailed` with a reason
    /// that starts with the URL.
    void load(const std::string& url, LoadedHandler onLoaded, FailedHandler onFailed);

    /// Later loads of `url` complete with `buffer` (or fail with `reason`)
    /// without reading any file.
    void script(const std::string& url, std::shared_ptr<const SoundBuffer> buffer);
    void scriptFailure(const std::string& url, std::string reason);

    /// Blocks until the worker has finished every load asked so far and posted
    /// its result.
    void waitIdle();

    [[nodiscard]] const std::filesystem::path& appFolder() const { return _appFolder; }

    /// $ZOZIZAV_APP_DIR, else the folder "app" next to the executable.
    [[nodiscard]] static std::filesystem::path defaultAppFolder();
    /// Why a URL is refused (absolute, a ".." segment, control characters,
    /// empty or too long), or "" when it is acceptable.
    [[nodiscard]] static std::string refusal(std::string_view url);

private:
    struct Request {
        std::string url;
        LoadedHandler onLoaded;
        FailedHandler onFailed;
    };
    struct Scripted {
        std::shared_ptr<const SoundBuffer> buffer;
        std::string reason;
    };

    void run();
    void post(const std::string& url, std::shared_ptr<const SoundBuffer> buffer, const std::string& reason,
              LoadedHandler onLoaded, FailedHandler onFailed);

    std::filesystem::path _appFolder;
    std::shared_ptr<DeferredQueue> _deferred;
    std::map<std::string, Scripted> _scripted;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Request> _requests;
    bool _busy = false;
    std::atomic<bool> _stopping{false};
    std::thread _worker; // started by the first file load
};

} // namespace platform

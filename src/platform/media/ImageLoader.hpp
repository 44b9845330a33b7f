#pragma once
// Loads image files without blocking the frame: a worker thread reads and
// decodes, and the result comes back through the deferred queue that was in
// force when the load was asked for, so the callback runs on the game's thread
// at the delivery point of a later frame than the one that asked.
//
// Each callback runs exactly once, with the bitmap or the reason for the
// failure, unless its ImageRequest was cancelled or destroyed first; then it
// never runs. Destroying the loader delivers the loads it had not started as
// failures.
#include "platform/display/BitmapData.hpp"
#include "platform/storage/Result.hpp"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class DeferredQueue;

using ImageResult = Result<std::shared_ptr<BitmapData>>;

/// The requester's hold on one load. Move-only; cancels the load when it ends.
class ImageRequest {
public:
    ImageRequest() = default;
    ~ImageRequest();
    ImageRequest(ImageRequest&& other) noexcept = default;
    ImageRequest& operator=(ImageRequest&& other) noexcept;
    ImageRequest(const ImageRequest&) = delete;
    ImageRequest& operator=(const ImageRequest&) = delete;

    /// Drops the callback unrun, if it has not run yet. Call on the game's thread.
    void cancel();
    /// True until the callback has run or the load was cancelled.
    [[nodiscard]] bool pending() const;

    struct State;

private:
    friend class ImageLoader;
    explicit ImageRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

class ImageLoader {
public:
    using Callback = std::function<void(ImageResult)>;

    ImageLoader();
    ~ImageLoader();
    ImageLoader(const ImageLoader&) = delete;
    ImageLoader& operator=(const ImageLoader&) = delete;

    /// Starts loading a PNG file; call on the game's thread.
    [[nodiscard]] ImageRequest loadPng(std::filesystem::path file, Callback onDone);
    /// Blocks until every load asked for so far has been decoded and posted.
    void waitIdle();

    /// The loader the game shares.
    static ImageLoader& shared();

private:
    struct Job {
        std::shared_ptr<ImageRequest::State> state;
        std::filesystem::path file;
        std::weak_ptr<DeferredQueue> queue;
    };
    static void post(Job& job, ImageResult result);
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    std::size_t _busy = 0;
    bool _stopping = false;
    std::thread _worker;
};

} // namespace platform

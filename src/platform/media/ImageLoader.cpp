/*
 * Reads and decodes PNG files on one worker thread and hands each result back to the game's
 * thread. loadPng() queues a job under the mutex, run() takes jobs in order, and post() sends the
 * outcome through the deferred queue. Request, job and posted delivery share one State, through
 * which a cancel reaches a load at whatever stage it is.
 */
#include "platform/media/ImageLoader.hpp"

#include "platform/media/PngCodec.hpp"
#include "platform/storage/Folder.hpp"
#include "platform/system/Services.hpp"

#include <atomic>

namespace platform {

// The callback is touched only on the game's thread; the worker reads nothing but the flag.
struct ImageRequest::State {
    std::atomic<bool> cancelled{false};
    bool delivered = false;
    ImageLoader::Callback callback;
};

ImageRequest::~ImageRequest() { cancel(); }

ImageRequest& ImageRequest::operator=(ImageRequest&& other) noexcept
{
    // Without this test, assigning a request to itself would cancel its own load.
    if (this != &other) {
        cancel();
        _state = std::move(other._state);
    }
    return *this;
}

void ImageRequest::cancel()
{
    if (!_state) {
        return;
    }
    _state->cancelled = true;
    // Released here, on the game's thread, whatever the worker is doing.
    _state->callback = nullptr;
    _state.reset();
}

bool ImageRequest::pending() const { return _state && !_state->cancelled && !_state->delivered; }

ImageLoader::ImageLoader() : _worker([this] { run(); }) {}

ImageLoader::~ImageLoader()
{
    // Taking the waiting jobs under the lock leaves the worker only the one it is busy with. The
    // join lets that one finish and post its result before the others are posted as failures.
    std::deque<Job> unstarted;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        unstarted.swap(_jobs);
    }
    _wake.notify_all();
    _worker.join();
    for (Job& job : unstarted) {
        post(job, ImageResult::failure("cannot load " + job.file.string() + ": image loading stopped"));
    }
}

ImageLoader& ImageLoader::shared()
{
    static ImageLoader loader;
    return loader;
}

ImageRequest ImageLoader::loadPng(std::filesystem::path file, Callback onDone)
{
    auto state = std::make_shared<ImageRequest::State>();
    state->callback = std::move(onDone);
    {
        std::lock_guard lock(_mutex);
        // The job holds its queue weakly, so a slow load does not keep a finished host's queue
        // alive.
        _jobs.push_back(Job{state, std::move(file), services().deferred});
    }
    _wake.notify_one();
    return ImageRequest(state);
}

void ImageLoader::waitIdle()
{
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && _busy == 0; });
}

void ImageLoader::post(Job& job, ImageResult result)
{
    // A queue that is gone has no frame left to deliver to.
    std::shared_ptr<DeferredQueue> queue = job.queue.lock();
    if (!queue) {
        return;
    }
    auto deliver = [state = std::move(job.state), result = std::move(result)]() mutable {
        if (state->cancelled || state->delivered) {
            return;
        }
        // Marked and moved out before the call, so the callback may cancel or destroy its own
        // request without destroying the function that is running.
        state->delivered = true;
        Callback callback = std::move(state->callback);
        state->callback = nullptr;
        if (callback) {
            callback(std::move(result));
        }
    };
    // Posting again from the first delivery pass holds the callback back to the
    // next one, so it never runs in the frame that asked for the load.
    std::weak_ptr<DeferredQueue> weakQueue = queue;
    queue->post([weakQueue, deliver = std::move(deliver)]() mutable {
        if (auto again = weakQueue.lock()) {
            again->post(std::move(deliver));
        }
    });
}

void ImageLoader::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Waking with no jobs means the loader is stopping, since the wait ends for nothing
            // else.
            if (_jobs.empty()) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
            ++_busy;
        }
        // Only saves the work; a cancel that comes later is caught at delivery.
        if (!job.state->cancelled) {
            auto bytes = Folder::readFile(job.file);
            if (!bytes) {
                post(job, ImageResult::failure(bytes.error()));
            } else {
                auto decoded = PngCodec::decode(bytes.value());
                post(job, decoded ? std::move(decoded)
                                  : ImageResult::failure("cannot load " + job.file.string() + ": " + decoded.error()));
            }
        }
        // The worker lets go of the job before it counts as idle, so waitIdle() does not return
        // while the job is still held here.
        job = Job{};
        {
            std::lock_guard lock(_mutex);
            --_busy;
        }
        _idle.notify_all();
    }
}

} // namespace platform

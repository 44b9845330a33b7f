/*
 * Collects tasks under a mutex and runs them in batches outside it.
 */
#include "platform/system/DeferredQueue.hpp"

namespace platform {

void DeferredQueue::post(std::function<void()> task)
{
    std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

std::size_t DeferredQueue::deliver()
{
    std::vector<std::function<void()>> batch;
    {
        // The lock ends before the tasks run, so a task may call post() without deadlock.
        std::lock_guard lock(_mutex);
        batch.swap(_tasks);
    }
    for (auto& task : batch) {
        task();
    }
    return batch.size();
}

std::size_t DeferredQueue::pending() const
{
    std::lock_guard lock(_mutex);
    return _tasks.size();
}

void DeferredQueue::clear()
{
    // Declared before the lock, so the dropped tasks are destroyed after the mutex is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(_mutex);
    dropped.swap(_tasks);
}

} // namespace platform

#include "vantorgame/SheetWorkers.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/media/ImageLoader.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "vantorgame/AnimationConfig.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zozizav {

namespace {

// A worker per core, but no more than this: past it forking costs more than it brings.
constexpr int MAX_WORKERS = 16;
// Far longer than any one clip takes to convert, even in a sanitizer build on a busy machine.
constexpr int WORKER_SILENCE_MS = 20000;

// What precedes each sheet's pixels in a worker's memory.
struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t hasSheet = 0;
    std::int32_t hasOrder = 0;
    std::int32_t orderCount = 0;
};

bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool readAllAt(int fd, void* data, std::size_t size, long long& offset)
{
    auto* p = static_cast<unsigned char*>(data);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, off_t(offset));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        size -= std::size_t(n);
        offset += n;
    }
    return true;
}

bool convertible(const AnimationConfig& d)
{
    return d.assetType == AssetTypes::MOVIECLIP_AS_BITMAP && !d.useExternalBitmap && d.assetClass;
}

/// The worker's life: its share converted in order, each written out, then gone.
[[noreturn]] void work(const std::vector<std::shared_ptr<AnimationConfig>>& definitions,
                       const std::vector<std::size_t>& share, int ready, int data)
{
    for (std::size_t index : share) {
        AnimationConfig& d = *definitions[index];
        AnimationUtils::createSpriteSheetFromMovieClip(d);
        Header h;
        const platform::BitmapData* sheet = d.spriteSheet.get();
        if (sheet) {
            sheet->flush();
            h.hasSheet = 1;
            h.width = sheet->width();
            h.height = sheet->height();
        }
        if (d.frameOrder) {
            h.hasOrder = 1;
            h.orderCount = std::int32_t(d.frameOrder->size());
        }
        std::vector<std::int32_t> order;
        if (d.frameOrder) {
            order.assign(d.frameOrder->begin(), d.frameOrder->end());
        }
        bool ok = writeAll(data, &h, sizeof h) && writeAll(data, order.data(), order.size() * sizeof(std::int32_t)) &&
                  (!sheet || writeAll(data, sheet->pixels(), std::size_t(h.width) * std::size_t(h.height) * 4));
        // The sheet is the game's now; this copy is not needed any more.
        d.spriteSheet.reset();
        const char done = 1;
        if (!ok || !writeAll(ready, &done, 1)) {
            ::_exit(1);
        }
    }
    // No destructors, no exit handlers: they belong to the game.
    ::_exit(0);
}

} // namespace

int SheetWorkers::workerCount(int workers)
{
    if (workers > 0) {
        return std::min(workers, MAX_WORKERS);
    }
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator, unlike the C library's, may be left locked in a
    // child when another thread allocates at the instant of the fork: in such a
    // build the game converts on its own thread unless a count is asked for.
    return 1;
#endif
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    return std::clamp(cores, 1, MAX_WORKERS);
}

void SheetWorkers::start(const std::vector<std::shared_ptr<AnimationConfig>>& definitions, int workers)
{
    std::vector<std::size_t> clips;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (definitions[i] && convertible(*definitions[i])) {
            clips.push_back(i);
        }
    }
    int count = std::min(workerCount(workers), int(clips.size()));
    if (count < 2) {
        return;
    }
    // A worker must not start while another thread of the game holds a lock it will need (cairo's, say).
    platform::ImageLoader::shared().waitIdle();
    struct Channel {
        int ready[2] = {-1, -1};
        int data = -1;
        std::vector<std::size_t> share;
    };
    std::vector<Channel> channels;
    for (int w = 0; w < count; ++w) {
        Channel c;
        for (std::size_t k = std::size_t(w); k < clips.size(); k += std::size_t(count)) {
            c.share.push_back(clips[k]);
        }
        if (::pipe(c.ready) != 0) {
            break;
        }
        c.data = ::memfd_create("zozizav-sheets", MFD_CLOEXEC);
        if (c.data < 0) {
            ::close(c.ready[0]);
            ::close(c.ready[1]);
            break;
        }
        channels.push_back(std::move(c));
    }
    auto closeWriteEnds = [&](std::size_t keep) {
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (i != keep) {
                ::close(channels[i].ready[1]);
            }
        }
    };
    // One fork from the game, whose other threads may hold locks (the
    // allocator's, say) at that instant; the workers are forked from that
    // single-threaded first child, where no lock can be held.
    pid_t first = channels.size() >= 2 ? ::fork() : -1;
    if (first == 0) {
        ::setpgid(0, 0);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            pid_t pid = ::fork();
            if (pid == 0) {
                closeWriteEnds(i);
                work(definitions, channels[i].share, channels[i].ready[1], channels[i].data);
            }
        }
        closeWriteEnds(channels.size());
        while (::wait(nullptr) > 0 || errno == EINTR) {
        }
        ::_exit(0);
    }
    closeWriteEnds(channels.size());
    if (first < 0) {
        for (auto& c : channels) {
            ::close(c.ready[0]);
            ::close(c.data);
        }
        return;
    }
    // The group is the first child's own; made here too, so that it exists before either side goes on.
    ::setpgid(first, first);
    _group = first;
    _jobs.assign(definitions.size(), Job{});
    for (auto& c : channels) {
        _workers.push_back(Worker{c.ready[0], c.data, 0, false});
        for (std::size_t index : c.share) {
            _jobs[index].worker = int(_workers.size()) - 1;
        }
    }
}

bool SheetWorkers::converts(std::size_t index) const { return index < _jobs.size() && _jobs[index].worker >= 0; }

bool SheetWorkers::take(std::size_t index, AnimationConfig& definition)
{
    if (!converts(index)) {
        return false;
    }
    Worker& w = _workers[std::size_t(_jobs[index].worker)];
    _jobs[index].worker = -1;
    if (w.failed) {
        return false;
    }
    // A worker silent for this long is taken for stuck: the game converts its share itself.
    pollfd wait{w.ready, POLLIN, 0};
    int polled;
    do {
        polled = ::poll(&wait, 1, WORKER_SILENCE_MS);
    } while (polled < 0 && errno == EINTR);
    if (polled == 0) {
        // Stuck (on a lock left held, say): the others came from the same first child; none is trusted.
        for (auto& other : _workers) {
            other.failed = true;
        }
        if (_group > 0) {
            ::kill(-_group, SIGKILL);
        }
        return false;
    }
    char done = 0;
    ssize_t n = 0;
    if (polled > 0) {
        do {
            n = ::read(w.ready, &done, 1);
        } while (n < 0 && errno == EINTR);
    }
    Header h;
    std::vector<std::int32_t> order;
    bool ok = n == 1 && readAllAt(w.data, &h, sizeof h, w.offset) && h.orderCount >= 0 && h.width >= 0 &&
              h.height >= 0;
    if (ok) {
        order.resize(std::size_t(h.orderCount));
        ok = readAllAt(w.data, order.data(), order.size() * sizeof(std::int32_t), w.offset);
    }
    std::shared_ptr<platform::BitmapData> sheet;
    if (ok && h.hasSheet) {
        sheet = std::make_shared<platform::BitmapData>(h.width, h.height, true, 0);
        ok = readAllAt(w.data, sheet->pixels(), std::size_t(h.width) * std::size_t(h.height) * 4, w.offset);
        sheet->markDirty();
    }
    if (!ok) {
        // Whatever the worker still had to give is converted by the game itself.
        w.failed = true;
        return false;
    }
    definition.spriteSheet = std::move(sheet);
    if (h.hasOrder) {
        definition.frameOrder = std::vector<int>(order.begin(), order.end());
    } else {
        definition.frameOrder.reset();
    }
    return true;
}

SheetWorkers::~SheetWorkers()
{
    for (auto& w : _workers) {
        ::close(w.ready);
        ::close(w.data);
    }
    if (_group > 0) {
        // Workers whose sheets are all taken have ended or are about to; any cut short are stopped.
        ::kill(-_group, SIGKILL);
        ::waitpid(_group, nullptr, 0);
    }
}

} // namespace zozizav

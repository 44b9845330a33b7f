#pragma once
// Converts the animation cache's clips into sprite sheets on all cores: the
// clips are split among worker processes forked at the start (from one first
// child, itself forked once from the game), each converting
// its share in order and writing the finished pixels to memory the game
// reads; the game takes the sheets one by one, in the configured order, on
// its own thread. Processes rather than threads: the display tree's event
// registry and the art's shared pictures belong to one thread, and a forked
// worker has its own copy of all of it, so that nothing is shared but the
// finished pixels. The sheets are the very bytes that converting in the game
// gives (AnimationUtils::createSpriteSheetFromMovieClip runs in the worker).
#include <cstddef>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace zozizav {

class AnimationConfig;

class SheetWorkers {
public:
    SheetWorkers() = default;
    ~SheetWorkers(); // ends the workers still running
    SheetWorkers(const SheetWorkers&) = delete;
    SheetWorkers& operator=(const SheetWorkers&) = delete;

    /// Starts converting, on up to `workers` processes (0: one per core the
    /// process may use, none in a sanitizer build), those of `definitions`
    /// that are clips to convert.
    /// Starts nothing when there are fewer than two such clips or cores.
    void start(const std::vector<std::shared_ptr<AnimationConfig>>& definitions, int workers = 0);
    /// Whether definitions[index] is being converted by a worker.
    [[nodiscard]] bool converts(std::size_t index) const;
    /// Gives definitions[index] its sheet and frame order, waiting for its
    /// worker if need be. False when the worker could not deliver (it died, or
    /// fell silent, and then no worker is trusted any more):
    /// the caller converts that definition itself.
    bool take(std::size_t index, AnimationConfig& definition);
    /// How many workers start when asked for `workers` (0: one per core the process may use;
    /// none in a sanitizer build).
    [[nodiscard]] static int workerCount(int workers);

private:
    struct Worker {
        int ready = -1; // a byte per finished sheet
        int data = -1;  // the sheets, one after another
        long long offset = 0;
        bool failed = false;
    };
    struct Job {
        int worker = -1;
    };

    pid_t _group = -1; // the first child, which forks the workers, and its process group
    std::vector<Worker> _workers;
    std::vector<Job> _jobs; // by definition index
};

} // namespace zozizav

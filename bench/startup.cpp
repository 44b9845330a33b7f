// Start-up of the real application (the build's application folder: its
// configuration, art and sounds) on the headless host: from the entry object's
// construction to the end of the animation-cache screen, when the title menu
// is built. The logo's fixed hold of 60 updates is not counted; the wait for
// its picture is. Sounds load in the background as they do in a real run.
//
// "Cold" is the first start-up of the process (it also builds the art
// library); "Warm" repeats start-up in the same process, which no player does
// but which shows the steady cost; "WarmOneThread" is the same with the clips
// converted on the game's thread alone (no worker processes), the reference.
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/ImageLoader.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Trace.hpp"
#include "shell/AppSession.hpp"
#include "shell/Dravel_Mobile.hpp"
#include "states/QuillbayLogoState.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Temporary documents and storage folders, so that no saved data of a real player is read.
struct Folders {
    fs::path root = fs::temp_directory_path() / ("zz-bench-startup-" + std::to_string(::getpid()));
    Folders()
    {
        if (!std::getenv("ZOZIZAV_APP_DIR")) {
            setenv("ZOZIZAV_APP_DIR", (platform::Folders::executableDirectory() / "app").c_str(), 1);
        }
        setenv("ZOZIZAV_DOCUMENTS_DIR", (root / "documents").c_str(), 1);
        setenv("ZOZIZAV_STORAGE_DIR", (root / "storage").c_str(), 1);
    }
    ~Folders()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

std::string screen(zozizav::Dravel_Mobile& game)
{
    auto state = game.getState();
    return state ? state->stateName() : "";
}

// Steps until `done`; false after `limit` frames.
template <class Done> bool stepUntil(platform::HeadlessHost& host, Done done, int limit = 2000)
{
    for (int frame = 0; frame < limit && !done(); ++frame) {
        platform::ImageLoader::shared().waitIdle();
        host.step();
    }
    return done();
}

struct Timing {
    double seconds = -1;  // without the logo's hold; negative when start-up failed
    double cacheScreen = 0; // of which the animation-cache screen
};

// One start-up.
Timing startOnce()
{
    Folders folders;
    platform::TraceCapture quiet; // a few hundred progress lines
    platform::HeadlessHost host;

    const auto start = Clock::now();
    zozizav::AppSession app(host, platform::Audio::Output::NullClock);
    zozizav::Dravel_Mobile& game = app.game();
    const bool holding = stepUntil(host, [&] {
        auto logo = std::dynamic_pointer_cast<zozizav::QuillbayLogoState>(game.getState());
        return logo && logo->isHolding();
    });
    const auto holdStarts = Clock::now();
    const bool cacheScreen = stepUntil(host, [&] { return screen(game) == "InitAnimationsState"; });
    const auto holdEnds = Clock::now();
    const bool title = stepUntil(host, [&] { return screen(game) == "MenuState"; });
    const auto end = Clock::now();
    if (!holding || !cacheScreen || !title) {
        return {};
    }
    return {std::chrono::duration<double>((holdStarts - start) + (end - holdEnds)).count(),
            std::chrono::duration<double>(end - holdEnds).count()};
}

void run(benchmark::State& state)
{
    double cacheScreen = 0;
    for (auto _ : state) {
        const Timing timing = startOnce();
        if (timing.seconds < 0) {
            state.SkipWithError("the title menu did not show");
            return;
        }
        state.SetIterationTime(timing.seconds);
        cacheScreen += timing.cacheScreen;
    }
    // The share of the animation-cache screen: converting the art into sprite sheets.
    state.counters["cache_screen_ms"] =
        benchmark::Counter(cacheScreen * 1000, benchmark::Counter::kAvgIterations);
}

void BM_StartupCold(benchmark::State& state) { run(state); }
void BM_StartupWarm(benchmark::State& state) { run(state); }

// The reference: the clips converted on the game's thread alone, as before the workers.
void BM_StartupWarmOneThread(benchmark::State& state)
{
    const int saved = zozizav::AnimationCollection::conversionWorkers;
    zozizav::AnimationCollection::conversionWorkers = 1;
    run(state);
    zozizav::AnimationCollection::conversionWorkers = saved;
}

} // namespace

// Registered first, so that it runs first: the only start-up of a fresh process.
BENCHMARK(BM_StartupCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartupWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupWarmOneThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();

// One frame of the busiest shipped level in full play, on the headless host with
// the real application (configuration, art, levels): level 24 with a pipeline
// laid across the board and the farmer's threat raised to 5, so that its threat
// lists send their fines, injunctions, protesters, vandals and bombers, every
// sprite, effect and actor of the play screen stepped and the frame drawn.
// The frame budget is 33 ms. Run it beside bench_render (its floor) pinned to
// one core: taskset -c 2 bench_playframe
#include "actors/Actor.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "constants/PipeTypes.hpp"
#include "effects/EffectBase.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/ImageLoader.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Trace.hpp"
#include "play/GameState.hpp"
#include "reactions/ResponseManager.hpp"
#include "settings/GameConstants.hpp"
#include "settings/SessionInfo.hpp"
#include "shell/AppSession.hpp"
#include "shell/Dravel_Mobile.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Temporary documents and storage folders, so that no saved data of a real player is read.
struct TempFolders {
    fs::path root = fs::temp_directory_path() / ("zz-bench-playframe-" + std::to_string(::getpid()));
    TempFolders()
    {
        if (!std::getenv("ZOZIZAV_APP_DIR")) {
            setenv("ZOZIZAV_APP_DIR", (platform::Folders::executableDirectory() / "app").c_str(), 1);
        }
        setenv("ZOZIZAV_DOCUMENTS_DIR", (root / "documents").c_str(), 1);
        setenv("ZOZIZAV_STORAGE_DIR", (root / "storage").c_str(), 1);
    }
    ~TempFolders()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

template <class Done> bool stepUntil(platform::HeadlessHost& host, Done done, int limit = 3000)
{
    for (int frame = 0; frame < limit && !done(); ++frame) {
        platform::ImageLoader::shared().waitIdle();
        host.step();
    }
    return done();
}

void BM_BusiestLevelFrame(benchmark::State& state)
{
    TempFolders folders;
    platform::TraceCapture quiet;
    platform::HeadlessHost host;
    zozizav::AppSession app(host, platform::Audio::Output::NullClock);
    zozizav::Dravel_Mobile& game = app.game();
    const auto shown = [&](const char* name) {
        auto current = game.getState();
        return current && current->stateName() == name;
    };
    if (!stepUntil(host, [&] { return shown("MenuState"); })) {
        state.SkipWithError("the title menu did not come");
        return;
    }
    const auto& order = zozizav::GameConstants::LEVEL_ORDER;
    const auto busiest = std::find(order.begin(), order.end(), "24");
    if (busiest == order.end()) {
        state.SkipWithError("no level 24 in the play order");
        return;
    }
    zozizav::SessionInfo::instance()->levelIndex = static_cast<int>(busiest - order.begin());
    game.playLevel();
    if (!stepUntil(host, [&] { return shown("GameState"); })) {
        state.SkipWithError("the play screen did not come");
        return;
    }
    auto* screen = zozizav::GameState::current();
    const auto grid = screen ? screen->getGrid() : nullptr;
    if (!grid) {
        state.SkipWithError("no board");
        return;
    }
    // Pipes wherever the board lets one be laid, for the bombers and vandals to aim at.
    for (int i = 0; i < grid->tileWidth; ++i) {
        for (int j = 0; j < grid->tileHeight; j += 2) {
            auto tile = grid->getTileByIndex(i, j);
            if (tile && tile->canBuildOnTile() && tile->pipe && tile->pipe->type == zozizav::PipeTypes::NONE) {
                tile->setPipe(zozizav::PipeTypes::HORIZONTAL);
            }
        }
    }
    auto centre = grid->getTileByIndex(5, 5);
    for (int raise = 0; raise < 5; ++raise) {
        zozizav::ResponseManager::instance()->incrementFarmerThreat(centre.get());
    }
    // Let the walkers come in and the notices unfold; tutorial bubbles would pause the game.
    for (int frame = 0; frame < 90; ++frame) {
        game.setPaused(false);
        host.step();
    }
    int walkers = 0;
    int effects = 0;
    for (const auto& child : screen->childList()) {
        walkers += dynamic_cast<const zozizav::Actor*>(child.get()) != nullptr;
        effects += dynamic_cast<const zozizav::EffectBase*>(child.get()) != nullptr;
    }
    state.counters["children"] = static_cast<double>(screen->numChildren());
    state.counters["walkers"] = walkers;
    state.counters["effects"] = effects;
    for (auto _ : state) {
        game.setPaused(false);
        host.step();
    }
}

} // namespace

BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();

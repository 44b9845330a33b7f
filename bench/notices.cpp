// The fine and the injunction notice over a board drawn with the real art, on
// the headless host: one rendered frame of the play screen with both notices
// showing, their frames running on as in play (BM_BothNotices), and the same
// screen without them (BM_BoardAlone), the reference of the same run.
// BM_NoticesOverBoard runs both in turn and reports what the two notices add
// to a frame, in milliseconds (median) and as a share of the board's frame
// (argument 0; 1 and 2 show the fine and the injunction alone).
// Target: both notices together add under 1 ms a frame (Release, one core):
//   taskset -c 2 bench_notices
// With --shots DIR it writes instead what the notices and the vandal look
// like in play (fine-arriving.png, fine.png, injunction.png,
// agent.png, vandal.png) into DIR.
#include "actors/GraffitiBomber.hpp"
#include "actors/ManInBlack.hpp"
#include "animations/VandalAnimations.hpp"
#include "art/ZozizavMovieSpriteAssets.hpp"
#include "art/board/BoardArt.hpp"
#include "board/FlowController.hpp"
#include "board/GameData.hpp"
#include "board/Grid.hpp"
#include "board/PathFinder.hpp"
#include "board/Tile.hpp"
#include "board/ViewScreen.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "effects/EffectBase.hpp"
#include "effects/EffectFactory.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
#include "settings/GameSettings.hpp"
#include "sound/SoundOutput.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Scopes.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace zozizav;
namespace fs = std::filesystem;

namespace {

class Root : public VantorGame {
protected:
    void create() override {}
};

class BoardArtFirst final : public IEmbeddedAssets {
public:
    [[nodiscard]] const ArtResource& getClassByID(const std::string& id) const override
    {
        if (const ArtResource* drawn = findBoardArt(id)) {
            return *drawn;
        }
        return ZozizavMovieSpriteAssets::instance().getClassByID(id);
    }
};

fs::path configPath()
{
    if (const char* app = std::getenv("ZOZIZAV_APP_DIR")) {
        return fs::path(app) / "config.xml";
    }
    const fs::path here = platform::Folders::executableDirectory();
    if (fs::exists(here / "app" / "config.xml")) {
        return here / "app" / "config.xml";
    }
    return here / ".." / ".." / "app" / "config.xml";
}

LevelSave level()
{
    LevelSave level;
    level.name = "notices";
    level.pipeTypes.assign(11, std::vector<std::string>(10, PipeTypes::NONE));
    level.terrainTypes.assign(11, std::vector<std::string>(10, TerrainTypes::NONE));
    level.startType = PipeTypes::START_RIGHT;
    level.startI = 0;
    level.startJ = 4;
    level.endType = PipeTypes::END_RIGHT;
    level.endI = 10;
    level.endJ = 4;
    for (int i = 1; i < 7; ++i) {
        level.pipeTypes[std::size_t(i)][4] = PipeTypes::HORIZONTAL;
    }
    const std::pair<std::pair<int, int>, const std::string*> ground[] = {
        {{2, 2}, &TerrainTypes::HOUSE}, {{3, 6}, &TerrainTypes::TREE_1}, {{5, 7}, &TerrainTypes::CORN},
        {{7, 2}, &TerrainTypes::BUSH_1}, {{8, 6}, &TerrainTypes::TREE_3}, {{4, 1}, &TerrainTypes::SILO},
    };
    for (const auto& [at, kind] : ground) {
        level.terrainTypes[std::size_t(at.first)][std::size_t(at.second)] = *kind;
    }
    return level;
}

/// The animation cache from the configuration, with the sheets this screen shows converted.
void fillAnimationCache(const BoardArtFirst& assets)
{
    pugi::xml_document config;
    if (!config.load_file(configPath().c_str())) {
        std::fprintf(stderr, "bench_notices: no configuration at %s\n", configPath().c_str());
        std::exit(1);
    }
    AnimationCollection::resetInstance();
    auto& cache = AnimationCollection::instance();
    cache.init(config, assets);
    while (!cache.isInitComplete()) {
        cache.initUpdate();
    }
}

/// The board on a play screen that plays nothing, with its background.
struct Scene {
    platform::TraceCapture quiet;
    platform::HeadlessHost host;
    std::shared_ptr<Root> root;
    BoardScreen* screen = nullptr;
    std::shared_ptr<Grid> grid;

    Scene()
    {
        Scopes::end(Scope::Run);
        // Sounds to the null device: nothing is heard.
        SoundOutput::install(std::make_shared<SoundOutput>(
            platform::Audio::Settings{platform::Audio::Output::Null, "/nonexistent-app-folder", 8000}));
        GameData::init();
        GameSettings::replaceAnimatedBackgroundWithStaticBackground = true;
        static const BoardArtFirst assets;
        fillAnimationCache(assets);
        root = std::make_shared<Root>();
        host.stage().addChild(root);
        root->changeState<ViewScreen>();
        host.step(1);
        screen = dynamic_cast<BoardScreen*>(IPlayScreen::current());
        auto background = std::make_shared<MovieSprite>();
        background->depth = Depths::BACKGROUND_ANIMATED;
        background->setPosition(0, 16 * AnimationCollection::globalScale);
        background->playAnimation("backgroundStatic");
        screen->addChild(background);
        grid = screen->makeBoard();
        if (!grid->load(level())) {
            std::fprintf(stderr, "bench_notices: the board refused its level\n");
            std::exit(1);
        }
        FlowController::instance()->init(grid);
        PathFinder::instance()->init(*grid);
        Ticker::instance().reset();
        host.step(1);
    }
    ~Scene()
    {
        grid.reset();
        root->getState()->destroy();
        root->destroy();
        Scopes::end(Scope::Run);
        SoundOutput::install(nullptr);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::shared_ptr<EffectBase> add(const std::string& kind, int i, int j) const
    {
        auto effect = EffectFactory::createFromType(kind);
        grid->getTileByIndex(i, j)->addEffect(effect);
        return effect;
    }
    /// Steps until `done` or `limit` frames.
    template <class Done> void stepUntil(Done done, int limit = 600)
    {
        for (int n = 0; n < limit && !done(); ++n) {
            host.step(1);
        }
    }
};

/// The notices on the scene, started again whenever one has ended, so that every frame of
/// both is drawn in turn as in play.
struct Notices {
    Scene& scene;
    std::shared_ptr<EffectBase> fine;
    std::shared_ptr<EffectBase> injunction;

    explicit Notices(Scene& s) : scene(s) { refill(); }
    void refill()
    {
        if (!fine || fine->isDestroyed()) {
            fine = scene.add(EffectTypes::FINE, 3, 4);
        }
        if (!injunction || injunction->isDestroyed()) {
            injunction = scene.add(EffectTypes::INJUNCTION, 5, 4);
        }
    }
};

// The frame as the screen draws it, without the per-frame logic: that is measured elsewhere.
void drawFrames(benchmark::State& state, bool withNotices)
{
    Scene scene;
    std::unique_ptr<Notices> notices;
    if (withNotices) {
        notices = std::make_unique<Notices>(scene);
    }
    platform::BitmapData target(1024, 768, false, 0xFF000000);
    platform::Renderer renderer;
    for (auto _ : state) {
        if (notices) {
            state.PauseTiming();
            notices->refill();
            state.ResumeTiming();
            notices->fine->update();
            notices->injunction->update();
        }
        renderer.renderFrame(scene.host.stage(), target);
        benchmark::DoNotOptimize(target.surface());
    }
}

void BM_BoardAlone(benchmark::State& state) { drawFrames(state, false); }
void BM_BothNotices(benchmark::State& state) { drawFrames(state, true); }

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Both ways in turn in one run, so that a busy machine slows both alike.
void BM_NoticesOverBoard(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Scene scene;
    Notices notices(scene);
    // 0: both, 1: the fine alone, 2: the injunction alone.
    const auto which = state.range(0);
    platform::BitmapData target(1024, 768, false, 0xFF000000);
    platform::Renderer renderer;
    std::vector<double> alone;
    std::vector<double> both;
    for (auto _ : state) {
        notices.refill();
        notices.fine->setVisible(false);
        notices.injunction->setVisible(false);
        auto t0 = Clock::now();
        renderer.renderFrame(scene.host.stage(), target);
        auto t1 = Clock::now();
        notices.fine->setVisible(which != 2);
        notices.injunction->setVisible(which != 1);
        notices.fine->update();
        notices.injunction->update();
        renderer.renderFrame(scene.host.stage(), target);
        auto t2 = Clock::now();
        alone.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        both.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    const double board = medianOf(alone);
    const double added = medianOf(both) - board;
    state.counters["board_ms"] = board;
    state.counters["notices_ms"] = added;
    state.counters["notices_per_board"] = board > 0 ? added / board : 0;
}

BENCHMARK(BM_BoardAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BothNotices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoticesOverBoard)->Unit(benchmark::kMillisecond)->Iterations(400)->Arg(0)->Arg(1)->Arg(2);

int shots(const fs::path& dir)
{
    fs::create_directories(dir);
    bool ok = true;
    {
        Scene scene;
        auto fine = scene.add(EffectTypes::FINE, 3, 4);
        scene.host.step(5);
        ok = scene.host.capture((dir / "fine-arriving.png").string()) && ok;
        scene.host.step(19);
        ok = scene.host.capture((dir / "fine.png").string()) && ok;
        scene.stepUntil([&] { return fine->isDestroyed(); });
        scene.host.step(10);
        ok = scene.host.capture((dir / "agent.png").string()) && ok;
    }
    {
        Scene scene;
        scene.add(EffectTypes::INJUNCTION, 5, 4);
        scene.host.step(60);
        ok = scene.host.capture((dir / "injunction.png").string()) && ok;
    }
    {
        Scene scene;
        auto vandal = std::make_shared<GraffitiBomber>();
        const auto aim = scene.grid->getTileByIndex(4, 4);
        const auto from = scene.grid->getTileByIndex(4, 5);
        vandal->target = aim;
        vandal->setPosition(from->centerX(), from->centerY());
        vandal->setPath({{aim->centerX(), aim->centerY()}});
        scene.screen->addChild(vandal);
        scene.stepUntil([&] { return vandal->animation() == VandalAnimations::VANDALIZE; });
        scene.host.step(15);
        ok = scene.host.capture((dir / "vandal.png").string()) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--shots") == 0) {
            return shots(argv[i + 1]);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once
// A board screen on a headless stage with the board made on it, the game data
// filled, small stand-in animations for every piece, fill and terrain, and a
// silent sound output whose game sounds are recorded, so that board tests can
// lay pieces, add effects and load levels. The screen records every call the
// board makes up to the play state.
#include "board/BoardScreen.hpp"
#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/GameData.hpp"
#include "board/Grid.hpp"
#include "board/PathFinder.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/EffectBase.hpp"
#include "effects/EffectCollection.hpp"
#include "effects/StationaryProtesterGroup.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
#include "settings/GameSettings.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/SessionInfo.hpp"
#include "sound/SoundOutput.hpp"
#include "vantorgame/Scopes.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace boardkit {

using namespace zozizav;

class Root : public VantorGame {
protected:
    void create() override {}
};

/// An effect of the tests' own: it counts its start-ups and teardowns and can
/// run extra work in either.
class ProbeEffect : public EffectBase {
public:
    explicit ProbeEffect(std::string kind, bool allowsBuilding = true)
    {
        type = std::move(kind);
        canBuildOnTile = allowsBuilding;
    }

    int startUps = 0;
    int teardowns = 0;
    std::function<void(ProbeEffect&)> onStart;
    std::function<void(ProbeEffect&)> onDestroy;

    void destroy() override
    {
        if (isDestroyed()) {
            return;
        }
        ++teardowns;
        if (onDestroy) {
            onDestroy(*this);
        }
        EffectBase::destroy();
    }

protected:
    void addedToStage(platform::Event& event) override
    {
        EffectBase::addedToStage(event);
        ++startUps;
        if (onStart) {
            onStart(*this);
        }
    }
};

/// A one-cell sheet animation of `frames` frames of w x h.
inline void addAnimation(const std::string& id, int frames, int w = 65, int h = 65)
{
    auto d = std::make_shared<AnimationConfig>();
    d->type = id;
    d->assetType = AssetTypes::MOVIECLIP_AS_BITMAP;
    d->frames = frames;
    d->loops = true;
    d->frameWidth = w;
    d->frameHeight = h;
    d->spriteSheet = std::make_shared<platform::BitmapData>(w, h, true, 0xFF336699);
    d->fixInvalidData();
    AnimationCollection::instance().addDefinition(id, d);
}

inline void fillCatalogs()
{
    GameData::init();
    AnimationCollection::resetInstance();
    for (const auto& pipe : PipeCollection::getAllDefinitions()) {
        addAnimation(pipe->assetClass, 1);
        addAnimation(pipe->buildAssetClass, 31);
    }
    for (const auto& fill : FillCollection::getAllDefinitions()) {
        addAnimation(fill->assetClass, 70);
    }
    for (const auto& kind : TerrainSets::ALL_TYPES) {
        if (auto terrain = TerrainCollection::getDefinition(kind)) {
            addAnimation(terrain->assetClassName, 1);
        }
    }
    for (const char* animal : {"cow", "deer", "bunny", "fish", "sheep"}) {
        if (auto definition = AnimalCollection::getDefinition(animal)) {
            addAnimation(definition->idleAnimation, 10, 40, 30);
        }
    }
    for (const char* clip : {"birdroosting", "kidblueplaying", "kidredplaying", "kidsball", "hippieprotest",
                             "signguy01protest", "oldhippieprotest", "riotgrrlprotest", "redhippieprotest",
                             "ulmenprotest", "orvakprotest", "bolvinprotest"}) {
        addAnimation(clip, 8, 30, 30);
    }
}

/// A record of an empty 11 x 10 level from `start` to `end`.
inline LevelSave emptyLevel(const std::string& startKind = PipeTypes::START_RIGHT, int startI = 0, int startJ = 4,
                            const std::string& endKind = PipeTypes::END_RIGHT, int endI = 10, int endJ = 4)
{
    LevelSave level;
    level.name = "test";
    level.pipeTypes.assign(11, std::vector<std::string>(10, PipeTypes::NONE));
    level.terrainTypes.assign(11, std::vector<std::string>(10, TerrainTypes::NONE));
    level.startType = startKind;
    level.startI = startI;
    level.startJ = startJ;
    level.endType = endKind;
    level.endI = endI;
    level.endJ = endJ;
    return level;
}

/// The game sounds as played, by id, in order; nothing is heard.
class RecordingSounds : public PipeSounds {
public:
    using PipeSounds::PipeSounds;
    std::vector<std::string> played;
    void play(const std::string& name, double pan = 0, double volume = 1) override
    {
        played.push_back(name);
        PipeSounds::play(name, pan, volume);
    }
};

/// The play screen of the board tests: the real layers and board, and a line in
/// `calls` for every call up ("pipeBuilt 3,4", "say Boss overBudget", "endGame").
class RecordingScreen : public BoardScreen {
public:
    std::vector<std::string> calls;
    /// Whether a level end sets the end-of-level lock, as the play state does.
    bool lockOnLevelEnd = false;

    void pipeBuilt(Tile& tile) override { calls.push_back("pipeBuilt " + at(&tile)); }
    void incrementFarmerThreat(Tile* tile) override { calls.push_back("incrementFarmerThreat " + at(tile)); }
    void explodePipeline() override { calls.push_back("explodePipeline"); }
    void say(Speaker speaker, const std::string& id, const std::string& searchFor = {},
             const std::string& replaceWith = {}) override
    {
        static constexpr const char* NAMES[] = {"Boss", "Farmer", "Hud"};
        std::string line = std::string("say ") + NAMES[static_cast<int>(speaker)] + " " + id;
        if (!searchFor.empty()) {
            line += " " + searchFor + "=" + replaceWith;
        }
        calls.push_back(line);
        _saying.push_back(id);
    }
    void stopSaying(const std::string& id) override
    {
        calls.push_back("stopSaying " + id);
        std::erase(_saying, id);
    }
    [[nodiscard]] bool isSaying(const std::string& id) const override
    {
        return std::find(_saying.begin(), _saying.end(), id) != _saying.end();
    }
    void clearHudLine() override { calls.push_back("clearHudLine"); }
    void clearSelected() override { calls.push_back("clearSelected"); }
    void endGame() override
    {
        calls.push_back("endGame");
        lockIfAsked();
    }
    void endGameFromExplosion(Tile& tile) override
    {
        calls.push_back("endGameFromExplosion " + at(&tile));
        lockIfAsked();
    }
    void nextLevel() override
    {
        calls.push_back("nextLevel");
        lockIfAsked();
    }

private:
    void lockIfAsked() const
    {
        if (lockOnLevelEnd) {
            GameSettings::gameLockedforEndOfRound = true;
        }
    }
    static std::string at(const Tile* tile)
    {
        return tile ? std::to_string(tile->tileI) + "," + std::to_string(tile->tileJ) : "none";
    }
    std::vector<std::string> _saying;
};

/// A headless stage with a root whose current state is a recording board screen
/// with its board, a silent sound output and recorded game sounds. Its end ends
/// the level and the run, as the game does.
struct Board {
    // Keeps the board's trace lines out of the test output; a test's own capture takes them first.
    platform::TraceCapture quiet;
    platform::HeadlessHost host;
    std::shared_ptr<SoundOutput> output;
    std::shared_ptr<RecordingSounds> sounds;
    std::shared_ptr<Root> root;
    RecordingScreen* state = nullptr;
    std::shared_ptr<Grid> grid;

    Board()
    {
        Scopes::end(Scope::Run);
        GameSettings::gameLockedforEndOfRound = false;
        fillCatalogs();
        output = std::make_shared<SoundOutput>(
            platform::Audio::Settings{platform::Audio::Output::Null, "/nonexistent-app-folder", 8000});
        SoundOutput::install(output);
        sounds = std::make_shared<RecordingSounds>(output);
        PipeSounds::setInstance(sounds);
        root = std::make_shared<Root>();
        host.stage().addChild(root);
        root->changeState<RecordingScreen>();
        host.step(1);
        state = dynamic_cast<RecordingScreen*>(root->getState().get());
        grid = state->makeBoard();
        // As the play state sets a level up: the searches and the flow know the board.
        PathFinder::instance()->init(*grid);
        FlowController::instance()->init(grid);
    }
    /// The board with `level` loaded (std::logic_error when the board refuses it).
    explicit Board(const LevelSave& level) : Board() { load(level); }
    ~Board()
    {
        grid.reset();
        if (auto current = root->getState()) {
            current->destroy();
        }
        root->destroy();
        Scopes::end(Scope::Run);
        GameSettings::gameLockedforEndOfRound = false;
        sounds.reset();
        SoundOutput::install(nullptr);
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    [[nodiscard]] Tile& tile(int i, int j) const { return *grid->getTileByIndex(i, j); }
    [[nodiscard]] std::shared_ptr<Tile> tilePtr(int i, int j) const { return grid->getTileByIndex(i, j); }
    void lay(int i, int j, const std::string& kind) const { tile(i, j).setPipe(kind); }
    void ground(int i, int j, const std::string& kind) const { tile(i, j).terrain->setType(kind); }
    void load(const LevelSave& level) const
    {
        if (!grid->load(level)) {
            throw std::logic_error("boardkit: the test level was refused");
        }
    }
};

} // namespace boardkit

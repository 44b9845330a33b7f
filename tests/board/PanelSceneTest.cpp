// The piece panel, a drag onto the board and a drop on the truck, on the play
// screen with the game's own art, written as pictures for looking at:
// <build>/captures/panel-*.png.
#include "kit/BoardKit.hpp"

#include "art/ZozizavMovieSpriteAssets.hpp"
#include "art/board/BoardArt.hpp"
#include "board/InputHandler.hpp"
#include "board/PathFinder.hpp"
#include "board/RandomSelectableTileSelector.hpp"
#include "board/UITile.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/formats/Xml.hpp"

#include <filesystem>
#include <set>

using namespace zozizav;
using P = PipeTypes;

namespace {

namespace fs = std::filesystem;

// Asks findBoardArt first and turns to ZozizavMovieSpriteAssets when that returns null, so an id
// known to both resolves to the board art.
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

/// A play screen with the configuration's animations (played as live clips).
struct Scene {
    platform::TraceCapture quiet;
    platform::HeadlessHost host;
    std::shared_ptr<SoundOutput> output;
    std::shared_ptr<boardkit::RecordingSounds> sounds;
    std::shared_ptr<boardkit::Root> root;
    boardkit::RecordingScreen* state = nullptr;
    std::shared_ptr<Grid> grid;
    BoardArtFirst assets;

    /// With `only`, just those animations, converted to sheets as the game shows them.
    explicit Scene(const std::set<std::string>* only = nullptr)
    {
        Scopes::end(Scope::Run);
        GameData::init();
        pugi::xml_document config;
        const fs::path path = fs::path(ZZ_SOURCE_DIR) / "app" / "config.xml";
        if (!config.load_file(path.c_str())) {
            throw std::logic_error("no configuration");
        }
        if (only) {
            // Trims the document in memory; config.xml on disk stays as it is. This has to come
            // before the cache reads the document.
            for (pugi::xml_node movieclips : config.document_element().children("movieclips")) {
                for (pugi::xml_node node : platform::Xml::descendants(movieclips, "animation")) {
                    if (!only->contains(node.attribute("id").value())) {
                        node.parent().remove_child(node);
                    }
                }
            }
        }
        // The cache is shared by the whole process, so it is reset before use: the second scene
        // then reads its own trimmed configuration instead of what the first one loaded.
        AnimationCollection::resetInstance();
        auto& cache = AnimationCollection::instance();
        cache.init(config, assets);
        // With `only` null the loop does not run and the clips are played live. With a set,
        // initUpdate is repeated until the cache reports that it is complete, before the first
        // sprite is made.
        while (only && !cache.isInitComplete()) {
            cache.initUpdate();
        }
        output = std::make_shared<SoundOutput>(
            platform::Audio::Settings{platform::Audio::Output::Null, "/nonexistent-app-folder", 8000});
        SoundOutput::install(output);
        sounds = std::make_shared<boardkit::RecordingSounds>(output);
        PipeSounds::setInstance(sounds);
        (void)Ticker::instance();
        root = std::make_shared<boardkit::Root>();
        host.stage().addChild(root);
        root->changeState<boardkit::RecordingScreen>();
        // The host steps once between the request for the screen and the lookup, so the pointer is
        // taken from the state that root holds after that step.
        host.step(1);
        state = dynamic_cast<boardkit::RecordingScreen*>(root->getState().get());
        auto background = std::make_shared<MovieSprite>();
        background->depth = Depths::BACKGROUND_ANIMATED;
        background->setPosition(0, 16);
        background->playAnimation("backgroundStatic");
        state->addChild(background);
        grid = state->makeBoard();
    }
    ~Scene()
    {
        // The scene's share of the grid goes first, then the current screen, then the root. The
        // sound output is uninstalled last because the recording sounds were built on it.
        grid.reset();
        if (auto current = root->getState()) {
            current->destroy();
        }
        root->destroy();
        Scopes::end(Scope::Run);
        sounds.reset();
        SoundOutput::install(nullptr);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Every animation a sprite on the screen plays, sprites inside sprites included.
    void collect(std::set<std::string>& ids) const { collect(*state, ids); }
    static void collect(const platform::DisplayObjectContainer& container, std::set<std::string>& ids)
    {
        for (const auto& child : container.childList()) {
            // Two separate tests, not either-or: a sprite is noted and then searched too if it can
            // hold children. Visibility is not looked at, so hidden sprites count as well.
            if (const auto* sprite = dynamic_cast<const MovieSprite*>(child.get())) {
                ids.insert(sprite->animation());
            }
            if (const auto* nested = dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) {
                collect(*nested, ids);
            }
        }
    }
};

std::string picture(const std::string& name)
{
    const fs::path folder = fs::path(ZZ_BUILD_DIR) / "captures";
    fs::create_directories(folder);
    return (folder / ("panel-" + name + ".png")).string();
}

} // namespace

namespace {

/// The scene; pictures are written only when `shoot`; `seen` gathers the animations played.
void play(Scene& scene, bool shoot, std::set<std::string>& seen)
{
    // Animations are gathered before `shoot` is looked at, so the run without pictures still fills
    // `seen`. An ASSERT inside a lambda leaves just the lambda: a picture that fails marks the
    // test as failed and the scene plays on.
    auto capture = [&](const std::string& name) {
        scene.collect(seen);
        if (shoot) {
            ASSERT_TRUE(scene.host.capture(picture(name)));
        }
    };
    LevelSave level = boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, 10, 4);
    level.name = "12";
    for (int i = 3; i < 6; ++i) {
        level.terrainTypes[i][7] = TerrainTypes::ROAD_HORIZONTAL;
    }
    level.terrainTypes[7][2] = TerrainTypes::WATER_1;
    SessionInfo::instance()->levelName = "12";
    SessionInfo::instance()->dumpTruckWasEnabledOnPreviousLevel = true;
    SessionInfo::instance()->budget = 2000;
    ASSERT_TRUE(scene.grid->load(level));
    scene.collect(seen);
    FlowController::instance()->init(scene.grid);
    FlowController::instance()->setChain(scene.grid->getChain());
    PathFinder::instance()->init(*scene.grid);

    auto truck = DumpTruck::instance();
    truck->setPosition(scene.grid->x + GameConstants::DUMP_TILE_I * PlatformSettings::TILE_WIDTH,
                       scene.grid->y + GameConstants::DUMP_TILE_J * PlatformSettings::TILE_WIDTH);
    // Read back from the position just set, so they have to follow setPosition; int() drops any
    // fraction.
    truck->startX = int(truck->x());
    truck->startY = int(truck->y());
    scene.state->addToScreen(truck);

    auto panel = std::make_shared<RandomSelectableTileSelector>(4, 4);
    panel->grid = scene.grid;
    scene.state->addToScreen(panel);

    auto input = InputHandler::instance();
    input->setStage(&scene.host.stage());
    input->setGrid(scene.grid);
    input->setPanel(panel);
    input->init();

    // As the HUD will: two panel steps a frame.
    auto frames = [&](int n) {
        for (int k = 0; k < n; ++k) {
            scene.host.step(1);
            panel->update();
            panel->update();
            truck->update();
        }
    };
    frames(1);
    capture("1-start");

    // Slot 1 of the selectable row, dragged to tile (1, 4) beside the start.
    const double slotY = 68;
    // Copied as a string, because the slot gets another piece once this one is laid.
    const std::string kind = panel->selectableTiles()[1]->pipe->type;
    // Slots start at x 318 and are 66 apart, 65 wide with a gap of 1, so the centre of slot k is
    // 318 + 32.5 + 66k: 416.5 for slot 1.
    scene.host.pointerDown(350.5 + 66, slotY);
    frames(1);
    EXPECT_EQ(input->previewTile()->type, kind);
    // Ten pixels off the centre of tile (1, 4) on both axes, still inside its 65 pixels; the
    // release below is at the centre itself.
    scene.host.pointerMove(scene.grid->x + 65 * 1.5 + 10, scene.grid->y + 65 * 4.5 - 10);
    frames(1);
    capture("2-dragging");
    scene.host.pointerUp(scene.grid->x + 65 * 1.5, scene.grid->y + 65 * 4.5);
    // A replacement takes twelve panel updates. These two frames give four and the next one makes
    // six, so the cycle is still running in both pictures; the four frames after that bring the
    // count to fourteen, past its end.
    frames(2);
    EXPECT_EQ(scene.grid->getTileByIndex(1, 4)->pipe->type, kind);
    EXPECT_NE(panel->mode(), RandomSelectableTileSelector::IDLE);
    capture("3-cycling");
    frames(1);
    capture("4-cycling");
    frames(4);
    EXPECT_EQ(panel->mode(), RandomSelectableTileSelector::IDLE);
    capture("5-laid");

    // Slot 3 into the truck.
    scene.host.pointerDown(350.5 + 66 * 3, slotY);
    frames(1);
    scene.host.pointerMove(truck->centerX(), truck->centerY());
    frames(1);
    capture("6-over-the-truck");
    scene.host.pointerUp(truck->centerX(), truck->centerY());
    // Eight frames are sixteen panel updates, enough for another whole cycle of twelve.
    frames(8);
    EXPECT_EQ(truck->dumpCount(), 1);
    EXPECT_EQ(input->previewTile()->type, P::NONE);
    capture("7-dumped");
}

} // namespace

TEST(PanelScene, APieceGoesFromThePanelOntoTheBoardAndAnotherIntoTheTruck)
{
    // A first run finds the animations on show; the second, with just those
    // converted as the game converts them, is the one drawn.
    std::set<std::string> seen;
    {
        // The block destroys the first scene before the second is built, because both constructors
        // reset and refill the same shared instances.
        Scene first;
        play(first, false, seen);
    }
    Scene scene(&seen);
    std::set<std::string> again;
    play(scene, true, again);
}

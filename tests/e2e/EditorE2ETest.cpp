// A level made in the editor of the running game, as a level maker makes it:
// every press, drag and typed name goes through the script runner. The level
// (a straight pipeline from the left edge to the right with one gap, and a
// pond, a cow and a group of protesters) is saved into the documents folder, read back, found by the game's
// own level store, chosen on the level-select screen and won by the player.
#include "e2e/Player.hpp"
#include "kit/AppKit.hpp"

#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "debug/ScriptRunner.hpp"
#include "editor/Editor.hpp"
#include "editor/FileOptions.hpp"
#include "editor/LabelledInputText.hpp"
#include "editor/panels/BasicTerrainPanel.hpp"
#include "editor/panels/EndTileButton.hpp"
#include "editor/panels/ObjectOptionsPanel.hpp"
#include "editor/panels/PipePallete.hpp"
#include "editor/panels/StartTileButton.hpp"
#include "editor/panels/Swatch.hpp"
#include "hud/Hud.hpp"
#include "hud/PauseMenu.hpp"
#include "platform/controls/InputText.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "play/GameState.hpp"
#include "save/LevelFiles.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/LevelSelect.hpp"
#include "states/LevelSelectIcon.hpp"
#include "states/MenuState.hpp"
#include "states/SummaryScreenModes.hpp"
#include "ui/CustomButton.hpp"
#include "ui/PauseButton.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace zozizav {
namespace {

namespace fs = std::filesystem;

const fs::path APP_FOLDER = fs::path(ZZ_BUILD_DIR) / "app";
constexpr int LEVEL_FRAMES = 2700;
constexpr int END_FRAMES = 900;

// The level painted: a start on the left edge and an end on the right edge of
// one row, straight pieces between them but for one gap, a pond below, and a
// cow and a group of protesters well away from the pipeline.
constexpr int ROW = 1;
constexpr int LAST_COLUMN = 10;
constexpr int GAP = 5;
const std::pair<int, int> POND[] = {{7, 4}, {8, 4}, {7, 5}, {8, 5}};
constexpr std::pair<int, int> COW = {2, 8};
constexpr std::pair<int, int> PROTESTERS = {8, 8};
// A name of the play order: a level saved in the documents folder stands in
// for the shipped level of its name, so level select plays it.
const std::string LEVEL_NAME = "01";

class EditorE2E : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(fs::is_regular_file(APP_FOLDER / "config.xml"))
            << "the build's application folder is missing: build the app_folder target";
        session = std::make_unique<AppSession>(host, platform::Audio::Output::NullClock, true);
        runner.emplace(host, session->game());
        player.emplace(host, *runner, session->game());
        run("seed 20240611\nwait-for-state MenuState 600\nframes 2");
    }
    void TearDown() override
    {
        player.reset();
        runner.reset();
        ShellTest::TearDown();
    }

    void run(const std::string& script)
    {
        transcript << script << '\n';
        runner->run(script);
    }
    static std::string at(platform::Point point)
    {
        std::ostringstream text;
        text << point.x << ' ' << point.y;
        return text.str();
    }
    // The middle of an object as it shows on the stage.
    [[nodiscard]] platform::Point middle(const platform::DisplayObject& object)
    {
        const auto box = object.getBounds(&host.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void click(const platform::DisplayObject& object) { clickAt(middle(object)); }
    void clickAt(platform::Point point) { run("down " + at(point) + "\nframes 1\nup " + at(point) + "\nframes 1"); }
    [[nodiscard]] platform::Point tileCentre(int i, int j) const
    {
        const auto tile = GameState::current()->getGrid()->getTileByIndex(i, j);
        return tile->localToGlobal({PlatformSettings::TILE_HALF_WIDTH, PlatformSettings::TILE_HALF_WIDTH});
    }
    void paint(int i, int j) { clickAt(tileCentre(i, j)); }

    // The first push button captioned `caption` under `root`, depth first.
    static std::shared_ptr<platform::PushButton> button(const platform::DisplayObject* root, const std::string& caption)
    {
        const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(root);
        for (int n = 0; container && n < container->numChildren(); ++n) {
            const auto child = container->getChildAt(n);
            if (auto found = std::dynamic_pointer_cast<platform::PushButton>(child); found && found->label() == caption) {
                return found;
            }
            if (auto found = button(child.get(), caption)) {
                return found;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<platform::PushButton> editorButton(const std::string& caption) const
    {
        return button(Editor::instanceIfAny().get(), caption);
    }
    [[nodiscard]] std::shared_ptr<FileOptions> fileBox() const
    {
        const auto editor = Editor::instanceIfAny();
        for (int n = 0; editor && n < editor->numChildren(); ++n) {
            if (auto found = std::dynamic_pointer_cast<FileOptions>(editor->getChildAt(n))) {
                return found;
            }
        }
        return nullptr;
    }

    shellkit::ScopedEnv app{"ZOZIZAV_APP_DIR", APP_FOLDER.string()};
    std::optional<ScriptRunner> runner;
    std::optional<Player> player;
    std::ostringstream transcript;
};

TEST_F(EditorE2E, ALevelMadeInTheEditorIsSavedFoundOnLevelSelectAndWon)
{
    // New Game, then the editor over the first level.
    const auto menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    ASSERT_NE(menu, nullptr);
    click(*menu->newGameButton());
    ASSERT_TRUE(player->waitFor("GameState", 300));
    run("frames 5\nkey F1\nframes 1");
    ASSERT_NE(Editor::instanceIfAny(), nullptr) << "F1 opens the editor while debug commands are allowed";
    ASSERT_TRUE(Editor::instanceIfAny()->visible());
    ASSERT_TRUE(session->game().isPaused());

    ASSERT_NE(button(fileBox().get(), "New Level"), nullptr);
    click(*button(fileBox().get(), "New Level"));
    ASSERT_EQ(fileBox()->levelName()->text(), "") << "a new level has no name yet";

    // The pipe palette, dragged by its bar below the row to be painted.
    click(*editorButton("Pipes"));
    const auto pipes = PipePallete::instanceIfAny();
    ASSERT_NE(pipes, nullptr);
    run("drag 50 17 5 405 4");
    ASSERT_GT(pipes->getBounds(&host.stage()).y, tileCentre(0, ROW + 1).y) << "the palette is out of the way";
    for (const auto& start : pipes->starts()) {
        if (start->type == PipeTypes::START_RIGHT) {
            click(*start);
        }
    }
    ASSERT_NE(pipes->selectedStart(), nullptr);
    paint(0, ROW);
    for (const auto& end : pipes->ends()) {
        if (end->type == PipeTypes::END_LEFT) {
            click(*end);
        }
    }
    ASSERT_NE(pipes->selectedEnd(), nullptr);
    paint(LAST_COLUMN, ROW);
    click(*pipes->pipes()[0]);
    ASSERT_EQ(pipes->selectedPipe()->kind(), PipeTypes::HORIZONTAL);
    for (int i = 0; i <= LAST_COLUMN; ++i) {
        if (i != GAP) {
            paint(i, ROW);
        }
    }
    click(*button(pipes.get(), "close"));
    ASSERT_NE(Editor::instanceIfAny(), nullptr) << "closing the palette comes back to the editor";

    // A pond from the basic and water tiles; the palette stands at the top left, away from it.
    click(*editorButton("Basic & Water Tiles"));
    const auto water = BasicTerrainPanel::instanceIfAny();
    ASSERT_NE(water, nullptr);
    std::size_t pondKind = 0;
    while (pondKind < water->kinds().size() && water->kinds()[pondKind].find("Water") == std::string::npos) {
        ++pondKind;
    }
    ASSERT_LT(pondKind, water->kinds().size());
    click(*water->swatches()[pondKind]);
    for (const auto& [i, j] : POND) {
        paint(i, j);
    }
    click(*button(water.get(), "close"));

    // A cow and a group of two protesters from the special objects.
    click(*editorButton("Special Options"));
    const auto special = SpecialOptionsPanel::instanceIfAny();
    ASSERT_NE(special, nullptr);
    click(*button(special.get(), SpecialOptionsPanel::COW));
    paint(COW.first, COW.second);
    click(*button(special.get(), SpecialOptionsPanel::ADD_DOUBLE_PROTESTER));
    paint(PROTESTERS.first, PROTESTERS.second);
    click(*button(special.get(), "close"));

    // The name typed, and Save.
    const auto field = fileBox()->levelName();
    click(*field->input());
    ASSERT_TRUE(field->input()->hasFocus());
    run("type " + LEVEL_NAME + "\nframes 1");
    ASSERT_EQ(field->text(), LEVEL_NAME);
    click(*button(fileBox().get(), "Save"));
    ASSERT_EQ(fileBox()->status(), "");
    ASSERT_TRUE(fs::is_regular_file(folders.documents / (LEVEL_NAME + ".lvl")));

    // The file read back holds what was painted.
    const auto saved = LevelFiles::readLevelFile(
        platform::Folder(folders.documents, platform::Folder::Access::ReadOnly), LEVEL_NAME + ".lvl");
    ASSERT_TRUE(saved) << saved.error();
    const LevelSave& level = *saved.value();
    EXPECT_EQ(level.name, LEVEL_NAME);
    EXPECT_EQ(level.startType, PipeTypes::START_RIGHT);
    EXPECT_EQ(level.endType, PipeTypes::END_LEFT);
    EXPECT_EQ(std::make_pair(level.startI, level.startJ), std::make_pair(0, ROW));
    EXPECT_EQ(std::make_pair(level.endI, level.endJ), std::make_pair(LAST_COLUMN, ROW));
    for (int i = 0; i <= LAST_COLUMN; ++i) {
        for (int j = 0; j < 10; ++j) {
            const bool piece = j == ROW && i != GAP;
            EXPECT_EQ(level.pipeTypes[i][j], piece ? PipeTypes::HORIZONTAL : PipeTypes::NONE) << i << "," << j;
            const bool pond = std::find(std::begin(POND), std::end(POND), std::make_pair(i, j)) != std::end(POND);
            EXPECT_EQ(level.terrainTypes[i][j], pond ? water->kinds()[pondKind] : TerrainTypes::NONE) << i << "," << j;
        }
    }
    ASSERT_EQ(level.animals.size(), 1u);
    EXPECT_EQ(level.animals[0].type, "cow");
    EXPECT_EQ(std::make_pair(int(level.animals[0].tileI), int(level.animals[0].tileJ)), COW);
    ASSERT_EQ(level.effects.size(), 1u);
    EXPECT_EQ(level.effects[0].type, EffectTypes::STATIONARY_PROTESTERS_45_SECONDS);
    EXPECT_EQ(std::make_pair(int(level.effects[0].tileI), int(level.effects[0].tileJ)), PROTESTERS);
    ASSERT_NE(LoadedLevels::getLevelByName(LEVEL_NAME), nullptr);
    EXPECT_EQ(LoadedLevels::getLevelByName(LEVEL_NAME)->pipeTypes, level.pipeTypes)
        << "the store holds the saved level in place of the shipped one";

    // Out of the editor, through the pause menu's Quit to the title, and Level Select.
    click(*editorButton("Close Editor"));
    ASSERT_FALSE(session->game().isPaused());
    click(*Hud::instance()->pauseButton());
    run("frames 30");
    const auto pauseMenu = PauseMenu::instanceIfAny();
    ASSERT_NE(pauseMenu, nullptr);
    click(*pauseMenu->quitButton());
    ASSERT_TRUE(player->waitFor("MenuState", 300));
    run("frames 5");
    const auto title = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    ASSERT_NE(title, nullptr);
    click(*title->levelSelectButton());
    ASSERT_TRUE(player->waitFor("LevelSelect", 300));
    run("frames 5");
    const auto select = std::dynamic_pointer_cast<LevelSelect>(session->game().getState());
    ASSERT_NE(select, nullptr);
    const auto& icons = select->buttonsPerPage().at(std::size_t(select->page()));
    const auto icon = std::find_if(icons.begin(), icons.end(), [](const auto& each) {
        return LoadedLevels::getLevels().at(std::size_t(each->levelIndex))->name == LEVEL_NAME;
    });
    ASSERT_NE(icon, icons.end()) << "the saved level is on the page level select opens on";
    click(**icon);
    ASSERT_TRUE(player->waitFor("GameState", 300));
    run("frames 2");

    // The board on show is the one painted, and the player wins it.
    const auto board = GameState::current()->getGrid();
    ASSERT_EQ(board->name, LEVEL_NAME);
    EXPECT_EQ(board->startTile, board->getTileByIndex(0, ROW));
    EXPECT_EQ(board->endTile, board->getTileByIndex(LAST_COLUMN, ROW));
    EXPECT_EQ(board->getTileByIndex(GAP, ROW)->pipe->type, PipeTypes::NONE);
    EXPECT_EQ(board->getTileByIndex(POND[0].first, POND[0].second)->terrain->type, water->kinds()[pondKind]);
    EXPECT_EQ(board->animals.size(), 1u);
    EXPECT_TRUE(board->getTileByIndex(PROTESTERS.first, PROTESTERS.second)
                    ->hasEffect(EffectTypes::STATIONARY_PROTESTERS_45_SECONDS));
    const auto report = player->playLevel(LEVEL_FRAMES);
    std::cout << "level " << report.level << ": " << report.framesPlayed << " frames, " << report.piecesLaid
              << " laid, " << report.piecesDumped << " dumped, ended on \"" << report.endedOn << "\"\n";
    ASSERT_NE(report.endedOn, "") << "the level did not end";
    ASSERT_TRUE(player->waitFor("RoundSummaryState", END_FRAMES));
    EXPECT_EQ(SessionInfo::instance()->summaryScreenMode, SummaryScreenModes::ROUND_SUMMARY) << "won";
    if (::testing::Test::HasFailure()) {
        std::cout << "the editor's script:\n" << transcript.str() << "the player's:\n" << player->transcript();
    }
}

} // namespace
} // namespace zozizav

// The level editor in the real application: its window over a shipped level,
// the level file box with the documents folder, the option boxes, the
// palettes painting the board through the pointer, and a level made, saved
// and read back.
#include "kit/AppKit.hpp"

#include "actors/Animal.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "editor/Editor.hpp"
#include "editor/FileOptions.hpp"
#include "editor/LabelledInputText.hpp"
#include "editor/panels/BasicTerrainPanel.hpp"
#include "editor/panels/BuildingsTerrainPanel.hpp"
#include "editor/panels/FlowOptions.hpp"
#include "editor/panels/PipePallete.hpp"
#include "editor/panels/ObjectOptionsPanel.hpp"
#include "editor/panels/EndTileButton.hpp"
#include "editor/panels/StartTileButton.hpp"
#include "editor/panels/Swatch.hpp"
#include "editor/panels/ThreatOptions.hpp"
#include "editor/panels/TreeBushRoadTerrainPanel.hpp"
#include "hud/Hud.hpp"
#include "platform/controls/InputText.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "play/GameState.hpp"
#include "save/LevelFiles.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/ui/LabelledBox.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace zozizav {
namespace {

namespace fs = std::filesystem;

// Pins how typed text becomes numbers: lists are cut at commas and each item is converted by
// itself, with 0 standing in for an item that is not a number, so the conversion yields a value
// for bad input too.
TEST(EditorNumbers, TypedListsAndNumbersAreReadSafely)
{
    // An empty item keeps its place as 0, so "1,,5" has three entries, and an empty text gives one
    // 0 rather than an empty list. Fractions are cut off, repeats stay, and "1;3" is a single item
    // that is no number, hence {0}.
    const std::pair<std::string, std::vector<std::int32_t>> lists[] = {
        {"1,3,5", {1, 3, 5}}, {"2, 4", {2, 4}},   {"1,,5", {1, 0, 5}}, {"3.9", {3}},
        {"1;3", {0}},         {"", {0}},          {"2,2", {2, 2}},     {" -7 ", {-7}},
    };
    for (const auto& [text, values] : lists) {
        EXPECT_EQ(ThreatOptions::castArrayToInt(text), values) << text;
    }
    constexpr auto HIGH = std::numeric_limits<std::int32_t>::max();
    constexpr auto LOW = std::numeric_limits<std::int32_t>::min();
    // The whole text must be a number apart from spaces around it, so "7abc" gives 0 and not 7. A
    // finite number too large for 32 bits is held at the nearest limit, while the infinities and
    // nan give 0. Fractions are cut toward zero: -2.9 becomes -2.
    const std::pair<std::string, std::int32_t> numbers[] = {
        {"2.5", 2}, {"ten", 0}, {"1e12", HIGH}, {"-1e12", LOW}, {"inf", 0}, {"-inf", 0},
        {"nan", 0}, {"-2.9", -2}, {"7abc", 0}, {"  12  ", 12},
    };
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(ThreatOptions::castToInt(text), value) << text;
    }
}

TEST(EditorFlow, TheSliderRunsFromATenthToThreeTimes)
{
    EXPECT_DOUBLE_EQ(FlowOptions::convertSliderToFillSpeedMultiplier(0), 0.1);
    EXPECT_DOUBLE_EQ(FlowOptions::convertSliderToFillSpeedMultiplier(100), 3);
    EXPECT_EQ(FlowOptions::percentText(FlowOptions::convertSliderToFillSpeedMultiplier(0)), "10%");
    EXPECT_EQ(FlowOptions::percentText(FlowOptions::convertSliderToFillSpeedMultiplier(100)), "300%");
    // The scale is linear between the ends: halfway is 0.1 + 0.5 * 2.9 = 1.55, shown as 155%.
    EXPECT_EQ(FlowOptions::percentText(FlowOptions::convertSliderToFillSpeedMultiplier(50)), "155%");
    EXPECT_EQ(FlowOptions::percentText(0.48), "48%");
    // The way back undoes the same line: (0.48 - 0.1) / 2.9 * 100 is about 13.103, within the
    // tolerance of 13.1.
    EXPECT_NEAR(FlowOptions::converFillSpeedMultiplierToSliderValue(0.48), 13.1, 0.05);
    // A multiplier not set yet puts the slider at an end, not at a number out of range.
    EXPECT_EQ(FlowOptions::converFillSpeedMultiplierToSliderValue(std::nan("")), 0);
    // Unclamped, the line would put 50 at about 1721, far past the slider's end of 100.
    EXPECT_EQ(FlowOptions::converFillSpeedMultiplierToSliderValue(50), 100);
}

// The real application on the shipped content, with debug commands allowed, on a level.
class EditorApp : public shellkit::ShellTest {
protected:
    EditorApp() : ShellTest() {}
    void SetUp() override
    {
        ShellTest::SetUp();
        session = std::make_unique<AppSession>(host, platform::Audio::Output::Null, true);
        ASSERT_TRUE(stepUntilState("MenuState", 2000));
        // playLevel opens the level whose index, counted from zero, stands in SessionInfo, so the
        // index has to be set before the call.
        SessionInfo::instance()->levelIndex = 0;
        session->game().playLevel();
        ASSERT_TRUE(stepUntilState("GameState"));
        host.step();
        ASSERT_TRUE(DebugSettings::allowDebugCommands);
    }
    void TearDown() override
    {
        // The flag is static and outlives the fixture; left set, it would carry over into whatever
        // test runs next in the same process.
        DebugSettings::allowDebugCommands = false;
        ShellTest::TearDown();
    }

    // Asks for the current grid on every call, so after a level change the tests see the new
    // board. It dereferences the current play screen and so may be called only while one is on
    // show.
    std::shared_ptr<Grid> board() const { return GameState::current()->getGrid(); }
    void key(unsigned code)
    {
        host.keyDown(code);
        host.keyUp(code);
        host.step();
    }
    // Aims at the middle of the object's bounds, taken as stage coordinates, and runs one frame
    // after the click so that the tests can look at the outcome.
    void clickAt(const platform::DisplayObject& object)
    {
        const auto box = object.getBounds(nullptr);
        host.click(box.x + box.width / 2, box.y + box.height / 2);
        host.step();
    }
    // A press and a release at a stage point, a frame each.
    void press(double x, double y)
    {
        host.pointerDown(x, y);
        host.step();
    }
    // Also used with no press before it, where a test is about what a release alone does at a
    // point.
    void release(double x, double y)
    {
        host.pointerUp(x, y);
        host.step();
    }
    // The stage point at the centre of a board tile.
    [[nodiscard]] platform::Point tileCentre(int i, int j) const
    {
        const auto tile = board()->getTileByIndex(i, j);
        // Tiles are square, so half the width serves for both axes. Going through localToGlobal
        // takes in the position and scale of the tile's parents.
        return tile->localToGlobal({PlatformSettings::TILE_HALF_WIDTH, PlatformSettings::TILE_HALF_WIDTH});
    }
    // What this does to the tile depends on the palette that is open and on what is selected or
    // armed there; with nothing selected it is a plain click on the board.
    void paint(int i, int j)
    {
        const auto at = tileCentre(i, j);
        press(at.x, at.y);
        release(at.x, at.y);
    }
    void select(const platform::DisplayObject& item)
    {
        // The bounds are read once, before the press, so the release lands on the same point even
        // if the press changes how the item looks.
        const auto box = item.getBounds(nullptr);
        press(box.x + box.width / 2, box.y + box.height / 2);
        release(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Finds the first direct child of the editor window that is a T, and gives null when there is
    // no window or no such child. A pointer from an earlier call can belong to a window since
    // replaced, so tests ask again after a load or after closing a palette.
    template <class T> std::shared_ptr<T> box() const
    {
        const auto editor = Editor::instanceIfAny();
        for (int n = 0; editor && n < editor->numChildren(); ++n) {
            if (auto found = std::dynamic_pointer_cast<T>(editor->getChildAt(n))) {
                return found;
            }
        }
        return nullptr;
    }
    // The caption must match exactly; the tests dereference the result at once, so a caption
    // changed in the editor has to be changed here too.
    std::shared_ptr<platform::PushButton> editorButton(const std::string& caption) const
    {
        const auto editor = Editor::instanceIfAny();
        for (int n = 0; editor && n < editor->numChildren(); ++n) {
            auto button = std::dynamic_pointer_cast<platform::PushButton>(editor->getChildAt(n));
            if (button && button->label() == caption) {
                return button;
            }
        }
        return nullptr;
    }
    void typeInto(LabelledInputText& field, const std::string& text)
    {
        // The click gives the field the focus, so that the keys and the text that follow go to it.
        clickAt(*field.input());
        for (std::size_t n = 0; n < field.text().size() + 2; ++n) {
            host.keyDown(platform::Keyboard::BACKSPACE);
            host.keyDown(platform::Keyboard::DELETE);
        }
        host.typeText(text);
        host.step();
    }
    void shot(const std::string& name)
    {
        // Pictures are for looking at by hand: without the environment variable nothing is
        // captured, and no test reads the files.
        if (const char* folder = std::getenv("ZZ_EDITOR_PICTURES")) {
            host.capture((fs::path(folder) / name).string());
        }
    }
    // Lists the names directly inside the documents folder. A folder that does not exist counts as
    // empty, which is how a test sees that nothing was written.
    [[nodiscard]] std::vector<std::string> documents() const
    {
        std::vector<std::string> names;
        if (fs::is_directory(folders.documents)) {
            for (const auto& entry : fs::directory_iterator(folders.documents)) {
                names.push_back(entry.path().filename().string());
            }
        }
        // A directory iterator promises no order, so the names are sorted to compare equal from
        // run to run.
        std::sort(names.begin(), names.end());
        return names;
    }
    [[nodiscard]] bool paused() const { return session->game().isPaused(); }

    // Built on the build's application folder. As a member it exists before SetUp starts the
    // session and is destroyed only after TearDown has run.
    shellkit::TempFolders folders{fs::path(ZZ_BUILD_DIR) / "app"};
};

TEST_F(EditorApp, F1ShowsAndPausesAgainHidesAndTheThirdKeepsTheTypedText)
{
    ASSERT_TRUE(GameState::editorWindows.editor);
    key(platform::Keyboard::F1);
    const auto window = Editor::instanceIfAny();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible());
    EXPECT_TRUE(paused());
    shot("editor-window.png");
    auto file = box<FileOptions>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->levelName()->text(), board()->name);
    typeInto(*file->levelName(), "zp mine");
    EXPECT_EQ(file->levelName()->text(), "zp mine");
    EXPECT_FALSE(GameSettings::arcadeModeActive) << "typing reaches no debug key";

    key(platform::Keyboard::F1);
    // The test's own pointer lets it look at the window while it is hidden. Comparing that pointer
    // after the next press proves the window was shown again and not built anew, which is why the
    // typed name survives.
    EXPECT_FALSE(window->visible());
    EXPECT_FALSE(paused());
    key(platform::Keyboard::F1);
    EXPECT_EQ(Editor::instanceIfAny(), window);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(box<FileOptions>()->levelName()->text(), "zp mine");

    clickAt(*editorButton("Close Editor"));
    // The close button goes further than F1, which only hides. The test still holds the window
    // here, so the null means the class has let go of its instance, not that the object is gone.
    EXPECT_EQ(Editor::instanceIfAny(), nullptr);
    EXPECT_FALSE(paused());
}

// The controls draw with a larger face than the panels were laid out for: every
// caption must still lie inside its button or tab, and the buttons along the
// top of the window must not run into each other.
TEST_F(EditorApp, CaptionsStayInsideTheirButtonsAndTabs)
{
    key(platform::Keyboard::F1);
    const auto editor = Editor::instanceIfAny();
    ASSERT_NE(editor, nullptr);
    std::vector<std::shared_ptr<platform::PushButton>> buttons;
    std::vector<std::shared_ptr<LabelledBox>> boxes;
    // Walks the tree depth first, going down into buttons and boxes as well. An object that is no
    // container gives a null pointer and ends its branch. It is a std::function because a plain
    // lambda cannot call itself by name.
    const std::function<void(const platform::DisplayObject&)> collect = [&](const platform::DisplayObject& at) {
        const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&at);
        for (int n = 0; container && n < container->numChildren(); ++n) {
            const auto child = container->getChildAt(n);
            if (auto button = std::dynamic_pointer_cast<platform::PushButton>(child)) {
                buttons.push_back(button);
            } else if (auto box = std::dynamic_pointer_cast<LabelledBox>(child)) {
                boxes.push_back(box);
            }
            collect(*child);
        }
    };
    collect(*editor);
    // Without these counts the loops further down would pass on empty lists. They are checked
    // before the second palette is collected, because its controls are added to the same two
    // lists.
    ASSERT_GE(buttons.size(), 10u);
    ASSERT_EQ(boxes.size(), 5u);
    key(platform::Keyboard::F1 + 4); // the special objects palette over the window
    host.step();
    ASSERT_NE(SpecialOptionsPanel::instanceIfAny(), nullptr);
    collect(*SpecialOptionsPanel::instanceIfAny());

    // Finds the text field drawing the caption among the direct children, by its exact text. The
    // raw pointer is owned by the holder and is good only while the holder keeps that child.
    const auto textOf = [](const platform::DisplayObject& holder, const std::string& text) -> const platform::TextField* {
        const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&holder);
        for (int n = 0; container && n < container->numChildren(); ++n) {
            const auto* field = dynamic_cast<const platform::TextField*>(container->getChildAt(n).get());
            if (field && field->text() == text) {
                return field;
            }
        }
        return nullptr;
    };
    for (const auto& button : buttons) {
        const auto* caption = textOf(*button, button->label());
        ASSERT_NE(caption, nullptr) << button->label();
        EXPECT_GE(caption->x(), 8) << button->label() << ": over the left cap";
        // Here the field's full box has to fit, with 8 units kept free for the cap at either end.
        // The coordinates are the button's own, so its place in the window does not matter.
        EXPECT_LE(caption->x() + caption->boxWidth(), button->buttonWidth() - 8) << button->label();
    }
    for (const auto& box : boxes) {
        const auto* caption = textOf(*box, box->label());
        ASSERT_NE(caption, nullptr) << box->label();
        // A tab is measured by its drawn text, not its field's box, so the gutter that a text
        // field keeps on both sides is added by hand.
        EXPECT_LE(caption->textWidth() + 2 * platform::TextField::GUTTER, box->textWidth) << box->label();
    }
    // The row along the top of the window, left to right.
    std::vector<platform::Rectangle> row;
    for (int n = 0; n < editor->numChildren(); ++n) {
        if (auto button = std::dynamic_pointer_cast<platform::PushButton>(editor->getChildAt(n))) {
            // Measured in the window's own coordinates so that neighbours can be compared. The
            // check relies on the buttons having been added from left to right.
            row.push_back(button->getBounds(editor.get()));
        }
    }
    ASSERT_EQ(row.size(), 6u);
    for (std::size_t n = 1; n < row.size(); ++n) {
        EXPECT_LE(row[n - 1].x + row[n - 1].width, row[n].x) << "button " << n << " runs into the next";
    }
}

TEST_F(EditorApp, RefusedNamesWriteNothingAndSayWhy)
{
    key(platform::Keyboard::F1);
    const auto file = box<FileOptions>();
    // A copy, not a reference, so that it still holds the old entries when the list is compared
    // after the attempts to save.
    const auto listed = file->levelList()->items();
    const std::string caption = Hud::instance()->levelCaption()->text();
    // One name for each ground of refusal: empty, a slash, a backslash, a colon, and 300
    // characters, where common file systems stop at 255 for one name. Nothing may be written by
    // any of them, so one documents folder serves the whole loop.
    for (const std::string& name : {std::string(), std::string("sub/level"), std::string("sub\\level"),
                                   std::string("c:level"), std::string(300, 'x')}) {
        typeInto(*file->levelName(), name);
        clickAt(*file->levelName()); // the focus out of the field
        file->saveLevel();
        EXPECT_FALSE(file->status().empty()) << name;
        EXPECT_EQ(documents(), std::vector<std::string>{}) << name;
        EXPECT_EQ(file->levelList()->items(), listed) << name;
        EXPECT_EQ(Hud::instance()->levelCaption()->text(), caption) << name;
    }
}

TEST_F(EditorApp, SavingUnderAListedNameAddsNoEntryAndANewNameOneAtTheEnd)
{
    key(platform::Keyboard::F1);
    const auto file = box<FileOptions>();
    const auto listed = file->levelList()->items();
    ASSERT_FALSE(listed.empty());
    typeInto(*file->levelName(), listed.front());
    file->saveLevel();
    EXPECT_EQ(file->status(), "");
    // A shipped level's name is saved as a file in the documents folder, and an empty status means
    // the save went through.
    EXPECT_EQ(documents(), std::vector<std::string>{listed.front() + ".lvl"});
    EXPECT_EQ(file->levelList()->items(), listed);

    typeInto(*file->levelName(), "brand new");
    file->saveLevel();
    auto more = listed;
    more.push_back("brand new");
    EXPECT_EQ(file->levelList()->items(), more);
    EXPECT_NE(LoadedLevels::getLevelByName("brand new"), nullptr) << "the store was read again";
    EXPECT_EQ(Hud::instance()->levelCaption()->text(), "LEVEL brand new");
}

TEST_F(EditorApp, LoadingTheFifthLevelSetsItsIndexAndCaption)
{
    key(platform::Keyboard::F1);
    auto file = box<FileOptions>();
    // This refers to the list of the present window, so the position is worked out before
    // loadLevel builds the window anew.
    const auto& items = file->levelList()->items();
    const auto at = std::find(items.begin(), items.end(), GameConstants::LEVEL_ORDER[4]);
    ASSERT_NE(at, items.end());
    file->levelList()->setSelectedIndex(int(at - items.begin()));
    file->loadLevel();
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 4);
    // A level from the shipped order is captioned by its place counted from one, so index 4 reads
    // as 5; a level outside that order is captioned by its name.
    EXPECT_EQ(Hud::instance()->levelCaption()->text(), "LEVEL 5");
    EXPECT_EQ(board()->name, GameConstants::LEVEL_ORDER[4]);
    // The window was built anew and shows the loaded level.
    file = box<FileOptions>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->levelName()->text(), GameConstants::LEVEL_ORDER[4]);
    EXPECT_TRUE(Editor::instanceIfAny()->visible());
}

TEST_F(EditorApp, AfterALevelChangeTheWindowShowsAndSavesTheNewBoard)
{
    key(platform::Keyboard::F1);
    // The second press hides the window without destroying it, so the level change below meets an
    // editor that was made for the old board.
    key(platform::Keyboard::F1);
    SessionInfo::instance()->levelIndex = 1;
    session->game().playLevel();
    ASSERT_TRUE(stepUntilState("GameState"));
    host.step(2);
    ASSERT_EQ(board()->name, GameConstants::LEVEL_ORDER[1]);
    key(platform::Keyboard::F1);
    const auto file = box<FileOptions>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->levelName()->text(), GameConstants::LEVEL_ORDER[1]);
    typeInto(*file->levelName(), "copy");
    file->saveLevel();
    auto saved = LevelFiles::readLevelFile(
        platform::Folder(folders.documents, platform::Folder::Access::ReadOnly), "copy.lvl");
    ASSERT_TRUE(saved);
    // The expected values come from the live board through the same save call, so the test needs
    // no copy of the level's contents and fails if the file was written from the earlier board.
    LevelSave now;
    now.save(*board());
    now.name = "copy";
    EXPECT_EQ(saved.value()->pipeTypes, now.pipeTypes);
    EXPECT_EQ(saved.value()->terrainTypes, now.terrainTypes);
    EXPECT_EQ(saved.value()->startI, now.startI);
}

TEST_F(EditorApp, TheOptionBoxesAreInForceBeforeAnySave)
{
    key(platform::Keyboard::F1);
    const auto threats = box<ThreatOptions>();
    // Guards the fixed positions used below: field 0 feeds the tree hugger list and field 7 the
    // fine list.
    ASSERT_EQ(threats->fields().size(), 8u);
    typeInto(*threats->fields()[7], "1,,5");
    EXPECT_EQ(board()->threats.farmerThreatForFine, (std::vector<std::int32_t>{1, 0, 5}));
    // An emptied field leaves a list with one 0 in it, not an empty list. No save is made in this
    // test, so the board must take the values from the typing itself.
    typeInto(*threats->fields()[0], "");
    EXPECT_EQ(board()->threats.treesForTreeHugger, std::vector<std::int32_t>{0});
}

TEST_F(EditorApp, ThePalettesHoldTheirSwatches)
{
    const std::pair<std::shared_ptr<TerrainPanel>, std::size_t> palettes[] = {
        {BasicTerrainPanel::instance(), 20u},
        {TreeBushRoadTerrainPanel::instance(), 24u},
        {BuildingsTerrainPanel::instance(), 13u},
    };
    for (const auto& [palette, count] : palettes) {
        // No editor window is open here, so the palette is put straight on the play screen.
        GameState::current()->addChild(palette);
        host.step();
        EXPECT_EQ(palette->swatches().size(), count);
        EXPECT_EQ(palette->kinds().front(), TerrainTypes::NONE);
        // The three counts differ, so naming the pictures by them keeps one from overwriting
        // another.
        shot("palette-" + std::to_string(count) + ".png");
        palette->closeWindow();
    }
}

TEST_F(EditorApp, PaintingRulesOfThePipePalette)
{
    key(platform::Keyboard::F1);
    clickAt(*editorButton("Pipes"));
    const auto palette = PipePallete::instanceIfAny();
    ASSERT_NE(palette, nullptr);
    // Opening a palette takes the editor away rather than covering it; closing the palette brings
    // it back, as the end of this test checks.
    EXPECT_EQ(Editor::instanceIfAny(), nullptr);
    EXPECT_TRUE(paused()) << "the editor's pause holds while its palette is open";
    ASSERT_EQ(palette->pipes().size(), 9u);
    shot("palette-pipes.png");
    // Out of the way of the tiles painted below: the palette goes to the lower right.
    press(50, 17);
    host.pointerMove(330, 420);
    host.step();
    release(330, 420);

    // Nothing selected: a release paints nothing.
    const auto start = board()->startTile;
    // The tile is held, but its piece is looked up through it at each check, so the test holds
    // good whether painting changes the piece or puts a new one in its place.
    const auto free = board()->getTileByIndex(1, 9);
    const std::string before = free->pipe->type;
    paint(1, 9);
    EXPECT_EQ(free->pipe->type, before);

    select(*palette->pipes()[0]);
    EXPECT_EQ(palette->selectedPipe(), palette->pipes()[0]);
    // A release over the palette, where a tile lies beneath, paints nothing.
    const auto over = palette->pipes()[3]->getBounds(nullptr);
    // There may be no tile under that point, in which case the pointer is null and the comparison
    // below is left out.
    const auto beneath = DragWindow::tileUnder(over.x + 5, over.y + 5);
    const std::string beneathBefore = beneath ? beneath->pipe->type : "";
    release(over.x + 5, over.y + 5);
    if (beneath) {
        EXPECT_EQ(beneath->pipe->type, beneathBefore);
    }
    // Off the board: nothing, and the selection stays.
    release(5, 760);
    // A miss does not use up the selection, so the next paint lays the piece with no new click on
    // the palette.
    EXPECT_EQ(palette->selectedPipe(), palette->pipes()[0]);
    paint(1, 9);
    EXPECT_EQ(free->pipe->type, PipeTypes::TILES_FOR_PIPE_PANEL[0]);
    EXPECT_EQ(free->pipe->fillType, "noFill");

    // The eraser on the start tile: no piece, no fill, a chain of the start alone.
    select(*palette->pipes().back());
    paint(start->tileI, start->tileJ);
    EXPECT_EQ(start->pipe->type, PipeTypes::NONE);
    EXPECT_EQ(start->pipe->fillType, "noFill");

    // A start button moves the start.
    select(*palette->starts().front());
    paint(3, 3);
    EXPECT_EQ(board()->startTile, board()->getTileByIndex(3, 3));
    EXPECT_EQ(board()->startType, palette->starts().front()->type);

    // Closing comes back to the editor, paused.
    clickAt(*palette->getChildAt(1));
    EXPECT_EQ(PipePallete::instanceIfAny(), nullptr);
    ASSERT_NE(Editor::instanceIfAny(), nullptr);
    EXPECT_TRUE(Editor::instanceIfAny()->visible());
    EXPECT_TRUE(paused());
}

TEST_F(EditorApp, APaletteDragEndsOnAnyReleaseAndThatReleasePaintsNothing)
{
    // This key opens the pipe palette directly, without the editor window.
    key(platform::Keyboard::F1 + 5);
    const auto palette = PipePallete::instanceIfAny();
    ASSERT_NE(palette, nullptr);
    host.step();
    // A piece is selected on purpose: with none, the release would paint nothing anyway and the
    // test would prove nothing about the drag.
    select(*palette->pipes()[1]);
    press(20, 20);
    EXPECT_TRUE(palette->isDragging());
    host.pointerMove(300, 500);
    host.step();
    const auto tile = DragWindow::tileUnder(600, 400);
    ASSERT_NE(tile, nullptr);
    const std::string before = tile->pipe->type;
    // The release comes at a different point from the last move and over a real tile, so it must
    // end the drag there and still not count as painting.
    release(600, 400);
    EXPECT_FALSE(palette->isDragging());
    EXPECT_EQ(tile->pipe->type, before);
}

// A window shown larger scales the root: a release is read in the board's own
// units, so the tile under the pointer is painted, not the one at the unscaled point.
TEST_F(EditorApp, WithTheRootAtScaleTwoAReleasePaintsTheTileUnderThePointer)
{
    session->game().setScale(2);
    key(platform::Keyboard::F1 + 5);
    const auto palette = PipePallete::instanceIfAny();
    ASSERT_NE(palette, nullptr);
    host.step();
    select(*palette->pipes()[1]);
    ASSERT_EQ(palette->selectedPipe(), palette->pipes()[1]);
    // Positions are in the root's units, so at scale two this is (1200, 800) on the stage, beyond
    // its 1024 by 768.
    palette->setPosition(600, 400); // off the stage, out of the way
    host.step();
    // (400, 300) on the stage is (200, 150) on the root: the first tile. Unscaled it would be (3, 2).
    const auto under = board()->getTileByIndex(0, 0);
    const auto unscaled = board()->getTileByIndex(3, 2);
    // The grid's own lookup does no scaling: given the raw stage point it answers with the wrong
    // tile for this test. The release therefore has to be converted before the grid is asked.
    ASSERT_EQ(board()->getTileByGlobalCoords(400, 300), unscaled);
    const std::string unscaledBefore = unscaled->pipe->type;
    // If the tile already held this piece, the check after the release would pass without any
    // painting.
    ASSERT_NE(under->pipe->type, PipeTypes::TILES_FOR_PIPE_PANEL[1]);
    release(400, 300);
    EXPECT_EQ(under->pipe->type, PipeTypes::TILES_FOR_PIPE_PANEL[1]);
    EXPECT_EQ(unscaled->pipe->type, unscaledBefore);
}

TEST_F(EditorApp, ASpecialActionIsCarriedOutOnceOnTheNextReleaseOverATile)
{
    key(platform::Keyboard::F1 + 4);
    const auto palette = SpecialOptionsPanel::instanceIfAny();
    ASSERT_NE(palette, nullptr);
    host.step();
    shot("palette-special.png");
    // The return type is deduced and both returns must agree, hence the typed empty pointer at the
    // end instead of nullptr.
    auto button = [&](const std::string& caption) {
        for (const auto& b : palette->buttons()) {
            if (b->label() == caption) {
                return b;
            }
        }
        return std::shared_ptr<platform::PushButton>();
    };
    const std::size_t animals = board()->animals.size();
    clickAt(*button(SpecialOptionsPanel::COW));
    EXPECT_EQ(palette->action(), SpecialOptionsPanel::COW);
    release(5, 760);
    EXPECT_EQ(palette->action(), SpecialOptionsPanel::COW) << "off the board it stays armed";
    paint(6, 8);
    EXPECT_EQ(board()->animals.size(), animals + 1);
    EXPECT_EQ(palette->action(), "");
    // The action was used up by the first tile, so the same click again adds no second cow.
    paint(6, 8);
    EXPECT_EQ(board()->animals.size(), animals + 1);

    clickAt(*button(SpecialOptionsPanel::COW));
    // Choosing another action replaces the armed one. The releases of these two clicks fall on the
    // palette, so no animal is placed by them.
    clickAt(*button(SpecialOptionsPanel::DEER));
    EXPECT_EQ(palette->action(), SpecialOptionsPanel::DEER);
    EXPECT_EQ(board()->animals.size(), animals + 1);

    clickAt(*button(SpecialOptionsPanel::CHILDREN));
    // The children take two tiles, the one clicked and the next to its right. Column 10 is the
    // last, so there is no room for the second half; the order is refused, yet it is used up.
    paint(10, 2);
    EXPECT_FALSE(board()->getTileByIndex(10, 2)->hasEffect(EffectTypes::CHILDREN_PLAYING));
    EXPECT_EQ(palette->action(), "");

    clickAt(*button(SpecialOptionsPanel::CHILDREN));
    paint(7, 2);
    ASSERT_TRUE(board()->getTileByIndex(7, 2)->hasEffect(EffectTypes::CHILDREN_PLAYING));
    clickAt(*button(SpecialOptionsPanel::REMOVE_CHILDREN));
    // The group lies on columns 7 and 8 and can be removed only by its left tile. The miss still
    // spends the action, so the button is clicked again before the next try.
    paint(8, 2);
    EXPECT_TRUE(board()->getTileByIndex(7, 2)->hasEffect(EffectTypes::CHILDREN_PLAYING)) << "the right half";
    clickAt(*button(SpecialOptionsPanel::REMOVE_CHILDREN));
    paint(7, 2);
    EXPECT_FALSE(board()->getTileByIndex(7, 2)->hasEffect(EffectTypes::CHILDREN_PLAYING));
    EXPECT_FALSE(board()->getTileByIndex(8, 2)->hasEffect(EffectTypes::CHILDREN_PLAYING_SECOND_TILE));
}

// A level made in the editor from nothing: a route, a pond, a cow and a group of
// protesters, saved under a new name and read back as painted.
TEST_F(EditorApp, ALevelPaintedAndSavedReadsBackAsPainted)
{
    key(platform::Keyboard::F1);
    box<FileOptions>()->newLevel();
    clickAt(*editorButton("Pipes"));
    auto pipes = PipePallete::instanceIfAny();
    ASSERT_NE(pipes, nullptr);
    // The button is looked for by its type, not by its place in the row, so the order of the
    // palette does not matter.
    for (const auto& button : pipes->starts()) {
        if (button->type == PipeTypes::START_RIGHT) {
            select(*button);
        }
    }
    paint(0, 7);
    for (const auto& button : pipes->ends()) {
        if (button->type == PipeTypes::END_RIGHT) {
            select(*button);
        }
    }
    paint(10, 7);
    const auto start = board()->startTile;
    const auto end = board()->endTile;
    ASSERT_EQ(start, board()->getTileByIndex(0, 7));
    ASSERT_EQ(end, board()->getTileByIndex(10, 7));
    // One selection serves the whole route: unlike a special action, a chosen piece stays selected
    // after painting.
    select(*pipes->pipes()[0]); // horizontal
    // The loop includes the start and end tiles, which need a piece as well: columns 0 to 10 of
    // row 7, eleven pieces.
    for (int i = start->tileI; i <= end->tileI; ++i) {
        paint(i, start->tileJ);
    }
    shot("editor-route.png");
    clickAt(*pipes->getChildAt(1));
    clickAt(*editorButton("Basic & Water Tiles"));
    auto water = BasicTerrainPanel::instanceIfAny();
    ASSERT_NE(water, nullptr);
    select(*water->swatches()[2]);
    paint(2, 9);
    paint(3, 9);
    clickAt(*water->getChildAt(1));
    clickAt(*editorButton("Special Options"));
    auto special = SpecialOptionsPanel::instanceIfAny();
    ASSERT_NE(special, nullptr);
    for (const auto& b : special->buttons()) {
        if (b->label() == SpecialOptionsPanel::COW) {
            clickAt(*b);
        }
    }
    paint(8, 9);
    for (const auto& b : special->buttons()) {
        if (b->label() == SpecialOptionsPanel::ADD_DOUBLE_PROTESTER) {
            clickAt(*b);
        }
    }
    paint(5, 8);
    shot("editor-painted.png");
    clickAt(*special->getChildAt(1));
    // Closing the palette has brought the editor window back, so the file box is fetched afresh
    // rather than kept from the start of the test.
    const auto file = box<FileOptions>();
    ASSERT_NE(file, nullptr);
    typeInto(*file->levelName(), "my level");
    file->saveLevel();
    ASSERT_EQ(documents(), std::vector<std::string>{"my level.lvl"}) << box<FileOptions>()->status();

    auto saved = LevelFiles::readLevelFile(
        platform::Folder(folders.documents, platform::Folder::Access::ReadOnly), "my level.lvl");
    ASSERT_TRUE(saved) << saved.error();
    const LevelSave& level = *saved.value();
    EXPECT_EQ(level.name, "my level");
    // Goes over the whole board of 11 columns and 10 rows, not just the painted tiles, so a piece
    // or a terrain painted in the wrong place fails too.
    for (int i = 0; i < 11; ++i) {
        for (int j = 0; j < 10; ++j) {
            const bool route = j == start->tileJ && i >= start->tileI && i <= end->tileI;
            EXPECT_EQ(level.pipeTypes[i][j], route ? PipeTypes::TILES_FOR_PIPE_PANEL[0] : PipeTypes::NONE) << i << "," << j;
            const bool pond = j == 9 && (i == 2 || i == 3);
            EXPECT_EQ(level.terrainTypes[i][j], pond ? water->kinds()[2] : TerrainTypes::NONE) << i << "," << j;
        }
    }
    // Exactly one animal and one effect: this also shows that the new level started with none left
    // over from the one before.
    ASSERT_EQ(level.animals.size(), 1u);
    EXPECT_EQ(level.animals[0].type, "cow");
    EXPECT_EQ(level.animals[0].tileI, 8);
    EXPECT_EQ(level.animals[0].tileJ, 9);
    ASSERT_EQ(level.effects.size(), 1u);
    // The palette's double protester button is stored under this effect type, so the caption and
    // the saved name differ.
    EXPECT_EQ(level.effects[0].type, EffectTypes::STATIONARY_PROTESTERS_45_SECONDS);
    EXPECT_EQ(level.effects[0].tileI, 5);
    EXPECT_EQ(level.effects[0].tileJ, 8);
    EXPECT_EQ(level.startI, start->tileI);
    EXPECT_EQ(level.endI, end->tileI);
    EXPECT_EQ(level.startType, PipeTypes::START_RIGHT);
    EXPECT_EQ(level.endType, PipeTypes::END_RIGHT);
}

} // namespace
} // namespace zozizav

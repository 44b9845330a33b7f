/*
 * Builds the level file box and carries out its three actions, each of which looks up the board on
 * show afresh. Creating or loading a level changes the board first, then the flow controller and
 * the HUD, and finally rebuilds the editor window, this box included. Saving checks the name,
 * fills a record from the board and hands it to the shell; the board's name, the HUD and the list
 * change only once the shell has accepted it.
 */
#include "editor/FileOptions.hpp"

#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "editor/Editor.hpp"
#include "editor/LabelledInputText.hpp"
#include "editor/panels/DragWindow.hpp"
#include "hud/Hud.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameConstants.hpp"
#include "settings/SessionInfo.hpp"
#include "states/IGameShell.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/ui/ColumnBox.hpp"

#include <algorithm>

namespace zozizav {

namespace {

std::shared_ptr<platform::PushButton> button(const std::string& caption, std::function<void()> action)
{
    auto made = std::make_shared<platform::PushButton>(caption, std::move(action));
    made->setHeight(35);
    return made;
}

void refreshEditor()
{
    // Asks only for an existing window, so that a call without an open editor does not create one.
    if (const auto editor = Editor::instanceIfAny()) {
        editor->refresh();
    }
}

} // namespace

void FileOptions::addedToStage(platform::Event& event)
{
    setLabel("File Options");
    boxWidth = 425;
    boxHeight = 115;
    const auto board = DragWindow::currentBoard();
    _columns = std::make_shared<ColumnBox>(3);
    _columns->add(button("New Level", [this] { newLevel(); }), 0);
    _columns->add(button("Load Level", [this] { loadLevel(); }), 0);
    std::vector<std::string> names;
    for (const auto& level : LoadedLevels::getLevels()) {
        names.push_back(level->name);
    }
    _levelList = std::make_shared<platform::List>(names);
    _levelList->setHeight(75);
    _columns->add(_levelList, 1);
    // The field starts with the board's own name, or empty when there is no board.
    _levelName = std::make_shared<LabelledInputText>(0, 0, "Level Name:", board ? board->name : "");
    _columns->add(_levelName, 2);
    _columns->add(button("Save", [this] { saveLevel(); }), 2);
    display()->addChild(_columns);
    _status = std::make_shared<PipeText>();
    _status->setColour(0xFF8080);
    _status->setWidth(425);
    // Two units below the box: 115 + 2 puts the message at y = 117.
    _status->setPosition(0, boxHeight + 2);
    addChild(_status);
    LabelledBox::addedToStage(event);
}

std::string FileOptions::status() const { return _status ? _status->text() : std::string(); }

// An empty text clears the message and traces nothing; any other text is shown and traced as a
// failed save.
void FileOptions::say(const std::string& why)
{
    if (_status) {
        _status->setText(why);
    }
    if (!why.empty()) {
        platform::trace("LEVEL NOT SAVED: " + why);
    }
}

void FileOptions::newLevel()
{
    const auto board = DragWindow::currentBoard();
    if (!board) {
        return;
    }
    board->clear();
    // The old controller is destroyed so that instance() below starts a new one on the emptied
    // board, carrying nothing over from the previous level.
    if (const auto flow = FlowController::instanceIfAny()) {
        flow->destroy();
    }
    FlowController::instance()->init(board);
    if (_levelName) {
        _levelName->setText("");
    }
    if (const auto hud = Hud::instanceIfAny()) {
        hud->setLevelName("");
    }
    // Stays last, because it replaces the window that holds this box; members should not be used
    // after it.
    refreshEditor();
}

void FileOptions::loadLevel()
{
    const auto board = DragWindow::currentBoard();
    // A negative index means that no level is selected.
    if (!board || !_levelList || _levelList->selectedIndex() < 0) {
        return;
    }
    const auto record = LoadedLevels::getLevelByName(_levelList->selectedItem());
    if (!record) {
        return;
    }
    // A record the board refuses leaves the board, the level index and the caption as they were.
    if (!board->load(*record)) {
        return;
    }
    // The third name in the order gives position 2 and the caption "3". A level outside the order
    // leaves levelIndex alone, and its position of -1 gives the caption "0".
    const auto& order = GameConstants::LEVEL_ORDER;
    const auto found = std::find(order.begin(), order.end(), record->name);
    int position = -1;
    if (found != order.end()) {
        position = static_cast<int>(found - order.begin());
        SessionInfo::instance()->levelIndex = position;
    }
    if (const auto hud = Hud::instanceIfAny()) {
        hud->setLevelName(std::to_string(position + 1));
    }
    // The chain is taken after the load, so the controller follows the pipes now on the board.
    FlowController::instance()->setChain(board->getChain());
    if (const auto hud = Hud::instanceIfAny()) {
        hud->resetAllTiles();
    }
    refreshEditor();
}

void FileOptions::saveLevel()
{
    const std::string name = _levelName ? _levelName->text() : std::string();
    if (name.empty()) {
        say("the level needs a name");
        return;
    }
    // Path separators and the colon are turned away here, before a record is made or the shell is
    // asked.
    if (name.find_first_of("/\\:") != std::string::npos) {
        say("a level name may not hold \"/\", \"\\\" or \":\"");
        return;
    }
    const auto board = DragWindow::currentBoard();
    IGameShell* shell = IGameShell::current();
    if (!board || !shell) {
        say("there is no level on the board");
        return;
    }
    LevelSave record;
    record.save(*board);
    // Set after save(), so that the typed name stands in the record whatever the board is called.
    // The board keeps its old name until the file has been accepted.
    record.name = name;
    // The folder has the last word on the name (control characters, "..", length).
    if (const auto saved = shell->saveLevel(record); !saved) {
        say(saved.error());
        return;
    }
    // Clears the message of an earlier failed attempt.
    say("");
    board->name = name;
    if (const auto hud = Hud::instanceIfAny()) {
        hud->setLevelName(name);
    }
    shell->reloadFromEditor();
    if (const auto hud = Hud::instanceIfAny()) {
        hud->resetAllTiles();
    }
    // The list was filled when the box was built, so a new name is appended by hand. Saving again
    // under a listed name adds no duplicate.
    if (_levelList) {
        const auto& items = _levelList->items();
        if (std::find(items.begin(), items.end(), name) == items.end()) {
            _levelList->addItem(name);
        }
    }
}

void FileOptions::destroy()
{
    // The actions, say() and status() test the pointers they use among these, so they cope with
    // null after this point.
    _levelList.reset();
    _levelName.reset();
    _columns.reset();
    _status.reset();
    LabelledBox::destroy();
}

} // namespace zozizav

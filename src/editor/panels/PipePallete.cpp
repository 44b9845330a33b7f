/*
 * Builds the palette when it reaches the stage, keeps one pending choice among pieces, starts and
 * ends, and applies it to the board tile under the pointer. The three press handlers first clear
 * the whole selection and then set their own pointer, so placeSelected can choose its branch by
 * which pointer is filled. A choice survives its placement and can be laid again on further tiles.
 * Board and tile are looked up afresh for each placement, so neither is held between events.
 */
#include "editor/panels/PipePallete.hpp"

#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "collections/EndCollection.hpp"
#include "collections/StartCollection.hpp"
#include "constants/FillTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "definitions/EndDefinition.hpp"
#include "definitions/StartDefinition.hpp"
#include "editor/panels/EndTileButton.hpp"
#include "editor/panels/StartTileButton.hpp"
#include "editor/panels/Swatch.hpp"
#include "settings/PlatformSettings.hpp"

#include <algorithm>

namespace zozizav {

using platform::MouseEvent;

// Rows are pieces, eraser, starts and ends. Columns and rows share one pitch, the tile side plus
// 25: were the side 50, column 2 would start at 10 + 2 * 75 = 160 and row 3 at 45 + 3 * 75 = 270.
void PipePallete::addedToStage(platform::Event& event)
{
    DragWindow::addedToStage(event);
    const double step = PlatformSettings::TILE_WIDTH + 25;
    const double side = PlatformSettings::TILE_WIDTH;
    double right = 0;
    // Also tracks the rightmost edge over all rows, since any of them may turn out the longest.
    auto place = [&](platform::DisplayObject& item, std::size_t column, int row) {
        item.setPosition(10 + double(column) * step, 45 + row * step);
        right = std::max(right, item.x() + side);
    };
    for (std::size_t n = 0; n < PipeTypes::TILES_FOR_PIPE_PANEL.size(); ++n) {
        const std::string& kind = PipeTypes::TILES_FOR_PIPE_PANEL[n];
        auto pipe = std::make_shared<Pipe>();
        pipe->setType(kind);
        auto swatch = std::make_shared<Swatch>(kind, pipe);
        place(*swatch, n, 0);
        _pipes.push_back(swatch);
    }
    // Pushed after the pieces because pipes() promises the eraser last. Its NONE kind goes through
    // the same placement path as a real piece.
    auto eraser = std::make_shared<Swatch>(PipeTypes::NONE, Swatch::square(ERASER_COLOUR));
    place(*eraser, 0, 1);
    _pipes.push_back(eraser);
    for (const auto& swatch : _pipes) {
        swatch->addEventListener(MouseEvent::MOUSE_DOWN, this, &PipePallete::selectPipe);
        addChild(swatch);
    }
    std::size_t n = 0;
    for (const auto& start : StartCollection::getAllDefinitions()) {
        auto button = std::make_shared<StartTileButton>(start->type);
        place(*button, n++, 2);
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, &PipePallete::selectStart);
        addChild(button);
        _starts.push_back(std::move(button));
    }
    n = 0;
    for (const auto& end : EndCollection::getAllDefinitions()) {
        auto button = std::make_shared<EndTileButton>(end->type);
        place(*button, n++, 3);
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, &PipePallete::selectEnd);
        addChild(button);
        _ends.push_back(std::move(button));
    }
    // Drawn after every row is placed, as only then is the right edge final. The height reaches
    // from the fourth row's top over one tile side, plus 20.
    drawBackground(-10, -10, right + 20, 45 + 3 * step + side + 20, 0.75);
}

// Undoes the highlight before dropping the pointers, since afterwards the item could no longer be
// reached. Does nothing when no item is selected.
void PipePallete::clearPipeSelection()
{
    if (_selectedPipe) {
        _selectedPipe->setSelected(false);
    }
    if (_selectedStart) {
        _selectedStart->setAlpha(1);
    }
    if (_selectedEnd) {
        _selectedEnd->setAlpha(1);
    }
    _selectedPipe.reset();
    _selectedStart.reset();
    _selectedEnd.reset();
}

namespace {

// Turns the event's raw target back into the shared pointer the palette holds, comparing by
// identity. A target outside the list yields null, and the callers then leave the current
// selection alone.
template <class T>
std::shared_ptr<T> pressed(const std::vector<std::shared_ptr<T>>& items, const MouseEvent& event)
{
    for (const auto& item : items) {
        if (item.get() == event.currentTarget()) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

void PipePallete::selectPipe(MouseEvent& event)
{
    if (auto swatch = pressed(_pipes, event)) {
        clearPipeSelection();
        _selectedPipe = swatch;
        swatch->setSelected(true);
    }
}

void PipePallete::selectStart(MouseEvent& event)
{
    if (auto button = pressed(_starts, event)) {
        clearPipeSelection();
        _selectedStart = button;
        button->setAlpha(0.5);
    }
}

void PipePallete::selectEnd(MouseEvent& event)
{
    if (auto button = pressed(_ends, event)) {
        clearPipeSelection();
        _selectedEnd = button;
        button->setAlpha(0.5);
    }
}

void PipePallete::placeSelected(MouseEvent& event)
{
    if (!_selectedPipe && !_selectedStart && !_selectedEnd) {
        return;
    }
    const auto board = currentBoard();
    const auto tile = tileUnder(event.stageX, event.stageY);
    if (!board || !tile) {
        return;
    }
    // The guard above ensures one pointer is set, so the last branch can rely on _selectedEnd.
    if (_selectedPipe) {
        placeSelectedPipe(*board, *tile);
    } else if (_selectedStart) {
        placeStartTile(*board, tile);
    } else {
        placeEndTile(*board, tile);
    }
}

void PipePallete::placeSelectedPipe(Grid& board, Tile& tile)
{
    const std::string& kind = _selectedPipe->kind();
    tile.setPipe(kind, false);
    // A new piece on the start tile takes its fill from the board's start kind; an unknown start
    // kind gives NONE. The eraser is excluded, and tile.pipe is tested before use.
    if (board.startTile.get() == &tile && kind != PipeTypes::NONE && tile.pipe) {
        const auto start = StartCollection::getDefinition(board.startType);
        tile.pipe->setFillType(start ? start->getFillForPipe(kind) : FillTypes::NONE);
    }
    board.updateNoiseAtTile(tile);
    // The chain is taken only after the tile has changed, so that it is computed from the new
    // piece.
    FlowController::instance()->setChain(board.getChain());
}

void PipePallete::placeStartTile(Grid& board, const std::shared_ptr<Tile>& tile)
{
    // The board keeps this shared pointer, which is why the tile is not passed by plain reference
    // here. Both fields are set before the indicators are refreshed.
    board.startTile = tile;
    board.startType = _selectedStart->type;
    board.refreshEndPointIndicators();
}

void PipePallete::placeEndTile(Grid& board, const std::shared_ptr<Tile>& tile)
{
    board.endTile = tile;
    board.endType = _selectedEnd->type;
    board.refreshEndPointIndicators();
}

// Listeners come off while the lists still hold the items; once cleared, the items could not be
// reached from here. The shared instance is released last, after the base has been torn down.
void PipePallete::destroy()
{
    for (const auto& swatch : _pipes) {
        swatch->removeEventListeners(this);
    }
    for (const auto& button : _starts) {
        button->removeEventListeners(this);
    }
    for (const auto& button : _ends) {
        button->removeEventListeners(this);
    }
    clearPipeSelection();
    _pipes.clear();
    _starts.clear();
    _ends.clear();
    DragWindow::destroy();
    _instance.release(this);
}

} // namespace zozizav

/*
 * Runs a palette window from its first arrival on the stage to its closing. Arrival builds the bar
 * and close button and hooks the stage's move and release events, so a drag goes on when the
 * pointer leaves the bar. A release either ends a drag or, when it falls off the window, goes to
 * the derived class through placeSelected(). Closing and destroying both unhook the stage through
 * a weak reference kept from arrival.
 */
#include "editor/panels/DragWindow.hpp"

#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/display/Stage.hpp"
#include "play/GameState.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

using platform::Event;
using platform::MouseEvent;

DragWindow::DragWindow() { addEventListener(Event::ADDED_TO_STAGE, this, &DragWindow::addedToStage); }

std::shared_ptr<Grid> DragWindow::currentBoard()
{
    IPlayScreen* screen = IPlayScreen::current();
    return screen ? screen->getGrid() : nullptr;
}

std::shared_ptr<Tile> DragWindow::tileUnder(double stageX, double stageY)
{
    const auto board = currentBoard();
    VantorGame* root = VantorGame::instanceIfAny();
    // The zero checks guard the divisions below. With a root scale of 2, a stage point (300, 200)
    // is looked up on the board as (150, 100).
    if (!board || !root || root->scaleX() == 0 || root->scaleY() == 0) {
        return nullptr;
    }
    return board->getTileByGlobalCoords(stageX / root->scaleX(), stageY / root->scaleY());
}

void DragWindow::addedToStage(Event& /*event*/)
{
    // Dropping the listener here keeps the window from being built a second time if it is removed
    // and added again.
    removeEventListener(Event::ADDED_TO_STAGE, this, &DragWindow::addedToStage);
    _built = true;
    _dragBar = std::make_shared<platform::Sprite>();
    auto& bar = _dragBar->graphics();
    bar.beginFill(0x999999);
    bar.drawRect(0, 0, 100, 35);
    bar.endFill();
    addChild(_dragBar);
    _closeButton = std::make_shared<platform::PushButton>("close", [this] { closeWindow(); });
    _closeButton->setHeight(35);
    _closeButton->setPosition(110, 0);
    addChild(_closeButton);
    _dragBar->addEventListener(MouseEvent::MOUSE_DOWN, this, &DragWindow::mouseDown);
    if (platform::Stage* stage = this->stage()) {
        stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &DragWindow::mouseMove);
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &DragWindow::stageUp);
        // Kept weakly, so the window does not hold the stage alive and can still unhook itself
        // after it has left the display tree.
        _stage = stage->weak_from_this();
    }
    setScale(AnimationCollection::globalScale);
}

void DragWindow::drawBackground(double x, double y, double w, double h, double alpha)
{
    auto& g = graphics();
    g.clear();
    g.beginFill(0x000000, alpha);
    g.drawRect(x, y, w, h);
    g.endFill();
}

bool DragWindow::isInside(const Event& event) const
{
    // Climbs from the target through its parents. A target that is no display object casts to null
    // and counts as outside.
    for (auto* at = dynamic_cast<const platform::DisplayObject*>(event.target()); at; at = at->parent()) {
        if (at == this) {
            return true;
        }
    }
    return false;
}

void DragWindow::mouseDown(MouseEvent& event)
{
    _isDragging = true;
    // Moves the window at once, so it jumps to the pointer on the press and not on the first
    // movement.
    mouseMove(event);
}

void DragWindow::mouseMove(MouseEvent& event)
{
    if (!_isDragging || !parent()) {
        return;
    }
    // The window's origin is put 5 stage units left of and above the pointer, wherever the bar was
    // gripped: a pointer at (205, 105) gives the stage point (200, 100), then turned into the
    // parent's coordinates.
    const auto at = parent()->globalToLocal({event.stageX - 5, event.stageY - 5});
    setPosition(at.x, at.y);
}

void DragWindow::stageUp(MouseEvent& event)
{
    if (_isDragging) {
        _isDragging = false;
        return;
    }
    if (!isInside(event)) {
        placeSelected(event);
    }
}

void DragWindow::closeWindow()
{
    // Holds the window alive to the end of this method, since destroy() takes it out of its parent
    // and drops the close button whose handler is running. It needs the window to be owned by a
    // shared_ptr.
    auto keep = std::static_pointer_cast<DragWindow>(shared_from_this());
    if (auto stage = std::dynamic_pointer_cast<platform::Stage>(_stage.lock())) {
        // Moves the keyboard focus off the window's controls before they are destroyed.
        stage->setFocus(stage);
    }
    destroy();
    if (returnToEditor) {
        returnToEditor = false;
        if (VantorGame* root = VantorGame::instanceIfAny()) {
            root->setPaused(false);
        }
        if (GameState* play = GameState::current()) {
            play->showEditor();
        }
    }
}

void DragWindow::unhookStage()
{
    if (auto stage = _stage.lock()) {
        stage->removeEventListeners(this);
    }
    _stage.reset();
}

void DragWindow::destroy()
{
    // A second call returns here, so the teardown runs once.
    if (isDestroyed()) {
        return;
    }
    _isDragging = false;
    unhookStage();
    if (_dragBar) {
        _dragBar->removeEventListeners(this);
    }
    if (parent()) {
        parent()->removeChild(this);
    }
    _dragBar.reset();
    _closeButton.reset();
    GeneralUtils::smartDestroy(this);
    platform::Sprite::destroy();
}

} // namespace zozizav

/*
 * Manages the one editor window: it is made hidden, fills itself when it reaches the stage, and
 * hands over to palettes. Its contents are not updated in place; a refresh, a changed board or an
 * opened palette destroys the window, and a later instance() call makes a new one. destroy() also
 * detaches the window, so the methods that need its parent, stage or visibility read them before
 * calling it. install() connects all this to the play state through two callbacks.
 */
#include "editor/Editor.hpp"

#include "editor/FileOptions.hpp"
#include "editor/panels/BasicTerrainPanel.hpp"
#include "editor/panels/BuildingsTerrainPanel.hpp"
#include "editor/panels/DumpTruckOptions.hpp"
#include "editor/panels/Fitting.hpp"
#include "editor/panels/FlowOptions.hpp"
#include "editor/panels/LeakyPipes.hpp"
#include "editor/panels/PipePallete.hpp"
#include "editor/panels/ObjectOptionsPanel.hpp"
#include "editor/panels/ThreatOptions.hpp"
#include "editor/panels/TreeBushRoadTerrainPanel.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "play/GameState.hpp"
#include "states/IGameShell.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <vector>

namespace zozizav {

using platform::Event;

// The contents wait for the stage, so they are built from the board on show at that moment and not
// from the one at construction.
Editor::Editor() { addEventListener(Event::ADDED_TO_STAGE, this, &Editor::addedToStage); }

std::shared_ptr<Editor> Editor::instance()
{
    return _instance.instance([] {
        auto window = std::make_shared<Editor>();
        window->setVisible(false);
        window->setScale(AnimationCollection::globalScale);
        return window;
    });
}

std::shared_ptr<Editor> Editor::instanceForCurrentBoard()
{
    auto window = _instance.ifAny();
    // A window that is not built yet has no board to compare and will take the current one when it
    // is. If the old board is gone, lock() gives null, which differs from any live board.
    if (window && window->_built && window->_builtFor.lock() != DragWindow::currentBoard()) {
        // Parent and visibility are read first because destroy() takes the window out of its
        // parent.
        platform::DisplayObjectContainer* parent = window->parent();
        const bool shown = window->visible();
        window->destroy();
        window = instance();
        window->setVisible(shown);
        if (parent) {
            parent->addChild(window);
        }
    }
    return instance();
}

namespace {

// The palette of a debug key, opened over the play screen: it does not come back to the editor.
std::shared_ptr<platform::DisplayObject> paletteForKey(unsigned keyCode)
{
    std::shared_ptr<DragWindow> palette;
    switch (keyCode) {
    // Key codes of the function keys are consecutive, so F1 + 1 is F2. F2 to F6 choose the five
    // palettes, and other keys give null.
    case platform::Keyboard::F1 + 1: palette = BasicTerrainPanel::instance(); break;
    case platform::Keyboard::F1 + 2: palette = TreeBushRoadTerrainPanel::instance(); break;
    case platform::Keyboard::F1 + 3: palette = BuildingsTerrainPanel::instance(); break;
    case platform::Keyboard::F1 + 4: palette = SpecialOptionsPanel::instance(); break;
    case platform::Keyboard::F1 + 5: palette = PipePallete::instance(); break;
    default: return nullptr;
    }
    // openPalette() sets the same flag to true, so each way of opening a palette states its own
    // value.
    palette->returnToEditor = false;
    return palette;
}

} // namespace

void Editor::install()
{
    GameState::editorWindows = {[] { return std::static_pointer_cast<platform::DisplayObject>(instanceForCurrentBoard()); },
                                paletteForKey};
    // Empties the callbacks when the run ends, so that the play state does not keep calling into a
    // window of that run.
    Scopes::atEnd(Scope::Run, [] { GameState::editorWindows = {}; });
}

void Editor::addedToStage(Event& /*event*/)
{
    // The build must happen once only; a window moved to another parent would otherwise get a
    // second set of buttons and boxes.
    removeEventListener(Event::ADDED_TO_STAGE, this, &Editor::addedToStage);
    _built = true;
    _builtFor = DragWindow::currentBoard();

    auto& g = graphics();
    g.beginFill(0x000000, 0.75);
    g.drawRect(0, 0, 1024, 768);
    g.endFill();

    struct Button {
        double x;
        const char* caption;
        void (Editor::*action)();
    };
    static constexpr Button BUTTONS[] = {
        {20, "Close Editor", &Editor::close},
        {350, "Pipes", &Editor::showPipePallete},
        {460, "Basic & Water Tiles", &Editor::showBasicWaterPanel},
        {570, "Tree, Bush & Roads", &Editor::showTreeBushRoadPanel},
        {680, "Buildings & Misc", &Editor::showBuildingsMiscPanel},
        {790, "Special Options", &Editor::showSpecialOptionsPanel},
    };
    std::vector<std::shared_ptr<platform::PushButton>> row;
    for (const auto& entry : BUTTONS) {
        const auto action = entry.action;
        auto button = std::make_shared<platform::PushButton>(entry.caption, [this, action] { (this->*action)(); });
        // The buttons stand 110 apart: as wide as leaves a gap, and their captions shrink
        // rather than overlap.
        button->setSize(106, 35);
        fitCaption(*button, 7.5);
        button->setPosition(entry.x, 20);
        addChild(button);
        row.push_back(std::move(button));
    }
    // One size along the row, the smallest any caption needed.
    double size = row.front()->style().textSize;
    // If the captions were fitted to 11, 9 and 10, the whole row gets 9. Taking front() as the
    // start relies on BUTTONS not being empty.
    for (const auto& button : row) {
        size = std::min(size, button->style().textSize);
    }
    for (const auto& button : row) {
        // A copy of the style is changed and set back whole, so that its other settings survive.
        auto style = button->style();
        style.textSize = size;
        button->setStyle(style);
    }

    auto build = std::make_shared<PipeText>();
    build->setSize(20);
    build->setWidth(190);
    build->setPosition(150, 25);
    // Without a current shell the label reads just "Build: ".
    const IGameShell* shell = IGameShell::current();
    build->setText("Build: " + (shell ? shell->versionText() : std::string()));
    addChild(build);

    auto place = [this](std::shared_ptr<platform::DisplayObject> box, double x, double y) {
        box->setPosition(x, y);
        addChild(std::move(box));
    };
    place(std::make_shared<FileOptions>(), 10, 100);
    place(std::make_shared<ThreatOptions>(), 10, 250);
    place(std::make_shared<FlowOptions>(), 460, 100);
    place(std::make_shared<DumpTruckOptions>(), 460, 175);
    place(std::make_shared<LeakyPipes>(), 10, 450);
}

void Editor::destroy()
{
    // Makes a second call harmless.
    if (isDestroyed()) {
        return;
    }
    // Leaving the parent and releasing the instance can drop the last owners. This reference keeps
    // the object alive until the method returns.
    auto keep = shared_from_this();
    removeEventListeners(this);
    GeneralUtils::smartDestroy(this);
    if (parent()) {
        parent()->removeChild(this);
    }
    platform::Sprite::destroy();
    _instance.release(this);
}

void Editor::refresh()
{
    // Read before destroy(), after which this window no longer has a parent to pass on.
    platform::DisplayObjectContainer* holder = parent();
    destroy();
    const auto window = instance();
    if (holder) {
        holder->addChild(window);
    }
    // instance() makes new windows hidden, so the replacement has to be shown explicitly.
    window->setVisible(true);
}

void Editor::close()
{
    if (VantorGame* root = VantorGame::instanceIfAny()) {
        root->setPaused(false);
    }
    // Must come before destroy(): once the window has left the stage there is no stage() to give
    // the focus to.
    if (platform::Stage* stage = this->stage()) {
        stage->setFocus(stage->shared_from_this());
    }
    destroy();
}

// The palette joins the parent while this window still has one. The pause is left alone, so moving
// between editor and palette does not resume the game.
void Editor::openPalette(const std::shared_ptr<DragWindow>& palette)
{
    if (platform::DisplayObjectContainer* holder = parent()) {
        holder->addChild(palette);
    }
    palette->returnToEditor = true;
    destroy();
}

void Editor::showPipePallete() { openPalette(PipePallete::instance()); }
void Editor::showBasicWaterPanel() { openPalette(BasicTerrainPanel::instance()); }
void Editor::showTreeBushRoadPanel() { openPalette(TreeBushRoadTerrainPanel::instance()); }
void Editor::showBuildingsMiscPanel() { openPalette(BuildingsTerrainPanel::instance()); }
void Editor::showSpecialOptionsPanel() { openPalette(SpecialOptionsPanel::instance()); }

} // namespace zozizav

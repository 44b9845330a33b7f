/*
 * Turns pointer events into the placement of a piece. mouseDown copies the panel's kind into the
 * preview pipe, mouseMove carries it along, and mouseUp chooses between the dump truck and the
 * tile under the pointer. The preview's type is the state of the drag: PipeTypes::NONE means that
 * nothing is held. dropOnTile lays the piece or refuses it; only when it returns true does
 * afterPlacement settle the budget, the piece counts and the panel.
 */
#include "board/InputHandler.hpp"

#include "effects/BearEffect.hpp"
#include "ui/JoystickCursor.hpp"

#include "actors/Animal.hpp"
#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "collections/StartCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/FillTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "constants/TerrainTypes.hpp"
#include "effects/EffectBase.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/GasCloudDissipate.hpp"
#include "effects/PipeRepair.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/events/Event.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "utils/MathUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

namespace {
// Measured at a global scale of 1; mouseUp multiplies it, so at a scale of 0.5 the truck takes
// drops closer than 50.
constexpr double TRUCK_REACH = 100;
constexpr const char* SPEECH_BUBBLE = "speechbubble";

// Animals that take fright at a placement next to them do so here; the others graze on.
void reactToNoise(Animal& animal) { animal.reactToTileNoiseOnCurrentTile(); }

bool paused()
{
    const VantorGame* root = VantorGame::instanceIfAny();
    return root && root->isPaused();
}

// A tile can have a Pipe object and still be empty, so the type has to be tested as well as the
// pointer.
bool hasPiece(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }

bool holdsGas(const Pipe& pipe) { return pipe.isFilling() || pipe.isFull(); }

// Climbs from the object that was hit through its parents, so a press on something inside a bubble
// counts as a press on the bubble.
bool onSpeechBubble(const platform::MouseEvent& event)
{
    for (auto* object = event.targetAs<platform::DisplayObject>(); object; object = object->parent()) {
        if (object->name() == SPEECH_BUBBLE) {
            return true;
        }
    }
    return false;
}

void say(const std::string& id)
{
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->say(IPlayScreen::Speaker::Boss, id);
    }
}
} // namespace

void InputHandler::init()
{
    if (_stage) {
        _stage->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &InputHandler::mouseDown);
        _stage->addEventListener(platform::MouseEvent::MOUSE_MOVE, this, &InputHandler::mouseMove);
        _stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &InputHandler::mouseUp);
    }
    // A pipe handed over through setPreviewTile before init is kept. Only a pipe made here is
    // marked as the handler's own, which lets setPreviewTile destroy it later.
    if (!_previewTile) {
        _previewTile = std::make_shared<Pipe>();
        _previewTile->depth = Depths::PREVIEW_PIPE;
        _previewTile->setMouseEnabled(false);
        _previewTile->setMouseChildren(false);
        if (IPlayScreen* screen = IPlayScreen::current()) {
            screen->addToScreen(_previewTile);
        }
        _ownPreview = true;
    }
}

void InputHandler::setPreviewTile(std::shared_ptr<Pipe> pipe)
{
    // Handing over the pipe already in use must not destroy it, hence the comparison.
    if (_previewTile && _ownPreview && _previewTile != pipe) {
        _previewTile->destroy();
    }
    _previewTile = std::move(pipe);
    _ownPreview = false;
}

// Destroys the preview pipe whether it was made here or handed over. A second call finds stage and
// preview empty and only repeats the release.
void InputHandler::destroy()
{
    if (_stage) {
        _stage->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &InputHandler::mouseDown);
        _stage->removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &InputHandler::mouseMove);
        _stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &InputHandler::mouseUp);
    }
    _stage = nullptr;
    _grid.reset();
    _panel.reset();
    if (_previewTile) {
        _previewTile->destroy();
    }
    _previewTile.reset();
    // Comes last because the scope may hold the only reference to this handler; no member may be
    // touched after it.
    _instance.release(this);
}

void InputHandler::clearPreview()
{
    if (_previewTile && _previewTile->type != PipeTypes::NONE) {
        _previewTile->setType(PipeTypes::NONE);
    }
}

// Gives the pointer in the play screen's coordinates, which the board and the truck use. The
// position is divided by the root's scale: 300 on the stage at a scale of 1.5 becomes 200. If
// arcadePointer is set but returns nothing, the event's own position stays.
platform::Point InputHandler::pointer(const platform::MouseEvent& event) const
{
    platform::Point at{event.stageX, event.stageY};
    if (GameSettings::arcadeModeActive) {
        if (arcadePointer) {
            if (auto focus = arcadePointer()) {
                at = *focus;
            }
        } else if (const auto cursor = JoystickCursor::instanceIfAny()) {
            at = {cursor->cursorX(), cursor->cursorY()};
        }
    }
    if (const VantorGame* root = VantorGame::instanceIfAny()) {
        // A scale of 0 on either axis leaves both coordinates undivided, which avoids a division
        // by zero.
        if (root->scaleX() != 0 && root->scaleY() != 0) {
            at.x /= root->scaleX();
            at.y /= root->scaleY();
        }
    }
    return at;
}

void InputHandler::centrePreviewOn(platform::Point at)
{
    _previewTile->setPosition(at.x - _previewTile->width() / 2, at.y - _previewTile->height() / 2);
}

std::string InputHandler::panelKind() const
{
    const auto panel = _panel.lock();
    return panel ? panel->getNextTileType() : PipeTypes::NONE;
}

void InputHandler::badTouch() const { PipeSounds::instance().play("badTouch", 1, 1); }

void InputHandler::mouseDown(platform::MouseEvent& event)
{
    const std::int64_t now = Ticker::instance().elapsed();
    // The injunction's end is exclusive: a press at exactly that time is accepted. Refused presses
    // return before lastActionAt is set, so they do not count as player activity.
    if (paused() || GameSettings::gameLockedforEndOfRound ||
        now < std::int64_t(SessionInfo::instance()->blockInputFromInjunectionUntil) || onSpeechBubble(event)) {
        return;
    }
    lastActionAt = now;
    if (BearEffect::instance) {
        BearEffect::instance->startle();
    }
    const platform::Point at = pointer(event);
    const std::string kind = panelKind();
    // Nothing is selected, so no drag starts. A press on a laid piece is taken as an attempt to
    // move it and answered with a warning; an empty tile gives no response.
    if (kind == PipeTypes::NONE) {
        const auto tile = _grid ? _grid->getTileByGlobalCoords(at.x, at.y) : nullptr;
        if (tile && hasPiece(*tile)) {
            say("cantMovePipes");
            badTouch();
        }
        return;
    }
    if (_previewTile) {
        // The type is set before centring because centrePreviewOn reads the preview's width and
        // height.
        _previewTile->setType(kind);
        centrePreviewOn(at);
    }
}

void InputHandler::mouseMove(platform::MouseEvent& event)
{
    if (_previewTile && _previewTile->type != PipeTypes::NONE) {
        centrePreviewOn(pointer(event));
    }
}

void InputHandler::mouseUp(platform::MouseEvent& event)
{
    if (paused() || GameSettings::gameLockedforEndOfRound || !_previewTile) {
        return;
    }
    const platform::Point at = pointer(event);
    const auto tile = _grid ? _grid->getTileByGlobalCoords(at.x, at.y) : nullptr;

    // The truck is tested before the tile, so a drop within its reach goes to the truck even where
    // a tile lies under the pointer.
    if (const auto truck = DumpTruck::instanceIfAny()) {
        const double scale = AnimationCollection::globalScale;
        if (truck->enabled() &&
            MathUtils::pointDistance(at.x, at.y, truck->centerX(), truck->centerY()) < TRUCK_REACH * scale &&
            at.y < PlatformSettings::DUMP_TRUCK_MAX_Y) {
            dropOnTruck();
            return;
        }
    }
    if (!tile) {
        clearPreview();
        return;
    }
    if (_previewTile->type == PipeTypes::NONE) {
        return;
    }

    const std::string terrain = tile->terrain ? tile->terrain->type : TerrainTypes::NONE;
    // These checks only choose the warning to give; whether the piece may be laid is decided in
    // dropOnTile.
    bool warned = true;
    if (TerrainSets::isIn(TerrainSets::WATER, terrain)) {
        badTouch();
        say("pipeOnWater");
    } else if (TerrainSets::isIn(TerrainSets::BUILDINGS_NOT_TO_BUILD_ON, terrain)) {
        badTouch();
        say("pipeOnBuildings");
    } else if (terrain == TerrainTypes::TRACTOR) {
        badTouch();
        say("pipeOnTractor");
    } else {
        warned = false;
    }
    // A warning shown as a tutorial ends the drag inside the speech queue.
    const std::string kind = _previewTile->type;
    if (warned && kind == PipeTypes::NONE) {
        return;
    }

    // Copied before the lay, which overwrites the type; afterPlacement needs the old kind to tell
    // whether a piece was replaced.
    const std::string before = tile->pipe ? tile->pipe->type : PipeTypes::NONE;
    bool defectDrawn = false;
    if (!dropOnTile(*tile, kind, defectDrawn)) {
        clearPreview();
        return;
    }
    afterPlacement(*tile, before, !defectDrawn);
}

// Needs a piece on the tile. The cap is checked before the chance, so with maxLeaks at 2 a third
// defect is never drawn. The percentage is cut to a whole number: 12.9 counts as 12.
bool InputHandler::drawDefect(Tile& tile) const
{
    auto session = SessionInfo::instance();
    if (!_grid || session->leaksThisLevel >= _grid->maxLeaks ||
        !MathUtils::percentChance(int(_grid->percentChangeForBrokenPipes))) {
        return false;
    }
    tile.pipe->isBroken = true;
    ++session->leaksThisLevel;
    return true;
}

// Does nothing on any tile but the start. There the start's definition names the fill for this
// kind of piece, and an unknown start type gives FillTypes::NONE.
void InputHandler::giveStartFill(Tile& tile, const std::string& kind) const
{
    if (!_grid || _grid->startTile.get() != &tile) {
        return;
    }
    const auto start = StartCollection::getDefinition(_grid->startType);
    tile.pipe->setFillType(start ? start->getFillForPipe(kind) : FillTypes::NONE);
}

// Tries the cases in a fixed order: an open leak, a broken piece, a time bomb, then an ordinary
// tile. The first three never ask canBuildOnTile. defectDrawn is set only in the leak case, which
// makes its own draw; elsewhere the caller's false stays and afterPlacement draws.
bool InputHandler::dropOnTile(Tile& tile, const std::string& kind, bool& defectDrawn)
{
    // This reference is read again after setPipe, so it relies on setPipe changing this same Pipe
    // object and not putting another in its place.
    Pipe& pipe = *tile.pipe;
    const bool onStart = _grid && _grid->startTile.get() == &tile;

    if (tile.hasEffect(EffectTypes::OPEN_PIPE_LEAK)) {
        tile.setPipe(kind, false);
        bool plugged = false;
        if (onStart) {
            _grid->refreshStartTile();
            plugged = pipe.fillType != FillTypes::NONE;
        } else {
            // Walking the chain gives a joined pipe its fill. If the fill is still NONE
            // afterwards, the gas does not reach the new piece through an opening, so the leak is
            // put on again.
            FlowController::instance()->setChain(_grid->getChain());
            if (pipe.fillType == FillTypes::NONE) {
                tile.addEffect(EffectFactory::createFromType(EffectTypes::OPEN_PIPE_LEAK));
            } else {
                plugged = true;
            }
        }
        // Laid without a build, the piece never shows a defect by itself: it
        // must be broken before the gas comes in, and show its crack now.
        defectDrawn = true;
        if (drawDefect(tile)) {
            tile.addEffect(EffectFactory::createFromType(EffectTypes::CRACKED_PIPE));
        }
        if (onStart || plugged) {
            pipe.fill();
        }
        if (plugged && tile.parent()) {
            if (IPlayScreen* screen = IPlayScreen::current()) {
                auto cloud = std::make_shared<GasCloudDissipate>();
                cloud->centreOn(tile.centerX(), tile.centerY());
                screen->addToScreen(cloud);
                screen->pipeBuilt(tile);
            }
        }
        return true;
    }

    if (pipe.isBroken) {
        if (tile.hasEffect(EffectTypes::PIPE_REPAIR)) {
            return false;
        }
        // A replaceable piece goes through a repair, even with gas in it. One that is not
        // replaceable is refused while it holds gas and is otherwise simply laid anew.
        const bool replaceable = TileUtils::isReplaceablePipe(pipe.type, kind);
        if (holdsGas(pipe) && !replaceable) {
            badTouch();
            return false;
        }
        if (replaceable) {
            // Nothing is laid here: the effect carries the new kind and whether the old piece was
            // still filling. The drop still counts as accepted, so it is charged and the panel
            // deals a new piece.
            auto repair = std::make_shared<PipeRepair>();
            repair->wasFilling = pipe.isFilling();
            repair->repairingWithType = kind;
            tile.addEffect(repair);
            return true;
        }
        tile.setPipe(kind, true);
        giveStartFill(tile, kind);
        return true;
    }

    if (tile.hasEffect(EffectTypes::TIME_BOMB_FOR_EXPLOSION) || tile.hasEffect(EffectTypes::TIME_BOMB_FOR_CRACK) ||
        tile.hasEffect(EffectTypes::TIME_BOMB_FOR_FAILURE)) {
        // A bomb does not prevent a replacement. Only gas in a piece that the new kind cannot
        // replace does.
        if (holdsGas(pipe) && !TileUtils::isReplaceablePipe(pipe.type, kind)) {
            badTouch();
            return false;
        }
        tile.setPipe(kind, true);
        giveStartFill(tile, kind);
        return true;
    }

    if (!tile.canBuildOnTile()) {
        if (TileUtils::hasPeople(tile)) {
            say("pipeOnPeople");
        }
        return false;
    }
    tile.setPipe(kind, true);
    giveStartFill(tile, kind);
    return true;
}

// Must run after a successful lay, and needs the board, which mouseUp guarantees by having found a
// tile on it. The chain is walked again here because the new piece may lengthen or cut the gas's
// route.
void InputHandler::afterPlacement(Tile& tile, const std::string& before, bool mayDrawDefect)
{
    _grid->removeStartLabel();
    _grid->updateNoiseAtTile(tile);
    FlowController::instance()->setChain(_grid->getChain());
    auto session = SessionInfo::instance();
    if (before != PipeTypes::NONE) {
        ++session->pipesDestroyed;
    }
    double multiplier = 1;
    if (tile.terrain) {
        if (const auto terrain = TerrainCollection::getDefinition(tile.terrain->type)) {
            multiplier = terrain->costMulitplier;
        }
    }
    if (multiplier > 1) {
        PipeSounds::instance().play("extraCost", 0, 1);
    }
    // The cost is rounded down: a pipe cost of 15 with a multiplier of 1.5 takes 22 from the
    // budget. Terrain without a definition costs the plain price.
    session->budget -= std::int32_t(std::floor(GameSettings::pipeCost * multiplier));
    if (const auto panel = _panel.lock()) {
        panel->replaceSelectedTile();
    }
    ++session->pipesBuilt;
    // Skipped after a plugged or renewed leak, where the draw was already made; a second one would
    // double the chance.
    if (mayDrawDefect) {
        drawDefect(tile);
    }
    // Checked after the charge, so a budget of exactly 0 is not yet over. Going below it brings a
    // warning but does not undo the placement.
    if (session->budget < 0) {
        say("overBudget");
        PipeSounds::instance().bossGruntAfterPlacement = true;
    }
    PipeSounds::instance().play("startingPlacement", 0, 1);
    FlowController::instance()->startCountDown();
    for (const auto& animal : animalsNear(tile)) {
        reactToNoise(*animal);
    }
    clearPreview();
}

// Compares tiles by identity, so an animal counts once however many sides match. Null entries,
// animals on no tile and diagonal neighbours are left out, and without a board the list is empty.
std::vector<std::shared_ptr<Animal>> InputHandler::animalsNear(const Tile& tile) const
{
    std::vector<std::shared_ptr<Animal>> near;
    if (!_grid) {
        return near;
    }
    const auto sides = TileUtils::getConnected(tile, _grid->tiles);
    for (const auto& animal : _grid->animals) {
        const auto on = animal ? animal->getCurrentTile() : nullptr;
        if (on && (on.get() == &tile || std::find(sides.begin(), sides.end(), on) != sides.end())) {
            near.push_back(animal);
        }
    }
    return near;
}

// Needs the preview pipe, which mouseUp has checked. The panel's piece is replaced only if the
// truck has room; with a full truck the piece stays in the panel and just the drag ends. Releasing
// with nothing held explains how dumping works.
void InputHandler::dropOnTruck()
{
    const std::string kind = _previewTile->type;
    if (kind == PipeTypes::NONE) {
        say("howToDumpPipes");
    } else if (auto truck = DumpTruck::instanceIfAny(); truck && !truck->isFull()) {
        if (const auto panel = _panel.lock()) {
            panel->replaceSelectedTile();
        }
        truck->dumpPiece(kind);
    }
    clearPreview();
}

} // namespace zozizav

/*
 * Takes a piece through its build and its gas fill, one step per update. A running build holds the
 * gas back; when it ends, the piece reports to the play screen, takes in gas waiting at an open
 * end and asks the flow controller about the chain. The fill then moves a fractional frame counter
 * forward, hands the gas on once and stops at its last frame. Effects on the owning tile show what
 * goes wrong on the way, such as a crack or a leak.
 */
#include "board/Pipe.hpp"

#include "board/FlowController.hpp"
#include "board/IPlayScreen.hpp"
#include "board/Tile.hpp"
#include "board/TileConstants.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "constants/Depths.hpp"
#include "effects/EffectBase.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/PipeRepair.hpp"
#include "constants/EffectTypes.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/system/Trace.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

namespace {
// The shift is half the growth: a fill 100 wide grows by 3, and moving it 1.5 to the left spreads
// that evenly over both sides.
constexpr double FILL_SCALE = 1.03;
constexpr double FILL_SHIFT = 0.015;
const std::string QUICK_COMPLETE_BONUS = "quickCompleteBonus";
} // namespace

Pipe::Pipe() : type(PipeTypes::NONE), fillType(FillTypes::NONE) { depth = Depths::PIPES; }

void Pipe::setType(const std::string& kind)
{
    // Has to come before isBroken is cleared, because ending the running build of a broken piece
    // is what adds its crack.
    setBuilding(false);
    isBroken = false;
    // "noTile" has no art, so the piece disappears until the new one plays.
    playAnimation(PipeTypes::NONE);
    type = kind;
    if (kind == PipeTypes::NONE) {
        config.reset();
        return;
    }
    // An unknown kind stays in `type` but leaves config null, and setBuilding then refuses to
    // start a build for it.
    config = PipeCollection::getDefinition(kind);
    if (!config) {
        platform::trace("Pipe kind not in the catalog, shown as no piece: " + kind);
        return;
    }
    _fillSpeed = config->fillSpeed;
    playAnimation(config->assetClass);
}

void Pipe::dropFill()
{
    // The filling flag is cleared only together with a sprite. Gas that reached a tile without a
    // fill keeps its flag and runs on in the next fill that is set.
    if (_fill) {
        _filling = false;
        _fill->destroy();
        _fill.reset();
    }
}

void Pipe::setFillType(const std::string& fill)
{
    dropFill();
    _fillFrame = 1;
    _fillLastFrame = 0;
    _handedOver = false;
    _bonusEarned = false;
    fillType = fill;
    if (fill == FillTypes::NONE) {
        fillConfig.reset();
        return;
    }
    fillConfig = FillCollection::getDefinition(fill);
    if (!fillConfig) {
        platform::trace("Fill kind not in the catalog, no fill shown: " + fill);
        return;
    }
    _fill = std::make_shared<MovieSprite>();
    _fill->depth = Depths::FILLS;
    _fill->playAnimation(fillConfig->assetClass);
    _fill->stop();
    // A fill set during a build stays hidden until setBuilding(false) shows it.
    _fill->setVisible(!_isBuilding);
    // 3 % larger, centred on the pipe, so that fills of neighbours meet.
    double width = 0;
    double height = 0;
    if (auto animation = AnimationCollection::instance().getDefinition(fillConfig->assetClass)) {
        width = animation->frameWidth;
        height = animation->frameHeight;
    }
    _fill->setScale(FILL_SCALE);
    _fill->setPosition(x() - width * FILL_SHIFT, y() - height * FILL_SHIFT);
    // The fill is a sibling of the pipe, not its child, so it is placed in the parent's
    // coordinates and the pipe has to destroy it itself.
    if (auto* screen = parent()) {
        screen->addChild(_fill);
    }
}

void Pipe::fill()
{
    if (_isBuilding || _filling) {
        return;
    }
    // Set for a broken pipe and for one without a tile too; fillStep decides whether the gas
    // moves.
    _filling = true;
    const auto owner = tile();
    if (!owner) {
        return;
    }
    if (isBroken && !owner->hasEffect(EffectTypes::LEAK)) {
        owner->addEffect(EffectFactory::createFromType(EffectTypes::LEAK));
    }
    if (auto repair = std::dynamic_pointer_cast<PipeRepair>(owner->getEffect(EffectTypes::PIPE_REPAIR))) {
        repair->wasFilling = true;
    }
}

void Pipe::update()
{
    MovieSprite::update();
    if (GameSettings::gameLockedforEndOfRound) {
        return;
    }
    // The steps below call out to the play screen and the flow controller; should that drop the
    // last reference, the pipe still lives until update returns.
    auto keep = weak_from_this().lock();
    if (_isBuilding) {
        buildStep();
    }
    // The gas waits at a piece under construction.
    if (_filling && !_isBuilding && !isDestroyed()) {
        fillStep();
    }
}

void Pipe::buildStep()
{
    --buildDelay;
    if (_buildClip) {
        // With 15 of 30 updates left and a clip of 20 frames, done is 0.5 and frame 10 is shown.
        const double done = 1.0 - static_cast<double>(buildDelay) / BUILD_DELAY;
        _buildClip->setFrame(static_cast<int>(std::lround(_buildClip->maxFrame() * done)));
    }
    if (buildDelay > 0) {
        return;
    }
    const auto owner = tile();
    // The build has to be over before the call of fill() below, which does nothing while building.
    setBuilding(false);
    if (!owner) {
        return;
    }
    if (IPlayScreen* screen = IPlayScreen::current()) {
        screen->pipeBuilt(*owner);
    }
    // The new piece plugs the open end and the waiting gas enters it.
    if (auto leak = owner->getEffect(EffectTypes::OPEN_PIPE_LEAK)) {
        owner->removeEffect(EffectTypes::OPEN_PIPE_LEAK);
        leak->destroy();
        // If the gas had already set the filling flag, this returns at once and fillStep simply
        // carries on.
        fill();
    }
    auto flow = FlowController::instance();
    if (flow->isChainTileFull(*owner)) {
        full();
    }
    flow->updateStatusForChainComplete();
}

double Pipe::fillSpeedMultiplier()
{
    const double multiplier = GameSettings::fillSpeedMultiplier;
    if (std::isfinite(multiplier)) {
        return multiplier;
    }
    // Traced once per pipe, since the speed is asked for at every step of the fill.
    if (!_warnedAboutSpeed) {
        _warnedAboutSpeed = true;
        platform::trace("Pipe filling before the level set its fill speed; the default speed is used");
    }
    return FALLBACK_FILL_SPEED;
}

void Pipe::fillStep()
{
    // A broken pipe holds the gas; its leak runs the fuse.
    if (isBroken) {
        return;
    }
    const auto owner = tile();
    if (!_fill) {
        // Gas stands at a tile without a fill. The filling flag stays set, so this runs on each
        // update, and the check keeps it to one leak.
        if (owner && !owner->hasEffect(EffectTypes::OPEN_PIPE_LEAK)) {
            owner->addEffect(EffectFactory::createFromType(EffectTypes::OPEN_PIPE_LEAK));
        }
        return;
    }
    // Without an animation the last frame counts as 0, so the gas is handed on at once instead of
    // stopping here.
    const int lastFrame = _fill->animation() == MovieSprite::NO_ANIMATION ? 0 : _fill->maxFrame();
    // A fill shorter than the hand-over frame hands over where it ends, so the gas never sticks.
    const int handOverFrame = std::min(TileConstants::FILL_FRAME, lastFrame);
    if (!_handedOver && _fill->frame() >= handOverFrame) {
        // Set before the call, so the hand-over is not repeated even if fillComplete leads back to
        // this pipe.
        _handedOver = true;
        if (owner) {
            FlowController::instance()->fillComplete(*owner);
        }
        // A hand-over that ended the level has scored it: nothing more may count.
        if (GameSettings::gameLockedforEndOfRound || isDestroyed() || !_fill) {
            return;
        }
    }
    _fillLastFrame = _fillFrame;
    const bool chainComplete = FlowController::instance()->isChainComplete();
    if (_fill->frame() >= lastFrame) {
        // fill() can restart a fill that is already at its end, which leads here again; the flag
        // keeps the bonus to one per fill.
        if (chainComplete && !_bonusEarned) {
            _bonusEarned = true;
            earnQuickCompleteBonus();
        }
        _filling = false;
        return;
    }
    // A piece of speed 1 at the fallback 0.2 counts 1.2, 1.4, 1.6, so frame 2 appears on the third
    // update. In a complete chain the same piece moves 0.2 * 30 = 6 frames per update.
    double step = _fillSpeed * fillSpeedMultiplier();
    if (chainComplete) {
        step *= COMPLETE_CHAIN_SPEED_UP;
    }
    _fillFrame += step;
    // Halves round up; the first frame shows some gas, the last is the full pipe.
    const int shown = static_cast<int>(std::floor(_fillFrame + 0.5));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    _fill->setFrame(std::clamp(shown, 1, std::max(1, lastFrame)));
}

void Pipe::earnQuickCompleteBonus()
{
    auto session = SessionInfo::instance();
    session->quickCompleteBonus += GameSettings::quickCompleteBonusPerPipe;
    // The test for 0 guards the remainder. With 5 per pipe and a pipe cost of 20, the sound plays
    // when the total reaches 20, 40 and so on, at every fourth pipe.
    if (GameSettings::pipeCost != 0 && session->quickCompleteBonus % GameSettings::pipeCost == 0) {
        PipeSounds::instance().play(QUICK_COMPLETE_BONUS);
    }
    IPlayScreen* screen = IPlayScreen::current();
    if (screen && !screen->isSaying(QUICK_COMPLETE_BONUS)) {
        screen->say(IPlayScreen::Speaker::Boss, QUICK_COMPLETE_BONUS);
    }
}

void Pipe::full()
{
    if (!_fill) {
        platform::trace("Error: trying to set pipe to full but no fill type is being handled");
        return;
    }
    // Moves only the sprite. If gas is in an unbroken pipe, the next fillStep sees the last frame,
    // hands the gas on and ends the fill; otherwise fill() has to come first.
    _fill->setFrame(_fill->maxFrame());
}

bool Pipe::isFull() const
{
    // A fill whose animation is missing never shows a last frame.
    return _fill && _fill->animation() != MovieSprite::NO_ANIMATION && _fill->frame() >= _fill->maxFrame();
}

void Pipe::setBuilding(bool building)
{
    // Also makes setBuilding(false) do nothing when no build runs, so setType adds no crack to a
    // broken piece that was finished long ago.
    if (building == _isBuilding) {
        return;
    }
    // Only a piece of the catalog has a build; anything else would clear an empty tile's terrain.
    if (building && !config) {
        return;
    }
    _isBuilding = building;
    if (building) {
        if (_fill) {
            _fill->setVisible(false);
        }
        buildDelay = BUILD_DELAY;
        if (!_buildClip) {
            _buildClip = std::make_shared<MovieSprite>();
            addChild(_buildClip);
        }
        _buildClip->playAnimation(config->buildAssetClass);
        return;
    }
    if (_fill) {
        _fill->setVisible(true);
    }
    if (_buildClip) {
        _buildClip->destroy();
        _buildClip.reset();
    }
    // The hidden defect shows itself the moment the build ends.
    if (isBroken) {
        if (auto owner = tile(); owner && !owner->hasEffect(EffectTypes::CRACKED_PIPE)) {
            owner->addEffect(EffectFactory::createFromType(EffectTypes::CRACKED_PIPE));
        }
    }
}

void Pipe::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    dropFill();
    _filling = false;
    // Cleared directly and not through setBuilding(false), which would add a crack to a broken
    // piece that is being torn down.
    _isBuilding = false;
    if (_buildClip) {
        _buildClip->destroy();
        _buildClip.reset();
    }
    config.reset();
    fillConfig.reset();
    _tile.reset();
    MovieSprite::destroy();
}

} // namespace zozizav

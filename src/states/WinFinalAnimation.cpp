/*
 * Plays the closing sequence as two steps driven by the frame event: a walker follows a path to
 * its end, then a clip plays over a black board and hands the game to the credits. Nothing is
 * built until the sprite reaches the stage, since addedToStage makes the walker and starts the
 * frame listener. After that _state decides which of the two clips enterFrame steps, and destroy()
 * can end the sequence at either stage.
 */
#include "states/WinFinalAnimation.hpp"

#include "actors/Actor.hpp"
#include "animations/BomberAnimations.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/CreditsState.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

namespace {

constexpr int WALK_IN_FROM_COLUMN = 11;
constexpr int WALK_TO_COLUMN = 7;
constexpr int WALK_ROW = 4;

} // namespace

WinFinalAnimation::WinFinalAnimation()
{
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &WinFinalAnimation::addedToStage);
}

void WinFinalAnimation::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &WinFinalAnimation::addedToStage);
    const double tile = PlatformSettings::TILE_WIDTH;
    const double half = PlatformSettings::TILE_HALF_WIDTH;
    // Adding half a tile puts the walker on tile centres: column 11 gives x = 11.5 tiles and
    // column 7 gives 7.5, both at y = 4.5 tiles.
    const double y = WALK_ROW * tile + half;
    _bomber = std::make_shared<Actor>();
    _bomber->playAnimation(BomberAnimations::WALK);
    _bomber->setPosition(WALK_IN_FROM_COLUMN * tile + half, y);
    _bomber->setPath({{_bomber->x(), y}, {WALK_TO_COLUMN * tile + half, y}});
    addChild(_bomber);
    addEventListener(platform::Event::ENTER_FRAME, this, &WinFinalAnimation::enterFrame);
    _listensForFrames = true;
}

void WinFinalAnimation::enterFrame(platform::Event& /*event*/)
{
    if (_state == WALKING_IN) {
        if (!_bomber) {
            return;
        }
        _bomber->update();
        if (_bomber->isPathing()) {
            return;
        }
        const double tile = PlatformSettings::TILE_WIDTH;
        // Added before the cut scene, so the black lies over the board but under the clip.
        auto blackout = std::make_shared<platform::Sprite>();
        blackout->graphics().beginFill(0x000000, 1);
        blackout->graphics().drawRect(0, 0, GameConstants::GRID_TILES_WIDE * tile, GameConstants::GRID_TILES_HIGH * tile);
        blackout->graphics().endFill();
        addChild(blackout);
        _cutScene = std::make_shared<MovieSprite>();
        // The animation is chosen before the position, because centring on (5.5, 5) tiles uses the
        // clip's own width and height.
        _cutScene->playAnimation("endAnimation");
        _cutScene->setPosition(5.5 * tile - _cutScene->width() / 2, 5 * tile - _cutScene->height() / 2);
        addChild(_cutScene);
        _bomber->destroy();
        _bomber.reset();
        _state = CUT__SCENE;
        return;
    }
    if (!_cutScene) {
        return;
    }
    _cutScene->update();
    // Checked right after the update, so the clip is dropped on the same frame that it reaches its
    // last one.
    if (_cutScene->frame() == _cutScene->maxFrame()) {
        _cutScene->destroy();
        // Cleared before the state change, which may tear this object down. If there is no game,
        // later frames find no cut scene and return early.
        _cutScene.reset();
        if (VantorGame* game = VantorGame::instanceIfAny()) {
            game->changeState<CreditsState>();
        }
    }
}

void WinFinalAnimation::destroy()
{
    if (_listensForFrames) {
        removeEventListener(platform::Event::ENTER_FRAME, this, &WinFinalAnimation::enterFrame);
        _listensForFrames = false;
    }
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &WinFinalAnimation::addedToStage);
    if (_bomber) {
        _bomber->destroy();
        _bomber.reset();
    }
    if (_cutScene) {
        _cutScene->destroy();
        _cutScene.reset();
    }
    platform::Sprite::destroy();
}

} // namespace zozizav

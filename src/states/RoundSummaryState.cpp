/*
 * Builds the end-of-level screen from the session record and runs its radio sequence. The sequence
 * is driven by sound completions: update() counts down to the tune-in, and soundComplete() then
 * starts each next sound when the one before it ends. The summary mode, read once in create(),
 * decides the scores, the buttons and the level that a replay returns to. Listeners sit on the
 * shared sound player and the buttons, and destroy() takes them off again.
 */
#include "states/RoundSummaryState.hpp"

#include "gameaudio/PipeSounds.hpp"
#include "platform/controls/HBox.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "sound/SoundEvent.hpp"
#include "states/IGameShell.hpp"
#include "states/LevelSelect.hpp"
#include "states/MenuState.hpp"
#include "states/ScoreCard.hpp"
#include "states/SummaryScreenModes.hpp"
#include "states/WinState.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/PauseButton.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>

namespace zozizav {

namespace {

constexpr double BUTTON_ROW_Y = 700;
constexpr double BUTTON_GAP = 10;
constexpr const char* TUNE_IN = "radioTuneIn";
constexpr const char* STATIC = "radioStatic";
constexpr const char* TUNE_OUT = "radioTuneOut";

} // namespace

void RoundSummaryState::create()
{
    auto session = SessionInfo::instance();
    // After a win the index already names the next level; this is the one just won.
    const int bestIndex = session->levelIndex - 1;
    // Serves both as the sound to play and as the trigger the card and soundComplete() compare
    // against; a level named "3" gives "radio3".
    _radioClipTrigger = "radio" + session->levelName;
    // Any mode other than ROUND_SUMMARY counts as a loss.
    _won = session->summaryScreenMode == SummaryScreenModes::ROUND_SUMMARY;

    _card = std::make_shared<ScoreCard>();
    _card->setPosition(PlatformSettings::SCORE_CARD_X, PlatformSettings::SCORE_CARD_Y);
    // The card builds itself on reaching the stage, so its clip and scores must be set before it
    // is added below.
    _card->radioClip = _radioClipTrigger;

    const double scale = AnimationCollection::globalScale;
    _buttons = std::make_shared<platform::HBox>(BUTTON_GAP * scale);
    _buttons->setY(BUTTON_ROW_Y * scale);
    if (_won) {
        // Only a win passes scores on; after a loss the card keeps its default zeros and no best
        // is touched.
        _card->farmerScore = session->farmerScore;
        _card->bossScore = session->bossScore;
        keepBest(SavedSettings::getSaveNameForFarmerScore(bestIndex), session->farmerScore);
        keepBest(SavedSettings::getSaveNameForBossScore(bestIndex), session->bossScore);
        _replay = addButton("Restart", &RoundSummaryState::replay);
        _continue = addButton("Continue", &RoundSummaryState::continueGame);
    } else {
        _replay = addButton("Restart", &RoundSummaryState::replay);
    }
    if (GameSettings::arcadeModeActive) {
        _quit = addButton("Quit", &RoundSummaryState::quit);
    } else {
        _levelSelect = addButton("Level Select", &RoundSummaryState::levelSelect);
    }
    addChild(_buttons);
    // Centring needs the row's full width, so it waits until the last button is in.
    _buttons->setX(PlatformSettings::HALF_WIDTH - _buttons->width() / 2);

    std::vector<NavigationMap::Object> row;
    // Reading the row back from the box keeps the navigation in display order, with just the
    // buttons this mode created.
    for (int i = 0; i < _buttons->numChildren(); ++i) {
        row.push_back(_buttons->getChildAt(i));
    }
    _navigationMap = std::make_shared<NavigationMap>();
    _navigationMap->addHorizontalLoop(row);
    _navigationMap->setFocus(_won ? _continue : _replay);
    JoystickCursor::instance()->useNavigationMap(_navigationMap);

    // The card hears the segment's start, so it is up and listening before the segment plays.
    addChild(_card);

    PipeSounds& sounds = PipeSounds::instance();
    sounds.addEventListener(SoundEvent::COMPLETE, this, &RoundSummaryState::soundComplete);
    _listensForCompletion = true;
    // Played and paused at once: the start event still lets the card choose its picture, while the
    // segment itself waits for the tune-in to finish.
    sounds.play(_radioClipTrigger);
    sounds.setPause(_radioClipTrigger, true);
}

void RoundSummaryState::keepBest(const std::string& key, int score)
{
    SavedData saved(SavedSettings::SAVE_NAME);
    // A best never stored reads as 0 without writing it: the write that matters comes next.
    const int best = saved.hasData(key) ? SavedData::asInt(saved.getData(key)) : 0;
    // An equal score is not written again, and a first score of 0 stores nothing, since it does
    // not beat the assumed 0.
    if (score > best) {
        saved.setData(key, score);
    }
}

std::shared_ptr<PauseButton> RoundSummaryState::addButton(const std::string& label,
                                                          void (RoundSummaryState::*handler)(platform::MouseEvent&))
{
    // Needs _buttons to exist already. The handler given here must be the one destroy() pairs with
    // the same button, or the listener would stay attached.
    auto button = std::make_shared<PauseButton>();
    button->setLabel(label);
    button->addEventListener(platform::MouseEvent::MOUSE_UP, this, handler);
    _buttons->addChild(button);
    return button;
}

void RoundSummaryState::update()
{
    // The counter passes zero only once: from 5 it gets there on the fifth update and then runs on
    // below zero, so the tune-in is not repeated.
    if (--_radioDelay == 0) {
        PipeSounds::instance().play(TUNE_IN);
    }
    BasicState::update();
}

void RoundSummaryState::soundComplete(SoundEvent& event)
{
    const std::string trigger = event.trigger();
    PipeSounds& sounds = PipeSounds::instance();
    // Tune-in done: the paused segment resumes over the static. Segment done: the tune-out plays
    // and the static stops. Completions of other sounds fall through.
    if (trigger == TUNE_IN) {
        sounds.setPause(_radioClipTrigger, false);
        sounds.play(STATIC);
    } else if (trigger == _radioClipTrigger) {
        sounds.play(TUNE_OUT);
        sounds.stop(STATIC);
    }
}

void RoundSummaryState::replay(platform::MouseEvent& /*event*/)
{
    auto session = SessionInfo::instance();
    // With the index at 4 after winning level index 3, a replay sets it back to 3; max() keeps it
    // from going below 0.
    if (_won) {
        // Back to the level just won; a loss left the index on the lost level.
        session->levelIndex = std::max(0, session->levelIndex - 1);
    }
    IGameShell::instance().playLevel();
}

void RoundSummaryState::continueGame(platform::MouseEvent& /*event*/)
{
    auto session = SessionInfo::instance();
    // The index has already moved on after the win, so with 10 levels it reads 10 after the last
    // one, and there is no next level to play.
    if (session->levelIndex >= static_cast<int>(GameConstants::LEVEL_ORDER.size())) {
        game->changeState<WinState>();
    } else {
        IGameShell::instance().playLevel();
    }
}

void RoundSummaryState::levelSelect(platform::MouseEvent& /*event*/) { game->changeState<LevelSelect>(); }

void RoundSummaryState::quit(platform::MouseEvent& /*event*/) { game->changeState<MenuState>(); }

void RoundSummaryState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds a reference to this state, if it is shared-owned, so that it outlives the releases
    // below until the function returns.
    auto keep = weak_from_this().lock();
    const std::pair<std::shared_ptr<PauseButton>*, void (RoundSummaryState::*)(platform::MouseEvent&)> buttons[] = {
        {&_replay, &RoundSummaryState::replay},
        {&_continue, &RoundSummaryState::continueGame},
        {&_levelSelect, &RoundSummaryState::levelSelect},
        {&_quit, &RoundSummaryState::quit}};
    // The table holds addresses of the members, so reset() clears the member itself and not a
    // copy. Buttons this mode never created are null and skipped.
    for (const auto& [button, handler] : buttons) {
        if (*button) {
            (*button)->removeEventListener(platform::MouseEvent::MOUSE_UP, this, handler);
            button->reset();
        }
    }
    // Teardown uses the player only if one exists, rather than calling for an instance just to
    // silence it.
    if (PipeSounds* sounds = PipeSounds::instanceIfAny()) {
        if (_listensForCompletion) {
            sounds->removeEventListener(SoundEvent::COMPLETE, this, &RoundSummaryState::soundComplete);
        }
        // A tune-in or tune-out still playing runs out.
        sounds->stop(_radioClipTrigger);
        sounds->stop(STATIC);
    }
    _listensForCompletion = false;
    // The cursor outlives this screen, so it must let go of a map whose buttons are going away.
    if (auto cursor = JoystickCursor::instanceIfAny()) {
        cursor->useNavigationMap(nullptr);
    }
    _navigationMap.reset();
    BasicState::destroy();
    _card.reset();
    _buttons.reset();
    GeneralUtils::smartDestroy(this);
}

} // namespace zozizav

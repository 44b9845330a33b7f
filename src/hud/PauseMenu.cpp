/*
 * Builds the menu when it joins the stage, holds the game paused on each frame and undoes all of
 * this in destroy(). Sound and music each have two buttons in the same place, of which one is
 * visible. A press on one changes the setting, saves it, swaps the pair, rebuilds the focus loop
 * and moves the focus to the other button, in that order. Resume slides the menu out, while
 * Restart and Quit destroy it at once and then change the screen.
 */
#include "hud/PauseMenu.hpp"

#include "analytics/Analytics.hpp"
#include "analytics/StatsLogger.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/display/Stage.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/IGameShell.hpp"
#include "states/MenuState.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/PauseButton.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>

namespace zozizav {

namespace {

constexpr double BUTTON_X = 100;
constexpr double BUTTON_Y = 55;
constexpr double ROW_HEIGHT = 75;
constexpr double DEBUG_GAP = 5; // unscaled

// Builds a label of coloured words and a white state; the words bring their own space, as in
// "Sound " and "Off". An empty state adds no second font tag.
std::string caption(const std::string& words, const std::string& state)
{
    std::string html = std::string("<font color=\"") + PauseMenu::COLOUR + "\">" + words + "</font>";
    if (!state.empty()) {
        html += "<font color=\"#FFFFFF\">" + state + "</font>";
    }
    return html;
}

void save(const std::string& key, bool value) { SavedData(SavedSettings::SAVE_NAME).setData(key, value); }

std::string elapsedText() { return std::to_string(Ticker::instance().elapsed()); }

} // namespace

PauseMenu::PauseMenu() { addEventListener(platform::Event::ADDED_TO_STAGE, this, &PauseMenu::addedToStage); }

// Finds the level by its name, trying the recorded index and the one before it first. After a win
// at index 4 the record says 5 while the name is still that of level 4, so 5 fails and 4 is
// returned. Testing these two before the whole list matters if a name occurs twice, as the search
// would return its first place.
int PauseMenu::restartIndex()
{
    const auto session = SessionInfo::instance();
    const auto& order = GameConstants::LEVEL_ORDER;
    const int count = static_cast<int>(order.size());
    const int index = session->levelIndex;
    // A win has already moved the record on; the level on show is the one named.
    for (int candidate : {index, index - 1}) {
        // The range test comes before the lookup: at the first level index - 1 is -1, and after
        // the last level the index may equal count.
        if (candidate >= 0 && candidate < count && order[candidate] == session->levelName) {
            return candidate;
        }
    }
    const auto named = std::find(order.begin(), order.end(), session->levelName);
    if (named != order.end()) {
        return static_cast<int>(named - order.begin());
    }
    // For an unknown name the index is forced into range: with 10 levels, 10 becomes 9. An empty
    // list gives 0, since std::clamp needs a lower bound no greater than the upper.
    return count > 0 ? std::clamp(index, 0, count - 1) : 0;
}

void PauseMenu::addedToStage(platform::Event& /*event*/)
{
    // The build must run once; a second run would add another set of buttons.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &PauseMenu::addedToStage);
    const double scale = AnimationCollection::globalScale;

    _panel = std::make_shared<MovieSprite>();
    _panel->playAnimation("pausepanel");
    // The panel is placed before any button is made, because makeButton() reads its position.
    _panel->setPosition(PlatformSettings::HALF_WIDTH - _panel->width() / 2,
                        PlatformSettings::HALF_HEIGHT - _panel->height() / 2);
    addChild(_panel);

    _resume = makeButton("Resume", "", 0, &PauseMenu::resume);
    _soundOn = makeButton("Sound ", "On", 1, &PauseMenu::soundOn);
    _soundOff = makeButton("Sound ", "Off", 1, &PauseMenu::soundOff);
    _musicOn = makeButton("Music ", "On", 2, &PauseMenu::musicOn);
    _musicOff = makeButton("Music ", "Off", 2, &PauseMenu::musicOff);
    _restart = makeButton("Restart", "", 3, &PauseMenu::restart);
    _quit = makeButton("Quit", "", 4, &PauseMenu::quit);
    // Visibility is settled before buildFocusLoop(), which reads it to choose between the paired
    // buttons.
    showSound(PipeSounds::instance().mute());
    showMusic(PipeMusic::instance().mute());
    buildFocusLoop();
    if (_map) {
        _map->setFocus(_resume);
    }

    if (DebugSettings::allowDebugCommands && makeDebugOptions) {
        _debugOptions = makeDebugOptions();
        if (_debugOptions) {
            _debugOptions->setScale(scale);
            _debugOptions->setPosition(PlatformSettings::HALF_WIDTH - _debugOptions->width() / 2,
                                       _panel->y() + _panel->height() + DEBUG_GAP);
            addChild(_debugOptions);
        }
    }

    // The dimmed screen behind the panel, which takes every press meant for it.
    graphics().beginFill(0x000000, 0.5);
    graphics().drawRect(0, 0, PlatformSettings::WIDTH, PlatformSettings::HEIGHT);
    graphics().endFill();

    popIn();
    // Tells destroy() that the frame listener is there to remove; a menu that was never added has
    // none.
    _stepping = true;
    addEventListener(platform::Event::ENTER_FRAME, this, &PauseMenu::enterFrame);
}

std::shared_ptr<PauseButton> PauseMenu::makeButton(const std::string& words, const std::string& state, int row,
                                                   Action action)
{
    const double scale = AnimationCollection::globalScale;
    auto button = std::make_shared<PauseButton>();
    button->setLabel(caption(words, state));
    // Row 3 at a scale of 0.5 lies (55 + 75 * 3) * 0.5 = 140 below the panel's top.
    button->setPosition(_panel->x() + BUTTON_X * scale, _panel->y() + (BUTTON_Y + ROW_HEIGHT * row) * scale);
    button->addEventListener(platform::MouseEvent::MOUSE_UP, this, action);
    // The handler is stored with its button because destroy() must name the same pair to remove
    // the listener.
    _buttons.emplace_back(button, action);
    addChild(button);
    return button;
}

// The visible button names what a press will do, not the present state: "Sound On" shows while the
// sound is muted.
void PauseMenu::showSound(bool muted)
{
    _soundOn->setVisible(muted);
    _soundOff->setVisible(!muted);
}

void PauseMenu::showMusic(bool muted)
{
    _musicOn->setVisible(muted);
    _musicOff->setVisible(!muted);
}

void PauseMenu::buildFocusLoop()
{
    // With sound muted and music playing the order is Resume, Sound On, Music Off, Restart, Quit.
    _order = {_resume, _soundOn->visible() ? _soundOn : _soundOff, _musicOn->visible() ? _musicOn : _musicOff,
              _restart, _quit};
    if (_map) {
        _map->addVerticalLoop({_order.begin(), _order.end()});
    }
}

bool PauseMenu::ownsFocus(const platform::DisplayObject* object) const
{
    // No focus counts as not owned, so enterFrame() puts a lost focus back on Resume.
    if (!object) {
        return false;
    }
    for (const auto& [button, action] : _buttons) {
        if (button.get() == object) {
            return true;
        }
    }
    return false;
}

void PauseMenu::enterFrame(platform::Event& /*event*/)
{
    auto keep = weak_from_this().lock();
    if (VantorGame* game = VantorGame::instanceIfAny()) {
        game->setPaused(true);
    }
    // The focus is left alone while _isPopping is set, so the empty focus that resume() leaves is
    // not put back in the middle of a slide.
    if (_map && !_isPopping && !ownsFocus(_map->currentFocus().get())) {
        _map->setFocus(_resume);
    }
}

void PauseMenu::resume(platform::MouseEvent& /*event*/)
{
    if (auto cursor = JoystickCursor::instanceIfAny()) {
        // The block lasts until destroy() lifts it.
        cursor->setBlockInput(true);
    }
    if (_map) {
        _map->setFocus(nullptr);
    }
    popOut();
}

void PauseMenu::soundOff(platform::MouseEvent& /*event*/)
{
    PipeSounds::instance().setMute(true);
    save(SavedSettings::MUTE_SFX, true);
    showSound(true);
    buildFocusLoop();
    if (_map) {
        // The button just pressed is now hidden and out of the loop, so the focus moves to its
        // partner.
        _map->setFocus(_soundOn);
    }
}

void PauseMenu::soundOn(platform::MouseEvent& /*event*/)
{
    PipeSounds::instance().setMute(false);
    save(SavedSettings::MUTE_SFX, false);
    showSound(false);
    buildFocusLoop();
    if (_map) {
        _map->setFocus(_soundOff);
    }
}

void PauseMenu::musicOff(platform::MouseEvent& /*event*/)
{
    PipeMusic& music = PipeMusic::instance();
    music.setMute(true);
    music.stopMusic();
    save(SavedSettings::MUTE_MUSIC, true);
    showMusic(true);
    buildFocusLoop();
    if (_map) {
        _map->setFocus(_musicOn);
    }
}

void PauseMenu::musicOn(platform::MouseEvent& /*event*/)
{
    PipeMusic& music = PipeMusic::instance();
    music.setMute(false);
    // Lifting the mute is not enough, because musicOff() also stopped the music.
    music.startMusic();
    save(SavedSettings::MUTE_MUSIC, false);
    showMusic(false);
    buildFocusLoop();
    if (_map) {
        _map->setFocus(_musicOff);
    }
}

void PauseMenu::restart(platform::MouseEvent& /*event*/)
{
    auto keep = weak_from_this().lock();
    StatsLogger::instance().log(Analytics::LEVEL_RESTARTED, elapsedText());
    // Read before the session is destroyed below, as the index comes from its name and record; it
    // is then written into the session that instance() gives afterwards.
    const int index = restartIndex();
    destroy();
    SessionInfo::instance()->destroy();
    SessionInfo::instance()->levelIndex = index;
    if (IGameShell* shell = IGameShell::current()) {
        shell->playLevel();
    }
}

void PauseMenu::quit(platform::MouseEvent& /*event*/)
{
    auto keep = weak_from_this().lock();
    StatsLogger::instance().log(Analytics::LEVEL_QUIT, elapsedText());
    // Closing first clears the pause flag and the focus before the next state takes over.
    destroy();
    if (VantorGame* game = VantorGame::instanceIfAny()) {
        game->changeState<MenuState>();
    }
}

void PauseMenu::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (platform::Stage* stage = this->stage()) {
        stage->setFocus(nullptr);
    }
    if (_map) {
        _map->setFocus(nullptr);
        // The focus was cleared first, so this move does not start from a button that is about to
        // go.
        _map->navigateDirection(NavigationMap::DOWN);
    }
    if (_stepping) {
        removeEventListener(platform::Event::ENTER_FRAME, this, &PauseMenu::enterFrame);
        _stepping = false;
    }
    // The frame listener is already gone by now; otherwise the next frame would pause the game
    // again.
    if (VantorGame* game = VantorGame::instanceIfAny()) {
        game->setPaused(false);
    }
    _instance.release(this);
    for (const auto& [button, action] : _buttons) {
        button->removeEventListener(platform::MouseEvent::MOUSE_UP, this, action);
    }
    _buttons.clear();
    _order.clear();
    _resume = _soundOn = _soundOff = _musicOn = _musicOff = _restart = _quit = nullptr;
    if (auto cursor = JoystickCursor::instanceIfAny()) {
        cursor->setBlockInput(false);
    }
    PopInWindow::destroy();
    _panel.reset();
    _debugOptions.reset();
    _map.reset();
}

} // namespace zozizav

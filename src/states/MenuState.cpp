#include "states/MenuState.hpp"

#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "states/IGameShell.hpp"
#include "states/CreditsState.hpp"
#include "states/LevelSelect.hpp"
#include "ui/CustomButton.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

namespace {

constexpr double BUTTON_Y = 490;
constexpr double CAPTION_WIDTH = 125;
constexpr double CAPTION_HEIGHT = 19;
constexpr int CAPTION_SIZE = 10;
constexpr std::uint32_t CAPTION_PRESSED = 0xBA7B34;
// The version field keeps its size at every scale.
constexpr double VERSION_WIDTH = 200;
constexpr double VERSION_HEIGHT = 25;

// One look of a button: the first frame of `animation` with the caption centred on it.
std::shared_ptr<MovieSprite> buttonLook(const std::string& animation, const std::string& caption, std::uint32_t colour)
{
    const double scale = AnimationCollection::globalScale;
    auto look = std::make_shared<MovieSprite>();
    look->playAnimation(animation);
    look->stop();
    const double lookWidth = look->width();
    const double lookHeight = look->height();
    auto text = std::make_shared<PipeText>(PipeText::TURNPIKE);
    text->setSize(static_cast<int>(CAPTION_SIZE * scale));
    text->setAlign(platform::TextAlign::Center);
    text->setColour(colour);
    text->setWidth(CAPTION_WIDTH * scale);
    text->setHeight(CAPTION_HEIGHT * scale);
    text->setText(caption);
    text->setPosition(lookWidth / 2 - text->width() / 2, lookHeight / 2 - text->height() / 2);
    look->addChild(text);
    if (look->animation() == MovieSprite::NO_ANIMATION) {
        // Without its picture the button is its caption, which alone would not take the
        // pointer (game text is blind to it): an unseen face of the caption's size does.
        look->graphics().beginFill(0x000000, 0);
        look->graphics().drawRect(text->x(), text->y(), text->width(), text->height());
        look->graphics().endFill();
    }
    return look;
}

} // namespace

void MenuState::create()
{
    auto title = std::make_shared<MovieSprite>();
    title->playAnimation("titleAnimation");
    addChild(title);

    if (!GameSettings::arcadeModeActive) {
        // Laid out left to right.
        _new = createButton("New Game", 480, BUTTON_Y, &MenuState::newGame);
        _continue = createButton("Level Select", 620, BUTTON_Y, &MenuState::continueGame);
        _credits = createButton("Credits", 760, BUTTON_Y, &MenuState::credits);
        addChild(_new);
        addChild(_continue);
        addChild(_credits);
        stage()->addEventListener(platform::KeyboardEvent::KEY_DOWN, this, &MenuState::switchToFullscreen);
        _listensForKeys = true;
    } else {
        startArcadeMode();
    }

    _version = std::make_shared<PipeText>();
    _version->setWidth(VERSION_WIDTH);
    _version->setHeight(VERSION_HEIGHT);
    _version->setText(IGameShell::instance().versionText());
    addChild(_version);

    PipeMusic& music = PipeMusic::instance();
    music.setWorldMusic(0);
    music.play(PipeMusic::AMBIENCE);
}

void MenuState::startArcadeMode()
{
    // No buttons: Enter on the cursor (or any release) starts a new game.
    platform::Stage* stage = this->stage();
    auto cursor = JoystickCursor::instance();
    cursor->setShowFocus(false);
    stage->addChild(cursor);
    stage->setPointerVisible(false);
    stage->addEventListener(platform::MouseEvent::MOUSE_UP, this, &MenuState::newGame);
    _listensForReleases = true;
}

std::shared_ptr<CustomButton> MenuState::createButton(const std::string& caption, double x, double y, Handler handler)
{
    const double scale = AnimationCollection::globalScale;
    auto button = std::make_shared<CustomButton>();
    button->setUpClip(buttonLook("mainmenuneutral", caption, 0xFFFFFF));
    button->setDownClip(buttonLook("mainmenupress", caption, CAPTION_PRESSED));
    button->setPosition(x * scale, y * scale);
    button->addEventListener(platform::MouseEvent::MOUSE_UP, this, handler);
    return button;
}

void MenuState::switchToFullscreen(platform::KeyboardEvent& event)
{
    // Escape leaves full screen in the window host; taking it as "any key" would trap the player.
    if (event.keyCode == platform::Keyboard::ESCAPE) {
        return;
    }
    if (platform::Stage* stage = this->stage()) {
        stage->setDisplayState(platform::DisplayState::FullScreen);
    }
}

void MenuState::newGame(platform::MouseEvent& /*event*/)
{
    if (auto session = SessionInfo::instanceIfAny()) {
        session->destroy();
    }
    GameSettings::highestUnlockedLevel = 0;
    SavedData(SavedSettings::SAVE_NAME).clearAllData();
    dropSpeechQueue();
    IGameShell::instance().playLevel();
}

void MenuState::dropSpeechQueue()
{
    // SpeechManager::instanceIfAny()->destroy(): the next queue reads the tutorial list afresh.
}

void MenuState::continueGame(platform::MouseEvent& /*event*/)
{
    // A fresh record: level select opens on its first page; the saved progress stays.
    if (auto session = SessionInfo::instanceIfAny()) {
        session->destroy();
    }
    game->changeState<LevelSelect>();
}

void MenuState::credits(platform::MouseEvent& /*event*/) { game->changeState<CreditsState>(); }

void MenuState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    if (_listensForKeys) {
        if (platform::Stage* stage = this->stage()) {
            stage->removeEventListener(platform::KeyboardEvent::KEY_DOWN, this, &MenuState::switchToFullscreen);
        }
        _listensForKeys = false;
    }
    if (_listensForReleases) {
        if (platform::Stage* stage = this->stage()) {
            stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &MenuState::newGame);
        }
        _listensForReleases = false;
    }
    const std::pair<std::shared_ptr<CustomButton>*, Handler> buttons[] = {
        {&_new, &MenuState::newGame}, {&_continue, &MenuState::continueGame}, {&_credits, &MenuState::credits}};
    for (const auto& [button, handler] : buttons) {
        if (*button) {
            (*button)->removeEventListener(platform::MouseEvent::MOUSE_UP, this, handler);
            button->reset();
        }
    }
    BasicState::destroy();
    _version.reset();
    GeneralUtils::smartDestroy(this);
}

} // namespace zozizav

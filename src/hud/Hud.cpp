/*
 * Builds the bar when it reaches the stage, then passes piece, speech and focus calls on to the
 * parts it made. Those parts exist only from addedToStage() to destroy(); outside that span the
 * calls that need them do nothing or give an empty answer. The level caption is kept as text and
 * may be set before the build, but a speech line that comes too early is lost. mapNavigationOnto()
 * has to follow the build, when there are pieces to link, and come before setExitPoint().
 */
#include "hud/Hud.hpp"

#include "board/InputHandler.hpp"
#include "board/RandomSelectableTileSelector.hpp"
#include "board/UITile.hpp"
#include "constants/PipeTypes.hpp"
#include "reactions/HudSpeaker.hpp"
#include "reactions/SpeechInstance.hpp"
#include "board/DumpTruck.hpp"
#include "constants/Depths.hpp"
#include "hud/PauseMenu.hpp"
#include "settings/PlatformSettings.hpp"
#include "ui/CustomButton.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/BasicState.hpp"
#include "vantorgame/VantorGame.hpp"

#include <cmath>

namespace zozizav {

namespace {

// Sizes at a scale of 1; addedToStage() multiplies them by globalScale.
constexpr double CAPTION_WIDTH = 65;
constexpr int CAPTION_SIZE = 11;
constexpr int SPEECH_SIZE = 16;

std::shared_ptr<MovieSprite> look(const char* animation)
{
    auto sprite = std::make_shared<MovieSprite>();
    sprite->playAnimation(animation);
    // Each look shows its first frame and is never advanced again.
    sprite->update();
    return sprite;
}

} // namespace

Hud::Hud() { depth = Depths::UI; }

// Copies byte by byte and raises only a to z outside tags and entities: "<b>gas</b> &amp; go"
// becomes "<b>GAS</b> &amp; GO". Bytes beyond ASCII pass unchanged, so UTF-8 text stays whole. A
// literal ampersand must come as an entity, since everything from "&" to the next ";" is copied as
// it is.
std::string Hud::capitalise(const std::string& html)
{
    std::string out;
    out.reserve(html.size());
    bool inTag = false;
    bool inEntity = false;
    for (char c : html) {
        if (inTag) {
            inTag = c != '>';
        } else if (inEntity) {
            inEntity = c != ';';
        } else if (c == '<') {
            inTag = true;
        } else if (c == '&') {
            inEntity = true;
        } else if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        out += c;
    }
    return out;
}

void Hud::addedToStage(platform::Event& event)
{
    MovieSprite::addedToStage(event);
    HudSpeaker::instance()->attach(std::dynamic_pointer_cast<IHudSpeaker>(self()));
    const double scale = AnimationCollection::globalScale;

    playAnimation("UIBar");

    // The panel lies beneath the bar, its lowest child.
    _panel = std::make_shared<RandomSelectableTileSelector>(4, 4);
    _panel->grid = grid;
    addChildAt(_panel, 0);
    // The bar's clear parts must let presses through to the panel beneath.
    _bitmap->setMouseEnabled(false);
    if (_movieClip) {
        _movieClip->setMouseEnabled(false);
        _movieClip->setMouseChildren(false);
    }

    _pauseButton = std::make_shared<CustomButton>();
    _pauseButton->setUpClip(look("pauseUp"));
    _pauseButton->setDownClip(look("pauseDown"));
    _pauseButton->setPosition(PlatformSettings::PAUSE_X, PlatformSettings::PAUSE_Y);
    _pauseButton->addEventListener(platform::MouseEvent::MOUSE_UP, this, &Hud::pauseReleased);
    addChild(_pauseButton);

    _caption = std::make_shared<PipeText>(PipeText::HELVETICA_BOLD);
    _caption->setColour(CAPTION_COLOUR);
    _caption->setAlign(platform::TextAlign::Center);
    _caption->setSize(static_cast<int>(std::lround(CAPTION_SIZE * scale)));
    _caption->setWidth(CAPTION_WIDTH * scale);
    // The button's place is taken as given and only the offsets grow with the scale: at 0.5 the
    // caption sits 4 to the left of it and 25 below.
    _caption->setPosition(PlatformSettings::PAUSE_X - 8 * scale, PlatformSettings::PAUSE_Y + 50 * scale);
    _caption->setText(_levelCaption);
    addChild(_caption);

    _triangle = std::make_shared<MovieSprite>();
    _triangle->playAnimation("triangleofcolour");
    _triangle->setMouseEnabled(false);
    _triangle->setMouseChildren(false);
    _triangle->setPosition(320 * scale, 104 * scale);
    addChild(_triangle);

    _speech = std::make_shared<PipeText>(PipeText::HELVETICA_BOLD);
    _speech->setColour(SPEECH_COLOUR);
    // The cast cuts the fraction off, while the caption's size is rounded: at a scale of 0.6 the
    // 9.6 here gives 9, but the caption's 6.6 gives 7.
    _speech->setSize(static_cast<int>(SPEECH_SIZE * scale));
    _speech->setWidth(265 * scale);
    _speech->setHeight(500 * scale);
    _speech->setPosition(330 * scale, 99 * scale);
    addChild(_speech);
}

void Hud::setLevelName(const std::string& name)
{
    _levelCaption = "LEVEL " + name;
    if (_caption) {
        _caption->setText(_levelCaption);
    }
}

void Hud::sayHtml(const std::string& html)
{
    if (!_speech) {
        return;
    }
    const std::string shown = capitalise(html);
    // Compares the capitals, the form in which the text is set, so a countdown that repeats its
    // line does not set it again.
    if (_speech->htmlText() != shown) {
        _speech->setHtmlText(shown);
    }
}

void Hud::say(const std::shared_ptr<SpeechInstance>& line)
{
    // A null line leaves the shown text standing.
    if (line) {
        sayHtml(line->getHTMLText());
    }
}

void Hud::clearSelected()
{
    if (_panel) {
        _panel->clearSelected();
    }
    if (auto input = InputHandler::instanceIfAny()) {
        input->clearPreview();
    }
}

void Hud::removeSpeechBubble(platform::Event* /*event*/)
{
    if (_speech) {
        _speech->setText("");
    }
}

void Hud::update()
{
    MovieSprite::update();
    if (_panel) {
        _panel->update();
    }
}

std::string Hud::getNext() const { return _panel ? _panel->getNextTileType() : PipeTypes::NONE; }

void Hud::replaceSelectedTile()
{
    if (_panel) {
        _panel->replaceSelectedTile();
    }
}

void Hud::replaceAllTiles()
{
    if (_panel) {
        _panel->replaceAllTiles();
    }
}

void Hud::resetAllTiles()
{
    if (_panel) {
        _panel->resetAll();
    }
}

std::shared_ptr<platform::DisplayObject> Hud::entryPoint() const { return _panel ? _panel->uiEntryPoint() : nullptr; }

void Hud::setExitPoint(const std::shared_ptr<platform::DisplayObject>& target, std::uint32_t direction)
{
    // A call that comes before the panel or the map is dropped, not remembered. The links start
    // from the pieces the panel holds at this moment.
    if (!_map || !_panel) {
        return;
    }
    for (const auto& piece : _panel->selectableTiles()) {
        _map->setPath(direction, piece, target);
    }
}

void Hud::mapNavigationOnto(std::shared_ptr<NavigationMap> map)
{
    _map = std::move(map);
    if (!_map) {
        return;
    }
    // One row: the four pieces in a loop, then the truck and the pause button.
    std::vector<std::shared_ptr<platform::DisplayObject>> pieces;
    if (_panel) {
        pieces.assign(_panel->selectableTiles().begin(), _panel->selectableTiles().end());
    }
    if (!pieces.empty()) {
        _map->addHorizontalLoop(pieces);
    }
    auto truck = DumpTruck::instanceIfAny();
    if (truck && !pieces.empty()) {
        _map->connectHorizontally(pieces.back(), truck);
    }
    // Without a truck the pause button is joined to the last piece instead; with a truck but no
    // pieces, these two are still joined to each other.
    if (truck && _pauseButton) {
        _map->connectHorizontally(truck, _pauseButton);
    } else if (!pieces.empty() && _pauseButton) {
        _map->connectHorizontally(pieces.back(), _pauseButton);
    }
}

void Hud::pauseReleased(platform::MouseEvent& /*event*/) { pause(nullptr); }

void Hud::pause(platform::Event* /*event*/)
{
    VantorGame* game = VantorGame::instanceIfAny();
    if (!game) {
        return;
    }
    // A menu can exist without having been added, so only one with a parent counts as open.
    if (auto open = PauseMenu::instanceIfAny(); open && open->parent()) {
        return; // already open
    }
    game->setPaused(true);
    auto menu = PauseMenu::instance();
    // The map must be handed over before addChild(), because the menu builds its focus loop and
    // focuses Resume as it reaches the stage.
    menu->mapNavigationOnto(_map);
    if (auto state = game->getState()) {
        state->addChild(menu);
    }
}

void Hud::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Releasing the instance below may drop the last owner, so this reference keeps the object
    // alive until the base class has finished. Locking the weak pointer gives null, not an
    // exception, when nothing owns the object.
    auto keep = weak_from_this().lock();
    if (_pauseButton) {
        _pauseButton->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &Hud::pauseReleased);
    }
    _pauseButton.reset();
    _caption.reset();
    _speech.reset();
    _triangle.reset();
    _map.reset();
    if (_panel) {
        _panel->destroy();
        _panel.reset();
    }
    grid.reset();
    _instance.release(this);
    MovieSprite::destroy();
}

} // namespace zozizav

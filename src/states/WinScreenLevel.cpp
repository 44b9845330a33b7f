/*
 * Builds one slideshow board and moves it through its modes from the frame event. loadImage() has
 * to come before slideIn(), because both slides work out their end points from the size that it
 * stores. A board that arrives has the next one load its picture during the hold; when the hold
 * ends, it starts its own slide out and the next board's slide in together. A board with no next
 * starts the final animation instead, and one that has slid out destroys itself.
 */
#include "states/WinScreenLevel.hpp"

#include "board/TileSides.hpp"
#include "platform/system/Services.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/IGameShell.hpp"
#include "states/WinFinalAnimation.hpp"
#include "ui/ExternalImage.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Ticker.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zozizav {

namespace {

// Lengths and font sizes are unscaled, and loadImage() multiplies them by globalScale.
// CREDIT_BOX_FROM_BOTTOM_TILES counts tiles instead, and the two LONG_ limits on text count bytes
// of the string.
constexpr double CREDIT_BOX_ALPHA = 0.6;
constexpr double CREDIT_BOX_EXTRA_HEIGHT = 25;
constexpr double CREDIT_BOX_FROM_BOTTOM_TILES = 3.5;
constexpr double TEXT_INSET = 20;
constexpr double HEADING_TOP = 22;
constexpr double HEADING_HEIGHT = 25;
constexpr int HEADING_SIZE = 20;
constexpr int LONG_HEADING_SIZE = 12;
constexpr std::size_t LONG_HEADING = 50;
constexpr std::size_t LONG_SUBLINE = 75;
constexpr double LONG_SUBLINE_LIFT = 15;
constexpr double SUBLINE_HEIGHT = 75;
constexpr int SUBLINE_SIZE = 13;
constexpr double LABEL_WIDTH = 57;
constexpr double LABEL_HEIGHT = 25;
constexpr double LABEL_Y = 10;
constexpr double LABEL_TEXT_X = 25;
constexpr double LABEL_TEXT_Y = 13;
constexpr double END_WORD_INSET = 10;
constexpr int QUICK_MOVE_DURATION = 10;
constexpr int QUICK_DELAY = 1;

std::string upperCased(std::string text)
{
    // The unsigned char parameter matters: std::toupper is undefined for a negative char value.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The rectangle is drawn from the sprite's own origin and the sprite is then moved, so children
// added to a box are placed relative to its corner.
std::shared_ptr<platform::Sprite> box(double x, double y, double width, double height)
{
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->graphics().beginFill(0x000000, CREDIT_BOX_ALPHA);
    sprite->graphics().drawRect(0, 0, width, height);
    sprite->graphics().endFill();
    sprite->setPosition(x, y);
    return sprite;
}

} // namespace

// Entry k goes with entry k of SUBCREDITS, so both lists have to be changed together. A list
// shorter than CREDIT_COUNT still compiles and is filled up with empty strings.
const std::array<std::string, WinScreenLevel::CREDIT_COUNT> WinScreenLevel::CREDITS = {
    "A Zozizav contributors production",
    "Made possible by everyone who tested, played and supported the game along the way",
    "Concept & Direction",
    "Visual Design & Animation",
    "Systems Design",
    "Game Design",
    "Development",
    "Level Design",
    "Executive Producer",
    "Music",
    "Audio Design",
    "Radio Segment Direction",
    "Radio Segment Research & Writing",
    "Radio Voices",
    "Arcade Cabinet Design",
    "Promo Design",
    "Outreach",
    "Testers",
    "Testers",
    "Researchers",
    "Legal Consultation",
    "Special Thanks",
    "Special Thanks",
};

// The empty line belongs to the long second heading, which stands alone; its box is still drawn
// because only one of the pair is empty.
const std::array<std::string, WinScreenLevel::CREDIT_COUNT> WinScreenLevel::SUBCREDITS = {
    "With its testers and players",
    "",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "Zozizav contributors",
    "The contributors who took the game to schools, libraries, fairs and evenings of play",
    "The first players, who laid pipes through every region and told us where they leaked",
    "The players who came back for every new level and wrote down each broken pipe they met",
    "Zozizav contributors",
    "Zozizav contributors",
    "Everyone who lent a hand, an ear or an evening while the pipeline was being laid out",
    "And you, for playing every level through to the end and watching the credits roll by",
};

WinScreenLevel::WinScreenLevel()
{
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &WinScreenLevel::addedToStage);
}

void WinScreenLevel::addedToStage(platform::Event& /*event*/)
{
    // Unsubscribing first keeps a later return to the stage from adding a second frame listener,
    // which would count the hold down twice per frame.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &WinScreenLevel::addedToStage);
    addEventListener(platform::Event::ENTER_FRAME, this, &WinScreenLevel::enterFrame);
    _listensForFrames = true;
}

// Runs backwards, so the first board shown gets the first credit. With MAX_LEVEL at 24, position
// 23 gives 0, position 1 gives 22, and position 0 gives 23, one past the table. The result is not
// clamped, so callers check the range.
int WinScreenLevel::creditIndexFor(int levelIndex) { return GameConstants::MAX_LEVEL - levelIndex - 1; }

// Must agree with exitSide() for two boards to travel the same way. A board whose end is RIGHT
// comes in from the left and moves right, as does an outgoing board whose start is LEFT. The two
// defaults also match: in from the right, out to the left.
platform::Point WinScreenLevel::entrySide(int endDirection)
{
    switch (endDirection) {
    case TileSides::BOTTOM:
        return {0, -1};
    case TileSides::TOP:
        return {0, 1};
    case TileSides::RIGHT:
        return {-1, 0};
    default: // LEFT, and a board whose end kind is unknown
        return {1, 0};
    }
}

platform::Point WinScreenLevel::exitSide(int startDirection)
{
    switch (startDirection) {
    case TileSides::BOTTOM:
        return {0, -1};
    case TileSides::TOP:
        return {0, 1};
    case TileSides::LEFT:
        return {1, 0};
    default: // RIGHT, and a board whose start kind is unknown
        return {-1, 0};
    }
}

// Needs levelIndex set beforehand, as the picture, the credit and the number all follow from it.
void WinScreenLevel::loadImage()
{
    if (_imageRequested) {
        return;
    }
    _imageRequested = true;
    const double scale = AnimationCollection::globalScale;
    const double tile = PlatformSettings::TILE_WIDTH;
    // Stored even when no picture arrives, since slideIn() and slideOut() depend on both sizes.
    _width = GameConstants::GRID_TILES_WIDE * tile;
    _height = GameConstants::GRID_TILES_HIGH * tile;

    if (IGameShell* shell = IGameShell::current()) {
        _bitmap = shell->getWinScreen(levelIndex);
        if (_bitmap) {
            // At the bottom of the child list, so the labels stay visible over the picture.
            addChildAt(_bitmap, 0);
        }
    }
    if (levelIndex == 0) {
        auto word = std::make_shared<MovieSprite>();
        word->playAnimation("endWord");
        word->stop();
        word->setPosition((GameConstants::GRID_TILES_WIDE - 6) * tile + END_WORD_INSET * scale,
                          (GameConstants::GRID_TILES_HIGH - 6) * tile + END_WORD_INSET * scale);
        addChild(word);
        _endWord = word;
    }

    const int k = creditIndexFor(levelIndex);
    // Out of range leaves both strings empty, and the box below is then skipped.
    if (k >= 0 && k < static_cast<int>(CREDIT_COUNT)) {
        _heading = CREDITS[static_cast<std::size_t>(k)];
        _subHeading = SUBCREDITS[static_cast<std::size_t>(k)];
    }
    if (!_heading.empty() || !_subHeading.empty()) {
        const double half = PlatformSettings::HALF_WIDTH;
        // Half the window wide and flush with the board's right edge.
        _creditBox = box(_width - half, _height - CREDIT_BOX_FROM_BOTTOM_TILES * tile, half,
                         tile + CREDIT_BOX_EXTRA_HEIGHT * scale);
        addChild(_creditBox);
        const double textWidth = half - 2 * TEXT_INSET * scale;
        auto heading = std::make_shared<PipeText>(PipeText::HELVETICA_BOLD);
        heading->setMultiline(true);
        heading->setWordWrap(true);
        heading->setWidth(textWidth);
        double headingY = _creditBox->y() + HEADING_TOP * scale;
        // Only the second credit, at 81 characters, takes this branch: smaller type, a box one
        // tile high and its case kept.
        if (_heading.size() > LONG_HEADING) {
            heading->setHeight(tile);
            heading->setSize(static_cast<int>(LONG_HEADING_SIZE * scale));
            heading->setText(_heading);
        } else {
            heading->setHeight(HEADING_HEIGHT * scale);
            // The cast drops the fraction: at a scale of 1.5 the heading is 30, while the
            // sub-line's 13 becomes 19, not 19.5.
            heading->setSize(static_cast<int>(HEADING_SIZE * scale));
            heading->setText(upperCased(_heading));
            if (_subHeading.size() > LONG_SUBLINE) {
                // Makes room for a sub-line that needs more rows, such as the 84 characters under
                // "Outreach". The heading's offset in the box goes from 22 to 7, and the sub-line
                // rises with it because it is placed from the heading.
                headingY -= LONG_SUBLINE_LIFT * scale;
            }
        }
        heading->setPosition(_creditBox->x() + TEXT_INSET * scale, headingY);
        addChild(heading);
        auto sub = std::make_shared<PipeText>(PipeText::HELVETICA_BOLD);
        sub->setMultiline(true);
        sub->setWordWrap(true);
        sub->setWidth(textWidth);
        sub->setHeight(SUBLINE_HEIGHT * scale);
        sub->setSize(static_cast<int>(SUBLINE_SIZE * scale));
        sub->setText(_subHeading);
        sub->setPosition(heading->x(), heading->y() + heading->height());
        addChild(sub);
    }

    _levelLabel = box(0, LABEL_Y * scale, LABEL_WIDTH * scale, LABEL_HEIGHT * scale);
    auto number = std::make_shared<PipeText>(PipeText::HELVETICA_BOLD);
    number->setText(std::to_string(levelIndex + 1));
    // On the label, which starts LABEL_Y down the board.
    number->setPosition(LABEL_TEXT_X * scale, (LABEL_TEXT_Y - LABEL_Y) * scale);
    _levelLabel->addChild(number);
    addChild(_levelLabel);

    // Overrides the defaults before this board's first slide or hold. Every board passes through
    // here before sliding, so they all keep the same pace.
    if (DebugSettings::quickCompleteWinScreenAnimation) {
        _moveDuration = QUICK_MOVE_DURATION;
        _delay = QUICK_DELAY;
    }
}

void WinScreenLevel::slideIn()
{
    _mode = IN;
    _slideStartAt = Ticker::instance().elapsed();
    // Starts from wherever the board stands, so the owner has to place it outside the window
    // first.
    _startPosition = {x(), y()};
    _endPosition = {PlatformSettings::HALF_WIDTH - _width / 2, PlatformSettings::HALF_HEIGHT - _height / 2};
}

void WinScreenLevel::slideOut()
{
    _mode = OUT;
    _slideStartAt = Ticker::instance().elapsed();
    _startPosition = {x(), y()};
    const platform::Point side = exitSide(startDirection);
    // The board's own size stands for its drawn size: the same once the picture is in, and a
    // board without one leaves the window all the same.
    _endPosition = {PlatformSettings::HALF_WIDTH + side.x * _width - _width / 2,
                    PlatformSettings::HALF_HEIGHT + side.y * _height - _height / 2};
}

// Exponential ease in and out, with each half covering half the change. From 0 by 100 over 440, t
// = 110 gives about 1.6, t = 220 gives 50 and t = 330 gives about 98.4. The curve never quite
// touches its ends, so the two early returns supply them; they also keep a zero duration from
// reaching the division.
double WinScreenLevel::ease(double t, double start, double change, double duration)
{
    if (t <= 0) {
        return start;
    }
    if (t >= duration) {
        return start + change;
    }
    const double p = t / (duration / 2);
    if (p < 1) {
        return start + change / 2 * std::pow(2, 10 * (p - 1));
    }
    return start + change / 2 * (2 - std::pow(2, -10 * (p - 1)));
}

bool WinScreenLevel::stepSlide()
{
    // The position comes from elapsed time, not from a count of steps, so a slow frame makes a
    // larger jump and not a longer slide.
    const auto t = static_cast<double>(Ticker::instance().elapsed() - _slideStartAt);
    if (t >= _moveDuration) {
        setPosition(_endPosition.x, _endPosition.y);
        return true;
    }
    setPosition(ease(t, _startPosition.x, _endPosition.x - _startPosition.x, _moveDuration),
                ease(t, _startPosition.y, _endPosition.y - _startPosition.y, _moveDuration));
    return false;
}

void WinScreenLevel::showFinalWinAnimation()
{
    _mode = FINAL_SCREEN;
    _final = std::make_shared<WinFinalAnimation>();
    // Joining a board that is on the stage sets the animation going; from then on it runs on its
    // own frame listener.
    addChild(_final);
}

void WinScreenLevel::enterFrame(platform::Event& /*event*/)
{
    switch (_mode) {
    case IN:
        if (stepSlide()) {
            _mode = DISPLAY_DELAY;
            // An unset or expired next is simply passed over here; the end of the hold deals with
            // it.
            if (auto following = next.lock()) {
                following->loadImage();
            }
        }
        break;
    case DISPLAY_DELAY:
        // The arrival frame is not counted, so a delay of 90 ends on the 90th frame after it, and
        // the quick delay of 1 on the very next frame.
        if (--_delay > 0) {
            break;
        }
        if (auto following = next.lock()) {
            slideOut();
            // Both slides take their start time within this one frame, which keeps the two boards
            // in step.
            stepSlide();
            following->slideIn();
        } else {
            showFinalWinAnimation();
        }
        break;
    case OUT:
        if (stepSlide()) {
            destroy();
        }
        break;
    // IDLE boards wait here for the board before them to call slideIn(), and FINAL_SCREEN has
    // nothing left to step.
    default:
        break;
    }
}

void WinScreenLevel::destroy()
{
    // Reached twice in a normal run: once when the board has slid out, and again when WinState
    // destroys its whole list.
    if (isDestroyed()) {
        return;
    }
    // Holds the board until the function ends, in case leaving its parent drops the last other
    // reference. For an object not owned by a shared_ptr, lock() gives null and does not throw.
    auto keep = weak_from_this().lock();
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &WinScreenLevel::addedToStage);
    if (_listensForFrames) {
        removeEventListener(platform::Event::ENTER_FRAME, this, &WinScreenLevel::enterFrame);
        _listensForFrames = false;
    }
    if (_final) {
        _final->destroy();
        _final.reset();
    }
    if (_bitmap) {
        _bitmap->destroy();
        _bitmap.reset();
    }
    _levelLabel.reset();
    _creditBox.reset();
    _endWord.reset();
    platform::Sprite::destroy();
    platform::gcHint();
}

} // namespace zozizav

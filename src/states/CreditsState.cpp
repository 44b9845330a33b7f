/*
 * Builds the credits once as an HTML string and scrolls them over a fixed sky. create puts the
 * text and a closing field into one sprite that starts below the board, and update raises that
 * sprite until scrollEnd is reached. A release of the pointer on the stage switches to MenuState.
 * destroy takes back the stage listener that create added; _listensForRelease records whether
 * there is one.
 */
#include "states/CreditsState.hpp"

#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/MenuState.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"

#include <initializer_list>
#include <string>
#include <vector>

namespace zozizav {

namespace {

// Sizes and step are given unscaled and multiplied by AnimationCollection::globalScale where they
// are used.
constexpr double FIELD_WIDTH = 700;
constexpr double TEXT_HEIGHT = 2600;
constexpr double CLOSING_HEIGHT = 500;
// The scroll ends when the bottom of the closing field lies this far below the top.
constexpr double STOP_ABOVE_BOTTOM = 600;
constexpr double STEP = 2;

constexpr const char* CREDIT = "Zozizav contributors";
// Captions in the title's gold, so that the roles stand out of the names.
constexpr const char* CAPTION = "<font color='#F6C453'>";

// One caption with the lines under it. Both go into the HTML unescaped, so an ampersand has to be
// written as an entity.
struct Role {
    const char* caption;
    std::vector<const char*> lines;
};

// Only the roles the game really has; the voices and the free software are those it is made with.
const Role ROLES[] = {
    {"Concept &amp; Direction:", {CREDIT}},
    {"Visual Design &amp; Animation:", {CREDIT}},
    {"Systems Design:", {CREDIT}},
    {"Game Design:", {CREDIT}},
    {"Development:", {CREDIT}},
    {"Level Design:", {CREDIT}},
    {"Music:", {CREDIT}},
    {"Audio Design:", {CREDIT}},
    {"Radio Segment Direction:", {CREDIT}},
    {"Radio Segment Research &amp; Writing:", {CREDIT}},
    {"Radio Voices:",
     {"espeak-ng newsreaders: en-us+m3, en-gb+f4, en-gb+m2, en-us+f2",
      "espeak-ng callers: en-gb+f3, en-us+m1, en-us+f5, en-gb+m6, en-us+grandpa, en-us+m4"}},
    {"Testers:", {CREDIT}},
    {"Special Thanks:",
     {"SDL 2",          "cairo",        "Pango",          "fontconfig",         "mpg123",
      "SQLite",         "pugixml",      "libpng",         "libjpeg-turbo",      "LAME",
      "SoX",            "espeak-ng",    "GoogleTest",     "Google Benchmark",   "CMake",
      "Ninja",          "GCC",          "Clang",          "Debian",             "The Bebas Neue typeface",
      "The Dosis typeface", "The Lato typeface", "The DejaVu typefaces"}},
};

std::string buildCredits()
{
    std::string html;
    // Joins the lines of one item by single breaks and sets it off from what came before: the
    // items {A} and {B, C} give A, an empty line, B, C.
    auto item = [&html](std::initializer_list<std::string> lines) {
        if (!html.empty()) {
            html += "<BR><BR>"; // the end of the item before and one empty line
        }
        bool first = true;
        for (const std::string& line : lines) {
            html += (first ? "" : "<BR>") + line;
            first = false;
        }
    };
    item({"More Levels Coming Soon!"});
    html += "<BR><BR>"; // two more empty lines: three after the first item
    item({"Produced by Zozizav contributors", "Made with free software from Debian",
          "Every picture, tune and voice made by the game's own tools"});
    item({"-"});
    for (const Role& role : ROLES) {
        item({std::string(CAPTION) + role.caption + "</font>"});
        // Added directly and not through item, which would put an empty line between the caption
        // and its names.
        for (const char* line : role.lines) {
            html += "<BR>" + std::string(line);
        }
    }
    item({"-"});
    item({"Thank you for playing."});
    return html;
}

} // namespace

// ROLES must stay defined above this: both are set up at run time, in the order in which they
// stand in this source file.
const std::string CreditsState::CREDITS = buildCredits();

void CreditsState::create()
{
    const double scale = AnimationCollection::globalScale;
    const double left = PlatformSettings::HALF_WIDTH - FIELD_WIDTH / 2 * scale;
    // The title's sky after dusk, dark enough for white text, behind the scroll.
    auto sky = std::make_shared<platform::Shape>();
    // The quarter turn makes the gradient run from top to bottom instead of left to right.
    sky->graphics().beginGradientFill(
        platform::GradientType::Linear, {0x0E1B33, 0x1C3658, 0x2A4A5E, 0x24381F}, {1, 1, 1, 1}, {0, 110, 200, 255},
        platform::Graphics::gradientBox(PlatformSettings::WIDTH, PlatformSettings::HEIGHT, 3.14159265358979 / 2));
    sky->graphics().drawRect(0, 0, PlatformSettings::WIDTH, PlatformSettings::HEIGHT);
    sky->graphics().endFill();
    // A child of the state and not of _credits, so it stays still while the text moves.
    addChild(sky);
    _credits = std::make_shared<platform::Sprite>();
    _credits->setPosition(0, GameConstants::GRID_TILES_HIGH * PlatformSettings::TILE_WIDTH);

    auto text = std::make_shared<PipeText>(PipeText::TURNPIKE);
    text->setWordWrap(true);
    text->setWidth(FIELD_WIDTH * scale);
    text->setHeight(TEXT_HEIGHT * scale);
    text->setHtmlText(CREDITS);
    text->setX(left);
    _credits->addChild(text);

    auto closing = std::make_shared<PipeText>(PipeText::TURNPIKE);
    closing->setColour(0xFF0000);
    closing->setAlign(platform::TextAlign::Center);
    closing->setWordWrap(true);
    closing->setWidth(FIELD_WIDTH * scale);
    closing->setHeight(CLOSING_HEIGHT * scale);
    closing->setText(std::string(10, '\n') + CLOSING_NAME);
    closing->setPosition(left, text->height());
    _credits->addChild(closing);

    addChild(_credits);
    stage()->addEventListener(platform::MouseEvent::MOUSE_UP, this, &CreditsState::mouseUp);
    _listensForRelease = true;
}

double CreditsState::scrollEnd() const
{
    // The sprite's bottom lies at its y plus its height. At scale 1 and a height of 3100 the end
    // is -(3100 - 600) = -2500, which leaves the bottom at 600.
    return -(_credits->height() - STOP_ABOVE_BOTTOM * AnimationCollection::globalScale);
}

void CreditsState::update()
{
    BasicState::update();
    // Tested before the move, so the last step may pass the end by less than one step: at scale 1
    // with an end of -2500, a y of -2499 still moves to -2501.
    if (_credits && _credits->y() > scrollEnd()) {
        _credits->setY(_credits->y() - STEP * AnimationCollection::globalScale);
    }
}

void CreditsState::mouseUp(platform::MouseEvent& /*event*/) { game->changeState<MenuState>(); }

void CreditsState::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Holds the state until this function returns, in case the teardown below drops the last other
    // owner.
    auto keep = weak_from_this().lock();
    if (_listensForRelease) {
        if (platform::Stage* stage = this->stage()) {
            stage->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &CreditsState::mouseUp);
        }
        _listensForRelease = false;
    }
    BasicState::destroy();
    _credits.reset();
    GeneralUtils::smartDestroy(this);
}

} // namespace zozizav

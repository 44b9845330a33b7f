#include "states/CreditsState.hpp"

#include "platform/display/Stage.hpp"
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/MenuState.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/VantorGame.hpp"

#include <initializer_list>

namespace zozizav {

namespace {

constexpr double FIELD_WIDTH = 700;
constexpr double TEXT_HEIGHT = 2600;
constexpr double CLOSING_HEIGHT = 500;
// The scroll ends when the bottom of the closing field lies this far below the top.
constexpr double STOP_ABOVE_BOTTOM = 600;
constexpr double STEP = 2;

constexpr const char* CREDIT = "Zozizav contributors";

const char* const ROLES[] = {
    "Concept &amp; Direction:",
    "Visual Design &amp; Animation:",
    "Systems Design:",
    "Game Design:",
    "Development:",
    "Level Design:",
    "Executive Producer:",
    "Music:",
    "Audio Design:",
    "Radio Segment Direction:",
    "Radio Segment Research &amp; Writing:",
    "Radio Voices:",
    "Arcade Cabinet Design:",
    "Promo Design:",
    "Outreach:",
    "Testers:",
    "Researchers:",
    "Legal Consultation:",
    "Special Thanks:",
};

std::string buildCredits()
{
    std::string html;
    auto item = [&html](std::initializer_list<const char*> lines) {
        if (!html.empty()) {
            html += "<BR><BR>"; // the end of the item before and one empty line
        }
        bool first = true;
        for (const char* line : lines) {
            html += (first ? "" : "<BR>") + std::string(line);
            first = false;
        }
    };
    item({"More Levels Coming Soon!"});
    html += "<BR><BR>"; // two more empty lines: three after the first item
    item({"Produced by Zozizav contributors", "In collaboration with its testers", "With the support of its players"});
    item({"-"});
    for (const char* role : ROLES) {
        item({role, CREDIT});
    }
    item({"-"});
    item({"Thank you for playing."});
    return html;
}

} // namespace

const std::string CreditsState::CREDITS = buildCredits();

void CreditsState::create()
{
    const double scale = AnimationCollection::globalScale;
    const double left = PlatformSettings::HALF_WIDTH - FIELD_WIDTH / 2 * scale;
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
    return -(_credits->height() - STOP_ABOVE_BOTTOM * AnimationCollection::globalScale);
}

void CreditsState::update()
{
    BasicState::update();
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

/*
 * Turns the game record's money into a mood, a text readout and a pile of bundles. The constructor
 * hands placement values to the base class, buildChildren makes the readout and the pile, and
 * update refreshes them. Each update reads the record afresh, so a changed budget shows at the
 * next step.
 */
#include "reactions/Boss.hpp"

#include "reactions/BossAnimations.hpp"
#include "reactions/MoneyPile.hpp"
#include "settings/SessionInfo.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

namespace {

SpeakingCharacter::Layout bossLayout()
{
    SpeakingCharacter::Layout layout;
    // The boss's bubble is mirrored: its tail points right, at him.
    layout.bubble = {10, -75, -1, 1};
    layout.bubbleTutorial = {10, -175, -2, 2};
    layout.hiddenX = 55;
    layout.hiddenY = -40;
    layout.text = {-122, -53, 1, 1};
    layout.textTutorial = {-252, -140, 2, 2};
    layout.pan = 1;
    layout.firstMood = BossAnimations::NEUTRAL1;
    return layout;
}

std::int64_t money()
{
    const auto session = SessionInfo::instanceIfAny();
    return session ? std::int64_t(session->budget) + std::int64_t(session->quickCompleteBonus) : 0;
}

} // namespace

Boss::Boss() : SpeakingCharacter(bossLayout()) {}

double Boss::getThreatPercent() { return SessionInfo::moneyThreatPercent(); }

int Boss::getThreatAnimationIndex()
{
    const int last = static_cast<int>(BossAnimations::THREAT_ORDER.size()) - 1;
    // Halves round up: 50 below zero is already the first step.
    const double steps = std::floor(getThreatPercent() * last + 0.5);
    // Money above zero gives a negative step, which the clamp lifts to 0. At -150 the share is
    // 0.375, so 1.5 + 0.5 floors to step 2.
    return std::clamp(static_cast<int>(steps), 0, last);
}

std::string Boss::getThreatAnimation()
{
    return BossAnimations::THREAT_ORDER[static_cast<std::size_t>(getThreatAnimationIndex())];
}

void Boss::buildChildren()
{
    const double scale = AnimationCollection::globalScale;
    _budgetDisplay = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _budgetDisplay->setMouseEnabled(false);
    _budgetDisplay->setPosition(25 * scale, -90 * scale);
    _budgetDisplay->setWidth(150 * scale);
    _budgetDisplay->setSize(static_cast<int>(15 * scale));
    addChild(_budgetDisplay);

    _stacks = std::make_shared<MoneyPile>();
    // Takes its height from the readout, which must be placed first: at a scale of 1 this is -90 -
    // 20 = -110.
    _stacks->setPosition(2, _budgetDisplay->y() - 20);
    addChild(_stacks);
}

std::shared_ptr<platform::DisplayObject> Boss::tutorialFocus() const { return _speech; }

void Boss::update()
{
    if (!isBuilt()) {
        return;
    }
    stepMood();
    stepSpeechBubble();
    _stacks->update();
    showBudget();
    moodTransition();
}

void Boss::showBudget()
{
    const std::int64_t amount = money();
    // Empty until the first call, so even an amount of 0 is written once; after that the text is
    // rebuilt only on a change.
    if (_shownMoney == amount) {
        return;
    }
    _shownMoney = amount;
    // Zero is red too, and the minus follows the dollar sign: -50 reads $-50K.
    const char* colour = amount > 0 ? "000000" : "FF0000";
    _budgetDisplay->setHtmlText(std::string("<font color='#") + colour + "'>$" + std::to_string(amount) +
                                "K</font>");
}

void Boss::destroy()
{
    SpeakingCharacter::destroy();
    _instance.release(this);
}

} // namespace zozizav

#pragma once
// The company's boss, bottom right of the play screen. He shows the money left
// (a readout and a pile of cash bundles), his mood follows how far the money
// has gone below zero, and he is a speaker of the speech queue.
//
// One per level, enrolled in the level scope: instance() makes him on first
// use (a line may be addressed to him before the play state puts him on the
// screen); destroy() (or the end of the level) drops him.
#include "reactions/SpeakingCharacter.hpp"
#include "vantorgame/Scopes.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zozizav {

class MoneyPile;

class Boss : public SpeakingCharacter {
public:
    [[nodiscard]] static std::shared_ptr<Boss> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<Boss> instanceIfAny() { return _instance.ifAny(); }

    Boss();

    /// (budget + quick-completion bonus) / -400 from the game record, at most 1: 0 or below
    /// while the money is 0 or more, 1 from 400 below zero down. Reads only the record.
    [[nodiscard]] static double getThreatPercent();
    /// 0 while the money is above -50, then one more for every 100 below, 4 from -350 down.
    [[nodiscard]] static int getThreatAnimationIndex();
    [[nodiscard]] static std::string getThreatAnimation();

    /// The level's starting budget, stored by the play state; it drives nothing.
    std::int32_t maxBudget = 0;

    /// Mood clip, bubble, money pile, readout, mood transition.
    void update() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<PipeText>& budgetDisplay() const { return _budgetDisplay; }
    [[nodiscard]] const std::shared_ptr<MoneyPile>& stacks() const { return _stacks; }

protected:
    void buildChildren() override;
    [[nodiscard]] std::string targetMood() const override { return getThreatAnimation(); }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> tutorialFocus() const override;

private:
    void showBudget();

    static inline ScopedInstance<Boss, Scope::Level> _instance;

    std::shared_ptr<PipeText> _budgetDisplay;
    std::shared_ptr<MoneyPile> _stacks;
    std::optional<std::int64_t> _shownMoney;
};

} // namespace zozizav

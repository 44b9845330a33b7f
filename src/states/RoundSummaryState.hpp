#pragma once
// The round summary, shown when the music of a level's end has finished: the
// score card with the level's radio news segment (started silent, brought in
// by a tune-in on the fifth update, carried on a bed of static, closed by a
// tune-out), the saving of the level's best scores after a win, and the way
// on: "Restart", "Continue" (won levels), "Level Select" ("Quit" in arcade
// mode). All it needs it reads from the game record.
#include "vantorgame/BasicState.hpp"

#include <memory>
#include <string>

namespace zozizav {

class NavigationMap;
class PauseButton;
class ScoreCard;
class SoundEvent;

class RoundSummaryState : public BasicState {
public:
    /// Updates before the tune-in.
    static constexpr int RADIO_DELAY = 5;

    [[nodiscard]] std::string stateName() const override { return "RoundSummaryState"; }
    void update() override;
    void destroy() override;

    void replay(platform::MouseEvent& event);
    void continueGame(platform::MouseEvent& event);
    void levelSelect(platform::MouseEvent& event);
    void quit(platform::MouseEvent& event);

    [[nodiscard]] const std::shared_ptr<ScoreCard>& card() const { return _card; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& replayButton() const { return _replay; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& continueButton() const { return _continue; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& levelSelectButton() const { return _levelSelect; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& quitButton() const { return _quit; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& buttonRow() const { return _buttons; }
    [[nodiscard]] const std::string& radioClipTrigger() const { return _radioClipTrigger; }
    [[nodiscard]] const std::shared_ptr<NavigationMap>& navigationMap() const { return _navigationMap; }

protected:
    void create() override;

private:
    void soundComplete(SoundEvent& event);
    std::shared_ptr<PauseButton> addButton(const std::string& label, void (RoundSummaryState::*handler)(platform::MouseEvent&));
    void keepBest(const std::string& key, int score);

    std::shared_ptr<PauseButton> _replay;
    std::shared_ptr<PauseButton> _continue;
    std::shared_ptr<PauseButton> _levelSelect;
    std::shared_ptr<PauseButton> _quit;
    std::shared_ptr<platform::Sprite> _buttons;
    std::shared_ptr<ScoreCard> _card;
    std::shared_ptr<NavigationMap> _navigationMap;
    int _radioDelay = RADIO_DELAY;
    std::string _radioClipTrigger;
    bool _won = false;
    bool _listensForCompletion = false;
};

} // namespace zozizav

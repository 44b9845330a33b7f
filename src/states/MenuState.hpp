#pragma once
// The title menu: the animated title, the buttons "New Game", "Level Select"
// and "Credits", the version text and the menu music. Any key but Escape
// puts the window in full screen; Escape belongs to the window host, which
// leaves full screen with it, so it never enters full screen here.
//
// "New Game" starts the first level afresh; "Level Select" opens level select
// on its first page, keeping the saved progress. In arcade mode the menu
// shows no buttons and takes no keys: the joystick cursor stands on the stage
// with its frame hidden, the system pointer is hidden, and any pointer
// release (Enter on the cursor) starts a new game.
#include "vantorgame/BasicState.hpp"

#include <memory>
#include <string>

namespace zozizav {

class CustomButton;
class MovieSprite;
class PipeText;

class MenuState : public BasicState {
public:
    using Handler = void (MenuState::*)(platform::MouseEvent&);

    [[nodiscard]] std::string stateName() const override { return "MenuState"; }

    /// A title-menu button at (x, y) in design units whose release calls `handler`.
    std::shared_ptr<CustomButton> createButton(const std::string& caption, double x, double y, Handler handler);

    void switchToFullscreen(platform::KeyboardEvent& event);
    void newGame(platform::MouseEvent& event);
    void continueGame(platform::MouseEvent& event);
    void credits(platform::MouseEvent& event);

    void destroy() override;

    [[nodiscard]] const std::shared_ptr<CustomButton>& newGameButton() const { return _new; }
    [[nodiscard]] const std::shared_ptr<CustomButton>& levelSelectButton() const { return _continue; }
    [[nodiscard]] const std::shared_ptr<CustomButton>& creditsButton() const { return _credits; }
    [[nodiscard]] const std::shared_ptr<PipeText>& versionText() const { return _version; }

protected:
    void create() override;

private:
    static void dropSpeechQueue();
    std::shared_ptr<CustomButton> _new;
    std::shared_ptr<CustomButton> _continue;
    std::shared_ptr<CustomButton> _credits;
    std::shared_ptr<PipeText> _version;
    /// Arcade mode: the cursor on the stage, the system pointer hidden, any release starts a game.
    void startArcadeMode();

    bool _listensForKeys = false;
    bool _listensForReleases = false;
};

} // namespace zozizav

#pragma once
// The panel that the HUD's pause button opens over the play screen: Resume,
// sound effects and music off and on (the choice is saved), Restart and Quit.
// It slides in from the right over a backdrop that dims the play screen and
// swallows every press, keeps the game paused on every displayed frame while
// it is open (so an activation of the window does not resume play under it)
// and slides out to the left on Resume. Its buttons join the board's focus
// graph as a vertical loop, and the focus never leaves them while it is open.
//
// One per opening: instance() makes it, destroy() closes it at once and drops
// it, so the next opening builds a fresh menu. Hand it the focus graph before
// it is added; adding it builds and opens it.
#include "ui/PopInWindow.hpp"
#include "vantorgame/Scopes.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class MovieSprite;
class NavigationMap;
class PauseButton;

class PauseMenu : public PopInWindow {
public:
    static constexpr const char* COLOUR = "#A97A37";

    PauseMenu();

    [[nodiscard]] static std::shared_ptr<PauseMenu> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<PauseMenu> instanceIfAny() { return _instance.ifAny(); }

    /// Makes the debug options box shown beneath the panel while debug commands are
    /// allowed; the debug tools install it. While unset no box shows.
    static inline std::function<std::shared_ptr<platform::DisplayObject>()> makeDebugOptions;

    void mapNavigationOnto(std::shared_ptr<NavigationMap> map) { _map = std::move(map); }

    /// The level index that Restart plays: the level on show, even after a win has
    /// moved the game record on to the next one.
    [[nodiscard]] static int restartIndex();

    void destroy() override;

    // The parts, for the HUD's tests and the debug tools.
    [[nodiscard]] const std::shared_ptr<MovieSprite>& panel() const { return _panel; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& resumeButton() const { return _resume; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& soundOnButton() const { return _soundOn; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& soundOffButton() const { return _soundOff; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& musicOnButton() const { return _musicOn; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& musicOffButton() const { return _musicOff; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& restartButton() const { return _restart; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& quitButton() const { return _quit; }
    /// The shown buttons, top to bottom.
    [[nodiscard]] const std::vector<std::shared_ptr<PauseButton>>& buttonOrder() const { return _order; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& debugOptions() const { return _debugOptions; }

private:
    using Action = void (PauseMenu::*)(platform::MouseEvent&);
    void addedToStage(platform::Event& event);
    void enterFrame(platform::Event& event);
    std::shared_ptr<PauseButton> makeButton(const std::string& caption, const std::string& state, int row,
                                            Action action);
    void buildFocusLoop();
    void showSound(bool muted);
    void showMusic(bool muted);
    [[nodiscard]] bool ownsFocus(const platform::DisplayObject* object) const;

    void resume(platform::MouseEvent& event);
    void soundOff(platform::MouseEvent& event);
    void soundOn(platform::MouseEvent& event);
    void musicOff(platform::MouseEvent& event);
    void musicOn(platform::MouseEvent& event);
    void restart(platform::MouseEvent& event);
    void quit(platform::MouseEvent& event);

    static inline ScopedInstance<PauseMenu, Scope::Level> _instance;

    std::shared_ptr<NavigationMap> _map;
    std::shared_ptr<MovieSprite> _panel;
    std::shared_ptr<PauseButton> _resume, _soundOn, _soundOff, _musicOn, _musicOff, _restart, _quit;
    std::vector<std::pair<std::shared_ptr<PauseButton>, Action>> _buttons;
    std::vector<std::shared_ptr<PauseButton>> _order;
    std::shared_ptr<platform::DisplayObject> _debugOptions;
    bool _stepping = false;
};

} // namespace zozizav

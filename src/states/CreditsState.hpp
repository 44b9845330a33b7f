#pragma once
// The credits: one text that rises from below the board until its end stands
// on the screen, then stays. Any release of the pointer returns to the title.
#include "vantorgame/BasicState.hpp"

#include <memory>
#include <string>

namespace zozizav {

class PipeText;

class CreditsState : public BasicState {
public:
    /// The whole credits as the text field's HTML, lines separated by "<BR>".
    static const std::string CREDITS;
    /// What the second field shows below the credits, after ten line breaks.
    static constexpr const char* CLOSING_NAME = "Zozizav";

    [[nodiscard]] std::string stateName() const override { return "CreditsState"; }
    void update() override;
    void mouseUp(platform::MouseEvent& event);
    void destroy() override;

    /// The sprite that holds both fields; moving it scrolls them.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& creditsSprite() const { return _credits; }
    /// The y at which the scroll stops.
    [[nodiscard]] double scrollEnd() const;

protected:
    void create() override;

private:
    std::shared_ptr<platform::Sprite> _credits;
    bool _listensForRelease = false;
};

} // namespace zozizav

#pragma once
// A push button of two looks: `upClip` at rest and, if set, `downClip` while
// pressed. Set the looks before the button reaches the stage; they are added
// then. Without a `downClip` the look never changes.
//
// The button sends nothing of its own: its owner listens for mouseUp on it,
// and that release is the click. So the action runs when the pointer is
// released over the button wherever the press began, and a press dragged off
// before its release does nothing. The children never take the pointer
// themselves, so a press anywhere on the button reaches the button.
#include "platform/display/Sprite.hpp"

#include <memory>

namespace zozizav {

class CustomButton : public platform::Sprite {
public:
    CustomButton();

    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& upClip() const { return _upClip; }
    void setUpClip(std::shared_ptr<platform::DisplayObject> clip) { _upClip = std::move(clip); }
    /// May be null: then the button shows upClip alone.
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& downClip() const { return _downClip; }
    void setDownClip(std::shared_ptr<platform::DisplayObject> clip) { _downClip = std::move(clip); }

    /// Leaves the parent, tears the looks and any other children down and forgets the looks.
    /// The owner's own mouseUp subscription goes with the button's listeners.
    void destroy() override;

protected:
    /// Runs once, when the button first reaches the stage: adds the looks and, with a
    /// downClip, follows press, out and release. A button without upClip then is a
    /// std::logic_error. Overrides call the base.
    virtual void addedToStage(platform::Event& event);

private:
    void mouseDown(platform::MouseEvent& event);
    void mouseOut(platform::MouseEvent& event);
    void mouseUp(platform::MouseEvent& event);
    void showPressed(bool pressed);

    std::shared_ptr<platform::DisplayObject> _upClip;
    std::shared_ptr<platform::DisplayObject> _downClip;
};

} // namespace zozizav

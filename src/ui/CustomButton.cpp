/*
 * Swaps between two looks by visibility alone. The looks become children, and the press listeners
 * are attached, when the button reaches the stage; every press event then goes through
 * showPressed(), and destroy() undoes it all.
 */
#include "ui/CustomButton.hpp"

#include "utils/GeneralUtils.hpp"

#include <stdexcept>

namespace zozizav {

CustomButton::CustomButton()
{
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &CustomButton::addedToStage);
}

void CustomButton::addedToStage(platform::Event& /*event*/)
{
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &CustomButton::addedToStage);
    if (!_upClip) {
        throw std::logic_error("CustomButton: upClip must be set before the button is added to the stage");
    }
    addChild(_upClip);
    // Without a second look there is nothing to switch, so the button does not listen for presses
    // itself.
    if (_downClip) {
        _downClip->setVisible(false);
        addChild(_downClip);
        addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &CustomButton::mouseDown);
        addEventListener(platform::MouseEvent::MOUSE_OUT, this, &CustomButton::mouseOut);
        addEventListener(platform::MouseEvent::MOUSE_UP, this, &CustomButton::mouseUp);
    }
}

// Sets both looks on every call, so repeated or out-of-order events cannot leave the two showing
// together.
void CustomButton::showPressed(bool pressed)
{
    if (_upClip) {
        _upClip->setVisible(!pressed);
    }
    if (_downClip) {
        _downClip->setVisible(pressed);
    }
}

void CustomButton::mouseDown(platform::MouseEvent& /*event*/) { showPressed(true); }

// The pointer can leave before the release, and the button would otherwise stay drawn as pressed.
void CustomButton::mouseOut(platform::MouseEvent& /*event*/) { showPressed(false); }

void CustomButton::mouseUp(platform::MouseEvent& /*event*/) { showPressed(false); }

void CustomButton::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Leaving the parent may drop the last reference to the button.
    auto keep = weak_from_this().lock();
    // Removed whether or not they were added, as a button without a downClip never subscribes to
    // them.
    removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &CustomButton::mouseDown);
    removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &CustomButton::mouseOut);
    removeEventListener(platform::MouseEvent::MOUSE_UP, this, &CustomButton::mouseUp);
    GeneralUtils::smartDestroy(this);
    _upClip.reset();
    _downClip.reset();
    platform::Sprite::destroy();
}

} // namespace zozizav

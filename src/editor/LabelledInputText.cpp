/*
 * Lays a caption beside an input and passes each change of the input to the handler given at
 * construction. The text lives in the input alone, so reads and writes go straight to it and do
 * nothing of note once destroy() has dropped it.
 */
#include "editor/LabelledInputText.hpp"

#include "platform/controls/InputText.hpp"
#include "platform/events/Event.hpp"
#include "ui/PipeText.hpp"

namespace zozizav {

LabelledInputText::LabelledInputText(double x, double y, const std::string& caption, const std::string& text,
                                     ChangeHandler onChange)
    : _onChange(std::move(onChange))
{
    setPosition(x, y);
    _label = std::make_shared<PipeText>();
    _label->setColour(0xFFFFFF);
    _label->setMultiline(true);
    _label->setWidth(100);
    _label->setHeight(50);
    _label->setText(caption);
    addChild(_label);
    _input = std::make_shared<platform::InputText>(text);
    _input->setHeight(35);
    // The listener is registered with this box as owner, so that removeEventListeners(this) in
    // destroy() can find it. The lambda holds a bare this and must not outlive the box.
    _input->addEventListener(
        platform::Event::CHANGE,
        [this](platform::Event&) {
            if (_onChange && _input) {
                _onChange(_input->text());
            }
        },
        this);
    addChild(_input);
}

std::string LabelledInputText::text() const { return _input ? _input->text() : std::string(); }

void LabelledInputText::setText(const std::string& text)
{
    if (_input) {
        _input->setText(text);
    }
}

void LabelledInputText::destroy()
{
    // The listener goes first, so that nothing the input does while it is torn down can reach the
    // handler.
    if (_input) {
        _input->removeEventListeners(this);
        _input->destroy();
    }
    if (_label) {
        _label->destroy();
    }
    _onChange = nullptr;
    _input.reset();
    _label.reset();
    HBox::destroy();
}

} // namespace zozizav

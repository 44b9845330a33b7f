/*
 * Holds a UTF-8 string and two byte offsets, the caret and the first character shown, and derives
 * the picture from them. Key and text handlers alter the string and finish in edited, which lays
 * out and sends change; plain caret moves finish in moveCaret. placeText settles the scroll
 * position, the text field and the caret shape, while draw also repaints the well and rim. The
 * stage owns the focus, so a handler on every frame compares it with the state last drawn. Offsets
 * move by whole characters, through previousStart and nextStart.
 */
#include "platform/controls/InputText.hpp"

#include "platform/controls/ControlPainter.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Where the first character starts, and the margin the caret keeps from the right edge.
constexpr double TEXT_LEFT = 4;
constexpr double TEXT_RIGHT = 4;

// Bytes of the form 10xxxxxx continue a character and never start one.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// In "aé", three bytes long, going back from 3 skips the continuation byte at 2 and returns 1.
std::size_t previousStart(const std::string& s, std::size_t at)
{
    if (at == 0) {
        return 0;
    }
    --at;
    while (at > 0 && continuation(static_cast<unsigned char>(s[at]))) {
        --at;
    }
    return at;
}

// Stops at the size of the string, so a loop over it needs its own end test.
std::size_t nextStart(const std::string& s, std::size_t at)
{
    if (at >= s.size()) {
        return s.size();
    }
    ++at;
    while (at < s.size() && continuation(static_cast<unsigned char>(s[at]))) {
        ++at;
    }
    return at;
}

} // namespace

InputText::InputText(std::string text, ControlStyle style) : _style(style)
{
    // Presses then target the input itself and not one of its parts.
    setMouseChildren(false);
    _field = std::make_shared<TextField>();
    _field->setMouseEnabled(false);
    _caretShape = std::make_shared<Shape>();
    _caretShape->setVisible(false);
    _rim = std::make_shared<Shape>();
    _measure = std::make_shared<TextField>();
    _measure->setAutoSize(TextFieldAutoSize::Left);
    // Child order is stacking order: the rim comes last, so its shadow and focus ring lie over the
    // text. The well is in this sprite's own graphics, beneath them all.
    addChild(_field);
    addChild(_caretShape);
    addChild(_rim);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &InputText::mouseDown);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &InputText::keyDown);
    addEventListener(KeyboardEvent::KEY_UP, this, &InputText::keyUp);
    addEventListener(TextEvent::TEXT_INPUT, this, &InputText::textInput);
    addEventListener(Event::ADDED_TO_STAGE, this, &InputText::addedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &InputText::removedFromStage);
    // The style goes first, so that setText measures with the right font.
    setStyle(_style);
    setText(text);
}

// Decodes one character at a time and copies its original bytes if it is well formed and no
// control character.
std::string InputText::cleaned(std::string_view typed)
{
    std::string out;
    std::size_t i = 0;
    while (i < typed.size()) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        // The lead byte gives the length and the first bits of the code. Stray continuation bytes,
        // 0xC0, 0xC1 and anything above 0xF4 match no branch and keep length 0, which marks them
        // invalid.
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        }
        // A sequence cut off by the end of the input is malformed too, and this test keeps the
        // loop below from reading past it.
        bool valid = length > 0 && i + length <= typed.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(typed[i + k]);
            valid = continuation(c);
            // For the bytes C3 A9 the code starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and code points past the last one are not text.
        if (valid && ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
                      (code >= 0xD800 && code <= 0xDFFF))) {
            valid = false;
        }
        // Only one byte is skipped, so a good character right after a broken one survives: E2 41
        // still yields "A".
        if (!valid) {
            ++i;
            continue;
        }
        // Line breaks and tabs are among these, which keeps the text on one line.
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (!control) {
            out.append(typed.substr(i, length));
        }
        i += length;
    }
    return out;
}

bool InputText::takesKey(unsigned keyCode)
{
    using K = Keyboard;
    // The ranges rely on the numeric order of the key codes: every code between two ends is taken.
    if ((keyCode >= K::A && keyCode <= K::Z) || (keyCode >= K::NUMBER_0 && keyCode <= K::NUMBER_0 + 9) ||
        (keyCode >= K::NUMPAD_0 && keyCode <= K::NUMPAD_DIVIDE) || (keyCode >= K::SEMICOLON && keyCode <= K::BACKQUOTE) ||
        (keyCode >= K::LEFTBRACKET && keyCode <= K::QUOTE)) {
        return true;
    }
    switch (keyCode) {
    case K::SPACE:
    case K::ENTER:
    case K::BACKSPACE:
    case K::DELETE:
    case K::INSERT:
    case K::LEFT:
    case K::RIGHT:
    case K::UP:
    case K::DOWN:
    case K::HOME:
    case K::END:
    case K::PAGE_UP:
    case K::PAGE_DOWN: return true;
    default: return false;
    }
}

void InputText::setText(std::string_view text)
{
    _text = cleaned(text);
    // With the caret at the end, placeText scrolls long text so that its end is in view.
    _caret = _text.size();
    _first = 0;
    placeText();
}

bool InputText::hasFocus() const
{
    Stage* on = stage();
    return on && on->focus().get() == this;
}

bool InputText::caretShown() const { return _caretShape && _caretShape->visible(); }

void InputText::setSize(double w, double h)
{
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    draw();
}

void InputText::setStyle(const ControlStyle& style)
{
    _style = style;
    // After destroy the style is stored, but there is nothing left to restyle.
    if (!_field) {
        return;
    }
    TextFormat format;
    format.font = _style.font;
    format.size = _style.textSize;
    format.color = _style.wellText;
    _field->setDefaultTextFormat(format);
    _field->setText(std::string_view(_text).substr(std::min(_first, _text.size())));
    _measure->setDefaultTextFormat(format);
    draw();
}

// Measures from the first shown character, not from the start of the text. It overwrites the
// content of `_measure`, so other readings from that field must be taken before calling this.
double InputText::widthTo(std::size_t at) const
{
    if (at <= _first) {
        return 0;
    }
    _measure->setText(std::string_view(_text).substr(_first, at - _first));
    return _measure->textWidth();
}

std::size_t InputText::caretAt(double localX) const
{
    const double wanted = localX - TEXT_LEFT;
    std::size_t best = _first;
    double bestDistance = std::abs(wanted);
    // Tries each character boundary and keeps the nearest. With boundaries at 0, 7 and 14, a press
    // at 10 picks 7; on a tie the earlier one stays. For empty text nextStart returns `_first` and
    // the loop never runs.
    for (std::size_t at = nextStart(_text, _first); at > _first; at = nextStart(_text, at)) {
        const double distance = std::abs(widthTo(at) - wanted);
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
        // nextStart would return the end again and again, so the loop must stop here.
        if (at >= _text.size()) {
            break;
        }
    }
    return best;
}

void InputText::placeText()
{
    if (!_field) {
        return;
    }
    const double room = std::max(0.0, _width - TEXT_LEFT - TEXT_RIGHT);
    // A caret left of the view pulls the view back to it.
    _first = std::min(_first, _caret);
    // Drops characters from the left until the caret fits. In a box narrower than one character
    // this ends with the caret itself as the first position.
    while (_first < _caret && widthTo(_caret) > room) {
        _first = nextStart(_text, _first);
    }
    // Text shortened at its end slides back into the room it left.
    while (_first > 0) {
        // Goes back a character only if everything up to the end of the text then fits. With
        // 7-unit characters and a room of 92, 13 fit: if 20 characters shown from the 8th are cut
        // to 17, the view slides back to the 5th.
        const std::size_t before = previousStart(_text, _first);
        _measure->setText(std::string_view(_text).substr(before));
        if (_measure->textWidth() > room) {
            break;
        }
        _first = before;
    }
    _field->setText(std::string_view(_text).substr(_first));
    // The box of a line of text, in the middle of the well and cut at its bottom edge.
    _measure->setText("Xg");
    // The height comes from a fixed sample, so the line stays in place whatever the text is, even
    // when it is empty.
    const double lineHeight = _measure->textHeight();
    const double top = std::round((_height - lineHeight) / 2) - TextField::GUTTER;
    // The field's own gutter is taken off, so that the glyphs start at TEXT_LEFT, where the caret
    // is measured from.
    _field->setPosition(TEXT_LEFT - TextField::GUTTER, top);
    _field->setWidth(std::max(0.0, _width - TEXT_LEFT + TextField::GUTTER - 1));
    _field->setHeight(std::max(0.0, std::min(lineHeight + 2 * TextField::GUTTER, _height - 1 - top)));
    const double x = std::round(TEXT_LEFT + widthTo(_caret));
    // At height 20 the inset is 4 and the caret 12 tall; at height 8 they are 2 and 4, so the
    // caret does not vanish in low boxes.
    const double inset = std::min(4.0, _height / 4);
    Graphics& g = _caretShape->graphics();
    g.clear();
    g.beginFill(_style.wellText);
    g.drawRect(x - 0.5, inset, 1.5, std::max(0.0, _height - 2 * inset));
    g.endFill();
}

void InputText::draw()
{
    if (!_field) {
        return;
    }
    Graphics& g = graphics();
    g.clear();
    _rim->graphics().clear();
    // Kept for enterFrame, which redraws when the real focus differs from this.
    _drawnFocused = hasFocus();
    if (_width > 0 && _height > 0) {
        ControlPainter::wellFill(g, 0, 0, _width, _height, _style);
        ControlPainter::wellRim(_rim->graphics(), 0, 0, _width, _height, _style, _drawnFocused);
    }
    placeText();
    // Counts 0 to 15 show the caret, 16 to 31 hide it, and so on.
    _caretShape->setVisible(_drawnFocused && (_blink / BLINK_FRAMES) % 2 == 0);
}

void InputText::showCaret()
{
    // Restarting the blink keeps the caret visible right after an edit or a move.
    _blink = 0;
    if (_caretShape) {
        _caretShape->setVisible(hasFocus());
    }
}

void InputText::edited()
{
    placeText();
    showCaret();
    // Sent last, so that a listener finds the text, caret and view already up to date.
    Event changed(Event::CHANGE);
    dispatchEvent(changed);
}

void InputText::moveCaret(std::size_t to)
{
    _caret = std::min(to, _text.size());
    placeText();
    showCaret();
}

void InputText::mouseDown(MouseEvent& event)
{
    Stage* on = stage();
    if (!on) {
        return;
    }
    on->setFocus(self());
    _blink = 0;
    // Paints the focus ring at once instead of on the next frame.
    draw();
    moveCaret(caretAt(globalToLocal({event.stageX, event.stageY}).x));
}

void InputText::keyDown(KeyboardEvent& event)
{
    if (!takesKey(event.keyCode)) {
        return;
    }
    // Stopped before the switch, so a key that changes nothing, such as Backspace at the start, is
    // kept from the stage as well.
    event.stopPropagation();
    switch (event.keyCode) {
    case Keyboard::BACKSPACE:
        if (_caret > 0) {
            // Removes a whole character: in "aé" with the caret at 3, bytes 1 and 2 go and the
            // caret lands at 1.
            const std::size_t from = previousStart(_text, _caret);
            _text.erase(from, _caret - from);
            _caret = from;
            edited();
        }
        break;
    case Keyboard::DELETE:
        if (_caret < _text.size()) {
            // The following character moves up to the caret, whose offset stays the same.
            _text.erase(_caret, nextStart(_text, _caret) - _caret);
            edited();
        }
        break;
    case Keyboard::LEFT: moveCaret(previousStart(_text, _caret)); break;
    case Keyboard::RIGHT: moveCaret(nextStart(_text, _caret)); break;
    case Keyboard::HOME: moveCaret(0); break;
    case Keyboard::END: moveCaret(_text.size()); break;
    default: break; // typed characters come as textInput
    }
}

void InputText::keyUp(KeyboardEvent& event)
{
    // Releases are stopped like presses, so the stage gets no release of a key whose press it
    // never saw.
    if (takesKey(event.keyCode)) {
        event.stopPropagation();
    }
}

void InputText::textInput(TextEvent& event)
{
    event.stopPropagation();
    const std::string typed = cleaned(event.text);
    // Input with nothing usable in it leaves the text alone and sends no change.
    if (typed.empty()) {
        return;
    }
    _text.insert(_caret, typed);
    _caret += typed.size();
    edited();
}

void InputText::enterFrame(Event& /*event*/)
{
    ++_blink;
    // Other code can move the stage's focus without telling this input; the ring and caret catch
    // up here.
    if (hasFocus() != _drawnFocused) {
        _blink = 0;
        draw();
        return;
    }
    _caretShape->setVisible(_drawnFocused && (_blink / BLINK_FRAMES) % 2 == 0);
}

void InputText::addedToStage(Event& /*event*/)
{
    // Clears earlier registrations first, so that being added again cannot leave a listener on a
    // former stage.
    leaveStage();
    Stage* on = stage();
    if (!on) {
        return;
    }
    _stage = on->weak_from_this();
    on->addEventListener(MouseEvent::MOUSE_DOWN, this, &InputText::stageDown);
    addEventListener(Event::ENTER_FRAME, this, &InputText::enterFrame);
}

void InputText::removedFromStage(Event& /*event*/)
{
    leaveStage();
    // With the frame handler gone, nothing else would bring the focus drawing up to date.
    draw();
}

void InputText::leaveStage()
{
    removeEventListener(Event::ENTER_FRAME, this, &InputText::enterFrame);
    if (auto on = _stage.lock()) {
        on->removeEventListener(MouseEvent::MOUSE_DOWN, this, &InputText::stageDown);
    }
    _stage.reset();
}

void InputText::stageDown(MouseEvent& event)
{
    auto* target = dynamic_cast<DisplayObject*>(event.target());
    // Presses on the input reach the stage too; without the contains test they would drop the
    // focus that mouseDown has just given.
    if (!hasFocus() || (target && contains(target))) {
        return;
    }
    if (Stage* on = stage()) {
        on->setFocus(nullptr);
    }
    draw();
}

void InputText::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Gives up the focus while the stage can still be reached; hasFocus is true only with a stage,
    // so the pointer is not null.
    if (hasFocus()) {
        stage()->setFocus(nullptr);
    }
    leaveStage();
    // From here on, draw, placeText and setStyle see a null field and return early.
    _field.reset();
    _caretShape.reset();
    _rim.reset();
    _measure.reset();
    Sprite::destroy();
}

} // namespace platform

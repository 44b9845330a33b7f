#pragma once
// A one-line text input in a paper well. A press on it gives it the keyboard
// focus and puts the caret at the point; a press anywhere else on the stage
// takes the focus away again. While it has the focus a caret blinks, typed
// text (textInput, as the system composed it: shifted and non-ASCII characters
// too) goes in at the caret, and Backspace, Delete, Left, Right, Home and End
// edit and move. Every edit sends change; setting the text in code sends
// nothing.
//
// It stops every key it takes (letters, digits, punctuation, space, Enter, the
// arrows, Page Up/Down, Home, End, Insert, Delete, Backspace) and the text
// typed, so that typing never reaches the keys the game listens for on the
// stage; Escape, Tab and the function keys go on. Control characters and
// malformed UTF-8 in typed text are dropped. Text longer than the box shows
// from a later character on, so that the caret stays in view and nothing lies
// outside the box. setWidth and setHeight size the input instead of scaling it.
#include "platform/controls/ControlStyle.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class InputText : public Sprite {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 20;
    /// Frames the caret shows, then hides, while the input has the focus.
    static constexpr int BLINK_FRAMES = 16;

    explicit InputText(std::string text = "", ControlStyle style = {});

    [[nodiscard]] const std::string& text() const { return _text; }
    /// Puts the caret at the end. Control characters and malformed UTF-8 are dropped.
    void setText(std::string_view text);
    /// The caret as a byte offset into text(), always at a character's start.
    [[nodiscard]] std::size_t caret() const { return _caret; }

    /// Whether the stage's keyboard focus is this input.
    [[nodiscard]] bool hasFocus() const;
    /// Whether the caret is drawn at the moment.
    [[nodiscard]] bool caretShown() const;

    [[nodiscard]] double inputWidth() const { return _width; }
    [[nodiscard]] double inputHeight() const { return _height; }
    void setSize(double w, double h);
    void setWidth(double w) override { setSize(w, _height); }
    void setHeight(double h) override { setSize(_width, h); }

    void setStyle(const ControlStyle& style);
    void destroy() override;

    /// `typed` without control characters and malformed UTF-8, kept as one line.
    [[nodiscard]] static std::string cleaned(std::string_view typed);
    /// Whether an InputText with the focus takes this key for itself.
    [[nodiscard]] static bool takesKey(unsigned keyCode);

private:
    /// The width of the text shown from the first character shown up to `at`.
    [[nodiscard]] double widthTo(std::size_t at) const;
    [[nodiscard]] std::size_t caretAt(double localX) const;
    void edited();
    void moveCaret(std::size_t to);
    void draw();
    void placeText();
    void showCaret();
    void mouseDown(MouseEvent& event);
    void keyDown(KeyboardEvent& event);
    void keyUp(KeyboardEvent& event);
    void textInput(TextEvent& event);
    void enterFrame(Event& event);
    void addedToStage(Event& event);
    void removedFromStage(Event& event);
    void stageDown(MouseEvent& event);
    void leaveStage();

    std::string _text;
    std::size_t _caret = 0;
    ControlStyle _style;
    double _width = DEFAULT_WIDTH;
    double _height = DEFAULT_HEIGHT;
    std::size_t _first = 0; // the first character shown, a byte offset into _text
    int _blink = 0;
    bool _drawnFocused = false;
    std::shared_ptr<TextField> _field; // null once destroyed
    std::shared_ptr<Shape> _caretShape;
    std::shared_ptr<Shape> _rim;
    std::shared_ptr<TextField> _measure; // never shown: measures the text before the caret
    std::weak_ptr<DisplayObject> _stage;
};

} // namespace platform

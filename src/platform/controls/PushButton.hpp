#pragma once
// A push button with a caption: an enamel plate between two brass caps that
// lights up under the pointer and sinks while pressed. It acts on click (press
// and release on the button): the action runs as the button hears it.
// setWidth and setHeight size the button instead of scaling it.
#include "platform/controls/ControlStyle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class PushButton : public Sprite {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 35;

    explicit PushButton(std::string label = "", std::function<void()> action = {}, ControlStyle style = {});

    [[nodiscard]] const std::string& label() const { return _label; }
    void setLabel(std::string label);
    /// Run on every click; may be empty.
    void setAction(std::function<void()> action) { _action = std::move(action); }

    [[nodiscard]] double buttonWidth() const { return _width; }
    [[nodiscard]] double buttonHeight() const { return _height; }
    void setSize(double w, double h);
    void setWidth(double w) override { setSize(w, _height); }
    void setHeight(double h) override { setSize(_width, h); }

    [[nodiscard]] const ControlStyle& style() const { return _style; }
    void setStyle(const ControlStyle& style);

    /// Whether the pressed look shows (a press began here and the pointer has not left).
    [[nodiscard]] bool isPressed() const { return _pressed; }

    void destroy() override;

private:
    void draw();
    void placeCaption();
    void mouseDown(MouseEvent& event);
    void mouseUp(MouseEvent& event);
    void rollOver(MouseEvent& event);
    void rollOut(MouseEvent& event);
    void clicked(MouseEvent& event);

    std::string _label;
    std::function<void()> _action;
    ControlStyle _style;
    double _width = DEFAULT_WIDTH;
    double _height = DEFAULT_HEIGHT;
    bool _over = false;
    bool _pressed = false;
    std::shared_ptr<TextField> _caption;
};

} // namespace platform

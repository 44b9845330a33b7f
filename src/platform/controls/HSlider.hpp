#pragma once
// A horizontal slider: a groove filled up to a brass knob. A press anywhere on
// it moves the knob to the pointer and starts a drag that follows the pointer
// over the whole stage until the release, wherever that is. It sends change
// each time the pointer changes the value; setting the value in code sends
// nothing. The value stays between minimum and maximum (either may be the
// larger). setWidth and setHeight size the slider instead of scaling it.
#include "platform/controls/ControlStyle.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <memory>

namespace platform {

class HSlider : public Sprite {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 16;

    explicit HSlider(double minimum = 0, double maximum = 100, double value = 0, ControlStyle style = {});

    [[nodiscard]] double minimum() const { return _minimum; }
    [[nodiscard]] double maximum() const { return _maximum; }
    [[nodiscard]] double value() const { return _value; }
    /// The value is clamped again into the new range.
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);

    [[nodiscard]] double sliderWidth() const { return _width; }
    [[nodiscard]] double sliderHeight() const { return _height; }
    void setSize(double w, double h);
    void setWidth(double w) override { setSize(w, _height); }
    void setHeight(double h) override { setSize(_width, h); }

    void setStyle(const ControlStyle& style);
    [[nodiscard]] bool isDragging() const { return _dragging; }

    void destroy() override;

private:
    [[nodiscard]] double clamped(double v) const;
    [[nodiscard]] double knobRadius() const;
    [[nodiscard]] double knobX() const;
    void draw();
    void moveTo(double stageX, double stageY);
    void stopDrag();
    void mouseDown(MouseEvent& event);
    void stageMove(MouseEvent& event);
    void stageUp(MouseEvent& event);
    void removedFromStage(Event& event);

    double _minimum;
    double _maximum;
    double _value;
    ControlStyle _style;
    double _width = DEFAULT_WIDTH;
    double _height = DEFAULT_HEIGHT;
    bool _dragging = false;
    std::weak_ptr<DisplayObject> _dragStage;
};

} // namespace platform

#pragma once
// A list of names in a paper well, one row each, rows shaded in turn. A press
// on a row selects it (one at a time; none at the start) and sends change when
// the selection changes; selecting in code sends nothing. When the names do not
// fit, a scroll bar appears on the right: its thumb can be dragged, a press on
// its groove pages towards the point, and the wheel over the list scrolls a row
// a notch. The list scrolls by whole rows, so nothing of it lies outside its
// box. setWidth and setHeight size the list instead of scaling it.
#include "platform/controls/ControlStyle.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/TextField.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class List : public Sprite {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double DEFAULT_HEIGHT = 75;
    static constexpr double ROW_HEIGHT = 20;
    static constexpr double SCROLLBAR_WIDTH = 12;

    explicit List(std::vector<std::string> items = {}, ControlStyle style = {});

    [[nodiscard]] const std::vector<std::string>& items() const { return _items; }
    /// Replaces the names; the selection goes and the list scrolls to the top.
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    void removeAll() { setItems({}); }

    /// -1 while nothing is selected.
    [[nodiscard]] int selectedIndex() const { return _selected; }
    /// An index outside the names selects nothing. Scrolls the row into view.
    void setSelectedIndex(int index);
    /// The selected name, or "" while nothing is selected.
    [[nodiscard]] std::string selectedItem() const;

    /// The index of the name in the top row.
    [[nodiscard]] int scrollPosition() const { return _first; }
    /// Clamped to 0 .. maxScrollPosition().
    void setScrollPosition(int row);
    /// The top row that shows the last name in the last whole row.
    [[nodiscard]] int maxScrollPosition() const;
    /// Whether the names overflow the list (and the scroll bar shows).
    [[nodiscard]] bool scrolls() const { return maxScrollPosition() > 0; }

    [[nodiscard]] double listWidth() const { return _width; }
    [[nodiscard]] double listHeight() const { return _height; }
    void setSize(double w, double h);
    void setWidth(double w) override { setSize(w, _height); }
    void setHeight(double h) override { setSize(_width, h); }

    void setStyle(const ControlStyle& style);
    void destroy() override;

private:
    struct Thumb {
        double y, height;
    };
    [[nodiscard]] int wholeRows() const;
    [[nodiscard]] double rowsWidth() const;
    [[nodiscard]] Thumb thumb() const;
    void makeRows();
    void draw();
    void stopDrag();
    void mouseDown(MouseEvent& event);
    void mouseWheel(MouseEvent& event);
    void stageMove(MouseEvent& event);
    void stageUp(MouseEvent& event);
    void removedFromStage(Event& event);

    std::vector<std::string> _items;
    ControlStyle _style;
    int _selected = -1;
    int _first = 0;
    double _width = DEFAULT_WIDTH;
    double _height = DEFAULT_HEIGHT;
    std::vector<std::shared_ptr<TextField>> _rows; // one per row shown, top first
    std::shared_ptr<Shape> _rim; // the well's rim and the scroll thumb, over the rows; null once destroyed
    bool _dragging = false;
    double _dragOffset = 0; // from the thumb's top to the pointer
    std::weak_ptr<DisplayObject> _dragStage;
};

} // namespace platform

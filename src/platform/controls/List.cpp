/*
 * Draws a scrolling, selectable list from a small set of reused text rows. The names, the
 * selection and the top row's index are the state; draw() rebuilds rows' text, stripes and scroll
 * bar from them, and makeRows() replaces the row fields when size or style changes. Presses and
 * wheel turns come in as list events, while a thumb drag listens on the stage until stopDrag().
 * The top index must stay within 0 .. maxScrollPosition(), so code that can lower that limit
 * clamps or resets it before drawing.
 */
#include "platform/controls/List.hpp"

#include "platform/controls/ControlPainter.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double MIN_THUMB = 14;
constexpr double DOWN = 1.5707963267948966;

} // namespace

List::List(std::vector<std::string> items, ControlStyle style) : _items(std::move(items)), _style(style)
{
    // With its children out of mouse handling, a press on a name reaches the list itself, and
    // mouseDown() works out the row from the coordinates.
    setMouseChildren(false);
    _rim = std::make_shared<Shape>();
    // The rim goes in before any row, because makeRows() inserts the rows just below the last
    // child.
    addChild(_rim);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &List::mouseDown);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &List::mouseWheel);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &List::removedFromStage);
    makeRows();
}

void List::setItems(std::vector<std::string> items)
{
    _items = std::move(items);
    _selected = -1;
    _first = 0;
    draw();
}

void List::addItem(std::string item)
{
    _items.push_back(std::move(item));
    draw();
}

std::string List::selectedItem() const
{
    return _selected >= 0 ? _items[std::size_t(_selected)] : std::string();
}

void List::setSelectedIndex(int index)
{
    // The test against the size keeps selectedItem() from reading past the names; anything outside
    // becomes -1.
    _selected = index >= 0 && index < int(_items.size()) ? index : -1;
    if (_selected >= 0) {
        if (_selected < _first) {
            _first = _selected;
        } else if (_selected >= _first + wholeRows()) {
            // Scrolls just far enough to make the row the last whole one. With 3 whole rows and
            // the top at 0, selecting row 5 gives 5 - 3 + 1 = 3, so rows 3, 4 and 5 show.
            _first = _selected - wholeRows() + 1;
        }
    }
    _first = std::clamp(_first, 0, maxScrollPosition());
    draw();
}

// A row cut at the bottom does not count: height 75 gives floor(75 / 20) = 3. The minimum of 1
// keeps paging and scrolling working in a list lower than one row.
int List::wholeRows() const { return std::max(1, int(std::floor(_height / ROW_HEIGHT))); }

int List::maxScrollPosition() const { return std::max(0, int(_items.size()) - wholeRows()); }

void List::setScrollPosition(int row)
{
    const int next = std::clamp(row, 0, maxScrollPosition());
    if (next != _first) {
        _first = next;
        draw();
    }
}

void List::setSize(double w, double h)
{
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    // A taller list holds more whole rows and so has a smaller scroll limit; the old top row could
    // lie beyond it.
    _first = std::clamp(_first, 0, maxScrollPosition());
    makeRows();
}

void List::setStyle(const ControlStyle& style)
{
    _style = style;
    makeRows();
}

double List::rowsWidth() const { return std::max(0.0, scrolls() ? _width - SCROLLBAR_WIDTH : _width); }

List::Thumb List::thumb() const
{
    // The thumb's share of the height is that of the visible names. At height 75 with 10 names it
    // is 75 * 3 / 10 = 22.5, and at the last position, 7, its top is at 52.5. The lower bound is
    // itself capped by the list's height, since std::clamp needs its low bound not to exceed the
    // high one.
    const double h = std::clamp(_height * wholeRows() / std::max(1.0, double(_items.size())),
                                std::min(MIN_THUMB, _height), _height);
    const int max = maxScrollPosition();
    return {max > 0 ? (_height - h) * _first / max : 0, h};
}

void List::makeRows()
{
    if (!_rim) {
        return;
    }
    for (auto& row : _rows) {
        removeChild(row.get());
    }
    _rows.clear();
    TextFormat format;
    format.font = _style.font;
    format.size = _style.textSize;
    format.color = _style.wellText;
    // Rounds up where wholeRows() rounds down, so the cut row gets a field too: height 75 makes 4
    // fields.
    const int shown = int(std::ceil(_height / ROW_HEIGHT));
    for (int i = 0; i < shown; ++i) {
        auto row = std::make_shared<TextField>();
        row->setMouseEnabled(false);
        row->setDefaultTextFormat(format);
        // Sample text gives textHeight() something to measure; draw() replaces it with the real
        // name.
        row->setText("Xg");
        // The text sits in the middle of its row; the last row is cut at the bottom of the list.
        const double top = std::round((ROW_HEIGHT - row->textHeight()) / 2) - TextField::GUTTER;
        row->setPosition(3, i * ROW_HEIGHT + top);
        row->setHeight(std::max(0.0, std::min(ROW_HEIGHT - top, _height - (i * ROW_HEIGHT + top))));
        // The index just below the rim keeps the rim and thumb above the names.
        addChildAt(row, numChildren() - 1);
        _rows.push_back(row);
    }
    draw();
}

void List::draw()
{
    if (!_rim) {
        return;
    }
    Graphics& g = graphics();
    g.clear();
    _rim->graphics().clear();
    const double w = rowsWidth();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const int item = _first + int(i);
        // Fields past the last name are emptied, or they would keep the text of an earlier draw.
        const bool has = item < int(_items.size());
        _rows[i]->setText(has ? _items[std::size_t(item)] : std::string());
        _rows[i]->setColor(item == _selected ? _style.selectionText : _style.wellText);
        _rows[i]->setWidth(std::max(0.0, w - 4));
    }
    // Both drawings are already cleared here, so a list without area shows no stripes or bar.
    if (_width <= 0 || _height <= 0) {
        return;
    }
    // Stripes down to the bottom of the well, also where no name is; they go with their names.
    for (int i = 0; i * ROW_HEIGHT < _height; ++i) {
        const int item = _first + i;
        const double y = i * ROW_HEIGHT, h = std::min(ROW_HEIGHT, _height - y);
        if (item == _selected) {
            g.beginGradientFill(GradientType::Linear,
                                {ControlPainter::mix(_style.selection, 0xFFFFFF, 0.4), _style.selection}, {1, 1},
                                {0, 255}, Graphics::gradientBox(ROW_HEIGHT, ROW_HEIGHT, DOWN, 0, y));
        } else {
            // The shade follows the item's index, not the place on screen, so a name keeps its
            // stripe while scrolling.
            g.beginFill(item % 2 ? _style.wellShade : _style.well);
        }
        g.drawRect(0, y, w, h);
        g.endFill();
    }
    Graphics& rim = _rim->graphics();
    if (scrolls()) {
        const double x = _width - SCROLLBAR_WIDTH;
        g.beginFill(ControlPainter::mix(_style.track, _style.trackLight, 0.3));
        g.drawRect(x, 0, SCROLLBAR_WIDTH, _height);
        g.endFill();
        rim.lineStyle(1, _style.ink);
        rim.moveTo(x, 0);
        rim.lineTo(x, _height);
        rim.lineStyle();
        const Thumb t = thumb();
        ControlPainter::plate(rim, x + 2, t.y + 2, SCROLLBAR_WIDTH - 4, std::max(0.0, t.height - 4), 3,
                              _style.trimLight, _style.trim, _style.trimDark, _style.ink, false);
        // Grip lines across the middle of the thumb.
        if (t.height >= 18) {
            for (int k = -1; k <= 1; ++k) {
                const double gy = std::round(t.y + t.height / 2 + k * 3) + 0.5;
                rim.lineStyle(1, _style.trimDark);
                rim.moveTo(x + 4, gy);
                rim.lineTo(x + SCROLLBAR_WIDTH - 4, gy);
                rim.lineStyle();
            }
        }
    }
    ControlPainter::wellRim(rim, 0, 0, _width, _height, _style);
}

void List::mouseDown(MouseEvent& event)
{
    const Point local = globalToLocal({event.stageX, event.stageY});
    if (scrolls() && local.x >= _width - SCROLLBAR_WIDTH) {
        const Thumb t = thumb();
        if (local.y >= t.y && local.y < t.y + t.height) {
            Stage* on = stage();
            // A second press during a drag must not register the stage listeners again or shift
            // the grip offset.
            if (!on || _dragging) {
                return;
            }
            _dragging = true;
            _dragOffset = local.y - t.y;
            // Kept so that stopDrag() can reach the same stage later without asking stage(); the
            // weak reference does not keep it alive.
            _dragStage = on->weak_from_this();
            // Listening on the stage lets the drag go on when the pointer leaves the list.
            on->addEventListener(MouseEvent::MOUSE_MOVE, this, &List::stageMove);
            on->addEventListener(MouseEvent::MOUSE_UP, this, &List::stageUp);
        } else {
            // A page towards the point, keeping one row of the old page in view.
            const int page = std::max(1, wholeRows() - 1);
            setScrollPosition(_first + (local.y < t.y ? -page : page));
        }
        return;
    }
    if (local.y < 0 || local.y >= _height) {
        return;
    }
    const int row = _first + int(std::floor(local.y / ROW_HEIGHT));
    if (row < 0 || row >= int(_items.size()) || row == _selected) {
        return;
    }
    _selected = row;
    draw();
    Event changed(Event::CHANGE);
    // Sent last, so listeners read the new selection and nothing here touches the list after they
    // have run.
    dispatchEvent(changed);
}

void List::mouseWheel(MouseEvent& event)
{
    // A list that does not scroll lets the wheel event travel on to its parents; one that scrolls
    // stops it, even at either end.
    if (!scrolls()) {
        return;
    }
    setScrollPosition(_first - event.delta);
    event.stopPropagation();
}

void List::stageMove(MouseEvent& event)
{
    if (!_dragging) {
        return;
    }
    const Point local = globalToLocal({event.stageX, event.stageY});
    const double travel = _height - thumb().height;
    if (travel > 0) {
        // Turns the thumb's top back into a row, the reverse of thumb(). With a travel of 52.5 and
        // a limit of 7, a top at 20 gives 2.67, so row 3; setScrollPosition() clamps a pointer
        // dragged past the ends.
        setScrollPosition(int(std::lround((local.y - _dragOffset) / travel * maxScrollPosition())));
    }
}

void List::stageUp(MouseEvent& /*event*/) { stopDrag(); }

void List::removedFromStage(Event& /*event*/) { stopDrag(); }

// Can be called with no drag under way: the weak reference is then empty and no listener is
// touched.
void List::stopDrag()
{
    _dragging = false;
    if (auto on = _dragStage.lock()) {
        on->removeEventListener(MouseEvent::MOUSE_MOVE, this, &List::stageMove);
        on->removeEventListener(MouseEvent::MOUSE_UP, this, &List::stageUp);
    }
    _dragStage.reset();
}

void List::destroy()
{
    if (isDestroyed()) {
        return;
    }
    stopDrag();
    _rows.clear();
    // A null rim is what makes later calls of makeRows() and draw() return early.
    _rim.reset();
    Sprite::destroy();
}

} // namespace platform

#include "platform/controls/List.hpp"

#include "platform/controls/ControlPainter.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double MIN_THUMB = 14;

} // namespace

List::List(std::vector<std::string> items, ControlStyle style) : _style(style)
{
    setMouseChildren(false);
    _rows = std::make_shared<Sprite>();
    _rowsMask = std::make_shared<Shape>();
    _rim = std::make_shared<Shape>();
    _bar = std::make_shared<Shape>();
    addChild(_rows);
    addChild(_rowsMask);
    _rows->setMask(_rowsMask);
    addChild(_rim);
    addChild(_bar);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &List::mouseDown);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &List::mouseWheel);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &List::removedFromStage);
    setItems(std::move(items));
}

void List::setItems(std::vector<std::string> items)
{
    _items = std::move(items);
    _selected = -1;
    _scroll = 0;
    rebuildRows();
}

void List::addItem(std::string item)
{
    _items.push_back(std::move(item));
    rebuildRows();
}

std::string List::selectedItem() const
{
    return _selected >= 0 ? _items[std::size_t(_selected)] : std::string();
}

void List::setSelectedIndex(int index)
{
    _selected = index >= 0 && index < int(_items.size()) ? index : -1;
    if (_selected >= 0) {
        const double top = _selected * ROW_HEIGHT, bottom = top + ROW_HEIGHT;
        if (top < _scroll) {
            _scroll = top;
        } else if (bottom > _scroll + _height) {
            _scroll = bottom - _height;
        }
    }
    _scroll = std::clamp(_scroll, 0.0, maxScrollPosition());
    draw();
}

double List::maxScrollPosition() const { return std::max(0.0, double(_items.size()) * ROW_HEIGHT - _height); }

void List::setScrollPosition(double pixels)
{
    const double next = std::clamp(std::isnan(pixels) ? 0.0 : pixels, 0.0, maxScrollPosition());
    if (next != _scroll) {
        _scroll = next;
        placeRows();
        draw();
    }
}

void List::setSize(double w, double h)
{
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    _scroll = std::clamp(_scroll, 0.0, maxScrollPosition());
    rebuildRows();
}

void List::setStyle(const ControlStyle& style)
{
    _style = style;
    rebuildRows();
}

double List::rowsWidth() const { return std::max(0.0, scrolls() ? _width - SCROLLBAR_WIDTH : _width); }

List::Thumb List::thumb() const
{
    const double total = double(_items.size()) * ROW_HEIGHT;
    const double h = std::clamp(_height * _height / std::max(total, 1.0), std::min(MIN_THUMB, _height), _height);
    const double travel = _height - h;
    const double max = maxScrollPosition();
    return {max > 0 ? travel * _scroll / max : 0, h};
}

void List::rebuildRows()
{
    if (!_rows) {
        return;
    }
    for (auto& name : _names) {
        _rows->removeChild(name.get());
    }
    _names.clear();
    TextFormat format;
    format.font = _style.font;
    format.size = _style.textSize;
    format.bold = false;
    format.color = _style.wellText;
    for (const auto& item : _items) {
        auto name = std::make_shared<TextField>();
        name->setMouseEnabled(false);
        name->setDefaultTextFormat(format);
        name->setText(item);
        name->setHeight(ROW_HEIGHT);
        _rows->addChild(name);
        _names.push_back(name);
    }
    placeRows();
    draw();
}

void List::placeRows()
{
    if (!_rows) {
        return;
    }
    _rows->setY(-_scroll);
    for (std::size_t i = 0; i < _names.size(); ++i) {
        auto& name = _names[i];
        name->setWidth(std::max(0.0, rowsWidth() - 4));
        name->setPosition(3, double(i) * ROW_HEIGHT + std::round((ROW_HEIGHT - name->textHeight()) / 2) - 2);
    }
}

void List::draw()
{
    if (!_rows) {
        return;
    }
    Graphics& g = graphics();
    g.clear();
    _rim->graphics().clear();
    _bar->graphics().clear();
    _rowsMask->graphics().clear();
    _rows->graphics().clear();
    if (_width <= 0 || _height <= 0) {
        return;
    }
    const double w = rowsWidth();
    ControlPainter::wellFill(g, 0, 0, _width, _height, _style);

    // Stripes down to the bottom of the well, also where no name is.
    Graphics& rows = _rows->graphics();
    const int count = std::max(int(_items.size()), int(std::ceil((_scroll + _height) / ROW_HEIGHT)));
    for (int i = 0; i < count; ++i) {
        if (i == _selected) {
            rows.beginGradientFill(GradientType::Linear,
                                   {ControlPainter::mix(_style.selection, 0xFFFFFF, 0.35), _style.selection}, {1, 1},
                                   {0, 255}, Graphics::gradientBox(1, ROW_HEIGHT, 1.5707963267948966, 0, i * ROW_HEIGHT));
        } else {
            rows.beginFill(i % 2 ? _style.wellShade : _style.well);
        }
        rows.drawRect(0, i * ROW_HEIGHT, w, ROW_HEIGHT);
        rows.endFill();
    }
    for (int i = 0; i < int(_names.size()); ++i) {
        _names[std::size_t(i)]->setColor(i == _selected ? _style.selectionText : _style.wellText);
    }
    _rowsMask->graphics().beginFill(0x000000);
    _rowsMask->graphics().drawRect(0, 0, w, _height);
    _rowsMask->graphics().endFill();

    if (scrolls()) {
        Graphics& bar = _bar->graphics();
        const double x = _width - SCROLLBAR_WIDTH;
        bar.beginFill(ControlPainter::mix(_style.track, _style.trackLight, 0.25));
        bar.drawRect(x, 0, SCROLLBAR_WIDTH, _height);
        bar.endFill();
        bar.lineStyle(1, _style.ink);
        bar.moveTo(x, 0);
        bar.lineTo(x, _height);
        bar.lineStyle();
        const Thumb t = thumb();
        ControlPainter::plate(bar, x + 2, t.y + 2, SCROLLBAR_WIDTH - 4, std::max(0.0, t.height - 4), 3,
                              _style.trimLight, _style.trim, _style.trimDark, _style.ink, false);
        // Grip lines across the middle of the thumb.
        if (t.height > 16) {
            for (int k = -1; k <= 1; ++k) {
                const double gy = std::round(t.y + t.height / 2 + k * 3) + 0.5;
                bar.lineStyle(1, _style.trimDark);
                bar.moveTo(x + 4, gy);
                bar.lineTo(x + SCROLLBAR_WIDTH - 4, gy);
                bar.lineStyle();
            }
        }
    }
    ControlPainter::wellRim(_rim->graphics(), 0, 0, _width, _height, _style);
}

void List::mouseDown(MouseEvent& event)
{
    const Point local = globalToLocal({event.stageX, event.stageY});
    if (scrolls() && local.x >= _width - SCROLLBAR_WIDTH) {
        const Thumb t = thumb();
        if (local.y >= t.y && local.y < t.y + t.height) {
            Stage* on = stage();
            if (!on || _dragging) {
                return;
            }
            _dragging = true;
            _dragOffset = local.y - t.y;
            _dragStage = on->weak_from_this();
            on->addEventListener(MouseEvent::MOUSE_MOVE, this, &List::stageMove);
            on->addEventListener(MouseEvent::MOUSE_UP, this, &List::stageUp);
        } else {
            // A page towards the point, keeping one row of the old page in view.
            const double page = std::max(ROW_HEIGHT, _height - ROW_HEIGHT);
            setScrollPosition(_scroll + (local.y < t.y ? -page : page));
        }
        return;
    }
    if (local.y < 0 || local.y >= _height) {
        return;
    }
    const int row = int(std::floor((local.y + _scroll) / ROW_HEIGHT));
    if (row < 0 || row >= int(_items.size()) || row == _selected) {
        return;
    }
    _selected = row;
    draw();
    Event changed(Event::CHANGE);
    dispatchEvent(changed);
}

void List::mouseWheel(MouseEvent& event)
{
    if (!scrolls()) {
        return;
    }
    setScrollPosition(_scroll - event.delta * ROW_HEIGHT);
    event.stopPropagation();
}

void List::stageMove(MouseEvent& event)
{
    if (!_dragging) {
        return;
    }
    const Point local = globalToLocal({event.stageX, event.stageY});
    const Thumb t = thumb();
    const double travel = _height - t.height;
    if (travel > 0) {
        setScrollPosition((local.y - _dragOffset) / travel * maxScrollPosition());
    }
}

void List::stageUp(MouseEvent& /*event*/) { stopDrag(); }

void List::removedFromStage(Event& /*event*/) { stopDrag(); }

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
    if (_rows) {
        _rows->setMask(nullptr);
    }
    _names.clear();
    _rows.reset();
    _rowsMask.reset();
    _rim.reset();
    _bar.reset();
    Sprite::destroy();
}

} // namespace platform

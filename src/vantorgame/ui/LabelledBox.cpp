/*
 * Draws a framed panel with a label tab and moves it when the tab is dragged. The constructor only
 * waits for the stage; the handler then builds tab and label, and render() lays everything out
 * from the public fields. Dragging joins handlers on two objects, the tab for the press and the
 * stage for moves and releases, through the shared flag _isDragging. destroy() switches dragging
 * off first, while the tab and the remembered stage can still be reached to take the handlers
 * away.
 */
#include "vantorgame/ui/LabelledBox.hpp"

#include "platform/display/Stage.hpp"
#include "utils/GeneralUtils.hpp"

namespace zozizav {

using platform::Event;
using platform::MouseEvent;

LabelledBox::LabelledBox() { addEventListener(Event::ADDED_TO_STAGE, this, &LabelledBox::addedToStage); }

void LabelledBox::addedToStage(Event& /*event*/)
{
    // Without this, a box taken off the stage and put back would build a second tab and label.
    removeEventListener(Event::ADDED_TO_STAGE, this, &LabelledBox::addedToStage);
    _labelBG = std::make_shared<platform::Sprite>();
    // Added before the label, so that the text is drawn over the tab's fill.
    addChild(_labelBG);
    _label = std::make_shared<EmbeddedText>();
    _label->setText(_text);
    addChild(_label);
    render();
}

void LabelledBox::render()
{
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, lineColour);
    g.beginFill(backgroundColour, boxAlpha);
    g.drawRect(0, 0, boxWidth, boxHeight);
    g.endFill();
    // A render before the box reaches the stage finds no label and draws the frame alone.
    if (_label) {
        _label->setPosition(labelX, labelY);
        _label->setColour(textColour);
        _label->setWidth(textWidth);
        _label->setHeight(textHeight);
    }
    drawTab();
}

void LabelledBox::drawTab()
{
    if (!_labelBG) {
        return;
    }
    // The sprite's position carries the offset and its drawing starts at (0, 0), so dragTo can
    // read the tab's place from x() and y().
    _labelBG->setPosition(labelX, labelY);
    auto& g = _labelBG->graphics();
    g.clear();
    g.lineStyle(1, lineColour);
    g.beginFill(backgroundColour, boxAlpha);
    g.drawRect(0, 0, textWidth, textHeight);
    g.endFill();
}

void LabelledBox::setLabel(const std::string& text)
{
    _text = text;
    if (_label) {
        _label->setText(_text);
    }
}

std::shared_ptr<platform::Sprite> LabelledBox::display()
{
    if (!_content && !isDestroyed()) {
        _content = std::make_shared<platform::Sprite>();
        // With the default fields this is y = -10 + 20 + 5 = 15. It is worked out once, so later
        // changes to the label fields do not move the content.
        _content->setPosition(labelX, labelY + textHeight + 5);
        addChild(_content);
    }
    return _content;
}

void LabelledBox::setDraggable(bool on)
{
    if (on == _draggable) {
        return;
    }
    _draggable = on;
    if (on) {
        if (_labelBG) {
            _labelBG->addEventListener(MouseEvent::MOUSE_DOWN, this, &LabelledBox::tabDown);
            _labelBG->addEventListener(MouseEvent::MOUSE_UP, this, &LabelledBox::tabUp);
        }
        if (platform::Stage* on_stage = stage()) {
            // Remembered because the box may have left this stage by the time dragging is switched
            // off, and the handlers must come off the stage they were put on. The weak reference
            // does not keep the stage alive.
            _dragStage = on_stage->weak_from_this();
            on_stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &LabelledBox::stageMove);
            // A release anywhere ends the drag, not only one over the tab, which
            // the pointer may have outrun.
            on_stage->addEventListener(MouseEvent::MOUSE_UP, this, &LabelledBox::stageUp);
        }
        return;
    }
    _isDragging = false;
    if (_labelBG) {
        _labelBG->removeEventListener(MouseEvent::MOUSE_DOWN, this, &LabelledBox::tabDown);
        _labelBG->removeEventListener(MouseEvent::MOUSE_UP, this, &LabelledBox::tabUp);
    }
    if (auto s = _dragStage.lock()) {
        s->removeEventListener(MouseEvent::MOUSE_MOVE, this, &LabelledBox::stageMove);
        s->removeEventListener(MouseEvent::MOUSE_UP, this, &LabelledBox::stageUp);
    }
    _dragStage.reset();
}

void LabelledBox::dragTo(double stageX, double stageY)
{
    if (!_labelBG) {
        return;
    }
    // The pointer in the parent's coordinates: the stage's own when the box is on it directly.
    platform::Point at{stageX, stageY};
    if (auto* p = parent()) {
        at = p->globalToLocal(at);
    }
    // For an unscaled box with its tab at (5, -10) and the pointer at (100, 50), the box goes to
    // (90, 55), which puts the tab's point (5, 5) back at (100, 50).
    setPosition(at.x - (_labelBG->x() + 5), at.y - (_labelBG->y() + 5));
}

void LabelledBox::tabDown(MouseEvent& event)
{
    _isDragging = true;
    dragTo(event.stageX, event.stageY);
}

void LabelledBox::tabUp(MouseEvent& /*event*/) { _isDragging = false; }

void LabelledBox::stageMove(MouseEvent& event)
{
    if (_isDragging) {
        dragTo(event.stageX, event.stageY);
    }
}

void LabelledBox::stageUp(MouseEvent& /*event*/) { _isDragging = false; }

void LabelledBox::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Leaving the parent may release the last other reference, and members are still used after
    // that.
    auto keep = weak_from_this().lock();
    setDraggable(false);
    GeneralUtils::smartDestroy(_content.get());
    GeneralUtils::smartDestroy(this);
    graphics().clear();
    _content.reset();
    _labelBG.reset();
    _label.reset();
    platform::Sprite::destroy();
}

} // namespace zozizav

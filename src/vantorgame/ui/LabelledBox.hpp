#pragma once
// The frame of a tool panel: a rectangle with a label tab standing on its top
// edge and a content area, display(), for the panel's controls. It can be
// dragged by its tab.
//
// The box is inert until it first reaches the stage: then it makes its tab
// and label and draws itself. A panel overrides addedToStage to set its label,
// size and controls and calls the base last; display() may be filled before.
//
// Dragging: while draggable, a press on the tab starts a drag, each pointer
// move on the stage keeps the point (5, 5) of the tab under the pointer, and
// any release on the stage ends it. Switching draggable on before the box is on
// the stage stores the flag but adds no handler, and none is added later, so
// such a box cannot be dragged: switch it on once the box is on the stage.
#include "platform/display/Sprite.hpp"
#include "vantorgame/ui/EmbeddedText.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace zozizav {

class LabelledBox : public platform::Sprite {
public:
    LabelledBox();

    /// Fill of box and tab.
    std::uint32_t backgroundColour = 0x000000;
    /// The 1-unit outline of box and tab.
    std::uint32_t lineColour = 0xFFFFFF;
    int boxWidth = 0;
    int boxHeight = 0;
    /// Opacity of the fills of box and tab.
    double boxAlpha = 1;
    std::uint32_t textColour = 0xFFFFFF;
    /// Size of the tab and of the label.
    int textWidth = 100;
    int textHeight = 20;
    /// Where tab and label stand. labelY is set from the default textHeight when
    /// the box is made and does not follow a later change of textHeight.
    int labelX = 5;
    int labelY = -textHeight / 2;

    /// Draws box and tab again and places the label, from the fields above.
    virtual void render();

    [[nodiscard]] virtual std::string label() const { return _text; }
    /// Shown at once when the label exists, else when it is made.
    virtual void setLabel(const std::string& text);

    /// The content area, made on first use at (labelX, labelY + textHeight + 5).
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> display();

    [[nodiscard]] virtual bool draggable() const { return _draggable; }
    virtual void setDraggable(bool on);
    [[nodiscard]] bool isDragging() const { return _isDragging; }

    /// Switches dragging off, tears the content and then the box down with all its
    /// children, leaves the parent, clears the drawing and drops content, tab and label.
    void destroy() override;

protected:
    /// Runs once, when the box first reaches the stage. Overrides call the base last.
    virtual void addedToStage(platform::Event& event);

private:
    void tabDown(platform::MouseEvent& event);
    void tabUp(platform::MouseEvent& event);
    void stageMove(platform::MouseEvent& event);
    void stageUp(platform::MouseEvent& event);
    void dragTo(double stageX, double stageY);
    void drawTab();

    std::string _text;
    bool _draggable = false;
    bool _isDragging = false;
    std::shared_ptr<platform::Sprite> _content;
    std::shared_ptr<EmbeddedText> _label;
    std::shared_ptr<platform::Sprite> _labelBG;
    std::weak_ptr<platform::DisplayObject> _dragStage; // where the move and release handlers are
};

} // namespace zozizav

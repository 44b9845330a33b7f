#pragma once
// A container with its own vector drawing, drawn below its children.
// `buttonMode` and `useHandCursor` are kept for the window host, which shows
// a hand over a sprite that has both set.
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Graphics.hpp"

namespace platform {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;

    [[nodiscard]] Graphics& graphics() { return _graphics; }
    [[nodiscard]] const Graphics& graphics() const { return _graphics; }

    [[nodiscard]] bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool v) { _buttonMode = v; }
    [[nodiscard]] bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool v) { _useHandCursor = v; }

    [[nodiscard]] Rectangle contentBounds() const override { return _graphics.bounds(); }
    void renderContent(const RenderContext& context) const override { _graphics.render(context); }
    [[nodiscard]] bool hitTestContent(Point local) const override { return _graphics.hitTest(local); }
    [[nodiscard]] std::uint64_t contentVersion() const override
    {
        return DisplayObject::contentVersion() + _graphics.version();
    }

private:
    Graphics _graphics;
    bool _buttonMode = false;
    bool _useHandCursor = true;
};

} // namespace platform

#pragma once
// A display object that shows vector drawing and has no children.
// Hit by its drawn fills and lines (transparent fills included).
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Graphics.hpp"

namespace platform {

class Shape : public DisplayObject {
public:
    Shape() = default;

    [[nodiscard]] Graphics& graphics() { return _graphics; }
    [[nodiscard]] const Graphics& graphics() const { return _graphics; }

    [[nodiscard]] Rectangle contentBounds() const override { return _graphics.bounds(); }
    void renderContent(const RenderContext& context) const override { _graphics.render(context); }
    [[nodiscard]] bool hitTestContent(Point local) const override { return _graphics.hitTest(local); }
    [[nodiscard]] std::uint64_t contentVersion() const override
    {
        return DisplayObject::contentVersion() + _graphics.version();
    }

private:
    Graphics _graphics;
};

} // namespace platform

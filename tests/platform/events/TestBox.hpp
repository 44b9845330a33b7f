#pragma once
// A container that draws a rectangle of its own: enough content for hit tests
// and bubbling without the real shapes.
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>
#include <string>

namespace platform::test {

class TestBox : public DisplayObjectContainer {
public:
    explicit TestBox(Rectangle area = {}) : _area(area) {}
    [[nodiscard]] Rectangle contentBounds() const override { return _area; }
    [[nodiscard]] bool hitTestContent(Point local) const override { return _area.contains(local.x, local.y); }

private:
    Rectangle _area;
};

inline std::shared_ptr<TestBox> box(const std::string& name, Rectangle area = {})
{
    auto b = std::make_shared<TestBox>(area);
    b->setName(name);
    return b;
}

} // namespace platform::test

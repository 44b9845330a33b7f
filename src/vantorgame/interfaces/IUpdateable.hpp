#pragma once
// Something advanced by one step per frame by whoever holds it.

namespace platform {
class DisplayObjectContainer;
}

namespace zozizav {

class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    /// Advances by one frame.
    virtual void update() = 0;
    /// The display container that holds the object, or null.
    [[nodiscard]] virtual platform::DisplayObjectContainer* parent() const = 0;
};

} // namespace zozizav

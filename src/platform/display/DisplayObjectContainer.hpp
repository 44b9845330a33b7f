#pragma once
// A display object that owns an ordered list of children, drawn bottom first.
// The child operations are virtual so that screens can override them.
// Iterate over children() (a snapshot) when the list may change meanwhile.
#include "platform/display/DisplayObject.hpp"

namespace platform {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;

    /// Adds on top. A child with another parent leaves it first. Adding null, the
    /// container itself or one of its ancestors, or an object not owned by a
    /// shared_ptr, is a std::logic_error. Returns the child.
    virtual std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    /// Inserts at `index` (0 = bottom, numChildren() = top); std::out_of_range outside that.
    virtual std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Removes a child; std::logic_error when it is not a child of this container.
    virtual std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child)
    {
        return removeChild(child.get());
    }
    virtual std::shared_ptr<DisplayObject> removeChildAt(int index);
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> getChildAt(int index) const;
    /// -1 when it is not a child.
    [[nodiscard]] virtual int getChildIndex(const DisplayObject* child) const;
    [[nodiscard]] virtual int numChildren() const { return static_cast<int>(_children.size()); }
    virtual void setChildIndex(DisplayObject* child, int index);
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    /// True for the container itself and anything below it.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    void removeChildren();

    [[nodiscard]] const DisplayObjectContainer* asContainer() const override { return this; }

    /// A copy of the child list, safe to iterate while the children change.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> children() const { return _children; }
    /// The live list, for passes that do not change it (rendering, hit tests).
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& childList() const { return _children; }

    /// Every object below this container whose own content lies under a point in
    /// the coordinates of the top of the tree, bottom first (events/HitTest.hpp).
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> getObjectsUnderPoint(Point global) const;

    /// False: pointer events over any child go to this container itself.
    [[nodiscard]] bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

    /// Leaves the parent and drops every child (without destroying them).
    void destroy() override;

private:
    friend class DisplayObject;
    static void notifyAddedToStage(DisplayObject& object);
    static void notifyRemovedFromStage(DisplayObject& object);
    /// Sends removedFromStage to what below `object` still counts as on the stage
    /// although `object` has left it.
    static void sweepOffStage(DisplayObject& object);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
};

} // namespace platform

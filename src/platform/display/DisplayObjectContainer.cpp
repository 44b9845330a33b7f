/*
 * Edits an ordered child list and tells the objects concerned when they join or leave a parent or
 * the stage. Adding links the child first and then sends its events; removing sends them first,
 * while the child can still reach its old ancestors, and unlinks it afterwards. Handlers may
 * change the tree at any of these points, so the code checks parents and positions again after a
 * dispatch and walks copies of the lists. Each object's _onStage flag pairs the two stage events,
 * so neither is sent twice in a row.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child)
{
    int top = numChildren();
    // A child already here only moves, and the highest index it can take is one less: in a list of
    // 3 that is 2, not 3.
    if (child && child->_parent == this) {
        --top;
    }
    return addChildAt(std::move(child), top);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child) {
        throw std::logic_error("addChild: the child is null");
    }
    // Events, destroy() and self() rely on weak_from_this(), which is empty for an object no
    // shared_ptr owns.
    if (child->weak_from_this().lock() != child) {
        throw std::logic_error("addChild: display objects must be made with std::make_shared");
    }
    // A cycle would make the loops that follow _parent upwards run forever.
    for (const DisplayObject* p = this; p; p = p->_parent) {
        if (p == child.get()) {
            throw std::logic_error("addChild: an object cannot be added to itself or to one of its children");
        }
    }
    // Reordering within the same parent sends no events.
    if (child->_parent == this) {
        if (index < 0 || index >= numChildren()) {
            throw std::out_of_range("addChildAt: index out of range");
        }
        setChildIndex(child.get(), index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index changes nothing.
    if (index < 0 || index > numChildren()) {
        throw std::out_of_range("addChildAt: index out of range");
    }
    if (child->_parent) {
        child->_parent->removeChild(child.get());
        // Handlers run by that removal may have shortened this list: an index of 3 becomes 2 if
        // only 2 children are left.
        index = std::min(index, numChildren());
    }
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    // An ADDED handler may have taken the child away again; whichever call moved it has dealt with
    // the stage events.
    if (child->_parent == this && stage()) {
        notifyAddedToStage(*child);
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child)
{
    int index = getChildIndex(child);
    if (index < 0) {
        throw std::logic_error("removeChild: the object is not a child of this container");
    }
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren()) {
        throw std::out_of_range("removeChildAt: index out of range");
    }
    // This copy keeps the child alive after the list drops its reference, and is what the caller
    // gets back.
    std::shared_ptr<DisplayObject> child = _children[std::size_t(index)];
    // Read before any handler runs, because notifyRemovedFromStage clears the flag and the sweep
    // below still needs the answer.
    bool wasOnStage = child->_onStage;
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    if (wasOnStage) {
        notifyRemovedFromStage(*child);
    }
    // Handlers may have moved the child meanwhile; remove it from wherever it is in this list.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        _children.erase(it);
        // Cleared only if the child was still in this list, so a new parent given to it by a
        // handler is kept.
        child->_parent = nullptr;
        if (wasOnStage) {
            // Objects added below the child by removedFromStage handlers joined the
            // stage a moment before it left; they leave with it.
            sweepOffStage(*child);
        }
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren()) {
        throw std::out_of_range("getChildAt: index out of range");
    }
    return _children[std::size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index)
{
    int from = getChildIndex(child);
    if (from < 0) {
        throw std::logic_error("setChildIndex: the object is not a child of this container");
    }
    if (index < 0 || index >= numChildren()) {
        throw std::out_of_range("setChildIndex: index out of range");
    }
    // `index` is the final position, counted after the erase: moving A to 2 in [A, B, C] leaves
    // [B, C], then gives [B, C, A].
    auto keep = _children[std::size_t(from)];
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + index, keep);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const
{
    // Looks at direct children only; among equal names the bottom one wins.
    for (const auto& c : _children) {
        if (c->name() == name) {
            return c;
        }
    }
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    // Climbs from the object, so the cost is its depth and not the size of this subtree. Null
    // gives false.
    for (const DisplayObject* p = object; p; p = p->_parent) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

void DisplayObjectContainer::removeChildren()
{
    // Counts again on each turn, since handlers can add or remove children; those added meanwhile
    // are removed too.
    while (numChildren() > 0) {
        removeChildAt(numChildren() - 1);
    }
}

void DisplayObjectContainer::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // The base destroy() may drop the parent's last reference, and its own hold ends when it
    // returns, yet removeChildren() still needs this object.
    auto keep = weak_from_this().lock();
    DisplayObject::destroy();
    removeChildren();
}

void DisplayObjectContainer::notifyAddedToStage(DisplayObject& object)
{
    // The stage is looked up again because an earlier handler in the same walk may have detached
    // the object.
    if (object._onStage || !object.stage()) {
        return;
    }
    auto keep = object.weak_from_this().lock();
    // Set before the dispatch and the descent: a child added by the handler is notified by
    // addChildAt, and the walk below then skips it.
    object._onStage = true;
    Event event(Event::ADDED_TO_STAGE);
    object.dispatchEvent(event);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : c->children()) {
            if (child->_parent == c) {
                notifyAddedToStage(*child);
            }
        }
    }
}

void DisplayObjectContainer::notifyRemovedFromStage(DisplayObject& object)
{
    if (!object._onStage) {
        return;
    }
    auto keep = object.weak_from_this().lock();
    // The parent hears of it before its children. The list is copied only after its handlers have
    // run, so children they add are covered as well.
    object._onStage = false;
    Event event(Event::REMOVED_FROM_STAGE);
    object.dispatchEvent(event);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : c->children()) {
            if (child->_parent == c) {
                notifyRemovedFromStage(*child);
            }
        }
    }
}

// Unlike notifyRemovedFromStage, this goes on below objects whose flag is already clear. That
// reaches, for example, an object which a grandchild's handler added to `object` after its list
// had been copied. It stops where a handler has put the object back on the stage.
void DisplayObjectContainer::sweepOffStage(DisplayObject& object)
{
    if (object.stage()) {
        return;
    }
    auto keep = object.weak_from_this().lock();
    if (object._onStage) {
        object._onStage = false;
        Event event(Event::REMOVED_FROM_STAGE);
        object.dispatchEvent(event);
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : c->children()) {
            if (child->_parent == c) {
                sweepOffStage(*child);
            }
        }
    }
}

} // namespace platform

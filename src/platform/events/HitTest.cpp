/*
 * Answers point queries by turning the global point into the root's own coordinates and then
 * walking down, applying each child's inverse matrix so that content is tested in the object's
 * local space. A Walker holds the original global point and the set of objects used as masks,
 * gathered once per query before the walk. Its three walks share the same test for leaving out a
 * child with its whole subtree, but differ in what they return: a yes or no, the topmost pointer
 * target, or a list of hits. The walks test only children that way, so the entry functions must
 * decide themselves what to check on the root.
 */
#include "platform/events/HitTest.hpp"

#include <optional>
#include <unordered_set>

namespace platform {

namespace {

using MaskSet = std::unordered_set<const DisplayObject*>;

/// The objects of the tree under `root` that serve as masks.
void collectMasks(const DisplayObject& object, MaskSet& masks)
{
    // Hidden objects are visited too, so a mask counts as one even when the object using it is
    // invisible.
    if (object.mask()) {
        masks.insert(object.mask().get());
    }
    if (auto* c = object.asContainer()) {
        for (const auto& child : c->childList()) {
            collectMasks(*child, masks);
        }
    }
}

std::optional<Point> toLocal(const DisplayObject& object, Point inParent)
{
    // The matrix maps local to parent coordinates, so its inverse goes the other way: for a child
    // scaled by 2 and then moved by 100, parent x 130 becomes local x 15.
    auto inverse = object.matrix().inverted();
    if (!inverse) {
        return std::nullopt; // scaled to nothing: nothing of it is anywhere
    }
    return inverse->transformPoint(inParent);
}

/// The shape test within a mask: its own subtree's masks are not looked at,
/// which also keeps masks that mask each other from recursing forever.
bool plainShapeHit(const DisplayObject& object, Point local)
{
    // The visibility of the object passed in is not checked, only that of its descendants, so a
    // mask with its visible flag off still masks.
    if (object.hitTestContent(local)) {
        return true;
    }
    if (auto* c = object.asContainer()) {
        for (const auto& child : c->childList()) {
            if (!child->visible()) {
                continue;
            }
            auto childLocal = toLocal(*child, local);
            if (childLocal && plainShapeHit(*child, *childLocal)) {
                return true;
            }
        }
    }
    return false;
}

class Walker {
public:
    // Only masks used at or below `root` are collected. An object that masks something elsewhere
    // in a larger tree is treated as an ordinary object.
    Walker(const DisplayObject& root, Point global) : _global(global) { collectMasks(root, _masks); }

    /// Whether the object (and its subtree) can be under the point at all.
    [[nodiscard]] bool takesPart(const DisplayObject& object) const
    {
        // The mask test comes last because it may invert a matrix and walk the mask's whole
        // subtree.
        return object.visible() && !_masks.count(&object) && insideMask(object);
    }

    [[nodiscard]] bool shapeHit(const DisplayObject& object, Point local) const
    {
        // The object's own visibility and mask are left to the caller; takesPart is applied to the
        // children only.
        if (object.hitTestContent(local)) {
            return true;
        }
        if (auto* c = object.asContainer()) {
            for (const auto& child : c->childList()) {
                if (!takesPart(*child)) {
                    continue;
                }
                auto childLocal = toLocal(*child, local);
                if (childLocal && shapeHit(*child, *childLocal)) {
                    return true;
                }
            }
        }
        return false;
    }

    [[nodiscard]] const DisplayObject* target(const DisplayObject& object, Point local) const
    {
        auto* c = object.asContainer();
        if (c && !c->mouseChildren()) {
            // The children lend only their shapes here: the result is the container or null, and a
            // child's own mouseEnabled is not consulted.
            return object.mouseEnabled() && shapeHit(object, local) ? &object : nullptr;
        }
        if (c) {
            const auto& children = c->childList();
            // Later children are drawn over earlier ones, so going backwards finds the topmost
            // first.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                const DisplayObject& child = **it;
                if (!takesPart(child)) {
                    continue;
                }
                auto childLocal = toLocal(child, local);
                if (!childLocal) {
                    continue;
                }
                // A null result lets the search go on to the siblings beneath, so a child that is
                // hit but not mouse-enabled does not block them.
                if (const DisplayObject* found = target(child, *childLocal)) {
                    return found;
                }
            }
        }
        // Tested after the children because the container's own content lies below them.
        return object.mouseEnabled() && object.hitTestContent(local) ? &object : nullptr;
    }

    void under(const DisplayObject& object, Point local, std::vector<std::shared_ptr<DisplayObject>>& out) const
    {
        auto* c = object.asContainer();
        if (!c) {
            return;
        }
        for (const auto& child : c->childList()) {
            if (!takesPart(*child)) {
                continue;
            }
            auto childLocal = toLocal(*child, local);
            if (!childLocal) {
                continue;
            }
            if (child->hitTestContent(*childLocal)) {
                out.push_back(child);
            }
            // Descends even when the child's own content missed, since its descendants may reach
            // beyond it.
            under(*child, *childLocal, out);
        }
    }

    [[nodiscard]] bool insideMask(const DisplayObject& object) const
    {
        const DisplayObject* mask = object.mask().get();
        if (!mask || mask == &object) {
            return true;
        }
        // The mask may sit anywhere in the tree, so the global point is used with the mask's full
        // transform instead of the local point of the walk. A mask whose matrix has no inverse
        // covers nothing, so nothing is inside it.
        auto inverse = mask->concatenatedMatrix().inverted();
        return inverse && plainShapeHit(*mask, inverse->transformPoint(_global));
    }

private:
    Point _global;
    MaskSet _masks;
};

std::optional<Point> rootLocal(const DisplayObject& root, Point global)
{
    // Takes in the transforms of all ancestors, so `root` may be any object in a larger tree.
    auto inverse = root.concatenatedMatrix().inverted();
    if (!inverse) {
        return std::nullopt;
    }
    return inverse->transformPoint(global);
}

} // namespace

std::shared_ptr<DisplayObject> pointerTarget(const DisplayObject& root, Point global)
{
    Walker walker(root, global);
    auto local = rootLocal(root, global);
    if (!local || !walker.takesPart(root)) {
        return nullptr;
    }
    const DisplayObject* found = walker.target(root, *local);
    if (!found) {
        return nullptr;
    }
    // The walk is a const pass; the caller dispatches to what it found.
    return std::const_pointer_cast<DisplayObject>(found->self());
}

bool hitTestShape(const DisplayObject& object, Point global)
{
    auto local = rootLocal(object, global);
    if (!local) {
        return false;
    }
    Walker walker(object, global);
    // Calls insideMask rather than takesPart, so an object that is hidden or serves as a mask can
    // still be tested.
    return walker.insideMask(object) && walker.shapeHit(object, *local);
}

std::vector<std::shared_ptr<DisplayObject>> getObjectsUnderPoint(const DisplayObjectContainer& root, Point global)
{
    std::vector<std::shared_ptr<DisplayObject>> out;
    Walker walker(root, global);
    auto local = rootLocal(root, global);
    // The root's visibility and mask decide for the whole result, though the root itself is never
    // listed.
    if (local && walker.takesPart(root)) {
        walker.under(root, *local, out);
    }
    return out;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    if (shapeFlag) {
        return hitTestShape(*this, {stageX, stageY});
    }
    // Only the bounding box counts here, so an empty corner beside a round shape is a hit.
    return getBounds(nullptr).contains(stageX, stageY);
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObjectContainer::getObjectsUnderPoint(Point global) const
{
    // The qualification is needed: the bare name would find this member function and not the free
    // one.
    return platform::getObjectsUnderPoint(*this, global);
}

} // namespace platform

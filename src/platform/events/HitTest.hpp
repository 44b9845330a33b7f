#pragma once
// Hit testing of the display tree: pure functions of the tree and a point,
// with no events sent and nothing changed.
//
// Points are in the coordinates of the top of the tree (the stage's when on it).
// An object is under a point when the point lies on its drawn content
// (hitTestContent, transparent fills included) or on a visible descendant's.
// Invisible objects and everything below them are never under a point; a
// point outside an object's mask (the mask's drawn content, placed by the
// mask's own transform) is not on the object; an object serving as a mask is
// itself never under a point, as it is never shown.
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>
#include <vector>

namespace platform {

/// The object a pointer event at `global` goes to, searched from `root` down,
/// topmost child first: the first object hit that takes pointer events. An
/// object with mouseEnabled false never is the target, and points on its own
/// content go to whatever lies below. A container with mouseChildren false is
/// the target (when mouse-enabled) wherever its children are hit. Null when
/// nothing takes the point. `root` must be owned by a shared_ptr.
[[nodiscard]] std::shared_ptr<DisplayObject> pointerTarget(const DisplayObject& root, Point global);

/// Whether `global` lies on the drawn content of `object` or of its visible
/// descendants, masks honoured. The object's own visibility is not looked at.
[[nodiscard]] bool hitTestShape(const DisplayObject& object, Point global);

/// Every object below `root` whose own content lies under `global`, in drawing
/// order (bottom first, so the topmost is last; a container before its
/// children). mouseEnabled and mouseChildren do not matter here.
[[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> getObjectsUnderPoint(const DisplayObjectContainer& root,
                                                                               Point global);

} // namespace platform

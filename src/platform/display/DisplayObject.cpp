/*
 * Keeps the position, scale, rotation, mask link and life cycle of an object on the display tree.
 * The transform setters only store values and mark the matrix stale; matrix() rebuilds it on the
 * next read, and bounds, hit coordinates and sizes all build on that. Questions about the whole
 * tree, such as stage() or concatenatedMatrix(), walk the plain parent pointers upwards. Events go
 * to the target first and then up a path recorded beforehand, while destroy() strips listeners and
 * references before it leaves the parent.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/RenderCache.hpp"
#include "platform/display/Stage.hpp"

#include <atomic>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace platform {

namespace {
std::atomic<long> g_live{0};
}

DisplayObject::DisplayObject() { ++g_live; }

DisplayObject::~DisplayObject()
{
    // The mask may outlive this object, so its use count has to drop here; otherwise isMask()
    // would stay true and it would never be drawn again.
    if (_mask) {
        --_mask->_maskUses;
    }
    --g_live;
}

long DisplayObject::liveCount() { return g_live.load(); }

void DisplayObject::setX(double v)
{
    _x = v;
    invalidate();
}

void DisplayObject::setY(double v)
{
    _y = v;
    invalidate();
}

void DisplayObject::setPosition(double x, double y)
{
    _x = x;
    _y = y;
    invalidate();
}

void DisplayObject::setScaleX(double v)
{
    _scaleX = v;
    invalidate();
}

void DisplayObject::setScaleY(double v)
{
    _scaleY = v;
    invalidate();
}

void DisplayObject::setScale(double v)
{
    _scaleX = _scaleY = v;
    invalidate();
}

// The stored angle lies above -180 and up to 180: 270 becomes -90, 540 becomes 180, and -180
// becomes 180. NaN and infinity are ignored and leave the old angle.
void DisplayObject::setRotation(double degrees)
{
    if (!std::isfinite(degrees)) {
        return;
    }
    double r = std::fmod(degrees, 360.0);
    if (r > 180) {
        r -= 360;
    } else if (r <= -180) {
        r += 360;
    }
    _rotation = r;
    invalidate();
}

const Matrix& DisplayObject::matrix() const
{
    if (_matrixDirty) {
        double rad = _rotation * std::numbers::pi / 180.0;
        double cs = std::cos(rad), sn = std::sin(rad);
        // Quarter turns come out exact so that pixel art stays on the grid.
        if (_rotation == 90 || _rotation == -90) {
            // The exact comparisons work because setRotation stores whole turns reduced without
            // rounding; -180 needs no case since it is stored as 180.
            cs = 0;
        } else if (_rotation == 180) {
            sn = 0;
        }
        _matrix = Matrix{cs * _scaleX, sn * _scaleX, -sn * _scaleY, cs * _scaleY, _x, _y};
        _matrixDirty = false;
    }
    return _matrix;
}

void DisplayObject::setCacheAsBitmap(bool v)
{
    _cacheAsBitmap = v;
    if (!v) {
        _renderCache.reset();
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m)
{
    if (m.get() == this) {
        throw std::logic_error("setMask: an object cannot be its own mask");
    }
    if (m == _mask) {
        return;
    }
    // The old mask is uncounted before the assignment below, which may release the last reference
    // to it.
    if (_mask) {
        --_mask->_maskUses;
    }
    _mask = std::move(m);
    if (_mask) {
        ++_mask->_maskUses;
    }
}

Matrix DisplayObject::concatenatedMatrix() const
{
    // Each step applies the next parent's matrix after what is gathered so far. A child at x 10 in
    // a parent at x 5 with scale 2 lands at 10 * 2 + 5 = 25.
    Matrix m = matrix();
    for (const DisplayObject* p = _parent; p; p = p->_parent) {
        m = m.concat(p->matrix());
    }
    return m;
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().transformPoint(local); }

Point DisplayObject::globalToLocal(Point global) const
{
    auto inv = concatenatedMatrix().inverted();
    // A scale of 0 anywhere up the tree leaves no inverse; the answer is then the origin.
    return inv ? inv->transformPoint(global) : Point{0, 0};
}

// Recurses through the subtree, bringing each child's box into this object's coordinates.
// Invisible children and masks count too.
Rectangle DisplayObject::localBounds() const
{
    Rectangle r = contentBounds();
    if (auto* c = asContainer()) {
        for (const auto& child : c->childList()) {
            r = r.unite(child->matrix().transformRect(child->localBounds()));
        }
    }
    return r;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const
{
    // Goes up to the top of the tree and back down through the inverse of `space`, so `space` need
    // not be an ancestor.
    Matrix toSpace = concatenatedMatrix();
    if (space) {
        if (auto inv = space->concatenatedMatrix().inverted()) {
            toSpace = toSpace.concat(*inv);
        }
    }
    return toSpace.transformRect(localBounds());
}

double DisplayObject::width() const { return matrix().transformRect(localBounds()).width; }

double DisplayObject::height() const { return matrix().transformRect(localBounds()).height; }

void DisplayObject::setWidth(double w)
{
    // Measured without this object's own scale, so the current scaleX does not matter: a base of
    // 50 and w of 100 give scaleX 2.
    double base = localBounds().width;
    if (base > 0) {
        setScaleX(w / base);
    }
}

void DisplayObject::setHeight(double h)
{
    double base = localBounds().height;
    if (base > 0) {
        setScaleY(h / base);
    }
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->_parent) {
        top = top->_parent;
    }
    // The flag is what makes the static_cast below valid; the top of a detached tree is some other
    // object.
    if (!top->_isStage) {
        return nullptr;
    }
    return static_cast<Stage*>(const_cast<DisplayObject*>(top));
}

std::shared_ptr<DisplayObject> DisplayObject::self()
{
    // Also empty while a constructor runs, so self() throws when called from there.
    auto p = weak_from_this().lock();
    if (!p) {
        throw std::logic_error("Display object is not owned by a shared_ptr; make it with std::make_shared");
    }
    return p;
}

std::shared_ptr<const DisplayObject> DisplayObject::self() const
{
    auto p = weak_from_this().lock();
    if (!p) {
        throw std::logic_error("Display object is not owned by a shared_ptr; make it with std::make_shared");
    }
    return p;
}

void DisplayObject::destroy()
{
    if (_destroyed) {
        return;
    }
    // Set before anything else, so that a handler calling destroy() again during the removal
    // returns at once.
    _destroyed = true;
    // Keep this object alive until the end even if the parent held the last reference.
    auto keep = weak_from_this().lock();
    removeAllEventListeners();
    removeListenersOwnedBy(this);
    // With multiple inheritance the complete object can start at another address than this base,
    // so both addresses are tried as owner.
    removeListenersOwnedBy(dynamic_cast<const void*>(this));
    setMask(nullptr);
    _filters.clear();
    _renderCache.reset();
    if (_parent) {
        _parent->removeChild(this);
    }
}

bool DisplayObject::dispatchEvent(Event& event)
{
    auto keep = weak_from_this().lock();
    // Weak references let handlers free an ancestor: it is skipped. One merely detached during
    // dispatch still gets the event.
    std::vector<std::weak_ptr<DisplayObject>> path;
    if (event.bubbles()) {
        for (DisplayObject* p = _parent; p; p = p->_parent) {
            path.push_back(p->weak_from_this());
        }
    }
    auto* mouse = dynamic_cast<MouseEvent*>(&event);
    auto deliver = [&](DisplayObject& at, Event::Phase phase) {
        event._phase = phase;
        // Worked out anew for each receiver, just before its listeners run, so moves made by
        // earlier handlers count.
        if (mouse) {
            Point local = at.globalToLocal({mouse->stageX, mouse->stageY});
            mouse->localX = local.x;
            mouse->localY = local.y;
        }
        at.notifyListeners(event);
    };
    event._target = this;
    deliver(*this, Event::Phase::AtTarget);
    for (const auto& weak : path) {
        if (event.isPropagationStopped()) {
            break;
        }
        if (auto at = weak.lock()) {
            deliver(*at, Event::Phase::Bubbling);
        }
    }
    return !event.isPropagationStopped();
}

} // namespace platform

#pragma once
// The base of everything on the display tree.
//
// Ownership: display objects are made with std::make_shared and held by
// shared_ptr; a container owns its children and each child keeps a plain
// pointer to its parent, cleared on removal. destroy() is idempotent: it
// removes the object's listeners (on itself and those it registered
// elsewhere), drops its references and leaves its parent; the object stays
// valid memory while anything holds it and answers isDestroyed().
#include "platform/display/Geometry.hpp"
#include "platform/events/EventDispatcher.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObjectContainer;
class Stage;
struct RenderContext;
struct RenderCache;

struct DropShadowFilter {
    double distance = 4;
    double angle = 45; // degrees
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- transform (in the parent's coordinates; rotation in degrees) ---
    [[nodiscard]] double x() const { return _x; }
    [[nodiscard]] double y() const { return _y; }
    [[nodiscard]] double scaleX() const { return _scaleX; }
    [[nodiscard]] double scaleY() const { return _scaleY; }
    [[nodiscard]] double rotation() const { return _rotation; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    /// Normalised to -180..180.
    void setRotation(double degrees);
    /// Local to parent, recomputed only after a change.
    [[nodiscard]] const Matrix& matrix() const;
    /// Local to the top of the tree (the stage when on it).
    [[nodiscard]] Matrix concatenatedMatrix() const;
    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    // --- appearance ---
    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double v) { _alpha = v; }
    [[nodiscard]] bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }
    [[nodiscard]] const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& t) { _colorTransform = t; }
    [[nodiscard]] const std::vector<DropShadowFilter>& filters() const { return _filters; }
    void setFilters(std::vector<DropShadowFilter> f) { _filters = std::move(f); }
    /// The renderer draws the object and its children once into a cached bitmap
    /// and reuses it while nothing below changes but the object's own position.
    /// Switching it off drops the cache.
    [[nodiscard]] bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool v);
    /// Only the parts of this object under the mask's filled pixels show. The
    /// mask is drawn with its own concatenated transform and is itself not shown.
    /// A vector mask (one fill, no children) clips by its outline whatever the
    /// fill's alpha; any other mask clips by the alpha of its rendered pixels.
    /// An object as its own mask is a std::logic_error.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> m);
    /// True while the object serves as some object's mask (and is therefore not drawn).
    [[nodiscard]] bool isMask() const { return _maskUses > 0; }

    // --- size ---
    /// Bounds of the object and its children in `space`'s coordinates
    /// (nullptr: the top of the tree, the stage when on it).
    [[nodiscard]] Rectangle getBounds(const DisplayObject* space) const;
    /// Bounds in the object's own coordinates.
    [[nodiscard]] Rectangle localBounds() const;
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    /// Scales so that the width in the parent becomes `w` (nothing for empty content).
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // --- input ---
    [[nodiscard]] bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }
    /// Whether a point in stage coordinates hits the object: by its bounds, or
    /// with `shapeFlag` by its drawn content and its children's.
    [[nodiscard]] bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // --- tree ---
    [[nodiscard]] DisplayObjectContainer* parent() const { return _parent; }
    /// The stage when the object is on it, else null.
    [[nodiscard]] Stage* stage() const;
    /// The shared_ptr that owns this object; a std::logic_error if none does.
    [[nodiscard]] std::shared_ptr<DisplayObject> self();
    [[nodiscard]] std::shared_ptr<const DisplayObject> self() const;

    // --- content, for subclasses ---
    /// Bounds of the object's own drawing (not its children), local coordinates.
    [[nodiscard]] virtual Rectangle contentBounds() const { return {}; }
    /// Draws the object's own content (children are drawn by the renderer).
    virtual void renderContent(const RenderContext&) const {}
    /// Whether a local point lies on the object's own drawn content.
    [[nodiscard]] virtual bool hitTestContent(Point /*local*/) const { return false; }
    /// A value that changes whenever the object's own drawing changes (not its
    /// transform or children); cached bitmaps above it are redrawn when it does.
    [[nodiscard]] virtual std::uint64_t contentVersion() const { return _contentVersion; }
    /// This object as a container, else null: asked of every object on every pass over
    /// the tree, where a dynamic_cast would cost more than the rest of the visit.
    [[nodiscard]] virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

    // --- life ---
    virtual void destroy();
    [[nodiscard]] bool isDestroyed() const { return _destroyed; }
    /// Display objects currently alive in the process (for leak checks in tests).
    [[nodiscard]] static long liveCount();

    /// Dispatches to this object and, for a bubbling event, to its ancestors;
    /// the path is fixed when dispatch starts.
    bool dispatchEvent(Event& event) override;

protected:
    [[nodiscard]] bool isStageObject() const { return _isStage; }
    void markAsStage() { _isStage = _onStage = true; }
    /// Subclasses call this whenever what renderContent draws changes.
    void contentChanged() { ++_contentVersion; }

private:
    friend class DisplayObjectContainer;
    friend class Renderer;
    void invalidate() { _matrixDirty = true; }

    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _cacheAsBitmap = false;
    bool _destroyed = false;
    bool _isStage = false;
    bool _onStage = false; // addedToStage sent and removedFromStage not yet
    mutable bool _matrixDirty = false;
    mutable Matrix _matrix;
    std::string _name;
    ColorTransform _colorTransform;
    std::vector<DropShadowFilter> _filters;
    std::shared_ptr<DisplayObject> _mask;
    int _maskUses = 0; // how many objects use this one as their mask
    std::uint64_t _contentVersion = 0;
    mutable std::unique_ptr<RenderCache> _renderCache; // the renderer's, for cacheAsBitmap
    DisplayObjectContainer* _parent = nullptr;
};

} // namespace platform

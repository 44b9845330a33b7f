#include "platform/display/Renderer.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/RenderCache.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/display/RenderParts.hpp"
#include "platform/display/ShadowFilter.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

using namespace renderparts;
using IntRect = PixelRect;

// Larger subtrees are drawn every frame rather than cached.
constexpr long MAX_CACHE_PIXELS = 2048L * 2048L;
// Masks whose content is masked again, deeper than this, are not followed.
constexpr int MAX_MASK_DEPTH = 16;

void setMatrix(cairo_t* cr, const Matrix& m)
{
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr, &cm);
}

/// The drawing of a mask when it is exactly one fill and nothing else, else null.
const Graphics* vectorMask(const DisplayObject& mask)
{
    if (auto* shape = dynamic_cast<const Shape*>(&mask)) {
        return &shape->graphics();
    }
    if (auto* sprite = dynamic_cast<const Sprite*>(&mask); sprite && sprite->numChildren() == 0) {
        return &sprite->graphics();
    }
    return nullptr;
}

enum class Cover { Nothing, Covers, Not };

/// Whether the first thing drawn under `o` is an opaque bitmap that covers the
/// block `area` of the target, so that nothing drawn before it would show there.
/// Bitmaps without pixels draw nothing and leave the question to what follows.
Cover firstDrawingCovers(const DisplayObject& o, const Matrix& m, const IntRect& area, int depth)
{
    if (depth > 64 || !invertible(m)) {
        return Cover::Not;
    }
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
        const BitmapData* data = bitmap->bitmapData().get();
        if (!data || data->width() <= 0 || data->height() <= 0) {
            return Cover::Nothing;
        }
        if (m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0) {
            return Cover::Not;
        }
        // Placed as the bitmap places itself: snapped to whole pixels.
        double x = std::round(m.tx), y = std::round(m.ty);
        return x <= area.x0 && y <= area.y0 && x + data->width() >= area.x1 && y + data->height() >= area.y1 &&
                       data->isOpaque()
                   ? Cover::Covers
                   : Cover::Not;
    }
    auto* c = o.asContainer();
    if (!c || drawable(o.contentBounds())) {
        return Cover::Not;
    }
    for (const auto& child : c->childList()) {
        if (!child->visible() || child->isMask()) {
            continue;
        }
        // The first child drawn decides; it must be drawn plainly, at full strength.
        if (child->mask() || !child->filters().empty() || child->alpha() != 1 ||
            !child->colorTransform().isIdentity()) {
            return Cover::Not;
        }
        Cover first = firstDrawingCovers(*child, child->matrix().concat(m), area, depth + 1);
        if (first != Cover::Nothing) {
            return first;
        }
    }
    return Cover::Nothing;
}

bool coveredByFirstDrawing(const DisplayObject& root, const IntRect& area)
{
    return firstDrawingCovers(root, Matrix{}, area, 0) == Cover::Covers;
}

} // namespace

struct Renderer::Impl {
    struct Target {
        cairo_t* cr;
        IntRect clip; // in the target's pixels; cairo's own clip is never larger
    };

    /// A scratch block of target pixels from the pool, transparent, addressed in
    /// target coordinates (the surface's device offset places it). Released in
    /// reverse order of taking.
    class Layer {
    public:
        Layer(Impl& impl, IntRect block) : _impl(impl), area(block)
        {
            if (impl.used == impl.pool.size()) {
                impl.pool.push_back(std::make_unique<std::vector<std::uint32_t>>());
            }
            auto& buffer = *impl.pool[impl.used++];
            std::size_t n = std::size_t(area.width()) * std::size_t(area.height());
            if (buffer.size() < n) {
                buffer.resize(n);
            }
            std::fill_n(buffer.begin(), n, 0u);
            data = buffer.data();
            surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32,
                                                          area.width(), area.height(), area.width() * 4);
            cairo_surface_set_device_offset(surface, -area.x0, -area.y0);
            cr = cairo_create(surface);
        }
        ~Layer()
        {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            --_impl.used;
        }
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;

        [[nodiscard]] Target target() const { return {cr, area}; }

    private:
        Impl& _impl;

    public:
        IntRect area;
        std::uint32_t* data = nullptr;
        cairo_surface_t* surface = nullptr;
        cairo_t* cr = nullptr;
    };

    std::vector<std::unique_ptr<std::vector<std::uint32_t>>> pool;
    std::size_t used = 0;
    ShadowFilter shadow;
    Matrix space;       // root coordinates -> the pixels of the target being drawn
    IntRect frame;      // the whole target, whatever part of it is being drawn
    Matrix rootInverse; // top of the tree -> root coordinates (masks live anywhere on the tree)
    bool busy = false;
    int maskDepth = 0;

    void drawChild(const DisplayObject& o, const Matrix& parentMatrix, const ColorTransform& parentTransform,
                   const Target& t)
    {
        if (!o.visible() || o.isMask()) {
            return;
        }
        Matrix m = o.matrix().concat(parentMatrix);
        if (o.alpha() == 1 && o.colorTransform().isIdentity()) {
            drawWith(o, m, parentTransform, t, false);
        } else {
            drawWith(o, m, parentTransform.concat(ownTransform(o)), t, false);
        }
    }

    void drawWith(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, const Target& t, bool root)
    {
        if (!invertible(m) || t.clip.empty() || (!(ct.alphaMultiplier > 0) && !(ct.alphaOffset > 0))) {
            return;
        }
        auto* c = o.asContainer();
        const DisplayObject* mask = root ? nullptr : o.mask().get();
        if (mask == &o) {
            mask = nullptr;
        }
        bool filters = !root && !o.filters().empty();
        bool cached = !root && o.cacheAsBitmap();
        // Alpha alone can be taken off and applied to the finished group.
        bool split = ct.alphaOffset == 0 && ct.alphaMultiplier < 1;
        bool group = split && c && drawables(o, *c) > 1;
        if (!mask && !filters && !cached && !group) {
            drawPlain(o, c, m, ct, t); // the common path: straight onto the target
            return;
        }

        Target inner = t;
        bool clipped = false;
        Matrix maskMatrix;
        if (mask) {
            if (maskDepth >= MAX_MASK_DEPTH) {
                return;
            }
            maskMatrix = mask->concatenatedMatrix().concat(rootInverse).concat(space);
            if (!invertible(maskMatrix)) {
                return; // a mask scaled to nothing lets nothing through
            }
            if (const Graphics* g = vectorMask(*mask)) {
                cairo_save(t.cr);
                setMatrix(t.cr, maskMatrix);
                cairo_new_path(t.cr);
                if (g->appendSoleFillPath(t.cr)) {
                    cairo_set_fill_rule(t.cr, CAIRO_FILL_RULE_EVEN_ODD);
                    cairo_clip(t.cr);
                    inner.clip = t.clip.intersect(outward(box(maskMatrix, g->bounds())));
                    clipped = true;
                    mask = nullptr;
                } else {
                    cairo_new_path(t.cr);
                    cairo_restore(t.cr);
                }
            }
        }
        if (!mask && !filters && !cached && !group) {
            drawPlain(o, c, m, ct, inner);
        } else {
            drawLayered(o, c, m, ct, inner, mask, maskMatrix, filters, cached, split);
        }
        if (clipped) {
            cairo_restore(t.cr);
        }
    }

    /// Content, then children, straight onto the target.
    void drawPlain(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& m, const ColorTransform& ct,
                   const Target& t)
    {
        Rectangle content = o.contentBounds();
        if (drawable(content) && !outward(box(m, content)).intersect(t.clip).empty()) {
            cairo_save(t.cr);
            setMatrix(t.cr, m);
            o.renderContent(RenderContext{t.cr, ct});
            cairo_restore(t.cr);
        }
        if (c) {
            for (const auto& child : c->childList()) {
                drawChild(*child, m, ct, t);
            }
        }
    }

    /// The object drawn apart (a layer or its cache), then filtered, masked and
    /// composited with its alpha.
    void drawLayered(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& m, const ColorTransform& ct,
                     const Target& t, const DisplayObject* mask, const Matrix& maskMatrix, bool filters, bool cached,
                     bool split)
    {
        double alpha = 1;
        ColorTransform inside = ct;
        if (split) {
            alpha = ct.alphaMultiplier;
            inside.alphaMultiplier = 1;
        }
        std::optional<Layer> layer;
        cairo_surface_t* source = nullptr;
        double sourceX = 0, sourceY = 0;
        IntRect sourceArea;
        const RenderCache* cache = cached ? refreshCache(o, c, m, inside) : nullptr;
        if (cache) {
            if (!cache->image) {
                return; // nothing to show
            }
            int ix = int(std::floor(m.tx)) + cache->offsetX, iy = int(std::floor(m.ty)) + cache->offsetY;
            source = cache->image->surface();
            sourceX = ix;
            sourceY = iy;
            sourceArea = {ix, iy, ix + cache->image->width(), iy + cache->image->height()};
        } else {
            // A filter's layer is the whole object's, whatever part is drawn: a
            // shadow depends on pixels far off, an inner one on the object's edges.
            ShadowFilter::Reach reach = filters ? totalReach(o.filters()) : ShadowFilter::Reach{};
            IntRect area = outward(subtreeBounds(o, c, m, filters)).intersect(filters ? grown(frame, reach) : t.clip);
            if (area.empty()) {
                return;
            }
            layer.emplace(*this, area);
            drawPlain(o, c, m, inside, layer->target());
            if (filters) {
                cairo_surface_flush(layer->surface);
                for (const auto& f : o.filters()) {
                    shadow.apply(layer->data, area.width(), area.height(), f);
                }
                cairo_surface_mark_dirty(layer->surface);
            }
            source = layer->surface;
            sourceArea = area;
        }
        IntRect shown = sourceArea.intersect(t.clip);
        if (shown.empty()) {
            return;
        }
        if (!mask) {
            composite(t.cr, source, sourceX, sourceY, alpha);
            return;
        }
        // The object's pixels, kept only where the mask has alpha.
        Layer masked(*this, shown);
        composite(masked.cr, source, sourceX, sourceY, 1);
        Layer coverage(*this, shown);
        ++maskDepth;
        drawWith(*mask, maskMatrix, ColorTransform{}, coverage.target(), true);
        --maskDepth;
        cairo_surface_flush(coverage.surface);
        cairo_set_operator(masked.cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(masked.cr, coverage.surface, 0, 0);
        cairo_paint(masked.cr);
        cairo_surface_flush(masked.surface);
        composite(t.cr, masked.surface, 0, 0, alpha);
    }

    static void composite(cairo_t* cr, cairo_surface_t* source, double x, double y, double alpha)
    {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, source, x, y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        if (alpha >= 1) {
            cairo_paint(cr);
        } else {
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
    }

    /// The object's cached image, redrawn when its subtree, its transform
    /// (but for whole-pixel moves) or the colour it is drawn with changed.
    /// Null when it is too large to cache.
    const RenderCache* refreshCache(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& m,
                                    const ColorTransform& inside)
    {
        RenderCache& rc = Renderer::cacheOf(o);
        double ix = std::floor(m.tx), iy = std::floor(m.ty);
        Matrix fraction = m;
        fraction.tx -= ix;
        fraction.ty -= iy;
        Digest d;
        digest(d, o, false, 0);
        if (rc.valid && rc.drawnWith == fraction && rc.colorTransform == inside && rc.signature == d.value()) {
            return &rc;
        }
        IntRect area = outward(subtreeBounds(o, c, fraction, true));
        if (long(area.width()) * long(area.height()) > MAX_CACHE_PIXELS) {
            rc = RenderCache{};
            return nullptr;
        }
        rc.valid = true;
        rc.drawnWith = fraction;
        rc.colorTransform = inside;
        rc.signature = d.value();
        rc.offsetX = area.x0;
        rc.offsetY = area.y0;
        if (area.empty()) {
            rc.image.reset();
            return &rc;
        }
        if (!rc.image || rc.image->width() != area.width() || rc.image->height() != area.height()) {
            rc.image = std::make_unique<BitmapData>(area.width(), area.height(), true, 0);
        } else {
            rc.image->fillRect(rc.image->rect(), 0);
        }
        // Drawn in the image's own pixels: everything shifts by the image's place on the target.
        Matrix shift = Matrix::translation(-(ix + area.x0), -(iy + area.y0));
        Matrix savedSpace = space;
        IntRect savedFrame = frame;
        space = space.concat(shift);
        frame = {0, 0, area.width(), area.height()};
        cairo_t* cr = cairo_create(rc.image->surface());
        drawPlain(o, c, fraction.concat(Matrix::translation(-area.x0, -area.y0)), inside,
                  Target{cr, {0, 0, area.width(), area.height()}});
        cairo_destroy(cr);
        space = savedSpace;
        frame = savedFrame;
        rc.image->flush();
        for (const auto& f : o.filters()) {
            shadow.apply(rc.image->pixels(), area.width(), area.height(), f);
        }
        rc.image->markDirty();
        return &rc;
    }

    /// How many things a container draws, counting no further than 2.
    static int drawables(const DisplayObject& o, const DisplayObjectContainer& c)
    {
        int n = drawable(o.contentBounds()) ? 1 : 0;
        for (const auto& child : c.childList()) {
            if (n > 1) {
                break;
            }
            if (child->visible() && !child->isMask()) {
                ++n;
            }
        }
        return n;
    }
};

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

RenderCache& Renderer::cacheOf(const DisplayObject& object)
{
    if (!object._renderCache) {
        object._renderCache = std::make_unique<RenderCache>();
    }
    return *object._renderCache;
}

void Renderer::draw(const DisplayObject& root, BitmapData& target, const Matrix& matrix, const Rectangle* clip)
{
    if (target.width() <= 0 || target.height() <= 0) {
        return;
    }
    IntRect area{0, 0, target.width(), target.height()};
    if (clip) {
        if (clip->isEmpty()) {
            return;
        }
        area = area.intersect({int(std::floor(clip->x)), int(std::floor(clip->y)), int(std::ceil(clip->right())),
                               int(std::ceil(clip->bottom()))});
    }
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(target.surface()), cairo_destroy);
    if (clip) {
        cairo_rectangle(cr.get(), clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr.get());
    }
    drawOn(root, cr.get(), {0, 0, target.width(), target.height()}, area, matrix);
    cr.reset();
    cairo_surface_flush(target.surface());
    target.markDirty();
}

void Renderer::drawOn(const DisplayObject& root, cairo_t* cr, const PixelRect& frame, const PixelRect& area,
                      const Matrix& matrix)
{
    Impl& impl = *_impl;
    if (impl.busy) {
        throw std::logic_error("Renderer::draw: this renderer is already drawing (a draw from inside renderContent?)");
    }
    struct Busy {
        Impl& impl;
        ~Busy() { impl.busy = false; }
    } busy{impl};
    impl.busy = true;
    impl.space = matrix;
    impl.frame = frame;
    impl.rootInverse = root.concatenatedMatrix().inverted().value_or(Matrix{});
    impl.drawWith(root, matrix, ColorTransform{}, Impl::Target{cr, area}, true);
}

void Renderer::renderFrame(const DisplayObject& root, BitmapData& target, std::uint32_t background)
{
    // A full-screen opaque background would paint over the fill anyway.
    if (!coveredByFirstDrawing(root, {0, 0, target.width(), target.height()})) {
        target.fillRect(target.rect(), background);
    }
    draw(root, target);
}

void Renderer::renderRegions(const DisplayObject& root, BitmapData& target, const std::vector<PixelRect>& regions,
                             std::uint32_t background)
{
    IntRect whole{0, 0, target.width(), target.height()};
    for (const auto& region : regions) {
        IntRect r = region.intersect(whole);
        if (r.empty()) {
            continue;
        }
        if (!coveredByFirstDrawing(root, r)) {
            target.fillRect({double(r.x0), double(r.y0), double(r.width()), double(r.height())}, background);
        }
        // A surface over just the block, not a clip: cairo composites clipped
        // drawing by another path whose rounding differs from the whole frame's.
        target.flush();
        auto* origin = reinterpret_cast<unsigned char*>(target.pixels() + std::size_t(r.y0) * target.width() + r.x0);
        cairo_surface_t* block = cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, r.width(), r.height(),
                                                                     target.width() * 4);
        cairo_surface_set_device_offset(block, -r.x0, -r.y0);
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> held(block, cairo_surface_destroy);
        std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(block), cairo_destroy);
        drawOn(root, cr.get(), whole, r, Matrix{});
        cr.reset();
        cairo_surface_flush(block);
        target.markDirty();
    }
}

Renderer& Renderer::shared()
{
    static thread_local Renderer renderer;
    return renderer;
}

void renderStage(const DisplayObject& root, BitmapData& target, std::uint32_t background)
{
    Renderer::shared().renderFrame(root, target, background);
}

} // namespace platform

#pragma once
// Draws a display tree into a BitmapData with cairo: a const pass that
// changes nothing on the tree (only caches the renderer owns: cacheAsBitmap
// images, and scratch layers kept between frames so that a frame allocates
// nothing large).
//
// Honoured on every object below the root: visible, transform, alpha,
// colour transform (concatenated down to the content, which applies it),
// masks (placed by the mask's own concatenated transform; a mask is never
// drawn itself), drop-shadow filters (in target pixels, unscaled by
// transforms) and cacheAsBitmap. A container with alpha below 1 and more than
// one thing to draw is composited as one group; everything else draws
// straight onto the target. Each renderContent call runs between cairo_save
// and cairo_restore with cairo set to the object's local coordinates.
//
// Misuse: the tree must not change during the pass (renderContent must not
// touch it), and a renderer draws one tree at a time (BitmapData::draw from
// inside renderContent is a programming error).
#include "platform/display/BitmapData.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/PixelRect.hpp"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

class DisplayObject;
struct RenderCache;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws `root` and its children over what `target` holds. The root's own
    /// transform, alpha, colour transform, mask, filters, cacheAsBitmap and
    /// visibility are not applied; `matrix` maps its coordinates to the
    /// target's pixels; `clip` (target pixels) limits the area drawn.
    void draw(const DisplayObject& root, BitmapData& target, const Matrix& matrix = {},
              const Rectangle* clip = nullptr);

    /// One frame: fills `target` with `background` (straight ARGB), then draws `root` at (0, 0).
    void renderFrame(const DisplayObject& root, BitmapData& target, std::uint32_t background = 0xFF000000);

    /// Part of a frame: each block of `regions` (target pixels, not overlapping)
    /// is filled with `background` and drawn again, the rest of `target` kept.
    /// Blocks of whole rows (RedrawRegions) give the same pixels as renderFrame;
    /// narrower ones may differ by a rounding step where shapes cross their sides.
    void renderRegions(const DisplayObject& root, BitmapData& target, const std::vector<PixelRect>& regions,
                       std::uint32_t background = 0xFF000000);

    /// The renderer of the calling thread, for callers that keep none (BitmapData::draw).
    [[nodiscard]] static Renderer& shared();

private:
    struct Impl;
    /// Draws on `cr`, whose target spans `frame`, the part `area` of it.
    void drawOn(const DisplayObject& root, cairo_t* cr, const PixelRect& frame, const PixelRect& area,
                const Matrix& matrix);
    static RenderCache& cacheOf(const DisplayObject& object);
    std::unique_ptr<Impl> _impl;
};

/// Renders a stage (or any root) into a target of its size: renderFrame on the shared renderer.
void renderStage(const DisplayObject& root, BitmapData& target, std::uint32_t background = 0xFF000000);

} // namespace platform

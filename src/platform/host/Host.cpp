/*
 * Runs the frames that the window host and the headless host share, and keeps the picture they
 * show. Input records gather in a queue until they are handed to the router; a frame then lets the
 * stage's handlers act, redraws what changed and notes where. Outlines are painted straight into
 * the frame image with the pixels under them set aside, so old outlines must come off before
 * drawing and new ones go on after it.
 */
#include "platform/host/Host.hpp"

#include "platform/display/PngCapture.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

/// The strips of a block's edge, `width` pixels thick, apart from each other.
std::vector<PixelRect> edgeOf(const PixelRect& r, int width)
{
    // Top and bottom take the full width and the sides the rows left between them, so no pixel
    // lies in two strips. A 10 x 10 block at width 2 gives rows 0-1 and 8-9, then columns 0-1 and
    // 8-9 of rows 2-7; in a block 3 high the bottom shrinks to row 2 and the sides are empty.
    PixelRect top{r.x0, r.y0, r.x1, std::min(r.y1, r.y0 + width)};
    PixelRect bottom{r.x0, std::max(top.y1, r.y1 - width), r.x1, r.y1};
    PixelRect left{r.x0, top.y1, std::min(r.x1, r.x0 + width), bottom.y0};
    PixelRect right{std::max(left.x1, r.x1 - width), top.y1, r.x1, bottom.y0};
    std::vector<PixelRect> strips;
    for (const auto& strip : {top, bottom, left, right}) {
        if (!strip.empty()) {
            strips.push_back(strip);
        }
    }
    return strips;
}

/// Outlines each block on `image`; what the outlines cover goes to `covered` when given.
template <typename Covered>
void outline(BitmapData& image, const std::vector<PixelRect>& blocks, std::uint32_t colour, int width,
             std::vector<Covered>* covered)
{
    image.flush();
    const PixelRect whole{0, 0, image.width(), image.height()};
    std::uint32_t* pixels = image.pixels();
    for (const auto& block : blocks) {
        for (const auto& strip : edgeOf(block.intersect(whole), width)) {
            // The old pixels are copied before the fill, row by row from the top, which is the
            // order takeOutlinesOff() reads them in.
            Covered saved{strip, {}};
            for (int y = strip.y0; y < strip.y1; ++y) {
                std::uint32_t* row = pixels + std::ptrdiff_t(y) * image.width();
                if (covered) {
                    saved.pixels.insert(saved.pixels.end(), row + strip.x0, row + strip.x1);
                }
                std::fill(row + strip.x0, row + strip.x1, colour);
            }
            if (covered) {
                covered->push_back(std::move(saved));
            }
        }
    }
    image.markDirty();
}

/// Adds a block to blocks that stay apart, joining it with those it overlaps.
void addApart(std::vector<PixelRect>& blocks, PixelRect r)
{
    // A join makes r larger, so it may now touch blocks already passed and the search starts over.
    // It ends because each join removes a block.
    for (std::size_t i = 0; i < blocks.size();) {
        if (!blocks[i].intersect(r).empty()) {
            r = r.unite(blocks[i]);
            blocks.erase(blocks.begin() + std::ptrdiff_t(i));
            i = 0;
        } else {
            ++i;
        }
    }
    blocks.push_back(r);
}

} // namespace

Host::Host(Services services, RenderFunction renderer)
    : _scope(std::move(services)),
      _stage(std::make_shared<Stage>()),
      _router(_stage),
      _image(std::make_shared<BitmapData>(_stage->stageWidth(), _stage->stageHeight(), false, 0xFF000000)),
      _renderer(std::move(renderer)),
      _regions(_stage->stageWidth(), _stage->stageHeight(), RedrawRegions::Cut::Blocks)
{
}

Host::~Host()
{
    // Whatever the stage still holds goes while the host's services are in force.
    _stage->destroy();
}

void Host::deliverInput()
{
    // What handlers queue while the input is delivered waits for the next frame.
    std::vector<InputRecord> pending;
    pending.swap(_queue);
    for (const auto& record : pending) {
        _router.deliver(record);
    }
}

void Host::runFrame()
{
    deliverInput();
    EventDispatcher::broadcastEnterFrame();
    services().deferred->deliver();
    // The standard renderer leaves unchanged blocks alone, so an outline still standing there
    // would stay in the picture.
    std::vector<PixelRect> uncovered = takeOutlinesOff();
    if (_renderer) {
        _renderer(*_stage, *_image);
        _changes.assign(1, _regions.bounds());
    } else {
        _changes = _regions.update(*_stage);
        Renderer::shared().renderRegions(*_stage, *_image, _changes);
    }
    if (_stage->showRedrawRegions() && !_changes.empty()) {
        outline(*_image, _changes, OUTLINE_COLOUR, OUTLINE_WIDTH, &_covered);
        _outlinedRegions = _changes;
    }
    // Joined in after the outlining, so that blocks which merely lost an outline are shown again
    // without getting a new one.
    for (const auto& r : uncovered) {
        addApart(_changes, r);
    }
    ++_framesRun;
}

std::vector<PixelRect> Host::takeOutlinesOff()
{
    if (_covered.empty()) {
        _outlinedRegions.clear();
        return {};
    }
    _image->flush();
    std::uint32_t* pixels = _image->pixels();
    for (const auto& saved : _covered) {
        const std::uint32_t* from = saved.pixels.data();
        for (int y = saved.strip.y0; y < saved.strip.y1; ++y) {
            std::copy_n(from, saved.strip.width(), pixels + std::ptrdiff_t(y) * _image->width() + saved.strip.x0);
            from += saved.strip.width();
        }
    }
    _image->markDirty();
    _covered.clear();
    return std::exchange(_outlinedRegions, {});
}

std::shared_ptr<BitmapData> Host::capture() const
{
    // The stage is drawn in full into a separate bitmap and _regions is left alone, so a capture
    // does not use up changes the next frame has to draw.
    auto image = std::make_shared<BitmapData>(_stage->stageWidth(), _stage->stageHeight(), false, 0xFF000000);
    if (_renderer) {
        _renderer(*_stage, *image);
    } else {
        renderStage(*_stage, *image);
    }
    if (_stage->showRedrawRegions()) {
        outline<Covered>(*image, _outlinedRegions, OUTLINE_COLOUR, OUTLINE_WIDTH, nullptr);
    }
    return image;
}

bool Host::capture(const std::string& pngPath) const
{
    return writePng(*capture(), pngPath);
}

} // namespace platform

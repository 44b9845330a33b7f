#pragma once
// What the window host and the headless host share: the stage, the services
// they install, the queue of input records, and the one frame function.
//
// A frame: the input queued since the last frame is delivered, ENTER_FRAME is
// broadcast, the deferred notifications are delivered, and the stage is
// rendered into frameImage(). Nothing in a frame waits on I/O.
//
// With the standard renderer a frame draws only what changed since the last
// one (RedrawRegions, cut in blocks) and says where (frameChanges()), so that a window can
// show just that, or nothing at all when nothing changed.
//
// While the stage asks for it (Stage::showRedrawRegions), each frame's
// redrawn blocks are outlined in frameImage() once the frame is composed; the
// pixels under the outlines are put back before the next frame is composed,
// so the outlines never reach what later frames draw, and the blocks they
// stood on are shown again by that next frame.
#include "platform/display/BitmapData.hpp"
#include "platform/display/RedrawRegions.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/InputRouter.hpp"
#include "platform/system/Services.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Host {
public:
    /// Draws the stage into a bitmap of the stage's size, replacing what was there.
    using RenderFunction = std::function<void(const Stage&, BitmapData&)>;
    /// The display tree's renderer, drawing only what changed (an empty function
    /// stands for it). Any other function redraws the whole frame every time.
    [[nodiscard]] static RenderFunction standardRenderer() { return {}; }

    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    [[nodiscard]] Stage& stage() { return *_stage; }
    [[nodiscard]] const Stage& stage() const { return *_stage; }
    [[nodiscard]] const std::shared_ptr<Stage>& stagePointer() const { return _stage; }
    [[nodiscard]] const InputRouter& input() const { return _router; }

    /// Queues a record; it is delivered at the start of the next frame (or, at
    /// frame rate 0, at the host's next delivery of input).
    void queueInput(const InputRecord& record) { _queue.push_back(record); }

    /// The one frame function.
    void runFrame();
    /// The first step of a frame alone: at frame rate 0 no frames run, but input
    /// (an activation, say) still has to reach the stage.
    void deliverInput();

    /// The image of the last frame (blank before the first).
    [[nodiscard]] const BitmapData& frameImage() const { return *_image; }
    [[nodiscard]] long long framesRun() const { return _framesRun; }
    /// The blocks of frameImage() that the last frame drew again, or took
    /// outlines off (none: it shows what it showed before), without overlaps.
    [[nodiscard]] const std::vector<PixelRect>& frameChanges() const { return _changes; }
    /// The blocks the last frame outlined (none unless the stage asks for outlines).
    [[nodiscard]] const std::vector<PixelRect>& outlinedRegions() const { return _outlinedRegions; }
    /// The outlines' colour and thickness in pixels.
    static constexpr std::uint32_t OUTLINE_COLOUR = 0xFFFF2A2A;
    static constexpr int OUTLINE_WIDTH = 2;
    /// The next frame draws the whole picture again.
    void redrawAll() { _regions.invalidate(); }
    /// Renders the stage as it is now into a new bitmap, without running a frame
    /// (with the last frame's outlines over it, while the stage asks for them).
    [[nodiscard]] std::shared_ptr<BitmapData> capture() const;
    /// The same, written to a PNG file; false (and a trace line) when it cannot be written.
    bool capture(const std::string& pngPath) const;

protected:
    /// Installs `services` (null members keep the ones in force) for the host's lifetime.
    Host(Services services, RenderFunction renderer);

private:
    /// Pixels of frameImage() that an outline covers.
    struct Covered {
        PixelRect strip;
        std::vector<std::uint32_t> pixels;
    };
    /// Puts back what the last frame's outlines covered; returns the blocks they stood on.
    std::vector<PixelRect> takeOutlinesOff();

    ServicesScope _scope; // first: everything below runs on the host's services
    std::shared_ptr<Stage> _stage;
    InputRouter _router;
    std::vector<InputRecord> _queue;
    std::shared_ptr<BitmapData> _image;
    RenderFunction _renderer;
    RedrawRegions _regions;
    std::vector<PixelRect> _changes;
    std::vector<PixelRect> _outlinedRegions;
    std::vector<Covered> _covered;
    long long _framesRun = 0;
};

} // namespace platform

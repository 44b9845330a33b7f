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
#include "platform/display/BitmapData.hpp"
#include "platform/display/RedrawRegions.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/InputRouter.hpp"
#include "platform/system/Services.hpp"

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
    /// The blocks of frameImage() that the last frame drew again (none: it
    /// shows what it showed before), without overlaps.
    [[nodiscard]] const std::vector<PixelRect>& frameChanges() const { return _changes; }
    /// The next frame draws the whole picture again.
    void redrawAll() { _regions.invalidate(); }
    /// Renders the stage as it is now into a new bitmap, without running a frame.
    [[nodiscard]] std::shared_ptr<BitmapData> capture() const;
    /// The same, written to a PNG file; false (and a trace line) when it cannot be written.
    bool capture(const std::string& pngPath) const;

protected:
    /// Installs `services` (null members keep the ones in force) for the host's lifetime.
    Host(Services services, RenderFunction renderer);

private:
    ServicesScope _scope; // first: everything below runs on the host's services
    std::shared_ptr<Stage> _stage;
    InputRouter _router;
    std::vector<InputRecord> _queue;
    std::shared_ptr<BitmapData> _image;
    RenderFunction _renderer;
    RedrawRegions _regions;
    std::vector<PixelRect> _changes;
    long long _framesRun = 0;
};

} // namespace platform

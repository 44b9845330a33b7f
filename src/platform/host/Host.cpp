#include "platform/host/Host.hpp"

#include "platform/display/PngCapture.hpp"
#include "platform/display/Renderer.hpp"


namespace platform {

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
    if (_renderer) {
        _renderer(*_stage, *_image);
        _changes.assign(1, _regions.bounds());
    } else {
        _changes = _regions.update(*_stage);
        Renderer::shared().renderRegions(*_stage, *_image, _changes);
    }
    ++_framesRun;
}

std::shared_ptr<BitmapData> Host::capture() const
{
    auto image = std::make_shared<BitmapData>(_stage->stageWidth(), _stage->stageHeight(), false, 0xFF000000);
    if (_renderer) {
        _renderer(*_stage, *image);
    } else {
        renderStage(*_stage, *image);
    }
    return image;
}

bool Host::capture(const std::string& pngPath) const
{
    return writePng(*capture(), pngPath);
}

} // namespace platform

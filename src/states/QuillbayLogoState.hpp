#pragma once
// The producer's splash screen: "Default-Landscape.png" of the application
// folder centred on white, held for 60 updates once the picture has loaded
// (or failed to: then the screen stays white), then the animation-cache screen.
#include "platform/media/ImageLoader.hpp"
#include "vantorgame/BasicState.hpp"

#include <memory>

namespace platform {
class Bitmap;
}

namespace zozizav {

class QuillbayLogoState : public BasicState {
public:
    static constexpr const char* SPLASH_FILE = "Default-Landscape.png";
    /// Updates the picture stays before the hand-over.
    static constexpr int HOLD_UPDATES = 60;

    [[nodiscard]] std::string stateName() const override { return "QuillbayLogoState"; }
    void update() override;
    void destroy() override;

    /// Whether the hold counts down: the picture has loaded or failed.
    [[nodiscard]] bool isHolding() const { return _allowDelayTick; }
    [[nodiscard]] int updatesLeft() const { return _delay; }
    /// The picture on show, or null.
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return _image; }

protected:
    void create() override;

private:
    void loaded(platform::ImageResult result);

    platform::ImageRequest _loader;
    std::shared_ptr<platform::Bitmap> _image;
    bool _allowDelayTick = false;
    int _delay = HOLD_UPDATES;
};

} // namespace zozizav

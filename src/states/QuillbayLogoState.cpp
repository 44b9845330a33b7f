/*
 * Paints the background, requests the splash picture and counts updates until the hand-over. The
 * load callback starts the count, so a slow load lengthens the screen's stay, and success and
 * failure both lead on to the next state.
 */
#include "states/QuillbayLogoState.hpp"

#include "platform/display/Bitmap.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Trace.hpp"
#include "settings/PlatformSettings.hpp"
#include "states/InitAnimationsState.hpp"
#include "vantorgame/VantorGame.hpp"

namespace zozizav {

void QuillbayLogoState::create()
{
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, PlatformSettings::WIDTH, PlatformSettings::HEIGHT);
    graphics().endFill();
    const auto file = platform::Folders::application().path() / SPLASH_FILE;
    _loader = platform::ImageLoader::shared().loadPng(file, [this](platform::ImageResult result) {
        loaded(std::move(result));
    });
}

void QuillbayLogoState::loaded(platform::ImageResult result)
{
    if (result.ok()) {
        _image = std::make_shared<platform::Bitmap>(result.value(), true);
        _image->setPosition(PlatformSettings::HALF_WIDTH - _image->width() / 2,
                            PlatformSettings::HALF_HEIGHT - _image->height() / 2);
        addChild(_image);
    } else {
        platform::trace("IMAGE FAILED TO LOAD: " + std::string(SPLASH_FILE) + ": " + result.error());
    }
    _allowDelayTick = true;
}

void QuillbayLogoState::update()
{
    BasicState::update();
    // Once the count has reached zero this returns early, so the state change is requested only
    // once.
    if (!_allowDelayTick || _delay <= 0) {
        return;
    }
    if (--_delay == 0) {
        game->changeState<InitAnimationsState>();
    }
}

void QuillbayLogoState::destroy()
{
    // The load callback captures a bare this, so the request is cancelled before the state is torn
    // down.
    _loader.cancel();
    BasicState::destroy();
}

} // namespace zozizav

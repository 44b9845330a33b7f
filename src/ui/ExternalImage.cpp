/*
 * Ties a bitmap to one PNG request at a time: load() turns the address into a path and starts the
 * request, loaded() takes the result, and destroy() cancels what is still running.
 */
#include "ui/ExternalImage.hpp"

#include "platform/system/Trace.hpp"

#include <string_view>

namespace zozizav {

namespace {

std::filesystem::path pathOf(std::string_view url)
{
    constexpr std::string_view scheme = "file://";
    if (url.starts_with(scheme)) {
        url.remove_prefix(scheme.size());
    }
    return std::filesystem::path(url);
}

} // namespace

void ExternalImage::load()
{
    if (isDestroyed()) {
        return;
    }
    _loading = true;
    // The request cancels the callback when it is replaced or this image goes, so `this` is safe.
    _loader = platform::ImageLoader::shared().loadPng(
        pathOf(url), [this](platform::ImageResult result) { loaded(std::move(result)); });
}

void ExternalImage::loaded(platform::ImageResult result)
{
    auto keep = weak_from_this().lock();
    // The load's state is cleared before READY goes out, so a listener may call load() again
    // without its new request being wiped here.
    _loading = false;
    _loader = {};
    if (result) {
        setBitmapData(std::move(result.value()));
    } else {
        platform::trace("IMAGE FAILED TO LOAD: " + url);
    }
    platform::Event ready(READY);
    dispatchEvent(ready);
}

void ExternalImage::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    // Cancelled before the bitmap is emptied, so a late result cannot put a picture back.
    _loader.cancel();
    _loading = false;
    setBitmapData(nullptr);
    platform::Bitmap::destroy();
}

} // namespace zozizav

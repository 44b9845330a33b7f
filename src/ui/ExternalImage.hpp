#pragma once
// A picture loaded from a PNG file (the saved board pictures): an empty bitmap
// until the file has arrived. load() returns at once; on a later frame the
// picture is shown, or, when the file cannot be read or decoded, a trace line
// is written and the bitmap stays empty. Either way READY is sent exactly once
// per load, and never after destroy().
#include "platform/display/Bitmap.hpp"
#include "platform/media/ImageLoader.hpp"
#include "vantorgame/interfaces/IDestroyable.hpp"

#include <string>

namespace zozizav {

class ExternalImage : public platform::Bitmap, public IDestroyable {
public:
    static constexpr const char* READY = "ImageLoadedOrFailed";

    ExternalImage() = default;

    /// The file to load: a path, or a "file://" URL.
    std::string url;
    /// Kept for the loader's access check of remote sources; local files need none.
    bool checkPolicyFile = true;

    /// Starts loading `url`. A load that is still running is dropped for the new one, so
    /// only the new one sends READY. Nothing after destroy().
    void load();
    [[nodiscard]] bool isLoading() const { return _loading; }

    /// Leaves the parent and lets the picture go; a running load is dropped unsent.
    void destroy() override;

private:
    void loaded(platform::ImageResult result);

    bool _loading = false;
    platform::ImageRequest _loader;
};

} // namespace zozizav

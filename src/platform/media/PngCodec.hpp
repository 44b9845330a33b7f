#pragma once
// PNG files to and from bitmaps, in straight (unpremultiplied) alpha, so that a
// bitmap written and read back has the same pixels. Files are outside input:
// a damaged or oversized one gives a failure, never a crash.
#include "platform/display/BitmapData.hpp"
#include "platform/storage/Result.hpp"

#include <memory>
#include <span>

namespace platform {

class PngCodec {
public:
    /// Largest decoded width or height, and pixel count, accepted from a file.
    static constexpr int MAX_SIDE = 16384;
    static constexpr long long MAX_PIXELS = 64LL * 1024 * 1024;

    /// A bitmap of the file's pixels; transparent when the file carries alpha.
    static Result<std::shared_ptr<BitmapData>> decode(std::span<const std::uint8_t> file);
    /// The bitmap as a PNG file: RGBA for a transparent bitmap, RGB for an opaque one.
    static Result<Bytes> encode(const BitmapData& bitmap);
};

} // namespace platform

#pragma once
// Bitmaps as JPEG files (screenshots). JPEG has no alpha: each pixel is
// composited on black first.
#include "platform/display/BitmapData.hpp"
#include "platform/storage/Result.hpp"

namespace platform {

class JpegEncoder {
public:
    /// The bitmap as a baseline JPEG file at the given quality (1 to 100).
    static Result<Bytes> encode(const BitmapData& bitmap, int quality = 100);
};

} // namespace platform

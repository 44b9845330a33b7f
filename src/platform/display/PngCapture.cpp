/*
 * Saves a bitmap as PNG through a temporary cairo surface laid over its pixels, with failures
 * traced and returned as false.
 */
#include "platform/display/PngCapture.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/system/Trace.hpp"

#include <cairo.h>

namespace platform {

bool writePng(const BitmapData& bitmap, const std::string& path)
{
    if (bitmap.width() == 0 || bitmap.height() == 0) {
        trace("writePng: nothing to write to " + path + " (empty bitmap)");
        return false;
    }
    bitmap.flush();
    // A surface of its own over the same pixels, so that an opaque bitmap can say so.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels()));
    // The stride is width * 4, so 10 pixels make 40-byte rows; RGB24 ignores the top byte.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        bytes, bitmap.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, bitmap.width(), bitmap.height(),
        bitmap.width() * 4);
    cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
    // Frees only the surface; the pixels stay the bitmap's, and the status is already copied.
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) {
        trace("writePng: cannot write " + path + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

} // namespace platform

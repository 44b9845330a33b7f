/*
 * Converts between PNG data in memory and BitmapData through libpng's simplified API, using an
 * 8-bit-per-channel buffer in between. Decoding reads the header, checks the size, and only then
 * allocates and reads pixels; encoding unpacks the pixels and writes into a buffer sized by
 * estimate, with one retry. libpng failures become failed Results carrying the message held in the
 * image.
 */
#include "platform/media/PngCodec.hpp"

#include <png.h>

#include <string>
#include <vector>

namespace platform {

namespace {

// The simplified API keeps its state in the image; this frees it on every path.
class PngImage {
public:
    PngImage()
    {
        // libpng refuses an image whose version is not set; the other fields must start at zero,
        // which the member's initializer ensures.
        _image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&_image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    png_image* get() { return &_image; }
    png_image* operator->() { return &_image; }
    [[nodiscard]] std::string message() const { return _image.message[0] ? _image.message : "unknown error"; }

private:
    png_image _image{};
};

} // namespace

Result<std::shared_ptr<BitmapData>> PngCodec::decode(std::span<const std::uint8_t> file)
{
    using R = Result<std::shared_ptr<BitmapData>>;
    PngImage image;
    if (!png_image_begin_read_from_memory(image.get(), file.data(), file.size())) {
        return R::failure("not a readable PNG file: " + image.message());
    }
    const int width = static_cast<int>(image->width);
    const int height = static_cast<int>(image->height);
    // Both limits matter: 16384 x 4096 is exactly MAX_PIXELS and passes, while 16384 x 16384 has
    // acceptable sides but four times the pixels allowed. The product is taken in 64 bits.
    if (image->width > MAX_SIDE || image->height > MAX_SIDE ||
        static_cast<long long>(image->width) * image->height > MAX_PIXELS) {
        return R::failure("PNG image of " + std::to_string(image->width) + " x " + std::to_string(image->height) +
                          " pixels is too large");
    }
    // The file's own alpha flag must be read before the next line overwrites the format with the
    // layout wanted from libpng.
    const bool alpha = (image->format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image->format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    // A row stride of 0 means tightly packed rows, which the pointer walk below relies on.
    if (!png_image_finish_read(image.get(), nullptr, rgba.data(), 0, nullptr)) {
        return R::failure("damaged PNG file: " + image.message());
    }
    auto bitmap = std::make_shared<BitmapData>(width, height, alpha, 0);
    const std::uint8_t* p = rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, p += 4) {
            // RGBA bytes 11 22 33 80 (hex) become the ARGB value 0x80112233.
            bitmap->setPixel32(x, y,
                               std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 |
                                   std::uint32_t(p[2]));
        }
    }
    return R::success(std::move(bitmap));
}

Result<Bytes> PngCodec::encode(const BitmapData& bitmap)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (width <= 0 || height <= 0) {
        return Result<Bytes>::failure("cannot encode an empty bitmap as PNG");
    }
    const bool alpha = bitmap.transparent();
    const std::size_t channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * channels);
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = bitmap.getPixel32(x, y);
            *out++ = std::uint8_t(argb >> 16);
            *out++ = std::uint8_t(argb >> 8);
            *out++ = std::uint8_t(argb);
            // Alpha goes last to match PNG_FORMAT_RGBA; an opaque bitmap writes three bytes per
            // pixel, as `channels` assumed when sizing the buffer.
            if (alpha) {
                *out++ = std::uint8_t(argb >> 24);
            }
        }
    }
    PngImage image;
    image->width = png_uint_32(width);
    image->height = png_uint_32(height);
    image->format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // One pass in the common case: room for the raw pixels plus the worst deflate overhead.
    Bytes file(pixels.size() + std::size_t(height) + pixels.size() / 16000 * 5 + 4096);
    // Holds the capacity going in and the bytes needed coming out. An opaque 100 x 100 bitmap
    // starts with 30000 + 100 + 5 + 4096 = 34201 bytes.
    png_alloc_size_t size = file.size();
    if (!png_image_write_to_memory(image.get(), file.data(), &size, 0, pixels.data(), 0, nullptr)) {
        // A failure whose size still fits is a real error; a larger size means the buffer was too
        // small, so it grows to that size for the second try.
        if (size <= file.size()) {
            return Result<Bytes>::failure("cannot encode PNG: " + image.message());
        }
        file.resize(size);
        if (!png_image_write_to_memory(image.get(), file.data(), &size, 0, pixels.data(), 0, nullptr)) {
            return Result<Bytes>::failure("cannot encode PNG: " + image.message());
        }
    }
    file.resize(size);
    return Result<Bytes>::success(std::move(file));
}

} // namespace platform

/*
 * Checks the PNG codec and the JPEG encoder against libpng and libjpeg used directly, so that a
 * mistake shared by our own reader and writer cannot hide itself. The reference helpers convert
 * between PNG files and plain RGBA bytes, while sampleBitmap() supplies pixels over a range of
 * alphas. The damage test builds bad files from a good one, using putBig32() and crc32() to forge
 * a header that is well formed but far too large.
 */
#include "platform/media/JpegEncoder.hpp"
#include "platform/media/PngCodec.hpp"

#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

using namespace platform;

namespace {

// Straight RGBA pixels of a PNG file, read by libpng itself rather than by the codec under test.
std::vector<std::uint8_t> referenceRgba(const Bytes& file, int& width, int& height)
{
    png_image image{};
    // libpng refuses the structure unless it is zeroed and carries this version.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size())) << image.message;
    // Set between the two read calls: the first fills in the file's own format, and the second
    // converts to the one asked for here, four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    width = int(image.width);
    height = int(image.height);
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    // A row stride of 0 means tightly packed rows, which matches the width * 4 bytes allotted for
    // each.
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) << image.message;
    return rgba;
}

Bytes referencePng(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, libpng only reports the size needed; the second call does the writing
    // and stores the count it used.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr));
    Bytes file(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr));
    file.resize(size);
    return file;
}

// A bitmap with every kind of pixel that matters: opaque, half and barely transparent, invisible.
std::shared_ptr<BitmapData> sampleBitmap()
{
    auto bitmap = std::make_shared<BitmapData>(9, 7, true, 0);
    // One alpha for each of the seven rows, so every alpha meets nine different colours.
    const std::uint32_t alphas[] = {0xFF, 0x80, 0x01, 0x00, 0xFE, 0x40, 0xC0};
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            // The factors keep each channel within its byte: red reaches 8 * 28 = 224, green 6 *
            // 36 = 216, and blue falls to 255 - 160 = 95.
            std::uint32_t rgb = (std::uint32_t(x * 28) << 16) | (std::uint32_t(y * 36) << 8) | std::uint32_t(255 - x * 20);
            bitmap->setPixel32(x, y, alphas[y] << 24 | rgb);
        }
    }
    return bitmap;
}

// The CRC that PNG chunks carry, worked out bit by bit with the lowest bit first. No bytes at all
// give 0.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // 0 - 1 wraps to all ones and 0 - 0 stays 0, so the polynomial is applied only when
            // the bit shifted out was set.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Writes the highest byte first, as PNG stores its numbers: 100000 becomes 00 01 86 A0. A position
// past the end throws, because at() checks it.
void putBig32(Bytes& out, std::size_t at, std::uint32_t v)
{
    out.at(at) = std::uint8_t(v >> 24);
    out.at(at + 1) = std::uint8_t(v >> 16);
    out.at(at + 2) = std::uint8_t(v >> 8);
    out.at(at + 3) = std::uint8_t(v);
}

} // namespace

TEST(PngCodec, RoundTripKeepsEveryPixelWithItsAlpha)
{
    auto original = sampleBitmap();
    auto file = PngCodec::encode(*original);
    ASSERT_TRUE(file.ok()) << file.error();
    auto decoded = PngCodec::decode(file.value());
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    const BitmapData& back = *decoded.value();
    ASSERT_EQ(back.width(), 9);
    ASSERT_EQ(back.height(), 7);
    EXPECT_TRUE(back.transparent());
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Compared with what the original reads back, not with the values given to setPixel32,
            // so rounding inside the bitmap would not count against the codec.
            ASSERT_EQ(back.getPixel32(x, y), original->getPixel32(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(back.equals(*original));
}

TEST(PngCodec, FilesHoldStraightRgba)
{
    // Written: what another program reads from our file.
    BitmapData bitmap(2, 1, true, 0);
    bitmap.setPixel32(0, 0, 0x80FF8000);
    bitmap.setPixel32(1, 0, 0xFF0000FF);
    int width = 0;
    int height = 0;
    auto rgba = referenceRgba(PngCodec::encode(bitmap).value(), width, height);
    ASSERT_EQ(width, 2);
    ASSERT_EQ(height, 1);
    // Green under half alpha is still 0x80. Colour multiplied by its alpha would have been stored
    // as 0x40.
    EXPECT_EQ(rgba, (std::vector<std::uint8_t>{0xFF, 0x80, 0x00, 0x80, 0x00, 0x00, 0xFF, 0xFF}));

    // Read: a file from another program, with straight colour under low alpha.
    auto decoded = PngCodec::decode(referencePng({0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x80, 0x10, 0x20, 0x30, 0x00},
                                                 3, 1));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded.value()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(decoded.value()->getPixel32(1, 0), 0x8000FF00u);
    // The file's 10 20 30 is not kept: a fully transparent pixel reads back as zero in all four
    // channels.
    EXPECT_EQ(decoded.value()->getPixel32(2, 0), 0x00000000u);
}

TEST(PngCodec, OpaqueBitmapsStayOpaque)
{
    BitmapData screen(4, 3, false, 0xFF102030);
    screen.setPixel32(1, 1, 0x00FFFFFF); // an opaque bitmap ignores the alpha given
    auto decoded = PngCodec::decode(PngCodec::encode(screen).value());
    ASSERT_TRUE(decoded.ok());
    EXPECT_FALSE(decoded.value()->transparent());
    EXPECT_TRUE(decoded.value()->equals(screen));
    EXPECT_EQ(decoded.value()->getPixel32(1, 1), 0xFFFFFFFFu);
}

TEST(PngCodec, DamagedFilesFailWithoutCrashing)
{
    Bytes good = PngCodec::encode(*sampleBitmap()).value();
    Bytes huge = good;
    // IHDR: width and height right after the signature and the chunk header, then its CRC.
    putBig32(huge, 16, 100000);
    putBig32(huge, 20, 100000);
    // The chunk type starts at 12, after the 8-byte signature and the 4-byte length; with the 13
    // header bytes it makes the 17 that the CRC covers, and the CRC itself sits at 29. Without a
    // matching CRC the file could be turned down as damaged before its size is looked at.
    putBig32(huge, 29, crc32(huge.data() + 12, 17));
    Bytes flipped = good;
    flipped[flipped.size() / 2] ^= 0x5A;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"text", Bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'}},
        {"signature only", Bytes(good.begin(), good.begin() + 8)},
        {"truncated", Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2))},
        {"damaged data", flipped},
        {"too large", huge},
    };
    for (const auto& [what, bytes] : cases) {
        auto result = PngCodec::decode(bytes);
        EXPECT_FALSE(result.ok()) << what;
        EXPECT_FALSE(result.error().empty()) << what;
    }
    EXPECT_NE(PngCodec::decode(huge).error().find("too large"), std::string::npos);
    BitmapData empty(0, 0);
    EXPECT_FALSE(PngCodec::encode(empty).ok());
}

TEST(JpegEncoder, WritesTheBitmapCompositedOnBlack)
{
    // Four flat 16 x 16 quadrants, so that chroma subsampling and block edges blur nothing.
    BitmapData bitmap(32, 32, true, 0);
    bitmap.fillRect({0, 0, 16, 16}, 0xFFC81E32);
    bitmap.fillRect({16, 0, 16, 16}, 0xFF00A0F0);
    // White at alpha 0x80 over black gives 255 * 128 / 255 = 128, the 0x80 grey expected below;
    // the invisible white beside it must come out black.
    bitmap.fillRect({0, 16, 16, 16}, 0x80FFFFFF);
    bitmap.fillRect({16, 16, 16, 16}, 0x00FFFFFF);
    auto file = JpegEncoder::encode(bitmap);
    ASSERT_TRUE(file.ok()) << file.error();
    ASSERT_GE(file.value().size(), 4u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(file.value()[0], 0xFF);
    EXPECT_EQ(file.value()[1], 0xD8);

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.value().data(), static_cast<unsigned long>(file.value().size()));
    ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
    // Must come after the header is read, which sets a default, and before decompression starts,
    // which fixes the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    ASSERT_EQ(info.output_width, 32u);
    ASSERT_EQ(info.output_height, 32u);
    std::vector<std::uint8_t> rgb(32 * 32 * 3);
    // jpeg_read_scanlines moves output_scanline on, which both ends the loop and picks the next
    // row. All rows must be read before jpeg_finish_decompress.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + info.output_scanline * 32 * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);

    // Samples the middle of a quadrant, away from its edges, and allows 3 either way because JPEG
    // is lossy.
    auto near = [&](int x, int y, int r, int g, int b) {
        const std::uint8_t* p = rgb.data() + (y * 32 + x) * 3;
        EXPECT_NEAR(p[0], r, 3) << x << "," << y;
        EXPECT_NEAR(p[1], g, 3) << x << "," << y;
        EXPECT_NEAR(p[2], b, 3) << x << "," << y;
    };
    near(8, 8, 0xC8, 0x1E, 0x32);
    near(24, 8, 0x00, 0xA0, 0xF0);
    near(8, 24, 0x80, 0x80, 0x80);
    near(24, 24, 0, 0, 0);

    BitmapData empty(0, 0);
    EXPECT_FALSE(JpegEncoder::encode(empty).ok());
}

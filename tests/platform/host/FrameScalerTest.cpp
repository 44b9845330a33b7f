/*
 * Checks how a stage picture is scaled into a window buffer with its own size and pitch, with
 * black bars where the shapes differ. Test pictures give their pixels distinct colours, and a
 * Window supplies the buffer that FrameScaler draws into. Full draws are compared with the source
 * picture, and partial draws with a full draw of the same picture.
 */
#include "platform/host/FrameScaler.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

/// A picture whose every pixel is its own colour, so that a wrong sample shows.
std::shared_ptr<BitmapData> picture(int w, int h, std::uint32_t salt = 0)
{
    auto image = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Near the right edge x * 7 passes 255; the carry falls into alpha bits that are
            // already set, so red simply wraps: 39 gives 273, stored as 17.
            image->setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 7 + salt) << 16 | std::uint32_t(y * 5) << 8 |
                                        std::uint32_t((x ^ y) + salt));
        }
    }
    return image;
}

// The buffer starts with alpha 0x12, which neither the opaque pictures nor the bars contain, so a
// pixel left unwritten shows. `out` points into `pixels`, so a copied Window would still draw into
// the original's buffer.
struct Window {
    std::vector<std::uint32_t> pixels;
    FrameScaler::Output out;
    Window(int w, int h, int pitch) : pixels(std::size_t(pitch) * std::size_t(h), 0x12345678u), out{nullptr, w, h, pitch}
    {
        out.pixels = pixels.data();
    }
};

} // namespace

TEST(FrameScaler, AtTheStagesSizeThePictureIsCopied)
{
    auto image = picture(40, 30);
    // The pitch exceeds the width by 8, so a scaler that took rows to be 40 pixels apart would
    // fail from the second row on.
    Window window(40, 30, 48);
    EXPECT_EQ(FrameScaler{}.drawAll(*image, window.out), (PixelRect{0, 0, 40, 30}));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(window.pixels[std::size_t(y * 48 + x)], image->pixels()[y * 40 + x]) << x << ", " << y;
        }
    }
}

TEST(FrameScaler, BarsAreBlackAndThePictureSitsBetweenThem)
{
    auto image = picture(40, 30);
    Window window(100, 30, 100); // 30 pixels of bar each side
    FrameScaler{}.drawAll(*image, window.out);
    EXPECT_EQ(window.pixels[0], 0xFF000000u);
    EXPECT_EQ(window.pixels[29], 0xFF000000u);
    EXPECT_EQ(window.pixels[30], image->pixels()[0]);
    EXPECT_EQ(window.pixels[99], 0xFF000000u);
}

// Rows or blocks drawn again after a change must be what drawing everything gives, at any scale.
TEST(FrameScaler, ChangedBlocksComeOutAsAWholeRedrawWould)
{
    struct Case {
        int w, h;
    };
    for (PixelRect block : {PixelRect{0, 11, 40, 17}, PixelRect{13, 11, 29, 17}, PixelRect{0, 0, 1, 1},
                            PixelRect{39, 25, 40, 30}}) {
        // The sizes give a scale of 1, an enlargement by 1.5, a reduction, and bars that cannot be
        // equal, as 97 - 40 is odd.
        for (Case c : {Case{40, 30}, Case{60, 45}, Case{25, 19}, Case{97, 30}}) {
            SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + ", block at " +
                         std::to_string(block.x0) + ", " + std::to_string(block.y0));
            auto image = picture(40, 30);
            Window partial(c.w, c.h, c.w), whole(c.w, c.h, c.w);
            FrameScaler scaler;
            scaler.drawAll(*image, partial.out);
            auto changed = picture(40, 30, 9);
            // Only the block changes in the source, so drawBlock() is told the truth about what
            // differs.
            image->copyPixels(*changed, {double(block.x0), double(block.y0), double(block.width()),
                                         double(block.height())},
                              {double(block.x0), double(block.y0)});
            PixelRect drawn = scaler.drawBlock(*image, block, partial.out);
            if (c.w >= 40) {
                EXPECT_FALSE(drawn.empty()); // shrunk, a pixel may be sampled by none
            }
            FrameScaler{}.drawAll(*image, whole.out);
            // The whole buffers are compared, so a block drawn too small or spilling over its
            // neighbours fails too.
            EXPECT_EQ(partial.pixels, whole.pixels);
        }
    }
}

/*
 * Checks the pixel operations of a bitmap by writing known colours, running one operation and
 * reading single pixels back: drawing objects, copying, comparing, scaling, cloning, disposing and
 * saving as PNG. Positions are picked just inside and just outside the area an operation may
 * touch, so a shifted or unclipped result shows. Most checks allow a small difference per channel;
 * those that need exact values read the pixel and compare it directly.
 */
#include "Pixels.hpp"
#include "Scene.hpp"

#include "platform/display/PngCapture.hpp"
#include "platform/system/Trace.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace platform;
using scene::rect;

namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

} // namespace

TEST(BitmapData, DrawPlacesByTheMatrixIgnoresTheObjectsOwnPlacementAndKeepsToTheClip)
{
    auto shape = rect(0xFF0000, 0, 0, 10, 10);
    shape->setPosition(50, 50);
    shape->setAlpha(0.2);
    shape->setRotation(30);
    BitmapData target(40, 40, true, BLUE);
    // The scaling comes first and the translation second, so the shape's far corner goes from 10
    // to 10 * 2 + 5 = 25.
    Matrix m = Matrix::scaling(2, 2).concat(Matrix::translation(5, 5)); // covers 5..25
    Rectangle clip{0, 0, 15, 40};
    target.draw(*shape, &m, &clip);
    EXPECT_PIXEL(target, 10, 10, RED);
    EXPECT_PIXEL(target, 20, 10, BLUE) << "outside the clip";
    EXPECT_PIXEL(target, 2, 2, BLUE) << "composited over what was there";
    EXPECT_PIXEL(target, 10, 30, BLUE);

    // Without a matrix it draws at its own origin.
    BitmapData plain(20, 20, true, 0);
    plain.draw(*shape);
    EXPECT_PIXEL(plain, 5, 5, RED);
    EXPECT_PIXEL(plain, 15, 15, 0u);
}

TEST(BitmapData, CopyPixelsReplacesPixelsAlphaIncluded)
{
    BitmapData source(4, 4, true, 0x80FF0000);
    source.setPixel32(0, 0, 0x00000000);
    BitmapData dest(6, 6, true, BLUE);
    dest.copyPixels(source, {0, 0, 4, 4}, {1, 1});
    EXPECT_PIXEL(dest, 0, 0, BLUE);
    EXPECT_PIXEL(dest, 1, 1, 0u) << "transparent replaces, it does not blend";
    EXPECT_PIXEL(dest, 2, 2, 0x80FF0000);
    // The last source pixel, (3, 3), lands on (4, 4) because of the (1, 1) destination, so (5, 5)
    // is the first one beyond the copy.
    EXPECT_PIXEL(dest, 4, 4, 0x80FF0000);
    EXPECT_PIXEL(dest, 5, 5, BLUE);

    // Clipped on both sides: the part of the source rectangle outside the source moves the corner.
    BitmapData clipped(4, 4, true, BLUE);
    // The source rectangle spans -1..2, of which 0..2 exists. Cutting off one column and one row
    // moves the destination from (-1, 0) to (0, 1), so a 2 by 2 block lands on x 0..1 and y 1..2.
    clipped.copyPixels(source, {-1, -1, 3, 3}, {-1, 0});
    EXPECT_PIXEL(clipped, 0, 1, 0u);       // source (0, 0)
    EXPECT_PIXEL(clipped, 1, 2, 0x80FF0000); // source (1, 1)
    EXPECT_PIXEL(clipped, 0, 0, BLUE);
    EXPECT_PIXEL(clipped, 2, 1, BLUE);

    // An opaque bitmap keeps its alpha.
    BitmapData opaque(2, 2, false, 0);
    opaque.copyPixels(source, {1, 1, 2, 2}, {0, 0});
    // The half-transparent red arrives as full red: the colour keeps its straight value and only
    // the alpha is forced to opaque.
    EXPECT_PIXEL(opaque, 0, 0, RED);
}

TEST(BitmapData, CopyPixelsWithinOneBitmapHandlesOverlap)
{
    BitmapData b(4, 1, true, 0);
    for (int x = 0; x < 4; ++x) {
        b.setPixel32(x, 0, 0xFF000000u | std::uint32_t(x + 1));
    }
    // Moves three pixels one to the right within the same row. Copying in place from the left
    // would smear the first value over the row as 1, 1, 1, 1 instead of 1, 1, 2, 3. The reads
    // below are exact because a tolerance of 2 could not tell these values apart.
    b.copyPixels(b, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF000001u);
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF000001u);
    EXPECT_EQ(b.getPixel32(2, 0), 0xFF000002u);
    EXPECT_EQ(b.getPixel32(3, 0), 0xFF000003u);
}

// The same copy again over pixels left as they were changes nothing, not even the version that
// tells the renderer to draw the bitmap again; any change on either side makes it a copy again.
TEST(BitmapData, TheSameCopyAgainChangesNothingUntilEitherBitmapChanges)
{
    BitmapData sheet(8, 2, true, 0xFF00FF00);
    sheet.fillRect({4, 0, 4, 2}, 0xFFFF0000);
    BitmapData cell(4, 2, true, 0);
    cell.copyPixels(sheet, {4, 0, 4, 2}, {0, 0});
    EXPECT_PIXEL(cell, 0, 0, 0xFFFF0000u);
    const auto shown = cell.version();
    cell.copyPixels(sheet, {4, 0, 4, 2}, {0, 0});
    EXPECT_EQ(cell.version(), shown);

    struct Case {
        const char* what;
        std::function<void()> change;
        Rectangle from;
        std::uint32_t expect;
    };
    // The cases run in order on the same sheet and cell, so each starts from what the one before
    // left. The second and third repeat the source rectangle of the first, and only the changed
    // pixel makes the copy necessary.
    const std::vector<Case> cases = {
        {"another cell", [] {}, {0, 0, 4, 2}, 0xFF00FF00u},
        {"the cell drawn over", [&] { cell.setPixel32(0, 0, 0xFF0000FFu); }, {0, 0, 4, 2}, 0xFF00FF00u},
        {"the sheet changed", [&] { sheet.setPixel32(0, 0, 0xFFFFFFFFu); }, {0, 0, 4, 2}, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Read after the change, so a version step caused by the change itself does not count as
        // the copy's.
        const auto before = cell.version();
        cell.copyPixels(sheet, c.from, {0, 0});
        EXPECT_NE(cell.version(), before);
        EXPECT_PIXEL(cell, 0, 0, c.expect);
    }
    // A new sheet in the freed one's place is another bitmap.
    auto first = std::make_unique<BitmapData>(4, 2, true, 0xFF111111);
    BitmapData target(4, 2, true, 0);
    target.copyPixels(*first, {0, 0, 4, 2}, {0, 0});
    // Freeing the first sheet before making the second lets the allocator hand out the same
    // address. Remembering the last source by address alone would then skip a copy that is needed.
    first.reset();
    auto second = std::make_unique<BitmapData>(4, 2, true, 0xFF222222);
    target.copyPixels(*second, {0, 0, 4, 2}, {0, 0});
    EXPECT_PIXEL(target, 0, 0, 0xFF222222u);
}

TEST(BitmapData, CompareLooksAtAllFourChannels)
{
    BitmapData a(5, 5, true, 0xFF336699);
    auto b = a.clone();
    EXPECT_TRUE(a.equals(*b));
    EXPECT_TRUE(a.compare(*b).equal());

    b->setPixel32(1, 1, 0xFE336699); // alpha alone
    b->setPixel32(2, 2, 0xFF336698); // blue alone
    EXPECT_FALSE(a.equals(*b));
    BitmapDifference d = a.compare(*b);
    EXPECT_TRUE(d.sameSize);
    EXPECT_EQ(d.differingPixels, 2u);
    // Both changed pixels are off by one step in one channel, so a tolerance of 1 accepts them.
    EXPECT_TRUE(a.compare(*b, 1).equal());

    BitmapData other(5, 4, true, 0xFF336699);
    EXPECT_FALSE(a.compare(other).sameSize);
    EXPECT_FALSE(a.equals(other));
}

TEST(BitmapData, ScaledNearestTakesThePixelUnderEachCentre)
{
    BitmapData b(2, 2, true, 0);
    b.setPixel32(0, 0, 0xFF000001);
    b.setPixel32(1, 0, 0xFF000002);
    b.setPixel32(0, 1, 0xFF000003);
    b.setPixel32(1, 1, 0x80000004);
    // Each source pixel becomes a block 2 wide and 3 high. Target (1, 2) has its centre at 1.5 / 2
    // = 0.75 and 2.5 / 3 = 0.83, still source (0, 0), while row 3 gives 3.5 / 3 = 1.17 and so
    // source row 1.
    auto up = b.scaledNearest(4, 6);
    ASSERT_EQ(up->width(), 4);
    ASSERT_EQ(up->height(), 6);
    EXPECT_EQ(up->getPixel32(1, 2), 0xFF000001u);
    EXPECT_EQ(up->getPixel32(2, 0), 0xFF000002u);
    EXPECT_EQ(up->getPixel32(0, 3), 0xFF000003u);
    // Compared with what b returns, not with the value written, so rounding in storing a
    // translucent colour plays no part.
    EXPECT_EQ(up->getPixel32(3, 5), b.getPixel32(1, 1));

    auto down = up->scaledNearest(2, 2);
    EXPECT_TRUE(down->equals(b));
    EXPECT_EQ(b.scaledNearest(0, 3)->width(), 0);
}

TEST(BitmapData, CloneIsIndependentAndDisposeEmpties)
{
    BitmapData a(3, 3, true, RED);
    auto copy = a.clone();
    copy->setPixel32(0, 0, BLUE);
    EXPECT_EQ(a.getPixel32(0, 0), RED);

    a.dispose();
    a.dispose();
    EXPECT_TRUE(a.isDisposed());
    EXPECT_EQ(a.width(), 0);
    EXPECT_EQ(a.surface(), nullptr);
    // Writing to a disposed bitmap must do nothing and reading it must give 0, while the clone
    // keeps pixels of its own.
    a.fillRect({0, 0, 3, 3}, RED);
    a.copyPixels(*copy, copy->rect(), {0, 0});
    a.draw(*rect(0, 0, 0, 5, 5));
    EXPECT_EQ(a.getPixel32(0, 0), 0u);
    EXPECT_EQ(copy->getPixel32(0, 0), BLUE);
}

TEST(BitmapData, WritePngKeepsColoursAndAlpha)
{
    auto dir = std::filesystem::path(ZZ_BUILD_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    auto path = (dir / "display-writepng.png").string();
    BitmapData b(3, 2, true, 0x80FF0000);
    b.setPixel32(2, 1, BLUE);
    ASSERT_TRUE(writePng(b, path));

    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer.
    ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(read), 3);
    BitmapData back(3, 2, true, 0);
    cairo_surface_flush(read);
    const unsigned char* data = cairo_image_surface_get_data(read);
    int stride = cairo_image_surface_get_stride(read);
    for (int y = 0; y < 2; ++y) {
        // One row is 3 pixels of 4 bytes, 12 in all. The surface's rows are a stride apart, which
        // may include padding, so rows are copied one by one.
        std::memcpy(back.pixels() + y * 3, data + y * stride, 12);
    }
    back.markDirty();
    cairo_surface_destroy(read);
    // A PNG holds straight colours and cairo premultiplied ones, so the round trip may round a
    // channel of a translucent pixel.
    EXPECT_TRUE(back.compare(b, 2).equal());

    TraceCapture traces;
    BitmapData empty(0, 0);
    EXPECT_FALSE(writePng(empty, path));
    EXPECT_FALSE(writePng(b, (dir / "no-such-folder" / "x.png").string()));
    EXPECT_TRUE(traces.contains("writePng"));
}

/*
 * Draws small display trees into bitmaps and reads pixels back to check placement, masking,
 * tinting, grouping, shadows, caching and gradients. A test builds a tree from sprites, shapes and
 * bitmaps, draws it through the render helper or a Renderer, then compares chosen points with
 * expected ARGB values. Table-driven tests build a fresh tree for each case and add the case's
 * name to failure messages. The caching test instead keeps two matching scenes and one renderer
 * through a sequence of changes, so its steps depend on their order.
 */
#include "Pixels.hpp"
#include "Scene.hpp"

#include "platform/display/MovieClip.hpp"
#include "platform/display/RenderContext.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using scene::rect;
using scene::render;

namespace {

// Expected pixels carry alpha in the top byte (0xAARRGGBB), while the colours handed to rect and
// beginFill are plain 0xRRGGBB.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t CLEAR = 0x00000000;

// One way of placing the shape, with a point that must be painted and one that must stay empty.
// Both points are in the root's coordinates, after the parent's and the shape's transforms.
struct TransformCase {
    const char* name;
    std::function<void(DisplayObject& parent, DisplayObject& shape)> place;
    Point inside;
    Point outside;
};

} // namespace

// With y pointing down, a positive rotation turns clockwise. A quarter turn at x = 50 therefore
// sends local (x, y) to (50 - y, x), and the 20 x 10 shape covers x 40 to 50 and y 0 to 20: (45,
// 15) is red and (35, 5) is clear. For the negative scales, the outside point is where the shape
// would lie if it were not flipped.
TEST(Render, TransformsPlaceTheContent)
{
    // The shape is a 20 x 10 red rectangle at its origin, inside a parent.
    const TransformCase cases[] = {
        {"translation", [](DisplayObject&, DisplayObject& s) { s.setPosition(20, 30); }, {30, 35}, {10, 35}},
        {"negative scaleX", [](DisplayObject&, DisplayObject& s) { s.setX(50); s.setScaleX(-1); }, {35, 5}, {55, 5}},
        {"negative scaleY", [](DisplayObject&, DisplayObject& s) { s.setY(50); s.setScaleY(-1); }, {10, 45}, {10, 55}},
        {"scale", [](DisplayObject&, DisplayObject& s) { s.setPosition(10, 10); s.setScale(2); }, {45, 25}, {55, 25}},
        {"quarter turn", [](DisplayObject&, DisplayObject& s) { s.setX(50); s.setRotation(90); }, {45, 15}, {35, 5}},
        {"half turn", [](DisplayObject&, DisplayObject& s) { s.setPosition(50, 50); s.setRotation(180); }, {35, 45}, {55, 45}},
        {"eighth turn", [](DisplayObject&, DisplayObject& s) { s.setPosition(50, 20); s.setRotation(45); }, {53, 30}, {65, 22}},
        {"parent and child",
         [](DisplayObject& p, DisplayObject& s) {
             // The parent's scale stretches the child's offset as well as its width: the left edge
             // is 10 + 2 * 5 = 20 and the right edge 10 + 2 * (5 + 20) = 60. So x = 55 is painted
             // and x = 65 is not.
             p.setPosition(10, 10);
             p.setScaleX(2);
             s.setX(5);
         },
         {55, 15},
         {65, 15}},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Sprite>();
        auto parent = std::make_shared<Sprite>();
        auto shape = rect(0xFF0000, 0, 0, 20, 10);
        root->addChild(parent);
        parent->addChild(shape);
        // Placement happens after both objects are in the tree, so the changes have to take effect
        // on objects that already have parents.
        c.place(*parent, *shape);
        auto out = render(*root);
        EXPECT_PIXEL(*out, int(c.inside.x), int(c.inside.y), RED) << c.name;
        EXPECT_PIXEL(*out, int(c.outside.x), int(c.outside.y), CLEAR) << c.name;
    }
}

TEST(Render, BitmapsFlipWithNegativeScaleAndSnapToWholePixels)
{
    // Two pixels of different colours are the smallest image that shows a horizontal flip.
    auto data = std::make_shared<BitmapData>(2, 1, true, 0);
    data->setPixel32(0, 0, RED);
    data->setPixel32(1, 0, BLUE);
    auto root = std::make_shared<Sprite>();
    auto flipped = std::make_shared<Bitmap>(data);
    // Flipping runs the image leftwards from its origin, so x = 2 brings it back to columns 0 and
    // 1. Source pixel 0 lands in column 1 and source pixel 1 in column 0, which gives blue, then
    // red.
    flipped->setX(2);
    flipped->setScaleX(-1);
    auto moved = std::make_shared<Bitmap>(data);
    // Snapping turns 10.4 into 10, so the two pixels keep their pure colours in columns 10 and 11.
    // Without it, smoothing could blend them with each other and with the clear surroundings.
    moved->setPosition(10.4, 5);
    root->addChild(flipped);
    root->addChild(moved);
    auto out = render(*root, 20, 10);
    EXPECT_PIXEL(*out, 0, 0, BLUE);
    EXPECT_PIXEL(*out, 1, 0, RED);
    EXPECT_PIXEL(*out, 10, 5, RED);
    EXPECT_PIXEL(*out, 11, 5, BLUE);
}

TEST(Render, InvisibleAndTransparentObjectsAreNotDrawn)
{
    auto root = std::make_shared<Sprite>();
    auto hidden = std::make_shared<Sprite>();
    hidden->addChild(rect(0xFF0000, 0, 0, 50, 50));
    // Visibility is switched off on the container, not on the rectangle, so the child has to
    // disappear along with its parent.
    hidden->setVisible(false);
    auto clear = rect(0x00FF00, 50, 0, 50, 50);
    clear->setAlpha(0);
    root->addChild(hidden);
    root->addChild(clear);
    auto out = render(*root);
    // Counting the whole 100 x 100 output catches a stray pixel anywhere, which a few sample
    // points could miss.
    EXPECT_EQ(pixels::count(*out, CLEAR), 100 * 100);
}

TEST(Render, RectangleMaskClipsByTheMasksOwnPlacement)
{
    auto root = std::make_shared<Sprite>();
    auto content = rect(0xFF0000, 0, 0, 100, 100);
    // The mask lives in another branch, moved by its parent.
    auto holder = std::make_shared<Sprite>();
    // This offset puts the mask at x 30 to 60 and y 20 to 50. The point (25, 25) would lie inside
    // the mask if the holder's move were ignored, so it must come out clear.
    holder->setX(10);
    auto mask = rect(0x0000FF, 20, 20, 30, 30);
    holder->addChild(mask);
    root->addChild(content);
    root->addChild(holder);
    content->setMask(mask);
    EXPECT_TRUE(mask->isMask());

    auto out = render(*root);
    EXPECT_PIXEL(*out, 31, 21, RED);
    EXPECT_PIXEL(*out, 58, 48, RED);
    EXPECT_PIXEL(*out, 25, 25, CLEAR);
    EXPECT_PIXEL(*out, 62, 40, CLEAR);
    EXPECT_EQ(pixels::count(*out, BLUE, 40), 0) << "a mask is not drawn";
    // The visible part is 30 x 30 = 900 pixels. The tolerance of 60 leaves room for differences
    // along the edges.
    EXPECT_NEAR(pixels::count(*out, RED), 30 * 30, 2 * 30);

    // Removing the mask must undo both effects: the content shows in full again, and the former
    // mask becomes an ordinary object. It is drawn over the content because its holder was added
    // later, hence blue at (35, 35).
    content->setMask(nullptr);
    EXPECT_FALSE(mask->isMask());
    auto unmasked = render(*root);
    EXPECT_PIXEL(*unmasked, 5, 5, RED);
    EXPECT_PIXEL(*unmasked, 35, 35, BLUE);
}

TEST(Render, AlphaMaskLetsThroughByItsPixelsAlpha)
{
    // Left column opaque, middle half transparent, right fully transparent.
    auto shapeData = std::make_shared<BitmapData>(30, 10, true, 0);
    // The mask's pixels are black, yet the content shows through in green: only their alpha
    // counts, not their colour.
    shapeData->fillRect({0, 0, 10, 10}, 0xFF000000);
    shapeData->fillRect({10, 0, 10, 10}, 0x80000000);
    auto root = std::make_shared<Sprite>();
    auto content = std::make_shared<Sprite>();
    content->addChild(rect(0x00FF00, 0, 0, 100, 100));
    auto mask = std::make_shared<Bitmap>(shapeData);
    mask->setPosition(10, 10);
    // Doubled and moved to (10, 10), the mask covers x 10 to 70 and y 10 to 30. Its three columns
    // become 20 wide: opaque from 10, half transparent from 30 and clear from 50, which places the
    // samples at x = 15, 35 and 55. Below and outside the mask, nothing shows.
    mask->setScale(2);
    root->addChild(content);
    root->addChild(mask);
    content->setMask(mask);

    auto out = render(*root);
    EXPECT_PIXEL(*out, 15, 15, GREEN);
    EXPECT_PIXEL(*out, 35, 15, 0x8000FF00);
    EXPECT_PIXEL(*out, 55, 15, CLEAR);
    EXPECT_PIXEL(*out, 15, 35, CLEAR);
    EXPECT_PIXEL(*out, 5, 5, CLEAR);
}

TEST(Render, MaskOfSeveralShapesShowsTheirUnion)
{
    auto root = std::make_shared<Sprite>();
    auto content = rect(0xFF0000, 0, 0, 100, 100);
    auto mask = std::make_shared<Sprite>();
    mask->addChild(rect(0, 0, 0, 20, 20));
    // The two squares leave a gap between them. The point (35, 35) falls in that gap but inside
    // their common bounding box, so clipping to the mask's bounds alone would wrongly show red
    // there.
    mask->addChild(rect(0, 50, 50, 20, 20));
    root->addChild(content);
    root->addChild(mask);
    content->setMask(mask);
    auto out = render(*root);
    EXPECT_PIXEL(*out, 10, 10, RED);
    EXPECT_PIXEL(*out, 60, 60, RED);
    EXPECT_PIXEL(*out, 35, 35, CLEAR);
}

namespace {

// The same own transform goes on a shape and on a bitmap under the tinted parent, and both must
// give the one expected colour.
struct TintCase {
    const char* name;
    ColorTransform parent;
    ColorTransform own;
    std::uint32_t expected; // of a red pixel
};

// Takes the red, green, blue and alpha multipliers first, then the four offsets in the same order.
// Offsets are in channel steps from 0 to 255, unlike the multipliers, where 1 means unchanged.
ColorTransform tint(double rm, double gm, double bm, double am, double ro, double go, double bo, double ao)
{
    return {rm, gm, bm, am, ro, go, bo, ao};
}

} // namespace

TEST(Render, ColourTransformsConcatenateOnShapesAndBitmaps)
{
    // Each channel becomes value * multiplier + offset. In "red to blue", red is 255 * 0 = 0 and
    // blue is 0 * 1 + 255 = 255. In the case with both transforms, red is halved to about 0x80 and
    // green is raised by 255, giving 0xFF80FF00.
    const TintCase cases[] = {
        {"identity", {}, {}, RED},
        {"red to blue", {}, tint(0, 1, 1, 1, 0, 0, 255, 0), BLUE},
        {"halved alpha", {}, tint(1, 1, 1, 0.5, 0, 0, 0, 0), 0x80FF0000},
        {"own first, then the parent's", tint(1, 1, 1, 1, 0, 255, 0, 0), tint(0.5, 1, 1, 1, 0, 0, 0, 0), 0xFF80FF00},
        {"parent's offset of alpha", tint(1, 1, 1, 0, 0, 0, 0, 255), {}, RED},
    };
    // All the cases share this bitmap data, so drawing has to tint a result and leave the source
    // pixels alone. Otherwise one case would change the starting colour of the next.
    auto data = std::make_shared<BitmapData>(10, 10, true, RED);
    for (const auto& c : cases) {
        auto root = std::make_shared<Sprite>();
        auto parent = std::make_shared<Sprite>();
        parent->setColorTransform(c.parent);
        auto shape = rect(0xFF0000, 0, 0, 10, 10);
        shape->setColorTransform(c.own);
        auto bitmap = std::make_shared<Bitmap>(data);
        bitmap->setX(20);
        bitmap->setColorTransform(c.own);
        parent->addChild(shape);
        parent->addChild(bitmap);
        root->addChild(parent);
        auto out = render(*root, 40, 10);
        EXPECT_PIXEL(*out, 5, 5, c.expected) << c.name << " (shape)";
        EXPECT_PIXEL(*out, 25, 5, c.expected) << c.name << " (bitmap)";
    }
}

TEST(Render, ContainerAlphaCompositesTheGroupAsAWhole)
{
    auto root = std::make_shared<Sprite>();
    auto group = std::make_shared<Sprite>();
    group->addChild(rect(0xFF0000, 0, 0, 40, 40));
    group->addChild(rect(0xFF0000, 20, 20, 40, 40));
    // The children must be combined first and faded once. If each were faded by itself, the
    // overlap from 20 to 40 would reach an alpha of 0.5 + 0.5 * 0.5 = 0.75, about 0xBF, instead of
    // 0x80.
    group->setAlpha(0.5);
    // A single child takes its container's alpha as its own.
    auto single = std::make_shared<Sprite>();
    single->addChild(rect(0x0000FF, 70, 70, 20, 20));
    single->setAlpha(0.5);
    root->addChild(group);
    root->addChild(single);
    auto out = render(*root);
    EXPECT_PIXEL(*out, 10, 10, 0x80FF0000);
    EXPECT_PIXEL(*out, 30, 30, 0x80FF0000) << "the overlap is no darker";
    EXPECT_PIXEL(*out, 50, 50, 0x80FF0000);
    EXPECT_PIXEL(*out, 80, 80, 0x800000FF);
}

namespace {

struct ShadowCase {
    const char* name;
    DropShadowFilter filter;
    std::uint32_t insideLeft;  // just inside the square's left edge
    std::uint32_t insideRight; // just inside its right edge
    std::uint32_t beyondRight; // just past its right edge
};

// Builds a hard-edged black shadow six pixels to the right. With no blur, the sampled points can
// be compared with pure colours.
DropShadowFilter shadow(bool inner, bool knockout, bool hideObject)
{
    DropShadowFilter f;
    f.distance = 6;
    f.angle = 0; // to the right
    f.color = 0x000000;
    f.alpha = 1;
    f.blurX = f.blurY = 0;
    f.inner = inner;
    f.knockout = knockout;
    f.hideObject = hideObject;
    return f;
}

} // namespace

// The square spans x 20 to 60 and its shadow x 26 to 66. So x = 22 is covered by the square alone,
// x = 58 by both and x = 63 by the shadow alone, which is enough to tell the five modes apart.
TEST(Render, DropShadowFallsByDistanceAndAngle)
{
    constexpr std::uint32_t WHITE = 0xFFFFFFFF, BLACK = 0xFF000000;
    // An inner shadow falls inside the square where the shifted copy does not reach, which is the
    // strip from 20 to 26. That is why x = 22 is black and x = 58 stays white. Knockout removes
    // the object's own fill but keeps the shadow.
    const ShadowCase cases[] = {
        {"outer", shadow(false, false, false), WHITE, WHITE, BLACK},
        {"knockout", shadow(false, true, false), CLEAR, CLEAR, BLACK},
        {"hidden object", shadow(false, false, true), CLEAR, BLACK, BLACK},
        {"inner", shadow(true, false, false), BLACK, WHITE, CLEAR},
        {"inner knockout", shadow(true, true, false), BLACK, CLEAR, CLEAR},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Sprite>();
        auto square = rect(0xFFFFFF, 20, 20, 40, 40);
        square->setFilters({c.filter});
        root->addChild(square);
        auto out = render(*root);
        EXPECT_PIXEL(*out, 22, 40, c.insideLeft) << c.name;
        EXPECT_PIXEL(*out, 58, 40, c.insideRight) << c.name;
        EXPECT_PIXEL(*out, 63, 40, c.beyondRight) << c.name;
        EXPECT_PIXEL(*out, 40, 10, CLEAR) << c.name << ": nothing above";
    }
}

TEST(Render, BlurredShadowFadesOut)
{
    auto root = std::make_shared<Sprite>();
    auto square = rect(0xFFFFFF, 20, 20, 40, 40);
    DropShadowFilter f;
    // With no offset, the shadow spreads evenly around the square, and what shows past the right
    // edge at x = 60 comes from the blur alone.
    f.distance = 0;
    f.blurX = f.blurY = 10;
    f.color = 0x000000;
    square->setFilters({f});
    root->addChild(square);
    auto out = render(*root);
    // Outside the square only the shadow paints, so the top byte is the shadow's own alpha. It
    // must fall between one and seven pixels past the edge and be gone by x = 80.
    std::uint32_t near = out->getPixel32(61, 40) >> 24, far = out->getPixel32(67, 40) >> 24;
    EXPECT_GT(near, 60u);
    EXPECT_LT(far, near);
    EXPECT_GT(far, 0u);
    EXPECT_EQ(out->getPixel32(80, 40), CLEAR);
}

namespace {

/// Draws a square in a colour it is told, and counts how often it is drawn.
class CountingSquare : public DisplayObject {
public:
    Rectangle contentBounds() const override { return {0, 0, 10, 10}; }
    void renderContent(const RenderContext& context) const override
    {
        // Counted here, so a draw served from a cache leaves the number unchanged. The counter is
        // mutable because drawing is a const operation.
        ++renders;
        context.setSourceColor(color, 1);
        cairo_rectangle(context.cr, 0, 0, 10, 10);
        cairo_fill(context.cr);
    }
    // Reports the change after storing the colour, so a cached ancestor knows to draw again.
    // Assigning the public field directly would skip that report.
    void setColor(std::uint32_t rgb)
    {
        color = rgb;
        contentChanged();
    }
    std::uint32_t color = 0xFF0000;
    mutable int renders = 0;
};

} // namespace

namespace {

/// A little scene under one container, built twice to compare cached and plain drawing.
struct CacheScene {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<CountingSquare> square = std::make_shared<CountingSquare>();
    std::shared_ptr<Shape> ring = std::make_shared<Shape>();
    std::shared_ptr<BitmapData> data = std::make_shared<BitmapData>(8, 8, true, 0x800000FF);
    // Members are initialised in the order they are declared, so data must stay above the bitmap
    // that is built from it.
    std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>(data);

    CacheScene()
    {
        root->graphics().beginFill(0x808080);
        root->graphics().drawRect(0, 0, 100, 100);
        ring->graphics().lineStyle(3, 0x00FF00);
        ring->graphics().beginFill(0xFFFF00, 0.5);
        ring->graphics().drawCircle(0, 0, 8);
        ring->setPosition(25, 8);
        ring->setRotation(30);
        bitmap->setPosition(2, 15);
        group->addChild(square);
        group->addChild(ring);
        group->addChild(bitmap);
        // The fractional position, together with the turn and the scale below, puts edges between
        // whole pixels, where a cached copy would most easily differ from plain drawing.
        group->setPosition(10.25, 20.5);
        group->setRotation(10);
        group->setScale(1.5);
        root->addChild(group);
    }
};

} // namespace

TEST(Render, CacheAsBitmapDrawsTheSameAndFollowsChanges)
{
    // Each scene owns its objects, including the bitmap data, so drawing the plain one does not
    // add to the counter of the cached one.
    CacheScene cached, plain;
    cached.group->setCacheAsBitmap(true);
    Renderer renderer;
    auto draw = [&](const CacheScene& s) {
        auto target = std::make_shared<BitmapData>(100, 100, true, 0);
        renderer.draw(*s.root, *target);
        return target;
    };
    // Draws both scenes onto fresh, transparent targets and compares them. Each call draws the
    // cached scene exactly once, which the render counts below rely on.
    auto same = [&](const char* step) {
        auto a = draw(cached), b = draw(plain);
        BitmapDifference d = a->compare(*b, 2);
        EXPECT_TRUE(d.equal()) << step << ": " << d.differingPixels << " pixels differ";
    };
    // Applies a change to both scenes, so that they keep the same state and a difference can only
    // come from caching.
    auto both = [&](const std::function<void(CacheScene&)>& change) {
        change(cached);
        change(plain);
    };

    same("first");
    EXPECT_EQ(cached.square->renders, 1);
    same("unchanged");
    EXPECT_EQ(cached.square->renders, 1) << "drawn from the cache";

    // The position goes from (10.25, 20.5) to (13.25, 18.5). The fractions stay the same, so the
    // cached pixels still fit the pixel grid and the square is not drawn again.
    both([](CacheScene& s) { s.group->setPosition(s.group->x() + 3, s.group->y() - 2); });
    same("moved by whole pixels");
    EXPECT_EQ(cached.square->renders, 1) << "a whole-pixel move reuses the cache";

    both([](CacheScene& s) { s.square->setColor(0x00FFFF); });
    same("content changed");
    EXPECT_EQ(cached.square->renders, 2);

    // The change is made on the bitmap data, not on the Bitmap that shows it, so the cache has to
    // notice it through the data. This must come before the step that removes the bitmap.
    both([](CacheScene& s) { s.data->setPixel32(3, 3, 0xFFFF00FF); });
    same("bitmap pixels changed");
    both([](CacheScene& s) { s.ring->setX(40); });
    same("child moved");
    both([](CacheScene& s) { s.ring->graphics().drawCircle(-5, 0, 4); });
    same("child drawing changed");
    both([](CacheScene& s) { s.group->removeChild(s.bitmap); });
    same("child removed");
    // This moves x from 13.25 to 13.75. The new fraction shifts how edges fall across pixels, so
    // the old cached image would no longer match plain drawing.
    both([](CacheScene& s) { s.group->setX(s.group->x() + 0.5); });
    same("moved by half a pixel");
    both([](CacheScene& s) { s.group->setRotation(-20); });
    same("turned");
    both([](CacheScene& s) { s.group->setAlpha(0.5); });
    same("alpha");
}

TEST(Render, DrawsOntoTheTargetThroughItsPixelsAndBack)
{
    // A stage frame: filled with the background, then drawn.
    auto root = std::make_shared<Sprite>();
    root->addChild(rect(0x00FF00, 10, 10, 10, 10));
    BitmapData target(30, 30, false, 0);
    Renderer renderer;
    renderer.renderFrame(*root, target, 0xFF0000FF);
    EXPECT_PIXEL(target, 2, 2, BLUE);
    EXPECT_PIXEL(target, 15, 15, GREEN);
    // Read between the two frames, so the check below shows that drawing a frame marks the target
    // as changed.
    auto before = target.version();
    renderer.renderFrame(*root, target, 0xFFFF0000);
    EXPECT_NE(target.version(), before);
    EXPECT_PIXEL(target, 2, 2, RED);
}

TEST(Render, BackgroundShowsWhereverTheFirstBitmapIsNotOpaque)
{
    // A full-size bitmap first in the tree spares the background fill only when fully opaque.
    for (bool holed : {false, true}) {
        auto data = std::make_shared<BitmapData>(20, 20, true, GREEN);
        if (holed) {
            // A single clear pixel is enough to make the background necessary. Its neighbour at
            // (8, 8) must still be green.
            data->setPixel32(7, 7, 0x00000000);
        }
        auto root = std::make_shared<Sprite>();
        auto layer = std::make_shared<Sprite>();
        layer->addChild(std::make_shared<Bitmap>(data));
        root->addChild(layer);
        // The target starts in magenta, which is neither the background nor the bitmap's colour.
        // If the fill were skipped for the holed bitmap, magenta would remain at (7, 7) instead of
        // blue.
        BitmapData target(20, 20, false, 0xFFFF00FF);
        Renderer renderer;
        renderer.renderFrame(*root, target, BLUE);
        EXPECT_PIXEL(target, 7, 7, holed ? BLUE : GREEN) << (holed ? "holed" : "opaque");
        EXPECT_PIXEL(target, 8, 8, GREEN);
    }
}

namespace {

struct GradientCase {
    const char* name;
    GradientType type;
    Matrix box;
    Point first;  // where the first colour shows
    Point last;   // where the last colour shows
};

} // namespace

TEST(Render, GradientFillsSpreadAcrossTheirBox)
{
    // The sample points sit just outside the linear boxes: the first spans x 10 to 90 and is read
    // at 8 and 91. The radial box is centred on (50, 50) with a radius of 30, so x = 85, 35 away
    // from the centre, is past the end and fully blue.
    const GradientCase cases[] = {
        // The ends of a gradient carry on as its end colours.
        {"linear across", GradientType::Linear, Graphics::gradientBox(80, 80, 0, 10, 10), {8, 50}, {91, 50}},
        {"linear down", GradientType::Linear, Graphics::gradientBox(80, 80, 3.14159265358979 / 2, 10, 10), {50, 8}, {50, 91}},
        {"linear across a narrow box", GradientType::Linear, Graphics::gradientBox(40, 100, 0, 30, 0), {29, 50}, {71, 50}},
        {"radial", GradientType::Radial, Graphics::gradientBox(60, 60, 0, 20, 20), {50, 50}, {85, 50}},
    };
    for (const auto& c : cases) {
        auto root = std::make_shared<Sprite>();
        auto shape = std::make_shared<Shape>();
        shape->graphics().beginGradientFill(c.type, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, c.box);
        shape->graphics().drawRect(0, 0, 100, 100);
        root->addChild(shape);
        auto out = render(*root);
        // The centre of a radial gradient is within a pixel of its first colour.
        EXPECT_TRUE(pixels::near(out->getPixel32(int(c.first.x), int(c.first.y)), RED, 8)) << c.name;
        EXPECT_PIXEL(*out, int(c.last.x), int(c.last.y), BLUE) << c.name;
        // Halfway between the samples both colours must be present. For the radial case x is 67,
        // about 17.5 / 30 = 0.58 of the way out, so red and blue are both well above the limit of
        // 40.
        Point mid{(c.first.x + c.last.x) / 2, (c.first.y + c.last.y) / 2};
        std::uint32_t m = out->getPixel32(int(mid.x), int(mid.y));
        EXPECT_TRUE(((m >> 16) & 0xFF) > 40 && (m & 0xFF) > 40) << c.name << ": mixed between, " << pixels::hex(m);
    }
    // Through a colour transform.
    auto root = std::make_shared<Sprite>();
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginGradientFill(GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 0.5}, {0, 255},
                                        Graphics::gradientBox(80, 80, 0, 10, 10));
    shape->graphics().drawRect(0, 0, 100, 100);
    // Drops red, fills green and keeps blue and alpha. The red end becomes opaque green, and the
    // half-transparent blue end becomes cyan with its alpha still at 0x80.
    shape->setColorTransform({0, 1, 1, 1, 0, 255, 0, 0});
    root->addChild(shape);
    auto out = render(*root);
    EXPECT_PIXEL(*out, 1, 50, GREEN);
    EXPECT_PIXEL(*out, 98, 50, 0x8000FFFF);
}

// Drawing only what changed must give the very pixels of drawing everything:
// scripted scenes are rendered both ways, frame by frame, and compared. Cut
// in blocks rather than rows, the same scenes may differ from a whole frame
// only by a rounding step where shapes cross a block's side.
#include "Scene.hpp"

#include "platform/display/MovieClip.hpp"
#include "platform/display/RedrawRegions.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextField.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace platform;
using scene::rect;

namespace {

// The size of the stage and of all pictures drawn from it, which must agree for the pixel
// comparisons.
constexpr int W = 320, H = 240;
constexpr std::uint32_t BACKGROUND = 0xFF203040;
// The number the text scene asks for; the fixture registers a face under it before any scene is
// built.
constexpr int FONT = 31;
// What a block's side may change in a channel: cairo's rounding where a run starts.
constexpr int BLOCK_ROUNDING = 2;

// Sums the areas one by one, so it equals the number of pixels drawn only while the regions do not
// overlap, which Twin::frame checks.
long areaOf(const std::vector<PixelRect>& regions)
{
    long a = 0;
    for (const auto& r : regions) {
        a += r.area();
    }
    return a;
}

/// One stage drawn three times: whole every frame, and by redraw regions (cut in rows, and in
/// blocks) into pictures kept between frames.
class Twin {
public:
    // The two RedrawRegions differ only in how they cut the changed area. Each keeps its own
    // memory of the stage, so each must be updated exactly once a frame.
    Twin()
        : stage(std::make_shared<Stage>(W, H)), _full(W, H, false, 0), _partial(W, H, false, 0),
          _blocked(W, H, false, 0), _regions(W, H), _blocks(W, H, RedrawRegions::Cut::Blocks)
    {
    }

    /// Renders a frame both ways and expects the same pixels; returns the blocks drawn again.
    std::vector<PixelRect> frame(const std::string& what)
    {
        _full.fillRect(_full.rect(), 0xFFFF00FF); // nothing of the last frame may survive
        _fullRenderer.renderFrame(*stage, _full, BACKGROUND);
        // Compares the stage with what the previous update saw and remembers the new state. A
        // second call in the same frame would find no change and return nothing.
        auto regions = _regions.update(*stage);
        // Stored before the comparison because firstDifference prints it when that comparison
        // fails.
        _last = regions;
        // Draws only inside the regions. The rest of _partial still shows earlier frames, so a
        // region that is missing or too small leaves stale pixels for the comparison to find.
        _partialRenderer.renderRegions(*stage, _partial, regions, BACKGROUND);
        auto diff = _full.compare(_partial);
        EXPECT_TRUE(diff.equal()) << what << ": " << diff.differingPixels << " pixels differ" << firstDifference();
        auto blocks = _blocks.update(*stage);
        _blockRenderer.renderRegions(*stage, _blocked, blocks, BACKGROUND);
        // Blocks may also begin in the middle of a shape's row, unlike full-width rows, so a small
        // rounding difference is accepted here and nowhere else.
        auto near = _full.compare(_blocked, BLOCK_ROUNDING);
        EXPECT_TRUE(near.equal()) << what << ": " << near.differingPixels << " pixels differ when cut in blocks";
        EXPECT_LE(areaOf(blocks), areaOf(regions)) << what << ": blocks draw more than rows";
        // Checks each pair once, for both ways of cutting. Disjoint regions mean no pixel is drawn
        // twice in a frame.
        for (const auto* cut : {&regions, &blocks}) {
            for (std::size_t i = 0; i < cut->size(); ++i) {
                for (std::size_t j = i + 1; j < cut->size(); ++j) {
                    EXPECT_TRUE((*cut)[i].intersect((*cut)[j]).empty()) << what << ": blocks overlap";
                }
            }
        }
        return regions;
    }

    /// The blocks of the last frame.
    [[nodiscard]] const std::vector<PixelRect>& blocks() const { return _blocks.regions(); }

    // Public because tests change the scene through it between calls to frame().
    std::shared_ptr<Stage> stage;

private:
    /// Where the pictures first differ, and what was drawn again, for the failure message.
    [[nodiscard]] std::string firstDifference() const
    {
        // Scans the whole picture in row order. It stands behind the << of an expectation, which
        // gtest evaluates only on failure, so passing frames do not pay for it.
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (_full.getPixel32(x, y) != _partial.getPixel32(x, y)) {
                    char pixels[64];
                    // The text needs 26 characters and a terminator, well within the 64 of the
                    // buffer.
                    std::snprintf(pixels, sizeof pixels, " %08x against %08x", _full.getPixel32(x, y),
                                  _partial.getPixel32(x, y));
                    std::string drawn;
                    for (const auto& r : _last) {
                        drawn += " [" + std::to_string(r.x0) + ", " + std::to_string(r.y0) + ", " +
                                 std::to_string(r.x1) + ", " + std::to_string(r.y1) + ")";
                    }
                    return ", first at (" + std::to_string(x) + ", " + std::to_string(y) + "):" + pixels +
                           "; drawn:" + drawn;
                }
            }
        }
        return "";
    }

    BitmapData _full;
    BitmapData _partial;
    BitmapData _blocked;
    // A renderer for each picture, so nothing that one of them keeps between frames is shared with
    // the drawing it is compared with.
    Renderer _fullRenderer;
    Renderer _partialRenderer;
    Renderer _blockRenderer;
    RedrawRegions _regions;
    RedrawRegions _blocks;
    std::vector<PixelRect> _last;
};

/// A scene: builds itself on the stage and returns its steps, one a frame.
struct Script {
    // Becomes the test's name, with characters other than letters and digits replaced, so two
    // scripts must not end up with the same one.
    std::string name;
    // Puts the first state on the stage and returns the later changes. The steps depend on each
    // other and must run in order. They capture shared pointers by value, which keeps objects
    // alive after build returns and while they are off the stage.
    std::function<std::vector<std::function<void()>>(Stage&)> build;
};

/// A clip whose frames move a child about and redraw its own square.
class Walker : public MovieClip {
public:
    Walker() : MovieClip(6)
    {
        _dot = rect(0xFFEE00, 0, 0, 6, 6);
        addChild(_dot);
        // The dot has to exist by now, since drawFrame moves it.
        redrawFrame();
    }

protected:
    void drawFrame(int frame) override
    {
        graphics().clear();
        // Takes the frame number off the green channel, so 0x3399FF becomes 0x3398FF on frame 1.
        // Six frames never borrow from red.
        graphics().beginFill(0x3399FF - std::uint32_t(frame) * 0x100, 1);
        graphics().drawRect(0, 0, 10 + frame * 3, 12);
        // The dot goes right by 7.5 a frame and sits at y 17 on odd frames and 14 on even ones.
        // Both the clip's own drawing and a child's place therefore change at once, with
        // half-pixel edges on odd frames.
        _dot->setPosition(frame * 7.5, 14 + (frame % 2) * 3);
    }

private:
    std::shared_ptr<Shape> _dot;
};

// The centre is in the shape's own coordinates, so setPosition and setX move the circle from there
// instead of setting its centre.
std::shared_ptr<Shape> circle(std::uint32_t rgb, double x, double y, double r, double alpha = 1)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawCircle(x, y, r);
    s->graphics().endFill();
    return s;
}

// The list is made while gtest registers the tests, before the fixture's set-up has run. Display
// objects and text fields are therefore created only inside build, which the test body calls.
std::vector<Script> scripts()
{
    std::vector<Script> all;
    all.push_back({"moves, turns, scales and strokes", [](Stage& st) {
        auto a = rect(0xFF0000, 0, 0, 30, 20);
        // Positions off the pixel grid give edges that are partly covered. A region has to take in
        // those edge pixels as well, or a faint line of the old place stays behind.
        a->setPosition(10.25, 12.5);
        auto b = std::make_shared<Shape>();
        // The stroke reaches at least 3.5 beyond its points, so the changed area must come from
        // the stroke and not from the points alone.
        b->graphics().lineStyle(7, 0x00FF00);
        b->graphics().moveTo(0, 0);
        b->graphics().lineTo(40, 25);
        b->graphics().lineTo(5, 50);
        b->setPosition(100, 60);
        auto hair = std::make_shared<Shape>();
        // A hairline along an axis has bounds of no height, yet it colours pixels. Its region must
        // not be dropped as empty when it moves or first appears.
        hair->graphics().lineStyle(0, 0xFFFFFF);
        hair->graphics().moveTo(0, 0);
        hair->graphics().lineTo(60, 0);
        hair->setPosition(50, 150.5);
        hair->setScale(0.5);
        // Scaling and moving this holder shifts the square without any change to the square
        // itself, so a change has to be noticed through the parents too.
        auto holder = std::make_shared<Sprite>();
        holder->addChild(a);
        st.addChild(holder);
        st.addChild(b);
        st.addChild(hair);
        return std::vector<std::function<void()>>{
            [=] { a->setX(a->x() + 0.3); },
            [=] { b->setRotation(17); },
            [=] { holder->setScale(1.35); },
            [=] { hair->setY(170.25); },
            [=] { b->setScaleY(-0.5); },
            [=] { a->setX(-40); }, // partly off the stage
            [=] { holder->setPosition(200, 100); },
        };
    }});
    all.push_back({"masks", [](Stage& st) {
        auto content = std::make_shared<Sprite>();
        content->addChild(rect(0xFF8800, 0, 0, 120, 90));
        content->addChild(circle(0x0088FF, 60, 45, 30));
        content->setPosition(20, 20);
        auto vector = rect(0xFFFFFF, 0, 0, 50, 40);
        vector->setPosition(40, 30);
        st.addChild(content);
        st.addChild(vector);
        // The mask starts at x 40..90 and y 30..70, and content shows only there. Moving the mask
        // changes which part of content is visible, so content's pixels must be redrawn although
        // content itself did not change.
        content->setMask(vector);
        // An alpha mask (more than one fill) that lives inside a moving holder elsewhere.
        auto second = std::make_shared<Sprite>();
        second->addChild(rect(0x22CC22, 0, 0, 100, 100));
        second->setPosition(180, 100);
        auto soft = std::make_shared<Sprite>();
        // The first circle is half transparent, so its coverage matters and not just its outline;
        // a later step changes the alpha of this part alone.
        soft->addChild(circle(0, 20, 20, 20, 0.5));
        soft->addChild(circle(0, 50, 40, 15));
        auto maskHolder = std::make_shared<Sprite>();
        maskHolder->addChild(soft);
        // The mask's place on the stage depends on this holder. Moving the holder changes what is
        // seen of second, which is not in the same branch of the tree.
        maskHolder->setPosition(170, 90);
        st.addChild(second);
        st.addChild(maskHolder);
        second->setMask(soft);
        // Near the end both masks are taken off, and the shape that masked content then masks
        // second. Each switch must redraw the object that gains or loses the mask.
        return std::vector<std::function<void()>>{
            [=] { vector->setX(70.5); },
            [=] { content->setX(30); },
            [=] { content->getChildAt(1)->setX(20); },
            [=] { maskHolder->setPosition(200, 110); },
            [=] { soft->getChildAt(0)->setAlpha(1); },
            [=] { vector->graphics().clear(); vector->graphics().beginFill(0); vector->graphics().drawCircle(20, 20, 25); },
            [=] { content->setMask(nullptr); },
            [=] { second->setMask(nullptr); },
            [=] { second->setMask(vector); },
        };
    }});
    all.push_back({"drop shadows", [](Stage& st) {
        auto s = std::make_shared<Sprite>();
        auto inner = rect(0xDDDD00, 0, 0, 40, 30);
        s->addChild(inner);
        s->addChild(circle(0xAA00AA, 50, 20, 12));
        s->setPosition(60, 60);
        DropShadowFilter f;
        // The shadow falls outside the object's own bounds, up to the distance plus the spread of
        // the blur. Regions must cover that too, both where the shadow was and where it goes.
        f.distance = 6;
        f.blurX = f.blurY = 5;
        s->setFilters({f});
        auto in = rect(0x00AAAA, 0, 0, 50, 50);
        in->setPosition(200, 50);
        DropShadowFilter inside;
        // An inner shadow lies within the object, with the filter's default distance and blur, so
        // it covers the other kind beside the outer one.
        inside.inner = true;
        in->setFilters({inside});
        st.addChild(s);
        st.addChild(in);
        // The first step moves a child of the filtered sprite, so the shadow of the whole group
        // changes with it. The second copies f and alters distance and angle, which throws the
        // shadow in another direction with the object at rest.
        return std::vector<std::function<void()>>{
            [=] { inner->setX(-10); },
            [=] { DropShadowFilter g = f; g.distance = 12; g.angle = 120; s->setFilters({g}); },
            [=] { s->setPosition(70.5, 61); },
            [=] { in->setAlpha(0.5); },
            [=] { s->setFilters({}); },
            [=] { in->setFilters({}); },
        };
    }});
    all.push_back({"cached bitmaps", [](Stage& st) {
        auto cached = std::make_shared<Sprite>();
        auto part = circle(0xFF4444, 20, 20, 18);
        cached->addChild(part);
        cached->addChild(rect(0x4444FF, 30, 10, 30, 30, 0.7));
        cached->setCacheAsBitmap(true);
        // The place has a fraction. The first step moves by exactly one pixel and keeps it, while
        // the second goes to 90 and changes it, so the cached picture meets the pixel grid
        // differently.
        cached->setPosition(40.5, 40.25);
        // Half transparent and over the cached sprite, so a region touching both must draw the
        // cached picture again beneath it.
        auto over = rect(0xFFFFFF, 0, 0, 20, 80, 0.5);
        over->setPosition(60, 20);
        st.addChild(cached);
        st.addChild(over);
        return std::vector<std::function<void()>>{
            [=] { cached->setX(41.5); },
            [=] { cached->setX(90); },
            [=] { part->setY(15); },
            [=] { cached->setRotation(30); },
            [=] { over->setX(100); },
            [=] { cached->setCacheAsBitmap(false); },
            [=] { part->setScale(1.5); },
        };
    }});
    all.push_back({"group alpha and colour", [](Stage& st) {
        auto group = std::make_shared<Sprite>();
        auto a = rect(0xFF0000, 0, 0, 60, 40);
        // The children overlap at x 30..60 and y 20..40, so changing one also changes pixels where
        // the other shows.
        auto b = rect(0x00FF00, 30, 20, 60, 40);
        group->addChild(a);
        group->addChild(b);
        group->setAlpha(0.5);
        group->setPosition(30, 30);
        st.addChild(group);
        // At alpha 0 the group draws nothing, yet its old place must be redrawn to wipe it; the
        // return to 1 needs the same area with nothing left there from before.
        return std::vector<std::function<void()>>{
            [=] { b->setX(10); },
            [=] { group->setAlpha(0.8); },
            [=] { a->setAlpha(0.3); },
            [=] { ColorTransform t; t.redOffset = 80; t.blueMultiplier = 0.2; group->setColorTransform(t); },
            [=] { group->setAlpha(0); },
            [=] { group->setAlpha(1); },
            [=] { ColorTransform t; t.alphaOffset = -100; b->setColorTransform(t); },
        };
    }});
    all.push_back({"text", [](Stage& st) {
        auto field = std::make_shared<TextField>();
        TextFormat format;
        // Must be the number the fixture registered, not the name of a face.
        format.font = FONT;
        format.size = 18;
        field->setDefaultTextFormat(format);
        field->setText("Gas in ten");
        field->setPosition(20, 20);
        field->setWidth(200);
        field->setHeight(60);
        st.addChild(field);
        // Mostly one property at a time: text, colour, background, wrapping, width. The last step
        // empties the text while the background stays on, so the glyphs must go and the box must
        // stay.
        return std::vector<std::function<void()>>{
            [=] { field->setText("Gas in nine"); },
            [=] { field->setColor(0xFFCC00); },
            [=] { field->setBackground(true); },
            [=] { field->setBackgroundColor(0x335533); },
            [=] { field->setWordWrap(true); field->setMultiline(true); field->setText("a longer line that wraps over the box's edge"); },
            [=] { field->setWidth(120); },
            [=] { field->setText(""); },
        };
    }});
    all.push_back({"removal, reparenting, visibility, order", [](Stage& st) {
        auto left = std::make_shared<Sprite>();
        auto right = std::make_shared<Sprite>();
        // The two parents are 160 apart. A child handed from left to right jumps from x 10..60 to
        // 170..220 with its own position unchanged.
        right->setPosition(160, 0);
        auto a = rect(0xFF0000, 10, 10, 50, 50);
        // Overlaps the red square at 30..60 both ways, so swapping the order of the two shows
        // there even though neither moves.
        auto b = rect(0x0000FF, 30, 30, 50, 50);
        auto c = circle(0x00FF00, 100, 150, 30);
        left->addChild(a);
        left->addChild(b);
        st.addChild(left);
        st.addChild(right);
        st.addChild(c);
        // The later steps take out b and destroy c. The captured pointer keeps b alive, and the
        // last step shows it again under the other parent, at x 160 - 80 + 30 = 110.
        return std::vector<std::function<void()>>{
            [=] { right->addChild(a); }, // reparented: leaves the left, shows on the right
            [=] { left->addChildAt(a, 0); },
            [=] { left->addChild(a); }, // order changes, nothing moves
            [=] { c->setVisible(false); },
            [=] { c->setVisible(true); },
            [=] { left->removeChild(b.get()); },
            [=] { c->destroy(); },
            [=] { right->addChild(b); b->setPosition(-80, 40); },
        };
    }});
    all.push_back({"movie clip frames", [](Stage& st) {
        auto clip = std::make_shared<Walker>();
        clip->setPosition(30, 40.5);
        // Clips start out playing; stopping this one keeps it on frame 1 until a step asks for
        // another.
        clip->stop();
        st.addChild(clip);
        // Playing from frame 4, the three broadcasts show 5, 6 and, after the wrap, 1. The last
        // step then asks for the frame already on show.
        return std::vector<std::function<void()>>{
            [=] { clip->gotoAndStop(3); },
            [=] { clip->gotoAndPlay(4); },
            [=] { EventDispatcher::broadcastEnterFrame(); },
            [=] { EventDispatcher::broadcastEnterFrame(); },
            [=] { EventDispatcher::broadcastEnterFrame(); },
            [=] { clip->gotoAndStop(1); },
        };
    }});
    all.push_back({"bitmaps and an opaque backdrop", [](Stage& st) {
        // Opaque and as large as the stage, so it hides the background colour wherever it lies.
        // When it is removed or painted on, that must be taken into account again.
        auto backdrop = std::make_shared<Bitmap>(std::make_shared<BitmapData>(W, H, false, 0xFF506070));
        auto data = std::make_shared<BitmapData>(40, 30, true, 0x80FF0000);
        auto pic = std::make_shared<Bitmap>(data, true);
        pic->setPosition(50.5, 60);
        pic->setScale(1.5);
        // Uses the same pixel data as pic. A change to data has to redraw two places, one scaled
        // by 1.5 with smoothing and one at its own size, until sharp is given a bitmap of its own.
        auto sharp = std::make_shared<Bitmap>(data);
        sharp->setPosition(200, 100);
        st.addChild(backdrop);
        st.addChild(pic);
        st.addChild(sharp);
        // The steps capture by value, and capturing the reference st that way would copy the stage
        // itself. The pointer stays good because Twin owns the stage for as long as the steps run.
        Stage* stage = &st;
        return std::vector<std::function<void()>>{
            [=] { data->setPixel32(5, 5, 0xFF00FF00); },
            [=] { data->fillRect({10, 10, 10, 10}, 0xFFFFFFFF); },
            [=] { sharp->setBitmapData(std::make_shared<BitmapData>(20, 20, true, 0xFF0000FF)); },
            [=] { pic->setSmoothing(false); },
            [=] { backdrop->bitmapData()->fillRect({0, 0, 30, 30}, 0xFF000000); },
            [=] { stage->removeChild(backdrop.get()); }, // the background fill shows again
            [=] { stage->addChildAt(backdrop, 0); },
        };
    }});
    all.push_back({"a backdrop over part of the stage, after a bitmap without pixels", [](Stage& st) {
        auto holder = std::make_shared<Sprite>();
        holder->addChild(std::make_shared<Bitmap>()); // draws nothing
        // 40 rows shorter than the stage and placed at y 40, so it covers 40..240 and leaves the
        // top strip to the background fill.
        auto backdrop = std::make_shared<Bitmap>(std::make_shared<BitmapData>(W, H - 40, false, 0xFF506070));
        backdrop->setY(40);
        holder->addChild(backdrop);
        st.addChild(holder);
        auto dot = rect(0xFFEE00, 0, 0, 12, 12);
        // The dot is 12 high. At y 45 it is wholly over the backdrop, at 30 it spans 30..42 and
        // crosses the edge at 40, and at 10 it is clear of it.
        dot->setPosition(100, 60);
        st.addChild(dot);
        return std::vector<std::function<void()>>{
            [=] { dot->setY(45); },
            [=] { dot->setY(30); }, // across the backdrop's top edge: the background fill shows above it
            [=] { dot->setY(10); },
            [=] { backdrop->setY(0); },
            [=] { dot->setX(200); },
        };
    }});
    return all;
}

class RedrawRegionsTest : public ::testing::TestWithParam<Script> {
protected:
    // Runs once, before the first scene of the suite, so the text scene finds its font whichever
    // test comes first.
    static void SetUpTestSuite() { Fonts::registerFont(FONT, faces::sans); }
};

TEST_P(RedrawRegionsTest, EveryFrameMatchesAWholeRedraw)
{
    // Each scene gets new pictures, renderers and regions, which is why its first frame has to
    // draw the whole stage.
    Twin twin;
    auto steps = GetParam().build(*twin.stage);
    auto first = twin.frame("first frame");
    EXPECT_EQ(first, (std::vector<PixelRect>{{0, 0, W, H}})) << "the first frame draws everything";
    EXPECT_TRUE(twin.frame("an unchanged frame").empty()) << "nothing changed, nothing drawn";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        // Renders after every single step, so a region missing for one change cannot be covered up
        // by the next one.
        twin.frame("step " + std::to_string(i + 1));
    }
    EXPECT_TRUE(twin.frame("after the last step").empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, RedrawRegionsTest, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<Script>& p) {
                             // Test names may hold only letters, digits and underscores, so "drop
                             // shadows" becomes "drop_shadows".
                             std::string n;
                             for (char ch : p.param.name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can have.
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return n;
                         });

TEST(RedrawRegions, ASmallChangeRedrawsLittle)
{
    Twin twin;
    auto dot = rect(0xFFFFFF, 0, 0, 8, 8);
    dot->setPosition(100, 100);
    twin.stage->addChild(rect(0x333333, 0, 0, W, H));
    twin.stage->addChild(dot);
    twin.frame("first");
    // The rows stay 100..108 before and after the move. With one pixel above and below, the band
    // is 99..109 over the full width.
    dot->setX(104);
    auto regions = twin.frame("moved");
    ASSERT_FALSE(regions.empty());
    // The rows of the old and new place with a pixel of antialiasing around.
    EXPECT_EQ(regions, (std::vector<PixelRect>{{0, 99, W, 109}}));
}

TEST(RedrawRegions, ChangesAllOverTheStageRedrawItWhole)
{
    Twin twin;
    std::vector<std::shared_ptr<Shape>> dots;
    for (int i = 0; i < 40; ++i) {
        dots.push_back(rect(0xFFFFFF, 0, 0, 30, 30));
        // Eight columns 40 apart and five rows 48 apart spread the squares over the whole 320 by
        // 240 stage.
        dots.back()->setPosition((i % 8) * 40, (i / 8) * 48);
        twin.stage->addChild(dots.back());
    }
    twin.frame("first");
    for (auto& d : dots) {
        d->setX(d->x() + 5);
    }
    // The touched bands come to about 160 of the 240 rows. With that much changed, one region for
    // the whole stage is expected instead of five bands.
    EXPECT_EQ(twin.frame("all moved"), (std::vector<PixelRect>{{0, 0, W, H}}));
}

TEST(RedrawRegions, ManyScatteredChangesStayFewBlocks)
{
    Twin twin;
    std::vector<std::shared_ptr<Shape>> dots;
    for (int i = 0; i < 10; ++i) {
        dots.push_back(rect(0xFFFFFF, 0, 0, 3, 3));
        // Ten dots lie 24 rows apart. Nudging a dot of 3 by one row touches about 6 rows with the
        // margin, which gives ten separate bands.
        dots.back()->setPosition((i * 53) % (W - 10), i * 24);
        twin.stage->addChild(dots.back());
    }
    twin.frame("first");
    for (auto& d : dots) {
        d->setY(d->y() + 1);
    }
    auto regions = twin.frame("all nudged");
    // The ten bands have to be joined into eight, and the joined ones must still leave more than
    // half of the stage alone.
    EXPECT_EQ(regions.size(), 8u);
    EXPECT_LT(areaOf(regions), long(W) * H / 2);
}

TEST(RedrawRegions, CutInBlocksSmallChangesFarApartStaySmall)
{
    Twin twin;
    auto a = rect(0xFFFFFF, 0, 0, 6, 6), b = rect(0xFFFFFF, 0, 0, 6, 6);
    a->setPosition(10, 10);
    // At the far corner from a, so one rectangle around both would cover nearly the entire stage.
    b->setPosition(W - 20, H - 20);
    twin.stage->addChild(a);
    twin.stage->addChild(b);
    twin.frame("first");
    a->setX(12);
    b->setY(H - 22);
    twin.frame("both nudged");
    ASSERT_EQ(twin.blocks().size(), 2u);
    // Each change covers 6 + 2 pixels along its move and 6 across, or 10 by 8 with a margin of one
    // pixel. Two of those stay well below two squares of 12.
    EXPECT_LT(areaOf(twin.blocks()), 2 * 12 * 12);

    // Many scattered changes: no more blocks than passes are worth, still apart.
    std::vector<std::shared_ptr<Shape>> dots;
    for (int i = 0; i < 40; ++i) {
        dots.push_back(rect(0xFFFFFF, 0, 0, 2, 2));
        dots.back()->setPosition((i * 53) % (W - 10), (i * 37) % (H - 10));
        twin.stage->addChild(dots.back());
    }
    // Draws the added dots first, so the next frame holds nothing but the nudges.
    twin.frame("dots");
    for (auto& d : dots) {
        d->setX(d->x() + 1);
    }
    twin.frame("dots nudged");
    // Forty changes must be merged into at most 16 blocks, and merging must not swell them to half
    // of the stage.
    EXPECT_LE(twin.blocks().size(), 16u);
    EXPECT_LT(areaOf(twin.blocks()), long(W) * H / 2);
}

TEST(RedrawRegions, AnObjectMadeWhereAFreedOneStoodIsSeen)
{
    Twin twin;
    auto holder = std::make_shared<Sprite>();
    twin.stage->addChild(holder);
    holder->addChild(rect(0xFF0000, 10, 10, 20, 20));
    twin.frame("first");
    // The new square may be given the memory of the one just removed. In the first round it also
    // has the same place and size and differs only in colour, so recognising objects by address
    // and bounds alone would miss it.
    for (int i = 0; i < 5; ++i) {
        holder->removeChildAt(0);
        holder->addChild(rect(0x00FF00 + std::uint32_t(i), 10 + i, 10, 20, 20));
        twin.frame("replaced " + std::to_string(i));
    }
}

TEST(RedrawRegions, InvalidateRedrawsEverything)
{
    Twin twin;
    twin.stage->addChild(rect(0xFF0000, 10, 10, 20, 20));
    // Separate from the two inside twin, which serves here only for its stage; nothing is
    // rendered.
    RedrawRegions regions(W, H);
    EXPECT_EQ(regions.update(*twin.stage).size(), 1u);
    EXPECT_TRUE(regions.update(*twin.stage).empty());
    // Forgets what was seen, so the next update returns the whole stage although the scene has not
    // changed since the last one.
    regions.invalidate();
    EXPECT_EQ(regions.update(*twin.stage), (std::vector<PixelRect>{{0, 0, W, H}}));
}

// A random tree changed at random, frame after frame, with a fixed seed.
TEST(RedrawRegions, RandomScenesMatchAWholeRedraw)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Twin twin;
        // The engine gives the same numbers for a seed everywhere, but the standard leaves the
        // distributions to the library. A failing seed is therefore sure to repeat only with the
        // same build.
        std::mt19937 rng(seed);
        auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
        // Gives an index from 0 to n - 1. n must not be 0, since n - 1 would wrap round to the
        // largest size.
        auto pick = [&](std::size_t n) { return std::size_t(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng)); };
        // The stage comes first and nothing is ever taken out, so containers[0] is always the
        // stage.
        std::vector<std::shared_ptr<DisplayObjectContainer>> containers{twin.stage};
        std::vector<std::shared_ptr<DisplayObject>> objects;
        auto makeOne = [&]() -> std::shared_ptr<DisplayObject> {
            switch (pick(4)) {
            case 0: return rect(std::uint32_t(rng()) & 0xFFFFFF, uni(-10, 10), uni(-10, 10), uni(4, 60), uni(4, 60), uni(0.3, 1));
            case 1: return circle(std::uint32_t(rng()) & 0xFFFFFF, 0, 0, uni(3, 30));
            case 2: return std::make_shared<Bitmap>(std::make_shared<BitmapData>(int(uni(5, 40)), int(uni(5, 40)), true, 0xC0000000u | (std::uint32_t(rng()) & 0xFFFFFF)), pick(2) == 0);
            default: {
                auto s = std::make_shared<Sprite>();
                // A new sprite can be picked as a parent from the next object on, so the tree
                // grows to random depths.
                containers.push_back(s);
                return s;
            }
            }
        };
        for (int i = 0; i < 30; ++i) {
            // Picked before makeOne runs, so a new sprite cannot become its own parent. It is a
            // copy of the pointer, because makeOne may grow the list and move its elements.
            auto parent = containers[pick(containers.size())];
            auto o = makeOne();
            o->setPosition(uni(0, W), uni(0, H));
            parent->addChild(o);
            objects.push_back(o);
        }
        twin.frame("first");
        for (int f = 0; f < 40; ++f) {
            // None to three changes a frame, so some frames must come out right with nothing
            // changed at all.
            for (int k = 0, n = int(pick(4)); k < n; ++k) {
                // Any object made, including ones off the stage at the moment. Their changes show
                // only once they are put back.
                auto& o = objects[pick(objects.size())];
                switch (pick(11)) {
                case 0: o->setPosition(o->x() + uni(-20, 20), o->y() + uni(-20, 20)); break;
                case 1: o->setRotation(uni(-180, 180)); break;
                case 2: o->setScale(uni(0.3, 2)); break;
                case 3: o->setAlpha(uni(0, 1)); break;
                case 4: o->setVisible(!o->visible()); break;
                case 5: {
                    DropShadowFilter sh;
                    sh.distance = uni(0, 8);
                    sh.blurX = sh.blurY = uni(0, 6);
                    // Half of the time the filters are cleared, so shadows also disappear, on
                    // objects that may never have had one.
                    o->setFilters(pick(2) ? std::vector<DropShadowFilter>{sh} : std::vector<DropShadowFilter>{});
                    break;
                }
                case 6: o->setCacheAsBitmap(!o->cacheAsBitmap()); break;
                case 7: {
                    // Moved under another container, never under itself or its own subtree.
                    auto& to = containers[pick(containers.size())];
                    bool inside = false;
                    // Climbs from the target to its root, starting at the target itself. Meeting o
                    // on the way means the move would put o inside itself and turn the tree into a
                    // loop.
                    for (const DisplayObject* p = to.get(); p; p = p->parent()) {
                        inside = inside || p == o.get();
                    }
                    if (!inside) {
                        to->addChild(o);
                    }
                    break;
                }
                case 8:
                    // An object off the tree comes back directly under the stage, not under its
                    // former parent. The objects list keeps it alive meanwhile.
                    if (o->parent()) {
                        o->parent()->removeChild(o.get());
                    } else {
                        containers[0]->addChild(o);
                    }
                    break;
                case 9: {
                    auto& m = objects[pick(objects.size())];
                    // Sets a mask only on an object without one. An object that is masked already,
                    // or that drew itself as the mask, ends up with none, so masks come and go
                    // during the run.
                    if (m != o && !o->mask()) {
                        o->setMask(m);
                    } else {
                        o->setMask(nullptr);
                    }
                    break;
                }
                // The eleventh choice, 10: scales red down and shifts green either way, so colours
                // change with nothing moving.
                default: {
                    ColorTransform t;
                    t.redMultiplier = uni(0, 1);
                    t.greenOffset = uni(-100, 100);
                    o->setColorTransform(t);
                    break;
                }
                }
            }
            // Every frame is compared, so a mismatch is reported with its seed and at the frame
            // where it first shows.
            twin.frame("frame " + std::to_string(f));
        }
    }
}

} // namespace

/*
 * Checks where row and column boxes place their children, and what makes them do it again: adding,
 * removing, reordering, a child that gains its size on the stage, or an inner box that grows.
 * Positions are read straight after each change with no frame run in between, so the layout has to
 * be immediate.
 */
#include "platform/controls/HBox.hpp"
#include "platform/controls/VBox.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The rectangle may start away from the shape's own origin, so that position and drawn edge
// differ.
std::shared_ptr<Shape> block(double w, double h, double left = 0, double top = 0)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(left, top, w, h);
    s->graphics().endFill();
    return s;
}

// Has no size until it reaches the stage, as buttons that make their looks then.
class LateBlock : public Sprite {
public:
    LateBlock()
    {
        // The size changes here without a call on the box, which has to notice by itself that the
        // child reached the stage.
        addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
            graphics().beginFill(0);
            graphics().drawRect(0, 0, 40, 30);
            graphics().endFill();
        });
    }
};

} // namespace

TEST(LayoutBox, LinesChildrenUpWithTheGapAndKeepsTheOtherCoordinate)
{
    // Each child starts where the one before ends, plus the gap. Stacked with a gap of 12, the
    // heights 10 and 35 give 0, 10 + 12 = 22 and 22 + 35 + 12 = 69.
    const struct {
        const char* name;
        bool horizontal;
        double spacing;
        std::vector<double> expected; // the main coordinate of each child
    } cases[] = {
        {"side by side", true, 5, {0, 35, 60}},
        {"side by side, no gap", true, 0, {0, 30, 50}},
        {"stacked", false, 5, {0, 15, 55}},
        {"stacked, wide gap", false, 12, {0, 22, 69}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<LayoutBox> box;
        if (c.horizontal) {
            box = std::make_shared<HBox>(c.spacing);
        } else {
            box = std::make_shared<VBox>(c.spacing);
        }
        auto a = block(30, 10), b = block(20, 35), d = block(10, 10);
        for (auto& child : {a, b, d}) {
            (c.horizontal ? child->setY(7) : child->setX(7));
            box->addChild(child);
        }
        std::vector<double> got;
        for (auto& child : {a, b, d}) {
            got.push_back(c.horizontal ? child->x() : child->y());
            EXPECT_EQ(c.horizontal ? child->y() : child->x(), 7);
        }
        EXPECT_EQ(got, c.expected);
        // Size = the children's extent.
        const double main = c.expected.back() + 10;
        // The last block measures 10 both ways and no gap follows it: side by side with a gap of
        // 5, the width is 60 + 10 = 70.
        EXPECT_DOUBLE_EQ(c.horizontal ? box->width() : box->height(), main);
    }
}

TEST(LayoutBox, LaysOutAgainOnAddRemoveAndReorder)
{
    auto box = std::make_shared<HBox>();
    auto a = block(30, 10), b = block(20, 10), d = block(10, 10);
    box->addChild(a);
    box->addChild(b);
    box->addChildAt(d, 0);
    // The default gap is 5: d is 10 wide, so a starts at 15, and b at 15 + 30 + 5 = 50.
    EXPECT_EQ((std::vector<double>{d->x(), a->x(), b->x()}), (std::vector<double>{0, 15, 50}));
    box->removeChild(a);
    EXPECT_EQ((std::vector<double>{d->x(), b->x()}), (std::vector<double>{0, 15}));
    box->setChildIndex(b.get(), 0);
    EXPECT_EQ((std::vector<double>{b->x(), d->x()}), (std::vector<double>{0, 25}));
    // A child taken by another container leaves the gap closed behind it.
    auto other = std::make_shared<Sprite>();
    other->addChild(b);
    EXPECT_EQ(d->x(), 0);
    // A removed child is no longer followed.
    a->setX(99);
    // The layout is forced, since a box that still held on to a would now move it back from 99.
    box->layout();
    EXPECT_EQ(a->x(), 99);
}

TEST(LayoutBox, PlacesByTheDrawnExtentWhereverItStarts)
{
    auto box = std::make_shared<VBox>(5);
    auto tabbed = block(50, 40, 0, -10); // drawing from y = -10, as a box with a tab on its top edge
    auto next = block(50, 10);
    box->addChild(tabbed);
    box->addChild(next);
    // At y = 10 the drawing's top edge, at -10, meets the top of the box. It then ends at 40, and
    // the gap puts the next child at 45.
    EXPECT_EQ(tabbed->y(), 10);
    EXPECT_EQ(next->y(), 45);
}

TEST(LayoutBox, LaysOutAgainWhenAChildReachesTheStage)
{
    auto stage = std::make_shared<Stage>();
    auto box = std::make_shared<HBox>();
    auto late = std::make_shared<LateBlock>();
    auto after = block(10, 10);
    box->addChild(late);
    box->addChild(after);
    EXPECT_EQ(after->x(), 5); // the late one has no size yet
    stage->addChild(box);
    EXPECT_EQ(after->x(), 45);
}

TEST(LayoutBox, ABoxInABoxPassesItsNewSizeUp)
{
    auto stage = std::make_shared<Stage>();
    auto columns = std::make_shared<HBox>(10);
    auto left = std::make_shared<VBox>(), right = std::make_shared<VBox>();
    columns->addChild(left);
    columns->addChild(right);
    left->addChild(block(30, 10));
    // The outer gap of 10 follows the left column, whose width is that of its widest child: 30 +
    // 10 now, 80 + 10 after the next block.
    EXPECT_EQ(right->x(), 40);
    left->addChild(block(80, 10));
    EXPECT_EQ(right->x(), 90);
    auto late = std::make_shared<LateBlock>();
    right->addChild(late);
    stage->addChild(columns);
    // The late block's 40 has to pass through the right column to the outer box: 80 + 10 + 40.
    EXPECT_DOUBLE_EQ(columns->width(), 130);
    int resized = 0;
    columns->addEventListener(Event::RESIZE, [&](Event&) { ++resized; });
    columns->layout(); // nothing changed: no resize
    EXPECT_EQ(resized, 0);
}

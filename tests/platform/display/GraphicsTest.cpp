/*
 * Runs tables of small drawings through a fresh Graphics each and checks two things derived from
 * the recorded commands: the bounding box and the hit test. Bounds must follow the true extent of
 * curves and half the line width, and hits must follow the filled area and the strokes. A last
 * test checks that clearing drops both the drawing and the styles in force.
 */
#include "platform/display/Graphics.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

struct BoundsCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    Rectangle expected;
};

} // namespace

TEST(Graphics, BoundsCoverTheDrawingAndHalfTheLine)
{
    // Half the line width is added on every side: a width of 4 turns x 10 into 8 and a width of 30
    // into 34. The thick line grows past its ends too, from 100 to 102.
    const BoundsCase cases[] = {
        {"rectangle", [](Graphics& g) { g.beginFill(0); g.drawRect(10, 20, 30, 40); }, {10, 20, 30, 40}},
        {"outlined rectangle", [](Graphics& g) { g.lineStyle(4); g.drawRect(10, 20, 30, 40); }, {8, 18, 34, 44}},
        {"circle", [](Graphics& g) { g.beginFill(0); g.drawCircle(50, 50, 10); }, {40, 40, 20, 20}},
        {"ellipse", [](Graphics& g) { g.beginFill(0); g.drawEllipse(0, 0, 40, 20); }, {0, 0, 40, 20}},
        {"round rectangle", [](Graphics& g) { g.beginFill(0); g.drawRoundRect(0, 0, 100, 50, 20); }, {0, 0, 100, 50}},
        {"thick line", [](Graphics& g) { g.lineStyle(2); g.moveTo(0, 0); g.lineTo(100, 0); }, {-1, -1, 102, 2}},
        {"hairline along an axis", [](Graphics& g) { g.lineStyle(0); g.moveTo(0, 5); g.lineTo(10, 5); }, {0, 5, 10, 0}},
        // The curves' extremes, not their control points.
        {"quadratic curve",
         [](Graphics& g) {
             // The curve peaks halfway, at y = 2 * 0.5 * 0.5 * 100 = 50, half the height of its
             // control point.
             g.beginFill(0);
             g.moveTo(0, 0);
             g.curveTo(50, 100, 100, 0);
         },
         {0, 0, 100, 50}},
        {"cubic curve",
         [](Graphics& g) {
             // With both control points at -30, y is -90 * t * (1 - t), which is -22.5 at t = 0.5.
             // The line width of 0 adds nothing to it.
             g.lineStyle(0);
             g.moveTo(0, 0);
             g.cubicCurveTo(0, -30, 100, -30, 100, 0);
         },
         {0, -22.5, 100, 22.5}},
        {"moves alone draw nothing", [](Graphics& g) { g.lineStyle(3); g.moveTo(5, 5); g.moveTo(50, 50); }, {}},
        {"lines after a fill",
         [](Graphics& g) {
             // The line covers x 19..21 and y -1..31. Joined with the square at 0..10, that gives
             // a width of 21 and a height of 32 from y -1.
             g.beginFill(0);
             g.drawRect(0, 0, 10, 10);
             g.endFill();
             g.lineStyle(2);
             g.moveTo(20, 0);
             g.lineTo(20, 30);
         },
         {0, -1, 21, 32}},
    };
    for (const auto& c : cases) {
        Graphics g;
        c.draw(g);
        Rectangle b = g.bounds();
        EXPECT_NEAR(b.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(b.y, c.expected.y, 1e-9) << c.name;
        EXPECT_NEAR(b.width, c.expected.width, 1e-9) << c.name;
        EXPECT_NEAR(b.height, c.expected.height, 1e-9) << c.name;
    }
}

namespace {

struct HitCase {
    const char* name;
    std::function<void(Graphics&)> draw;
    Point inside;
    Point outside;
};

} // namespace

TEST(Graphics, HitTestFollowsTheFilledShapeAndTheLines)
{
    const HitCase cases[] = {
        {"rectangle", [](Graphics& g) { g.beginFill(0xFF0000); g.drawRect(10, 20, 30, 40); }, {15, 25}, {5, 25}},
        {"transparent fill still hits", [](Graphics& g) { g.beginFill(0, 0); g.drawRect(0, 0, 10, 10); }, {5, 5}, {12, 5}},
        {"even-odd hole",
         [](Graphics& g) {
             // (50, 15) is 35 from the centre, between the two radii, and so filled. The centre
             // lies in both circles, and being enclosed twice makes it a hole.
             g.beginFill(0);
             g.drawCircle(50, 50, 40);
             g.drawCircle(50, 50, 20);
         },
         {50, 15},
         {50, 50}},
        {"separate fills do not cancel",
         [](Graphics& g) {
             // (7, 7) is in both squares, so it would be a hole if the two fills shared one
             // even-odd outline. A second beginFill has to start a separate item.
             g.beginFill(0);
             g.drawRect(0, 0, 10, 10);
             g.beginFill(0);
             g.drawRect(5, 5, 10, 10);
         },
         {7, 7},
         {2, 12}},
        {"a fill left open closes back to its start",
         [](Graphics& g) {
             // The third side, from (0, 100) back to the start, is never drawn. (90, 90) lies
             // beyond the slanted side, where x + y is 100.
             g.beginFill(0);
             g.moveTo(0, 0);
             g.lineTo(100, 0);
             g.lineTo(0, 100);
         },
         {10, 10},
         {90, 90}},
        {"under a curve",
         [](Graphics& g) {
             // At x = 50 the curve is at y = 50, so 60 misses although it is inside the triangle
             // of the control points.
             g.beginFill(0);
             g.moveTo(0, 0);
             g.curveTo(50, 100, 100, 0);
             g.endFill();
         },
         {50, 40},
         {50, 60}},
        {"on a thick line", [](Graphics& g) { g.lineStyle(6); g.moveTo(0, 0); g.lineTo(100, 0); }, {50, 2.5}, {50, 4}},
        {"on an outline but not inside it", [](Graphics& g) { g.lineStyle(2); g.drawRect(0, 0, 50, 50); }, {50, 25}, {25, 25}},
    };
    for (const auto& c : cases) {
        Graphics g;
        c.draw(g);
        // Tested first while the fill may still be open, and again below once endFill has closed
        // it; both ways must agree.
        EXPECT_TRUE(g.hitTest(c.inside)) << c.name;
        EXPECT_FALSE(g.hitTest(c.outside)) << c.name;
        g.endFill(); // finished items are tested from their kept outlines
        EXPECT_TRUE(g.hitTest(c.inside)) << c.name << " (ended)";
        EXPECT_FALSE(g.hitTest(c.outside)) << c.name << " (ended)";
    }
}

TEST(Graphics, ClearForgetsTheDrawingAndTheStyles)
{
    Graphics g;
    g.lineStyle(4, 0xFF0000);
    g.beginFill(0x00FF00);
    g.drawRect(0, 0, 10, 10);
    // The version has to move on a clear as well, or a reader going by it would keep the old
    // drawing.
    auto before = g.version();
    g.clear();
    EXPECT_NE(g.version(), before);
    EXPECT_TRUE(g.empty());
    EXPECT_TRUE(g.bounds().isEmpty());
    EXPECT_FALSE(g.hitTest({5, 5}));
    // No fill and no line are in force after a clear.
    g.moveTo(0, 0);
    // With neither fill nor line set, the segment leaves nothing to draw, so the graphics stay
    // empty.
    g.lineTo(10, 10);
    EXPECT_TRUE(g.empty());
}

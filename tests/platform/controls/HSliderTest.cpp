/*
 * Checks a slider first as a bare object, for how it holds its value within its range, then on a
 * headless stage under a simulated pointer. There each pointer call is followed by host.step()
 * before anything is read, and s.changes is a running total, so later expectations rest on the
 * earlier moves.
 */
#include "Controls.hpp"

#include "platform/controls/HSlider.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using controls_test::OnStage;

TEST(HSlider, KeepsItsValueInItsRange)
{
    // The ends may come in either order: 100..0 given 130 yields 100. NaN compares false with
    // everything, so a plain clamp would let it through; here it has to become 0.
    const struct {
        double minimum, maximum, value, expected;
    } cases[] = {
        {0, 100, 40, 40},    {0, 100, -5, 0},   {0, 100, 250, 100}, {10, 20, 0, 10},
        {100, 0, 30, 30},    {100, 0, 130, 100}, {5, 5, 9, 5},       {0, 100, std::nan(""), 0},
    };
    for (const auto& c : cases) {
        HSlider slider(c.minimum, c.maximum, c.value);
        EXPECT_EQ(slider.value(), c.expected) << c.minimum << ".." << c.maximum << " given " << c.value;
    }
    HSlider slider(0, 100, 80);
    slider.setMaximum(50);
    EXPECT_EQ(slider.value(), 50);
    slider.setMinimum(20);
    EXPECT_EQ(slider.value(), 50);
    slider.setValue(10);
    EXPECT_EQ(slider.value(), 20);
}

TEST(HSlider, APressSetsTheValueUnderThePointerAndADragFollowsIt)
{
    // 0..100 over 100 pixels: the knob's centre travels from 6.5 to 93.5.
    OnStage<HSlider> s(100, 100, 0.0, 100.0, 50.0);
    // The knob's centre stops r short of each end, so local x 30 stands for (30 - 6.5) / 87 * 100,
    // about 27.0.
    const double r = HSlider::DEFAULT_HEIGHT / 2 - 1.5;
    auto valueAt = [&](double localX) { return std::clamp((localX - r) / (100 - 2 * r), 0.0, 1.0) * 100; };

    s.host.pointerDown(100 + 30, 108);
    s.host.step();
    EXPECT_DOUBLE_EQ(s.control->value(), valueAt(30));
    EXPECT_EQ(s.changes, 1);
    EXPECT_TRUE(s.control->isDragging());

    // Each move sends change, also off the slider; past its end the value stays at the end.
    s.host.pointerMove(100 + 60, 300);
    s.host.step();
    EXPECT_DOUBLE_EQ(s.control->value(), valueAt(60));
    s.host.pointerMove(500, 108);
    s.host.step();
    EXPECT_EQ(s.control->value(), 100);
    EXPECT_EQ(s.changes, 3);
    s.host.pointerMove(600, 108); // still the end: no change
    s.host.step();
    EXPECT_EQ(s.changes, 3);

    // A release anywhere ends the drag.
    s.host.pointerUp(600, 500);
    s.host.step();
    EXPECT_FALSE(s.control->isDragging());
    s.host.pointerMove(100 + 30, 108);
    s.host.step();
    EXPECT_EQ(s.control->value(), 100);

    // In code: no change.
    s.control->setValue(20);
    EXPECT_EQ(s.changes, 3);
}

TEST(HSlider, LeavingTheStageEndsADrag)
{
    OnStage<HSlider> s(0, 0);
    s.host.pointerDown(50, 8);
    s.host.step();
    ASSERT_TRUE(s.control->isDragging());
    s.host.stage().removeChild(s.control);
    EXPECT_FALSE(s.control->isDragging());
    // The move listener on the stage has to go with the drag, or the stage would keep calling a
    // slider it no longer holds.
    EXPECT_FALSE(s.host.stage().hasEventListener(MouseEvent::MOUSE_MOVE));
}

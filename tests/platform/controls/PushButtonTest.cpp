/*
 * Drives a button the way a user does, through a host that feeds pointer events to a staged
 * control and steps it, then checks size, caption, action calls, pressed state and captured looks.
 * Pointer coordinates are stage coordinates, and a step follows the events before state is read.
 */
#include "Controls.hpp"

#include "platform/controls/PushButton.hpp"

#include <gtest/gtest.h>

using namespace platform;
using controls_test::OnStage;

TEST(PushButton, IsAHundredByThirtyFiveWithItsCaptionInTheMiddle)
{
    PushButton button("Save");
    EXPECT_EQ(button.buttonWidth(), 100);
    EXPECT_EQ(button.buttonHeight(), 35);
    EXPECT_DOUBLE_EQ(button.width(), 100);
    EXPECT_DOUBLE_EQ(button.height(), 35);
    auto caption = std::dynamic_pointer_cast<TextField>(button.getChildAt(0));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Save");
    // The caption's centre is compared with half the button: 100 / 2 = 50 across and 35 / 2 = 17.5
    // down, with a pixel of slack for text measuring.
    EXPECT_NEAR(caption->x() + caption->boxWidth() / 2, 50, 1);
    EXPECT_NEAR(caption->y() + caption->boxHeight() / 2, 17.5, 1);

    // Sizing sizes the button, it does not stretch the caption.
    button.setWidth(160);
    EXPECT_DOUBLE_EQ(button.width(), 160);
    EXPECT_EQ(button.scaleX(), 1);
    EXPECT_NEAR(caption->x() + caption->boxWidth() / 2, 80, 1);
    button.setLabel("Save As");
    EXPECT_EQ(caption->text(), "Save As");
}

TEST(PushButton, ActsOnAClickAndOnlyOnAClick)
{
    int acted = 0;
    OnStage<PushButton> s(100, 100, "Go", [&] { ++acted; });
    // With the button at (100, 100), this is its local (50, 17), near the middle.
    s.click(150, 117);
    EXPECT_EQ(acted, 1);
    // Pressed on the button, released off it: no click.
    s.host.pointerDown(150, 117);
    s.host.step();
    EXPECT_TRUE(s.control->isPressed());
    s.host.pointerUp(400, 400);
    s.host.step();
    EXPECT_EQ(acted, 1);
    // Pressed elsewhere, released on it: neither.
    s.host.pointerDown(400, 400);
    s.host.pointerUp(150, 117);
    s.host.step();
    EXPECT_EQ(acted, 1);
    // The caps and the margins are the button too.
    s.click(101, 101);
    EXPECT_EQ(acted, 2);
}

TEST(PushButton, ShowsThePressedLookWhileHeldOverIt)
{
    OnStage<PushButton> s(100, 100, "Go");
    auto rest = s.host.capture();
    s.host.pointerDown(150, 117);
    s.host.step();
    EXPECT_TRUE(s.control->isPressed());
    auto held = s.host.capture();
    EXPECT_FALSE(held->compare(*rest).equal()) << "the pressed look differs from the rest look";
    s.host.pointerMove(300, 300);
    s.host.step();
    EXPECT_FALSE(s.control->isPressed());
    s.host.pointerUp(300, 300);
    s.host.step();
    EXPECT_FALSE(s.control->isPressed());
}

TEST(PushButton, AnActionMayDestroyTheButton)
{
    OnStage<PushButton> s(0, 0, "Close");
    // The button is destroyed from inside its own click, so the click handling must survive its
    // control leaving the stage midway.
    s.control->setAction([&] { s.control->destroy(); });
    s.click(50, 17);
    EXPECT_TRUE(s.control->isDestroyed());
    EXPECT_EQ(s.control->parent(), nullptr);
}

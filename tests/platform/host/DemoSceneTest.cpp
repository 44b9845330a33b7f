/*
 * Runs the demo scene in a headless host with a drag and key presses, and checks the drawn pixels,
 * the stage state and that no display object outlives the host.
 */
#include "platform/events/Keyboard.hpp"
#include "platform/host/DemoScene.hpp"
#include "platform/host/HeadlessHost.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(DemoScene, FollowsADragAndTheKeys)
{
    long baseline = DisplayObject::liveCount();
    {
        HeadlessHost host;
        host.stage().addChild(std::make_shared<DemoScene>());
        host.step(1);
        // The orange square starts at (300, 560), 90 wide.
        EXPECT_EQ(host.frameImage().getPixel32(345, 605) & 0xFFFFFF, 0xF08020u);
        host.pointerDown(345, 605);
        host.pointerMove(645, 305);
        host.pointerUp(645, 305);
        host.keyDown(Keyboard::RIGHT, true);
        host.step(1);
        // The drag moves the square by (300, -300) to x 600 to 690. The sample at 695 is orange
        // only if the RIGHT key moved it further.
        EXPECT_EQ(host.frameImage().getPixel32(695, 305) & 0xFFFFFF, 0xF08020u);
        EXPECT_NE(host.frameImage().getPixel32(345, 605) & 0xFFFFFF, 0xF08020u);

        host.keyDown(Keyboard::letter('F'));
        host.keyDown(Keyboard::letter('H'));
        host.step(1);
        EXPECT_EQ(host.stage().displayState(), DisplayState::FullScreenInteractive);
        EXPECT_FALSE(host.stage().pointerVisible());
    }
    EXPECT_EQ(DisplayObject::liveCount(), baseline);
}

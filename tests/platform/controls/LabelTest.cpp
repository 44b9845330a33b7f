/*
 * Checks that a label takes its colour and text size from its style, grows with its text, and does
 * not catch presses meant for what lies below it.
 */
#include "platform/controls/Label.hpp"
#include "platform/display/Shape.hpp"
#include "platform/host/HeadlessHost.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(Label, FitsItsTextInTheStyleAndLetsThePointerThrough)
{
    ControlStyle style;
    style.labelText = 0xFF0000;
    style.textSize = 16;
    HeadlessHost host;
    auto under = std::make_shared<Shape>();
    under->graphics().beginFill(0x000000);
    under->graphics().drawRect(0, 0, 300, 100);
    under->graphics().endFill();
    auto label = std::make_shared<Label>("Flow speed", style);
    host.stage().addChild(under);
    host.stage().addChild(label);
    EXPECT_EQ(label->text(), "Flow speed");
    EXPECT_EQ(label->color(), 0xFF0000u);
    EXPECT_EQ(label->size(), 16);
    // The width is that of the text plus one gutter on either side.
    EXPECT_NEAR(label->width(), label->textWidth() + 2 * TextField::GUTTER, 0.5);
    const double shortWidth = label->width();
    label->setText("Flow speed, in tiles a second");
    EXPECT_GT(label->width(), shortWidth);

    int pressesBelow = 0;
    under->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++pressesBelow; });
    // The label was added last and covers this point, so the count rises only if the press passes
    // through it.
    host.pointerDown(10, 8);
    host.step();
    EXPECT_EQ(pressesBelow, 1);
}

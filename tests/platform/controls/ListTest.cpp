#include "Controls.hpp"

#include "platform/controls/List.hpp"
#include "platform/display/Pixels.hpp"

#include <gtest/gtest.h>

using namespace platform;
using controls_test::OnStage;

namespace {

std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) {
        out.push_back("Level " + std::to_string(i));
    }
    return out;
}

} // namespace

TEST(List, SelectsNothingAtFirstThenTheRowPressed)
{
    OnStage<List> s(100, 100, names(3));
    EXPECT_EQ(s.control->listHeight(), 75);
    EXPECT_EQ(s.control->selectedIndex(), -1);
    EXPECT_EQ(s.control->selectedItem(), "");
    EXPECT_FALSE(s.control->scrolls());

    s.click(150, 100 + 25); // the second row
    EXPECT_EQ(s.control->selectedIndex(), 1);
    EXPECT_EQ(s.control->selectedItem(), "Level 2");
    EXPECT_EQ(s.changes, 1);
    s.click(150, 100 + 30); // the same row again: no change
    EXPECT_EQ(s.changes, 1);
    s.click(150, 100 + 70); // below the last name: nothing
    EXPECT_EQ(s.control->selectedIndex(), 1);
    s.click(150, 100 + 5);
    EXPECT_EQ(s.control->selectedIndex(), 0);
    EXPECT_EQ(s.changes, 2);

    // In code: no change event; out of range selects nothing.
    s.control->setSelectedIndex(2);
    EXPECT_EQ(s.control->selectedItem(), "Level 3");
    s.control->setSelectedIndex(3);
    EXPECT_EQ(s.control->selectedIndex(), -1);
    EXPECT_EQ(s.changes, 2);
}

TEST(List, ThirtyNamesScrollByTheWheelAndTheBarAndStillSelect)
{
    OnStage<List> s(100, 100, names(30));
    List& list = *s.control;
    ASSERT_TRUE(list.scrolls());
    EXPECT_EQ(list.maxScrollPosition(), 30 - 3); // three whole rows in 75

    s.host.wheel(150, 130, -2); // towards the user: further down the list
    s.host.step();
    EXPECT_EQ(list.scrollPosition(), 2);
    s.click(150, 100 + 5); // the top row shown is now the third name
    EXPECT_EQ(list.selectedItem(), "Level 3");
    s.host.wheel(150, 130, 10);
    s.host.step();
    EXPECT_EQ(list.scrollPosition(), 0);

    // The thumb dragged to the bottom shows the end of the list; the drag goes on off the list.
    const double barX = 100 + List::DEFAULT_WIDTH - List::SCROLLBAR_WIDTH / 2;
    s.host.pointerDown(barX, 102);
    s.host.step();
    s.host.pointerMove(barX, 400);
    s.host.step();
    EXPECT_EQ(list.scrollPosition(), list.maxScrollPosition());
    s.host.pointerUp(600, 400);
    s.host.step();
    s.host.pointerMove(barX, 100);
    s.host.step();
    EXPECT_EQ(list.scrollPosition(), list.maxScrollPosition()) << "the release ended the drag";
    s.click(150, 100 + 50); // the last whole row
    EXPECT_EQ(list.selectedItem(), "Level 30");
    s.click(150, 100 + 70); // the part row below it holds no name
    EXPECT_EQ(list.selectedItem(), "Level 30");

    // A press on the groove above the thumb pages up.
    const int before = list.scrollPosition();
    s.click(barX, 102);
    EXPECT_LT(list.scrollPosition(), before);
    // Selecting in code scrolls the row into view.
    list.setSelectedIndex(0);
    EXPECT_EQ(list.scrollPosition(), 0);
}

TEST(List, AWheelOverAListThatDoesNotScrollGoesOn)
{
    OnStage<List> s(0, 0, names(2));
    int heardByStage = 0;
    s.host.stage().addEventListener(MouseEvent::MOUSE_WHEEL, [&](Event&) { ++heardByStage; });
    s.host.wheel(20, 20, -1);
    s.host.step();
    EXPECT_EQ(heardByStage, 1);
    s.control->setItems(names(10));
    s.host.wheel(20, 20, -1);
    s.host.step();
    EXPECT_EQ(heardByStage, 1);
    EXPECT_EQ(s.control->scrollPosition(), 1);
}

TEST(List, ShadesEveryOtherRowAndTheSelectedOne)
{
    ControlStyle style;
    OnStage<List> s(0, 0, std::vector<std::string>{"", "", ""}, style);
    s.control->setSelectedIndex(2);
    auto image = s.host.capture();
    auto at = [&](int row) { return image->getPixel32(60, row * 20 + 10); };
    EXPECT_PIXEL(*image, 60, 10, 0xFF000000 | style.well);
    EXPECT_PIXEL(*image, 60, 30, 0xFF000000 | style.wellShade);
    EXPECT_FALSE(pixels::near(at(2), at(0), 20)) << "the selected row stands out";
}

TEST(List, NothingOfItLiesOutsideItsBox)
{
    for (int n : {0, 2, 30}) {
        List list(names(n));
        list.setSize(140, 110);
        list.setScrollPosition(5);
        const Rectangle r = list.getBounds(&list);
        EXPECT_GE(r.x, -0.5) << n;
        EXPECT_GE(r.y, -0.5) << n;
        EXPECT_LE(r.right(), 140.5) << n;
        EXPECT_LE(r.bottom(), 110.5) << n;
    }
}

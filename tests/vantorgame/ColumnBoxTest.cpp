/*
 * Lays out children in a ColumnBox and checks positions, parents and teardown. Each child belongs
 * to an inner column, which is itself a child of the box, so a child's parent is the column and
 * not the box. Column indexes start at 0, and a call with an index or child that doesn't fit is
 * ignored.
 */
#include "vantorgame/ui/ColumnBox.hpp"

#include "platform/display/Shape.hpp"

#include <gtest/gtest.h>

using namespace zozizav;

namespace {

// The filled rectangle is what gives the shape a size for the layout to work with.
std::shared_ptr<platform::Shape> block(double w, double h)
{
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

} // namespace

TEST(ColumnBox, StacksEachColumnAndSetsTheColumnsSideBySide)
{
    auto box = std::make_shared<ColumnBox>(3);
    EXPECT_EQ(box->columns(), 3);
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->parent(), nullptr);
    auto a = block(100, 35), b = block(100, 35), c = block(60, 20), d = block(80, 20);
    box->add(a, 0);
    box->add(b, 0);
    box->add(c, 1);
    box->add(d, 2);
    EXPECT_EQ(a->parent(), box->column(0).get());
    EXPECT_EQ(b->y(), 35 + platform::LayoutBox::DEFAULT_SPACING);
    EXPECT_EQ(box->column(1)->x(), 100 + platform::LayoutBox::DEFAULT_SPACING);
    // Column 2 starts after the widths 100 and 60 and one gap behind each of them.
    EXPECT_EQ(box->column(2)->x(), 100 + 60 + 2 * platform::LayoutBox::DEFAULT_SPACING);
    box->remove(a, 0);
    EXPECT_EQ(a->parent(), nullptr);
    // Removing the upper block closes the gap at once, so b moves up to the top.
    EXPECT_EQ(b->y(), 0);
}

TEST(ColumnBox, AColumnOutsideTheBoxChangesNothing)
{
    auto box = std::make_shared<ColumnBox>(2);
    auto kept = block(10, 10);
    box->add(kept, 1);
    // One index below the range, the first one past the end of two columns, and one far beyond.
    for (int column : {-1, 2, 7}) {
        auto stray = block(10, 10);
        box->add(stray, column);
        EXPECT_EQ(stray->parent(), nullptr) << column;
        box->remove(kept, column);
        EXPECT_EQ(kept->parent(), box->column(1).get()) << column;
        EXPECT_EQ(box->column(column), nullptr);
    }
    // Nor does a child taken out of a column it is not in.
    box->remove(kept, 0);
    EXPECT_EQ(kept->parent(), box->column(1).get());
    // The two children are the columns themselves; no stray block was added to the box directly.
    EXPECT_EQ(box->numChildren(), 2);
}

TEST(ColumnBox, DestroyTearsDownTheColumnsAndTheirChildren)
{
    // Taken before anything is made, so the final comparison shows whether any display object
    // stays alive.
    const long before = platform::DisplayObject::liveCount();
    auto holder = std::make_shared<platform::Sprite>();
    auto box = std::make_shared<ColumnBox>(4);
    holder->addChild(box);
    auto child = block(10, 10);
    box->add(child, 3);
    box->destroy();
    EXPECT_TRUE(child->isDestroyed());
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(box->columns(), 0);
    EXPECT_EQ(box->numChildren(), 0);
    // The local pointers keep the objects alive after destroy(), so they have to go before the
    // count is compared.
    child.reset();
    box.reset();
    holder.reset();
    EXPECT_EQ(platform::DisplayObject::liveCount(), before);
}

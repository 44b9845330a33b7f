/*
 * Puts LabelledBox objects on a headless stage and checks their layout, label, dragging and
 * teardown. A box builds its tab and label when it reaches the stage, so sizes are set before
 * that, while the label text may come later. Input is queued on the host and takes effect in
 * step(), which is why each pointer action is followed by a step before the result is checked. The
 * child order, with content lowest, then tab, then label, is what the helpers tabOf() and
 * labelOf() rely on.
 */
#include "vantorgame/ui/LabelledBox.hpp"

#include "platform/controls/PushButton.hpp"
#include "platform/host/HeadlessHost.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using platform::HeadlessHost;

namespace {

// A panel as the tool panels make theirs: label, size and content in the set-up, the base last.
class TestPanel : public LabelledBox {
public:
    std::shared_ptr<platform::PushButton> button = std::make_shared<platform::PushButton>("Save");

protected:
    // The label and sizes have to be set before the base call, which builds the tab, label and
    // frame from them. With the base first, the tab would get its default width of 100 instead of
    // 120.
    void addedToStage(platform::Event& event) override
    {
        setLabel("File Options");
        boxWidth = 300;
        boxHeight = 200;
        textWidth = 120;
        display()->addChild(button);
        LabelledBox::addedToStage(event);
    }
};

// Counts from the top of the child list, so it works with two children or with a content area
// beneath them. It needs a box that is already on the stage, since an empty one would give index
// -2.
std::shared_ptr<platform::DisplayObject> tabOf(LabelledBox& box)
{
    // Above the content area, if any: the tab, then the label.
    return box.getChildAt(box.numChildren() - 2);
}

// Gives null when the topmost child isn't an EmbeddedText, so a changed child order shows up as a
// null label.
std::shared_ptr<EmbeddedText> labelOf(LabelledBox& box)
{
    return std::dynamic_pointer_cast<EmbeddedText>(box.getChildAt(box.numChildren() - 1));
}

} // namespace

TEST(LabelledBox, TheTabStraddlesTheTopEdgeAndTheContentStartsBelowIt)
{
    HeadlessHost host;
    auto box = std::make_shared<LabelledBox>();
    EXPECT_EQ(box->labelX, 5);
    EXPECT_EQ(box->labelY, -10);
    EXPECT_EQ(box->numChildren(), 0) << "inert until on the stage";
    host.stage().addChild(box);
    ASSERT_EQ(box->numChildren(), 2);
    auto tab = tabOf(*box);
    EXPECT_EQ(tab->x(), 5);
    EXPECT_EQ(tab->y(), -10);
    // The 1-unit outline widens the drawn bounds by half a unit all round.
    EXPECT_EQ(tab->getBounds(tab.get()), (platform::Rectangle{-0.5, -0.5, 101, 21}));
    auto label = labelOf(*box);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->x(), 5);
    EXPECT_EQ(label->y(), -10);
    EXPECT_EQ(label->boxWidth(), 100);
    EXPECT_EQ(label->boxHeight(), 20);
    EXPECT_TRUE(label->bold());
    EXPECT_EQ(label->size(), 12);
    EXPECT_EQ(box->display()->x(), 5);
    // The tab ends at -10 + 20 = 10, so the content begins 5 units below it.
    EXPECT_EQ(box->display()->y(), 15);
}

TEST(LabelledBox, ShowsTheLabelSetBeforeOrAfterItReachesTheStage)
{
    HeadlessHost host;
    auto before = std::make_shared<LabelledBox>();
    before->setLabel("Threats");
    host.stage().addChild(before);
    EXPECT_EQ(labelOf(*before)->text(), "Threats");

    auto after = std::make_shared<LabelledBox>();
    host.stage().addChild(after);
    EXPECT_EQ(labelOf(*after)->text(), "");
    after->setLabel("Leaks");
    EXPECT_EQ(labelOf(*after)->text(), "Leaks");
    EXPECT_EQ(after->label(), "Leaks");
}

TEST(LabelledBox, APanelsContentLiesBeneathTabAndLabel)
{
    HeadlessHost host;
    auto panel = std::make_shared<TestPanel>();
    host.stage().addChild(panel);
    ASSERT_EQ(panel->numChildren(), 3);
    EXPECT_EQ(panel->getChildAt(0), panel->display());
    EXPECT_EQ(labelOf(*panel)->text(), "File Options");
    EXPECT_EQ(labelOf(*panel)->boxWidth(), 120);
    // The width of 300 plus half a unit of outline on either side; the tab, from 5 to 125, lies
    // within it.
    EXPECT_EQ(panel->getBounds(panel.get()).width, 301);
    // The panel's button works where it was put.
    int clicks = 0;
    panel->button->setAction([&] { ++clicks; });
    // The content area starts at (5, 15), so this hits the button at its own point (50, 17).
    host.click(5 + 50, 15 + 17);
    host.step();
    EXPECT_EQ(clicks, 1);
}

TEST(LabelledBox, ADragKeepsThePointFiveFiveOfTheTabUnderThePointer)
{
    HeadlessHost host;
    auto box = std::make_shared<LabelledBox>();
    box->boxWidth = 200;
    box->boxHeight = 100;
    box->setPosition(100, 100);
    host.stage().addChild(box);
    box->setDraggable(true);

    // The tab's corner is at (105, 90) on the stage, so the press at (145, 102) falls 40 across
    // and 12 down inside it.
    host.pointerDown(100 + 5 + 40, 100 - 10 + 12); // on the tab
    host.step();
    EXPECT_TRUE(box->isDragging());
    // At once: the tab's (5, 5) goes under the pointer.
    EXPECT_EQ(box->x(), 145 - 10);
    EXPECT_EQ(box->y(), 102 + 5);
    const struct {
        double x, y;
    } moves[] = {{300, 250}, {20, 40}, {900, 700}};
    for (const auto& m : moves) {
        host.pointerMove(m.x, m.y);
        host.step();
        const platform::Point tabPoint = box->localToGlobal({box->labelX + 5.0, box->labelY + 5.0});
        EXPECT_EQ(tabPoint, (platform::Point{m.x, m.y}));
    }
    // A release far from the tab, which the pointer outran, ends the drag all the same.
    host.pointerUp(600, 20);
    host.step();
    EXPECT_FALSE(box->isDragging());
    host.pointerMove(10, 10);
    host.step();
    // Still at the last dragged place: neither the release at (600, 20) nor the later move to (10,
    // 10) shifted the box.
    EXPECT_EQ(box->localToGlobal({10, -5}), (platform::Point{900, 700}));

    // Switched off: a press on the tab starts nothing.
    box->setDraggable(false);
    // The point (20, -5) lies on the tab, so the press would start a drag if dragging were on. Its
    // stage position is kept to show that the box didn't move.
    const platform::Point tab = box->localToGlobal({20, -5});
    host.pointerDown(tab.x, tab.y);
    host.pointerMove(50, 50);
    host.step();
    EXPECT_FALSE(box->isDragging());
    EXPECT_EQ(box->localToGlobal({20, -5}), tab);
}

TEST(LabelledBox, DraggableBeforeTheStageStoresTheFlagOnly)
{
    HeadlessHost host;
    auto box = std::make_shared<LabelledBox>();
    // Off the stage there is no tab yet to listen on. The flag still reads true afterwards, but a
    // press on the tab starts no drag.
    box->setDraggable(true);
    host.stage().addChild(box);
    EXPECT_TRUE(box->draggable());
    host.pointerDown(20, 0); // on the tab, (5, -10) to (105, 10)
    host.pointerMove(300, 300);
    host.step();
    EXPECT_FALSE(box->isDragging());
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->y(), 0);
}

TEST(LabelledBox, DestroyLeavesNothingBehind)
{
    const long before = platform::DisplayObject::liveCount();
    {
        HeadlessHost host;
        // A second baseline that includes the host's own objects, so the panel can be checked
        // while the host is still alive.
        const long withHost = platform::DisplayObject::liveCount();
        auto panel = std::make_shared<TestPanel>();
        host.stage().addChild(panel);
        panel->setDraggable(true);
        // Keeps the button alive past the panel's teardown, so its destroyed state can be read.
        auto button = panel->button;
        panel->destroy();
        EXPECT_EQ(panel->parent(), nullptr);
        EXPECT_TRUE(button->isDestroyed());
        // Dragging listens on the stage, which outlives the panel; a listener left there would go
        // on being called for a destroyed box.
        EXPECT_FALSE(host.stage().hasEventListener(platform::MouseEvent::MOUSE_MOVE));
        EXPECT_FALSE(host.stage().hasEventListener(platform::MouseEvent::MOUSE_UP));
        EXPECT_EQ(panel->numChildren(), 0);
        EXPECT_TRUE(panel->graphics().empty());
        // Both this member and the local copy own the button, so both must be released before
        // counting.
        panel->button.reset();
        button.reset();
        panel.reset();
        EXPECT_EQ(platform::DisplayObject::liveCount(), withHost);
    }
    EXPECT_EQ(platform::DisplayObject::liveCount(), before);
}

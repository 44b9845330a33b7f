#include "platform/display/Stage.hpp"
#include "platform/events/HitTest.hpp"
#include "platform/events/TestBox.hpp"

#include <gtest/gtest.h>

using namespace platform;
using platform::test::box;
using platform::test::TestBox;

namespace {

// Stage coordinates of everything are given beside each object.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<TestBox> back = box("back", {0, 0, 200, 200});              // 0..200
    std::shared_ptr<TestBox> front = box("front", {0, 0, 20, 20});              // 50..70
    std::shared_ptr<TestBox> frontChild = box("frontChild", {0, 0, 50, 50});    // 60..110
    std::shared_ptr<TestBox> disabled = box("disabled", {0, 0, 50, 50});        // 100..150
    std::shared_ptr<TestBox> masked = box("masked", {300, 0, 100, 100});        // x 300..400
    std::shared_ptr<TestBox> maskShape = box("mask", {300, 0, 50, 100});        // x 300..350
    std::shared_ptr<TestBox> turned = box("turned");                            // at 500,100 turned 90 degrees
    std::shared_ptr<TestBox> turnedChild = box("turnedChild", {0, 0, 100, 20}); // x 480..500, y 100..200
    std::shared_ptr<TestBox> closed = box("closed");                            // mouseChildren false
    std::shared_ptr<TestBox> closedChild = box("closedChild", {0, 0, 50, 50});  // 600..650, 0..50
    std::shared_ptr<TestBox> hidden = box("hidden", {0, 0, 1000, 700});         // invisible, over all

    Scene()
    {
        stage->addChild(back);
        stage->addChild(front);
        front->setPosition(50, 50);
        front->addChild(frontChild);
        frontChild->setPosition(10, 10);
        stage->addChild(disabled);
        disabled->setPosition(100, 100);
        disabled->setMouseEnabled(false);
        stage->addChild(masked);
        masked->setMask(maskShape);
        stage->addChild(maskShape); // a mask on the display list is still never hit itself
        stage->addChild(turned);
        turned->setPosition(500, 100);
        turned->setRotation(90);
        turned->addChild(turnedChild);
        stage->addChild(closed);
        closed->setPosition(600, 0);
        closed->setMouseChildren(false);
        closed->addChild(closedChild);
        stage->addChild(hidden);
        hidden->setVisible(false);
    }
};

std::string nameOf(const std::shared_ptr<DisplayObject>& o) { return o ? o->name() : "(nothing)"; }

std::vector<std::string> namesOf(const std::vector<std::shared_ptr<DisplayObject>>& list)
{
    std::vector<std::string> names;
    for (const auto& o : list) {
        names.push_back(o->name());
    }
    return names;
}

} // namespace

TEST(HitTest, FindsThePointerTargetTopmostFirstByShape)
{
    Scene s;
    struct Case {
        Point at;
        const char* expected;
    };
    const Case cases[] = {
        {{10, 10}, "back"},
        {{55, 55}, "front"},        // the container's own content, under no child
        {{90, 90}, "frontChild"},   // a child above its parent's sibling
        {{120, 120}, "back"},       // not mouse-enabled: the point goes to what lies below
        {{310, 50}, "masked"},      // inside the mask (and the mask itself is no target)
        {{370, 50}, "(nothing)"},   // on the content but outside the mask
        {{490, 150}, "turnedChild"}, // in the child's local coordinates after the turn
        {{450, 150}, "(nothing)"},   // where the child would be without the turn
        {{610, 10}, "closed"},       // mouseChildren false: the container takes its child's hits
        {{900, 600}, "(nothing)"},   // only the invisible box is here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y);
        EXPECT_EQ(nameOf(pointerTarget(*s.stage, c.at)), c.expected);
    }

    // A closed container that takes no pointer events lets the point through.
    s.closed->setMouseEnabled(false);
    EXPECT_EQ(nameOf(pointerTarget(*s.stage, {610, 10})), "(nothing)");
    // An invisible parent hides its children from the pointer too.
    s.front->setVisible(false);
    EXPECT_EQ(nameOf(pointerTarget(*s.stage, {90, 90})), "back");
}

TEST(HitTest, ListsObjectsUnderAPointInDrawingOrder)
{
    Scene s;
    EXPECT_EQ(namesOf(s.stage->getObjectsUnderPoint({65, 65})), (std::vector<std::string>{"back", "front", "frontChild"}));
    // mouseEnabled and mouseChildren do not hide anything from the list.
    EXPECT_EQ(namesOf(s.stage->getObjectsUnderPoint({120, 120})), (std::vector<std::string>{"back", "disabled"}));
    EXPECT_EQ(namesOf(s.stage->getObjectsUnderPoint({610, 10})), (std::vector<std::string>{"closedChild"}));
    // Masks, masked-out content and invisible objects are not under any point.
    EXPECT_EQ(namesOf(s.stage->getObjectsUnderPoint({310, 50})), (std::vector<std::string>{"masked"}));
    EXPECT_TRUE(s.stage->getObjectsUnderPoint({370, 50}).empty());
    // From a container down only.
    EXPECT_EQ(namesOf(s.front->getObjectsUnderPoint({65, 65})), (std::vector<std::string>{"frontChild"}));
}

TEST(HitTest, HitTestPointByBoundsOrByShape)
{
    Scene s;
    auto diamond = box("diamond");
    s.stage->addChild(diamond);
    diamond->setPosition(800, 100);
    diamond->setRotation(45);
    diamond->addChild(box("square", {-20, -20, 40, 40})); // |x| + |y| <= 28.28 around (800, 100)
    EXPECT_TRUE(diamond->hitTestPoint(825, 100, true));
    EXPECT_TRUE(diamond->hitTestPoint(820, 120, false)); // inside the bounds...
    EXPECT_FALSE(diamond->hitTestPoint(820, 120, true)); // ...but off the shape
    EXPECT_FALSE(diamond->hitTestPoint(840, 100, false));

    EXPECT_TRUE(s.masked->hitTestPoint(370, 50, false));
    EXPECT_FALSE(s.masked->hitTestPoint(370, 50, true));
    EXPECT_TRUE(s.masked->hitTestPoint(310, 50, true));
    // The object's own visibility is not asked; its children's is.
    EXPECT_TRUE(s.hidden->hitTestPoint(10, 10, true));
    s.frontChild->setVisible(false);
    EXPECT_FALSE(s.front->hitTestPoint(90, 90, true));
    EXPECT_TRUE(s.front->hitTestPoint(55, 55, true));
}

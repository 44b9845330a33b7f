/*
 * Checks the teardown of display containers, the arithmetic of colour tints and the extraction of
 * file names from paths. The teardown tests fill a container with children that misbehave in
 * different ways, then look at the display list, the call counters and the captured trace to see
 * what smartDestroy did about each. The tint and file name tests run tables of inputs and expected
 * results.
 */
#include "utils/GeneralUtils.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace zozizav;
using platform::DisplayObjectContainer;

namespace {

// The base destroy is not called, so the child is still in its parent's list afterwards and
// smartDestroy has to detach it.
class StubbornChild : public DisplayObjectContainer {
public:
    void destroy() override { ++destroyCalls; } // forgets to leave its parent
    int destroyCalls = 0;
};

class FailingChild : public DisplayObjectContainer {
public:
    void destroy() override { throw std::runtime_error("art went missing"); }
};

class CountingContainer : public DisplayObjectContainer {
public:
    void destroy() override
    {
        ++destroyCalls;
        DisplayObjectContainer::destroy();
    }
    // Stays at 0 when smartDestroy empties the container without calling the container's own
    // destroy.
    int destroyCalls = 0;
};

} // namespace

TEST(GeneralUtils, SmartDestroyLeavesOnlyTheChildThatFailed)
{
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto box = std::make_shared<CountingContainer>();
    parent->addChild(box);
    auto plain = std::make_shared<DisplayObjectContainer>();
    auto stubborn = std::make_shared<StubbornChild>();
    auto failing = std::make_shared<FailingChild>();
    auto last = std::make_shared<DisplayObjectContainer>();
    box->addChild(plain);
    box->addChild(stubborn);
    // The failing child sits before the last one, so the last being destroyed proves that an
    // exception doesn't end the loop.
    box->addChild(failing);
    box->addChild(last);

    platform::TraceCapture trace;
    GeneralUtils::smartDestroy(box.get());

    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->getChildAt(0), failing);
    EXPECT_TRUE(plain->isDestroyed());
    EXPECT_TRUE(last->isDestroyed());
    EXPECT_EQ(last->parent(), nullptr);
    EXPECT_EQ(stubborn->destroyCalls, 1);
    EXPECT_EQ(stubborn->parent(), nullptr);
    EXPECT_TRUE(trace.contains("[object StubbornChild] didn't remove itself from its parent on destroy()"));
    EXPECT_TRUE(trace.contains("Failed to destroy object. [object FailingChild] art went missing"));
    // The container leaves its own parent even though a failed child is still inside it.
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(box->destroyCalls, 0);
    EXPECT_FALSE(box->isDestroyed());
}

TEST(GeneralUtils, SmartDestroyOfNothingOrAnEmptyContainer)
{
    GeneralUtils::smartDestroy(nullptr);
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto box = std::make_shared<DisplayObjectContainer>();
    parent->addChild(box);
    box.reset(); // the parent holds the last reference while it is torn down
    GeneralUtils::smartDestroy(dynamic_cast<DisplayObjectContainer*>(parent->getChildAt(0).get()));
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST(GeneralUtils, TintArithmetic)
{
    // The multiplier is 1 - amount and each offset is the channel times the amount, rounded. For
    // 0xE3D792 at 0.5, red is 227 x 0.5 = 113.5, giving 114, and blue is 146 x 0.5 = 73.
    struct Case {
        std::uint32_t colour;
        double amount;
        double multiplier, red, green, blue;
    } cases[] = {
        {0xE3D792, 0.5, 0.5, 114, 108, 73}, // 113.5 and 107.5 round up
        {0xE3D792, 0.1, 0.9, 23, 22, 15},   // 22.7, 21.5, 14.6
        {0xE3D792, 0.0, 1.0, 0, 0, 0},
        {0xFF0080, 1.0, 0.0, 255, 0, 128},
    };
    // One object serves all the cases, so a tint must replace the previous one and not add to it.
    platform::DisplayObjectContainer object;
    for (const auto& c : cases) {
        GeneralUtils::setTint(object, c.colour, c.amount);
        const auto& t = object.colorTransform();
        EXPECT_DOUBLE_EQ(t.redMultiplier, c.multiplier) << c.amount;
        EXPECT_DOUBLE_EQ(t.greenMultiplier, c.multiplier);
        EXPECT_DOUBLE_EQ(t.blueMultiplier, c.multiplier);
        EXPECT_EQ(t.redOffset, c.red) << c.amount;
        EXPECT_EQ(t.greenOffset, c.green) << c.amount;
        EXPECT_EQ(t.blueOffset, c.blue) << c.amount;
        EXPECT_EQ(t.alphaMultiplier, 1);
        EXPECT_EQ(t.alphaOffset, 0);
    }
    GeneralUtils::removeTint(object);
    EXPECT_TRUE(object.colorTransform().isIdentity());
}

TEST(GeneralUtils, FileFromURL)
{
    // The cut is after the last slash; a backslash separates only when the path has no slash. A
    // path that ends in a slash gives an empty name.
    struct Case {
        const char* url;
        const char* file;
    } cases[] = {
        {"sounds/radio/RC05.mp3", "RC05.mp3"},
        {"sounds/radio\\RC05.mp3", "radio\\RC05.mp3"}, // a backslash after the last slash counts for nothing
        {"C:\\sounds\\RC05.mp3", "RC05.mp3"},
        {"RC05.mp3", "RC05.mp3"},
        {"sounds/", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralUtils::getFileFromURL(c.url), c.file) << c.url;
    }
}

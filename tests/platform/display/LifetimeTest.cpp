/*
 * Checks that display objects survive awkward lifetimes. Children are removed, added, moved or
 * destroyed while a loop walks them; objects of several kinds are destroyed twice between two
 * renders; and a whole scene is torn down and its objects counted. Links in both directions,
 * parent to child and child to parent, have to agree afterwards, and what is left must still
 * render.
 */
#include "Scene.hpp"

#include "platform/display/MovieClip.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using scene::rect;

namespace {

// A parent with n squares side by side. The kids list shares ownership, so a child that a step
// removes or destroys is still a valid object for later steps and for the checks after the walk.
struct Row {
    std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<DisplayObject>> kids;
    explicit Row(int n)
    {
        for (int i = 0; i < n; ++i) {
            kids.push_back(parent->addChild(rect(0xFF0000, i * 10, 0, 10, 10)));
        }
    }
};

struct IterationCase {
    const char* name;
    // Called for each child of the snapshot, with its index in the snapshot.
    std::function<void(Row&, DisplayObject& child, std::size_t index)> step;
    int childrenLeft;
};

} // namespace

TEST(Lifetime, ChildrenMayChangeWhileTheyAreWalked)
{
    const IterationCase cases[] = {
        {"each one still there removes the next",
         [](Row& row, DisplayObject& child, std::size_t i) {
             // Child 0 removes 1, which then has no parent and removes nothing; 2 removes 3
             // likewise, and 4 has no next. That leaves 0, 2 and 4. Without the parent check,
             // removed children would go on removing others.
             if (child.parent() && i + 1 < row.kids.size()) {
                 row.parent->removeChild(row.kids[i + 1]);
             }
         },
         3},
        {"each destroys itself", [](Row&, DisplayObject& child, std::size_t) { child.destroy(); }, 0},
        {"each adds one", [](Row& row, DisplayObject&, std::size_t) { row.parent->addChild(std::make_shared<Shape>()); }, 10},
        {"the first empties the parent",
         [](Row& row, DisplayObject&, std::size_t i) {
             if (i == 0) {
                 row.parent->removeChildren();
             }
         },
         0},
        {"the second destroys the parent",
         [](Row& row, DisplayObject&, std::size_t i) {
             if (i == 1) {
                 row.parent->destroy();
             }
         },
         0},
        {"each moves to the bottom",
         [](Row& row, DisplayObject& child, std::size_t) {
             // The order changes under the walk, yet each child must still be met once, in the
             // order of the snapshot.
             if (child.parent()) {
                 row.parent->setChildIndex(&child, 0);
             }
         },
         5},
        {"each destroys the one before",
         [](Row& row, DisplayObject&, std::size_t i) {
             // Children 1 to 4 each destroy the one before them, so only the last is left. The
             // second call checks that destroying again from inside a walk does no harm.
             if (i > 0) {
                 row.kids[i - 1]->destroy();
                 row.kids[i - 1]->destroy();
             }
         },
         1},
    };
    for (const auto& c : cases) {
        Row row(5);
        std::size_t i = 0;
        // The list is taken once, before the first step. Children added by a step are not walked,
        // and removed ones still are, so the count below is 5 in every case.
        for (const auto& child : row.parent->children()) {
            c.step(row, *child, i++);
        }
        EXPECT_EQ(i, 5u) << c.name << ": the walk covers the snapshot";
        EXPECT_EQ(row.parent->numChildren(), c.childrenLeft) << c.name;
        for (const auto& kid : row.kids) {
            // The two directions must agree: a kid has a parent exactly when that parent still
            // finds it in its list.
            EXPECT_EQ(kid->parent() != nullptr, row.parent->getChildIndex(kid.get()) >= 0) << c.name;
        }
        // What is left still renders.
        auto out = scene::render(*row.parent, 60, 10);
        EXPECT_EQ(out->width(), 60);
    }
}

namespace {

struct DestroyCase {
    const char* name;
    // Makes the object to destroy. The test adds the result to the parent itself; the parent is
    // passed in for cases that need a second object in the scene, such as a mask or the object it
    // masks.
    std::function<std::shared_ptr<DisplayObject>(Sprite& parent)> make;
};

} // namespace

TEST(Lifetime, DestroyTwiceIsHarmless)
{
    const DestroyCase cases[] = {
        {"shape", [](Sprite&) { return rect(0, 0, 0, 5, 5); }},
        {"sprite with children",
         [](Sprite&) {
             auto s = std::make_shared<Sprite>();
             s->addChild(rect(0, 0, 0, 5, 5));
             s->addChild(std::make_shared<Sprite>());
             return s;
         }},
        {"bitmap", [](Sprite&) { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4)); }},
        {"playing clip", [](Sprite&) { return std::make_shared<MovieClip>(4); }},
        {"masked object",
         [](Sprite& parent) {
             auto masked = rect(0, 0, 0, 5, 5);
             masked->setMask(parent.addChild(rect(0, 0, 0, 2, 2)));
             return masked;
         }},
        {"mask in use",
         [](Sprite& parent) {
             // Here the object handed back is the mask, so the shape using it outlives it and is
             // rendered once more after the mask is gone.
             auto mask = rect(0, 0, 0, 2, 2);
             parent.addChild(rect(0, 0, 0, 5, 5))->setMask(mask);
             return mask;
         }},
        {"cached and drawn",
         [](Sprite&) {
             auto s = std::make_shared<Sprite>();
             s->addChild(rect(0xFF0000, 0, 0, 5, 5));
             s->setCacheAsBitmap(true);
             return s;
         }},
    };
    for (const auto& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto object = c.make(*parent);
        parent->addChild(object);
        // Rendered before the destroy so that whatever drawing sets up, such as the cached picture
        // of the last case, exists when the object goes away.
        scene::render(*parent, 10, 10);
        object->destroy();
        object->destroy();
        EXPECT_TRUE(object->isDestroyed()) << c.name;
        EXPECT_EQ(object->parent(), nullptr) << c.name;
        EXPECT_EQ(object->mask(), nullptr) << c.name;
        scene::render(*parent, 10, 10);
        // Only containers have children to check; for shapes and bitmaps the cast gives null.
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get())) {
            EXPECT_EQ(container->numChildren(), 0) << c.name;
        }
    }
}

TEST(Lifetime, TearingASceneDownReturnsToTheLiveCount)
{
    // The count is compared with its value at the start, not with zero, since other objects may be
    // alive in the same process.
    long baseline = DisplayObject::liveCount();
    {
        // These owners live in an inner block, so their shares are gone before the final count.
        // Held in the outer scope, they would still keep the stage, world and mask alive.
        auto stage = std::make_shared<Stage>();
        auto world = std::make_shared<Sprite>();
        stage->addChild(world);
        auto mask = world->addChild(rect(0, 0, 0, 50, 50));
        for (int i = 0; i < 10; ++i) {
            auto clip = std::make_shared<MovieClip>(3);
            clip->addChild(rect(0x00FF00, 0, 0, 5, 5));
            clip->setCacheAsBitmap(i % 2 == 0);
            clip->setMask(i == 3 ? mask : nullptr);
            // The listener holds the clip weakly. A shared pointer inside a listener that the clip
            // itself stores would be a cycle that can keep the clip alive.
            std::weak_ptr<MovieClip> weak = clip;
            clip->addEventListener(Event::ENTER_FRAME, [weak](Event&) {
                if (auto c = weak.lock()) {
                    c->setX(c->x() + 1);
                }
            });
            world->addChild(clip);
        }
        world->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(8, 8)));
        EXPECT_GT(DisplayObject::liveCount(), baseline + 10);
        // One frame is played and rendered first, so listeners have run and masks and caches have
        // been used before the teardown.
        EventDispatcher::broadcastEnterFrame();
        BitmapData frame(100, 100);
        renderStage(*stage, frame);
        stage->destroy();
    }
    EXPECT_EQ(DisplayObject::liveCount(), baseline);
}

#include "UiFixture.hpp"
#include "ui/PopInWindow.hpp"

#include <gtest/gtest.h>

using namespace zozizav;

namespace {

// A window whose only extent is its drawn backdrop, with one child sprite;
// it counts its own destroys, as a subclass that overrides destroy would.
class Panel : public PopInWindow {
public:
    explicit Panel(double w)
    {
        graphics().beginFill(0x335577);
        graphics().drawRect(0, 0, w, 100);
        graphics().endFill();
        child = std::make_shared<platform::Sprite>();
        addChild(child);
    }
    void destroy() override
    {
        ++record->destroys;
        record->xAtDestroy = x();
        PopInWindow::destroy();
    }
    std::shared_ptr<platform::Sprite> child;
    // Outlives the panel.
    struct Record {
        int destroys = 0;
        double xAtDestroy = 0;
    };
    std::shared_ptr<Record> record = std::make_shared<Record>();
};

class PopInWindowTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        panel = std::make_shared<Panel>(1024);
        panel->setPosition(0, 50);
        game->addChild(panel);
        // The slides run on the frame notification, paused or not.
        game->setPaused(true);
    }
    std::shared_ptr<Panel> panel;
};

} // namespace

TEST_F(PopInWindowTest, PopInSlidesBackInFifteenFramesAndIgnoresASecondCall)
{
    panel->popIn();
    EXPECT_DOUBLE_EQ(panel->x(), 1024);
    EXPECT_TRUE(panel->isPopping());
    const double step = 1024.0 / 15; // 68.27
    for (int frame = 1; frame < 15; ++frame) {
        host.step();
        SCOPED_TRACE(frame);
        EXPECT_NEAR(panel->x(), 1024 - frame * step, 1e-9);
        EXPECT_TRUE(panel->isPopping());
        if (frame == 5) {
            panel->popIn(); // during the slide: nothing changes
            panel->popOut();
            EXPECT_NEAR(panel->x(), 1024 - frame * step, 1e-9);
        }
    }
    host.step();
    EXPECT_EQ(panel->x(), 0); // exactly on the 15th frame
    EXPECT_FALSE(panel->isPopping());
    host.step(3);
    EXPECT_EQ(panel->x(), 0);
    EXPECT_EQ(panel->record->destroys, 0);
}

TEST_F(PopInWindowTest, PopOutSlidesLeftAndDestroysThroughTheSubclass)
{
    panel->popOut();
    // From here only the screen holds it, as in the game.
    std::weak_ptr<Panel> shown = panel;
    auto record = panel->record;
    std::shared_ptr<platform::Sprite> child = panel->child;
    panel.reset();
    host.step(14);
    ASSERT_FALSE(shown.expired());
    EXPECT_NEAR(shown.lock()->x(), -1024 + 1024.0 / 15, 1e-9);
    EXPECT_EQ(record->destroys, 0);
    host.step();
    EXPECT_EQ(record->destroys, 1);
    EXPECT_EQ(record->xAtDestroy, -1024);
    EXPECT_TRUE(shown.expired()); // destroyed and let go of on the 15th frame
    EXPECT_EQ(game->numChildren(), 0);
    EXPECT_TRUE(child->isDestroyed());
}

TEST_F(PopInWindowTest, DestroyedMidSlideStopsMoving)
{
    panel->popIn();
    host.step(3);
    const double x = panel->x();
    panel->destroy();
    host.step(20);
    EXPECT_EQ(panel->x(), x);
    EXPECT_FALSE(panel->isPopping());
}

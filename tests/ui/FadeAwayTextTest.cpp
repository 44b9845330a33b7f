#include "UiFixture.hpp"
#include "ui/FadeAwayText.hpp"

#include <gtest/gtest.h>

using namespace zozizav;

using FadeAwayTextTest = uitest::UiTest;

TEST_F(FadeAwayTextTest, GoneNinetyFramesAfterItIsShownWhileThePauseHolds)
{
    game->setPaused(true);
    auto notice = std::make_shared<FadeAwayText>();
    notice->setText("Saved");
    host.step(5); // not counting before it is shown
    EXPECT_EQ(notice->counter, 90);

    game->addChild(notice);
    EXPECT_EQ(notice->color(), 0x000000u);
    EXPECT_TRUE(notice->background());
    EXPECT_TRUE(notice->multiline());
    // From here only the screen holds it, as in the game.
    std::weak_ptr<FadeAwayText> shown = notice;
    notice.reset();
    host.step(89);
    ASSERT_FALSE(shown.expired());
    EXPECT_EQ(shown.lock()->counter, 1);
    EXPECT_EQ(shown.lock()->parent(), game.get());
    host.step();
    EXPECT_TRUE(shown.expired());
    EXPECT_EQ(game->numChildren(), 0);
}

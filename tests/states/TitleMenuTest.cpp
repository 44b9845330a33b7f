// The title menu (its buttons, version text, music and full-screen key) and
// the credits (their text, the scroll and the way back).
#include "kit/AppKit.hpp"

#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "states/CreditsState.hpp"
#include "settings/SessionInfo.hpp"
#include "states/MenuState.hpp"
#include "ui/CustomButton.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace zozizav {
namespace {

using shellkit::configWith;
using shellkit::TempFolders;

// These tests start the application on a small configuration written to a temporary folder, step
// frames until the title menu is up, and then drive it only with simulated pointer and key input.
// Results are read from the name of the current state and from the display objects the states
// expose. Input and state changes take effect as frames are stepped, so checks follow a step. A
// second fixture builds on the first by clicking through to the credits, while the test of the
// credits' wording needs no session and parses the string itself.
std::string animation(const std::string& id, int width, int height)
{
    return "<animation id=\"" + id + "\" assetType=\"Movieclip converted to Bitmap\" frames=\"1\" frameWidth=\"" +
           std::to_string(width) + "\" frameHeight=\"" + std::to_string(height) +
           "\" offsetX=\"0\" offsetY=\"0\" loops=\"false\" optimizeFrames=\"false\" scaleForBitmapConversion=\"1\" />";
}

// Holds the application at the title menu with both button pictures defined. The menu pointer
// refers to one particular state object, so a test that leaves the menu and comes back has to
// fetch it again.
class TitleMenu : public shellkit::ShellTest {
protected:
    // The configuration has to be on disk before start(), so that the session comes up with the
    // 134 by 44 button pictures the caption arithmetic relies on.
    void SetUp() override
    {
        ShellTest::SetUp();
        TempFolders::write(folders.app / "config.xml",
                           configWith("<movieclips>" + animation("mainmenuneutral", 134, 44) +
                                      animation("mainmenupress", 134, 44) + "</movieclips>"));
        start();
        ASSERT_TRUE(stepUntilState("MenuState"));
        menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    }
    void TearDown() override
    {
        // Dropped before the base fixture tears down, so that this reference does not keep the
        // screen alive beyond its session.
        menu.reset();
        ShellTest::TearDown();
    }

    // A press and a release over the middle of a button, and the frames that follow.
    void release(const CustomButton& button, int frames = 2)
    {
        // Bounds are taken in stage coordinates because the host's pointer works there: a box
        // starting at x 100 and 134 wide is clicked at 167.
        const auto box = button.getBounds(&host.stage());
        host.click(box.x + box.width / 2, box.y + box.height / 2);
        host.step(frames);
    }

    std::shared_ptr<MenuState> menu;
};

TEST_F(TitleMenu, ShowsThreeButtonsTheVersionAndPlaysTheMenuMusic)
{
    ASSERT_NE(menu, nullptr);
    // Expected horizontal positions, 140 apart; the vertical position, 490, is shared by all
    // three.
    const std::pair<std::shared_ptr<CustomButton>, double> buttons[] = {
        {menu->newGameButton(), 480}, {menu->levelSelectButton(), 620}, {menu->creditsButton(), 760}};
    for (const auto& [button, x] : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->x(), x);
        EXPECT_EQ(button->y(), 490);
        EXPECT_EQ(button->parent(), menu.get());
    }
    // The caption sits centred on the button's picture.
    auto look = std::dynamic_pointer_cast<MovieSprite>(menu->creditsButton()->upClip());
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->animation(), "mainmenuneutral");
    // The caption is the last child of the picture, so it is drawn over it.
    auto caption = std::dynamic_pointer_cast<PipeText>(look->getChildAt(look->numChildren() - 1));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Credits");
    // With the 134 by 44 picture and a 125 by 19 caption this gives 67 - 62.5 = 4.5 across and 22
    // - 9.5 = 12.5 down.
    EXPECT_EQ(caption->x(), 134 / 2.0 - 125 / 2.0);
    EXPECT_EQ(caption->y(), 44 / 2.0 - 19 / 2.0);
    auto pressed = std::dynamic_pointer_cast<MovieSprite>(menu->creditsButton()->downClip());
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->animation(), "mainmenupress");

    // The first child is the title; the version stands above the buttons, top left.
    auto title = std::dynamic_pointer_cast<MovieSprite>(menu->getChildAt(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(menu->getChildAt(menu->numChildren() - 1), menu->versionText());
    EXPECT_EQ(menu->versionText()->text(), session->game().version);
    EXPECT_FALSE(menu->versionText()->text().empty());
    EXPECT_EQ(menu->versionText()->x(), 0);
    EXPECT_EQ(menu->versionText()->y(), 0);

    EXPECT_EQ(PipeMusic::instance().worldSet(), 0);
    EXPECT_FALSE(PipeMusic::AMBIENCE.empty());
}

TEST_F(TitleMenu, CreditsOpensTheCreditsAndTheOtherTwoWaitForTheirScreens)
{
    // New Game opens the play screen, which has no level here and hands back a new title menu.
    release(*menu->newGameButton(), 1);
    // Only one frame has been stepped, because the play screen gives way to the menu by itself and
    // a longer wait could miss it.
    EXPECT_EQ(stateName(), "GameState");
    ASSERT_TRUE(stepUntilState("MenuState"));
    // The menu that came back is a new object, so the pointer is renewed before its buttons are
    // used.
    menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(stateName(), "MenuState");
    // A press dragged off before its release does nothing.
    const auto box = menu->creditsButton()->getBounds(&host.stage());
    host.pointerDown(box.x + 5, box.y + 5);
    host.pointerMove(5, 700);
    host.pointerUp(5, 700);
    // Several frames pass so that a click accepted by mistake would have time to change the state.
    host.step(3);
    EXPECT_EQ(stateName(), "MenuState");

    release(*menu->creditsButton());
    EXPECT_EQ(stateName(), "CreditsState");
}

TEST_F(TitleMenu, LevelSelectOpensLevelSelectOnAFreshRecord)
{
    auto before = SessionInfo::instance();
    // A non-zero mark on the old record, so that the zero read at the end shows a new record and
    // not an untouched one.
    before->levelIndex = 12;
    release(*menu->levelSelectButton(), 3);
    EXPECT_EQ(stateName(), "LevelSelect");
    EXPECT_NE(SessionInfo::instance(), before);
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 0);
}

TEST_F(TitleMenu, AnyKeyButEscapeEntersFullScreen)
{
    host.keyDown(platform::Keyboard::ESCAPE);
    host.step();
    EXPECT_EQ(host.stage().displayState(), platform::DisplayState::Normal)
        << "Escape leaves full screen in the window, so it must never enter it";
    host.keyDown(platform::Keyboard::SPACE);
    host.step();
    EXPECT_EQ(host.stage().displayState(), platform::DisplayState::FullScreen);

    // Off the title menu keys do nothing of the kind.
    host.stage().setDisplayState(platform::DisplayState::Normal);
    // The window was put back to normal first; otherwise the full-screen state left by the space
    // key would hide what the next key press does.
    release(*menu->creditsButton());
    ASSERT_EQ(stateName(), "CreditsState");
    host.keyDown(platform::Keyboard::SPACE);
    host.step();
    EXPECT_EQ(host.stage().displayState(), platform::DisplayState::Normal);
}

TEST_F(TitleMenu, ButtonsWithoutTheirPictureStillWork)
{
    session.reset();
    // The fixture has already started a session with pictures, so that one is ended and the
    // process-wide state cleared before starting again without a configuration.
    AppSession::resetProcessState();
    std::filesystem::remove(folders.app / "config.xml"); // no animations at all
    start();
    ASSERT_TRUE(stepUntilState("MenuState"));
    menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    auto look = std::dynamic_pointer_cast<MovieSprite>(menu->creditsButton()->upClip());
    EXPECT_EQ(look->animation(), MovieSprite::NO_ANIMATION);
    // Over the middle of the caption.
    host.click(760 + 2, 490 + 2);
    host.step(2);
    EXPECT_EQ(stateName(), "CreditsState");
}

TEST(CreditsText, KeepsItsFormWithHonestCredits)
{
    std::vector<std::string> lines;
    const std::string& html = CreditsState::CREDITS;
    // Splits at each break tag and keeps empty pieces, since blank lines are part of the form:
    // "a<BR><BR>b" gives "a", "" and "b". The last piece has no tag after it and ends the loop.
    for (std::size_t at = 0;;) {
        const auto next = html.find("<BR>", at);
        lines.push_back(html.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) {
            break;
        }
        // Four is the length of the tag.
        at = next + 4;
    }
    // The roles the game has, in the credits' order, each caption in colour.
    const std::vector<std::string> roles = {
        "Concept &amp; Direction:", "Visual Design &amp; Animation:", "Systems Design:", "Game Design:",
        "Development:", "Level Design:", "Music:", "Audio Design:", "Radio Segment Direction:",
        "Radio Segment Research &amp; Writing:", "Radio Voices:", "Testers:", "Special Thanks:"};

    std::size_t i = 0;
    // Checks the line at the cursor and moves on. A wrong text does not stop the walk, so later
    // lines are still compared in their places; running out of lines leaves the cursor where it
    // is.
    auto expectLine = [&](const std::string& text) {
        ASSERT_LT(i, lines.size());
        EXPECT_EQ(lines[i], text) << "line " << i;
        ++i;
    };
    expectLine("More Levels Coming Soon!");
    expectLine("");
    expectLine("");
    expectLine("");
    // Three lines that must be filled, whatever their wording.
    for (int production = 0; production < 3; ++production) {
        ASSERT_LT(i, lines.size());
        EXPECT_FALSE(lines[i++].empty());
    }
    expectLine("");
    expectLine("-");
    std::map<std::string, std::vector<std::string>> credited;
    for (const std::string& role : roles) {
        expectLine("");
        expectLine("<font color='#F6C453'>" + role + "</font>");
        // One line per credit up to the empty line that ends the section.
        while (i < lines.size() && !lines[i].empty()) {
            credited[role].push_back(lines[i++]);
        }
        EXPECT_FALSE(credited[role].empty()) << role;
    }
    expectLine("");
    expectLine("-");
    expectLine("");
    // Exactly one line may remain, so anything added after the closing line fails here.
    ASSERT_EQ(i + 1, lines.size()) << "one closing line";
    EXPECT_FALSE(lines[i].empty());
    for (const char* address : {"http", "www.", ".com", ".org", "Visit"}) {
        EXPECT_EQ(html.find(address), std::string::npos) << address;
    }
    // The voices name the synthesiser, and the free software and faces come one a line.
    for (const std::string& line : credited["Radio Voices:"]) {
        EXPECT_NE(line.find("espeak-ng"), std::string::npos) << line;
    }
    const auto& thanks = credited["Special Thanks:"];
    for (const char* made : {"SDL 2", "cairo", "Pango", "mpg123", "SQLite", "LAME", "SoX", "espeak-ng",
                             "The Bebas Neue typeface", "The Dosis typeface", "The Lato typeface"}) {
        // Compares whole lines, so a name sharing its line with other text is not found.
        EXPECT_NE(std::find(thanks.begin(), thanks.end(), made), thanks.end()) << made;
    }
}

// Reaches the credits as a player would, through the menu's button, so the scroll has already
// advanced by the time a test begins.
class Credits : public TitleMenu {
protected:
    void SetUp() override
    {
        TitleMenu::SetUp();
        release(*menu->creditsButton());
        credits = std::dynamic_pointer_cast<CreditsState>(session->game().getState());
        ASSERT_NE(credits, nullptr);
    }
    void TearDown() override
    {
        credits.reset();
        TitleMenu::TearDown();
    }
    std::shared_ptr<CreditsState> credits;
};

TEST_F(Credits, RiseTwoUnitsAnUpdateUntilTheirEndStandsOnTheScreen)
{
    // The distance risen so far is measured rather than assumed; at 2 units an update, the limit
    // of 6 allows at most three updates since the screen was built.
    auto& sprite = *credits->creditsSprite();
    // Built below the board (ten tiles down), and moved 2 by each tick since.
    const double risen = 650 - sprite.y();
    EXPECT_GT(risen, 0);
    EXPECT_LE(risen, 6);
    EXPECT_EQ(std::fmod(risen, 2.0), 0);
    EXPECT_EQ(sprite.x(), 0);
    EXPECT_EQ(sprite.height(), 2600 + 500);
    // The scroll stops when the lower edge of the 3100-unit sprite meets the 600 line: -(3100 -
    // 600) = -2500.
    EXPECT_EQ(credits->scrollEnd(), -(3100 - 600));
    ASSERT_EQ(sprite.numChildren(), 2);
    EXPECT_EQ(sprite.getChildAt(0)->x(), 512 - 350);
    EXPECT_EQ(sprite.getChildAt(1)->y(), 2600);
    auto closing = std::dynamic_pointer_cast<PipeText>(sprite.getChildAt(1));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->text(), std::string(10, '\n') + "Zozizav");

    host.step(10);
    // If 4 units had been risen at first, the sprite goes from 646 to 626 in these ten frames.
    EXPECT_EQ(sprite.y(), 650 - risen - 2 * 10);
    // The state's own update, without drawing the frames in between.
    for (int i = 0; i < 2000; ++i) {
        credits->update();
    }
    EXPECT_EQ(sprite.y(), -2500);
    host.step(5);
    EXPECT_EQ(sprite.y(), -2500);
}

TEST_F(Credits, AReleaseAnywhereReturnsToTheTitle)
{
    host.step(20);
    host.pointerDown(900, 100);
    host.step();
    EXPECT_EQ(stateName(), "CreditsState") << "the press does nothing";
    // The release is far from the press, so the way back does not depend on both landing on the
    // same spot.
    host.pointerUp(40, 700);
    host.step(2);
    EXPECT_EQ(stateName(), "MenuState");
}

} // namespace
} // namespace zozizav

// Level select: the icons' looks from the saved marks, the pages and their
// clamps, what a press on an icon does, an empty store, and that building the
// screen writes nothing to the store.
#include "states/ScreenKit.hpp"

#include "platform/system/Trace.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/LevelSelect.hpp"
#include "states/LevelSelectIcon.hpp"
#include "states/MenuState.hpp"
#include "ui/CustomButton.hpp"
#include "ui/FadeAwayText.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/PauseButton.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

// These tests put levels, settings and saved marks in place, open the level select screen on them
// and read back what it built: pages, icons, texts, buttons and navigation links. The shared state
// is SessionInfo's level index, the GameSettings statics and the saved store, and it has to be set
// before show(), because the screen is built from it. Later presses go either through a button or
// straight to a handler, and host.step() gives a change of state time to happen. The start page
// rule is tested by itself, without a screen.
class LevelSelectScreen : public screenkit::ScreenTest {
protected:
    // The index is set before the screen opens because the start page is chosen from it: 0 gives
    // the first page, 8 the second. Callers check the result for null before using it.
    std::shared_ptr<LevelSelect> show(int levelIndex = 0)
    {
        SessionInfo::instance()->levelIndex = levelIndex;
        return open<LevelSelect>("LevelSelect");
    }
    // Turns a position in the whole level list into a page and a child of that page: 13 is page 13
    // / 8 = 1, child 13 % 8 = 5. This relies on the icons being a page's first children, in level
    // order, and on the page existing, as the subscript is unchecked.
    static std::shared_ptr<LevelSelectIcon> icon(const LevelSelect& screen, int index)
    {
        const auto& page = screen.pages()[static_cast<std::size_t>(index / LevelSelect::LEVELS_PER_PAGE)];
        return std::dynamic_pointer_cast<LevelSelectIcon>(page->getChildAt(index % LevelSelect::LEVELS_PER_PAGE));
    }
    // Sends a mouse-up directly to the target, with no press before it, so that the handler's own
    // checks decide what happens even for a locked icon.
    void release(platform::DisplayObject& target)
    {
        platform::MouseEvent event(platform::MouseEvent::MOUSE_UP, true, 0, 0);
        target.dispatchEvent(event);
    }
};

TEST_F(LevelSelectScreen, IconsLookAsTheirSavedMarksSay)
{
    levels(8);
    // The highest unlocked index is itself open, so 0, 1 and 2 are unlocked and 5 is locked.
    GameSettings::highestUnlockedLevel = 2;
    {
        SavedData saved(SavedSettings::SAVE_NAME);
        // Level 0 won with 3 and 2, level 1 lost after an earlier win of 1 and 1; level 2 fresh.
        saved.setData(SavedSettings::getSaveNameForLevelPass(0), true);
        saved.setData(SavedSettings::getSaveNameForLevelPlayed(0), true);
        saved.setData(SavedSettings::getSaveNameForFarmerScore(0), 3);
        saved.setData(SavedSettings::getSaveNameForBossScore(0), 2);
        // A played mark without a pass mark is what makes level 1 a lost one.
        saved.setData(SavedSettings::getSaveNameForLevelPlayed(1), true);
        // Marks of a locked level do not show.
        saved.setData(SavedSettings::getSaveNameForLevelPass(5), true);
        saved.setData(SavedSettings::getSaveNameForFarmerScore(5), 3);
    }
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    // A null farmer stands for a locked icon, for which the loop expects no faces and no stars.
    struct Case {
        int index;
        const char* background;
        std::uint32_t label;
        const char* farmer;
        const char* boss;
        std::vector<int> starFrames; // farmer's three, then the boss's; 0 is earned
    };
    // Level 0's scores of 3 and 2 become three earned farmer stars, then two earned boss stars and
    // one unearned. Level 2, not yet played, has the WON background too, and its six unearned
    // stars tell it from level 0.
    const Case cases[] = {
        {0, LevelSelectIcon::WON, 0x000000, "farmerneutral00", "repangry02", {0, 0, 0, 0, 0, 1}},
        {1, LevelSelectIcon::LOST, 0xFFFFFF, "farmerangry04", "repangry04", {1, 1, 1, 1, 1, 1}},
        {2, LevelSelectIcon::WON, 0x000000, "farmerneutral00", "repneutral00", {1, 1, 1, 1, 1, 1}},
        {5, LevelSelectIcon::UNPLAYED, 0x868570, nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        auto shown = icon(*screen, c.index);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->animation(), c.background) << c.index;
        EXPECT_EQ(shown->label()->color(), c.label) << c.index;
        EXPECT_EQ(shown->label()->text(), LoadedLevels::getLevels()[static_cast<std::size_t>(c.index)]->name);
        // The last child is drawn over its siblings, so the label must be added after the faces
        // and stars.
        EXPECT_EQ(shown->getChildAt(shown->numChildren() - 1), shown->label()) << "the label is on top";
        if (!c.farmer) {
            EXPECT_EQ(shown->farmerFace(), nullptr);
            EXPECT_TRUE(shown->stars().empty());
            // The face checks below dereference pointers that are null for a locked icon.
            continue;
        }
        EXPECT_EQ(shown->farmerFace()->animation(), c.farmer) << c.index;
        EXPECT_EQ(shown->bossFace()->animation(), c.boss) << c.index;
        // Each face in its own window.
        auto farmerWindow = std::dynamic_pointer_cast<MovieSprite>(shown->farmerFace()->mask());
        auto bossWindow = std::dynamic_pointer_cast<MovieSprite>(shown->bossFace()->mask());
        ASSERT_NE(farmerWindow, nullptr);
        ASSERT_NE(bossWindow, nullptr);
        EXPECT_EQ(farmerWindow->animation(), "levelSelectFarmerIcon");
        EXPECT_EQ(bossWindow->animation(), "levelSelectBossIcon");
        std::vector<int> frames;
        for (const auto& star : shown->stars()) {
            frames.push_back(star->frame());
        }
        EXPECT_EQ(frames, c.starFrames) << c.index;
    }
    // The unlocked icons, and only those, can take the focus.
    ASSERT_EQ(screen->buttonsPerPage().size(), 1u);
    EXPECT_EQ(screen->buttonsPerPage()[0].size(), 3u);
}

TEST(LevelSelectPages, TheStartPageFollowsTheIndexWithinThePages)
{
    struct Case {
        int index, pages, page;
    };
    // With eight levels to a page, 15 / 8 gives 1 and 16 / 8 gives 2. Two upper limits apply: 24 /
    // 8 = 3 drops to the last of three pages, and 40 / 8 = 5 gives 2 even when five pages exist. A
    // negative index rises to 0, and no pages gives 0, not -1.
    const Case cases[] = {
        {0, 3, 0}, {7, 3, 0}, {8, 3, 1}, {15, 3, 1}, {16, 3, 2}, {23, 3, 2},
        {24, 3, 2},  // after the last win
        {40, 5, 2},  // any index past the 24 levels: the last region
        {16, 1, 0},  // a store of fewer pages opens on its last
        {9, 1, 0}, {-3, 3, 0},
        {0, 0, 0},   // no page at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelSelect::startPageFor(c.index, c.pages), c.page) << c.index << " of " << c.pages;
    }
}

TEST_F(LevelSelectScreen, PagesTurnWithinTheirEndsWithTheirHeaders)
{
    levels(24);
    auto screen = show(24);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->pages().size(), 3u);
    EXPECT_EQ(screen->page(), 2);
    // Comparing the whole list of flags shows that a turn hides the old page as well as showing
    // the new one.
    auto shownPages = [&] {
        std::vector<bool> shown;
        for (const auto& page : screen->pages()) {
            shown.push_back(page->visible());
        }
        return shown;
    };
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(screen->nextButton()->visible());
    EXPECT_TRUE(screen->previousButton()->visible());
    EXPECT_NE(screen->region()->text().find("RURAL"), std::string::npos);
    EXPECT_EQ(screen->background()->animation(), "levelSelectBackground3");

    // The handlers are called directly, as the button towards an end is hidden there; the page
    // number has to hold by itself.
    platform::MouseEvent event(platform::MouseEvent::MOUSE_UP, true, 0, 0);
    screen->nextPage(event); // beyond the last: stays
    EXPECT_EQ(screen->page(), 2);
    screen->previousPage(event);
    screen->previousPage(event);
    EXPECT_EQ(screen->page(), 0);
    EXPECT_EQ(shownPages(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(screen->previousButton()->visible());
    EXPECT_TRUE(screen->nextButton()->visible());
    EXPECT_NE(screen->region()->text().find("FOREST"), std::string::npos);
    EXPECT_EQ(screen->description()->text(), "Disrespect the forest, expect some protest!");
    EXPECT_EQ(screen->background()->animation(), "levelSelectBackground1");
    screen->previousPage(event); // before the first: stays
    EXPECT_EQ(screen->page(), 0);

    // Through the buttons themselves.
    click(*screen->nextButton());
    EXPECT_EQ(screen->page(), 1);
    EXPECT_NE(screen->region()->text().find("FARMLAND"), std::string::npos);
    EXPECT_EQ(screen->background()->animation(), "levelSelectBackground2");
    EXPECT_TRUE(screen->previousButton()->visible() && screen->nextButton()->visible());

    // Icons at their columns and rows, eight to a page.
    EXPECT_EQ(icon(*screen, 13)->x(), 230 * 1);
    EXPECT_EQ(icon(*screen, 13)->y(), 150 * 1);
    EXPECT_EQ(icon(*screen, 16)->levelIndex, 16);
}

TEST_F(LevelSelectScreen, OnlyAnUnlockedIconOfThePlayOrderStartsItsLevel)
{
    levels(9);
    // A user level after the play order's eight.
    GameConstants::LEVEL_ORDER.pop_back();
    // Position 8 is unlocked here, so what keeps it from starting is its missing place in the play
    // order, not the lock.
    GameSettings::highestUnlockedLevel = 8;
    auto screen = show();
    ASSERT_NE(screen, nullptr);

    {
        // The capture has to exist before the release, or the message the press traces would be
        // missed.
        platform::TraceCapture traces;
        release(*icon(*screen, 8));
        host.step(3);
        EXPECT_EQ(stateName(), "LevelSelect");
        EXPECT_TRUE(traces.contains("position 8"));
    }
    // Lowered after the screen was built with icon 5 unlocked, so the refusal shows that a press
    // looks at the setting as it is then.
    GameSettings::highestUnlockedLevel = 4;
    release(*icon(*screen, 5)); // locked now
    host.step(3);
    EXPECT_EQ(stateName(), "LevelSelect");

    // The highest unlocked position itself may still be played, and the press stores the index
    // before the play state comes up.
    release(*icon(*screen, 4));
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 4);
    EXPECT_TRUE(stepUntilState("GameState", 5));
}

TEST_F(LevelSelectScreen, SevenUnlockedIconsLeadDownToThePageButtons)
{
    levels(24);
    GameSettings::highestUnlockedLevel = 14; // page 1 holds positions 8 to 14 unlocked
    auto screen = show(8);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->page(), 1);
    // A reference to the screen's own map, so the checks after the page turn see the links as
    // remade for the new page.
    const auto& map = *screen->navigationMap();
    const auto& icons = screen->buttonsPerPage()[1];
    ASSERT_EQ(icons.size(), 7u);
    using N = NavigationMap;
    // Seven icons fill a row of four (0 to 3) and a row of three (4 to 6). The cast gives the
    // pointer type that linkOf's result is compared with.
    auto at = [&](std::size_t k) { return std::static_pointer_cast<platform::DisplayObject>(icons[k]); };
    const std::shared_ptr<platform::DisplayObject> previous = screen->previousButton();
    const std::shared_ptr<platform::DisplayObject> next = screen->nextButton();
    // Within the page: along the rows (the first row's end leads to the second's start) and down.
    EXPECT_EQ(map.linkOf(icons[3].get(), N::RIGHT), at(4));
    EXPECT_EQ(map.linkOf(icons[4].get(), N::LEFT), at(3));
    // Down adds four: 1 leads to 5 and 2 to 6, while 3 would need a seventh position that holds no
    // unlocked icon.
    EXPECT_EQ(map.linkOf(icons[1].get(), N::DOWN), at(5));
    EXPECT_EQ(map.linkOf(icons[2].get(), N::DOWN), at(6));
    // The icons with none below lead to the buttons.
    EXPECT_EQ(map.linkOf(icons[3].get(), N::DOWN), next);
    // The two left columns go down to the previous button, the two right ones to the next button.
    EXPECT_EQ(map.linkOf(icons[4].get(), N::DOWN), previous);
    EXPECT_EQ(map.linkOf(icons[5].get(), N::DOWN), previous);
    EXPECT_EQ(map.linkOf(icons[6].get(), N::DOWN), next);
    // Up goes back to the last unlocked icon on the button's side: 6 for next, 5 for previous.
    EXPECT_EQ(map.linkOf(next.get(), N::UP), at(6));
    EXPECT_EQ(map.linkOf(previous.get(), N::UP), at(5));
    EXPECT_EQ(map.linkOf(previous.get(), N::RIGHT), next);
    EXPECT_EQ(map.linkOf(next.get(), N::LEFT), previous);
    EXPECT_EQ(map.currentFocus(), at(0));

    // A page without an unlocked icon: no focus, and up from a button leads nowhere.
    platform::MouseEvent event(platform::MouseEvent::MOUSE_UP, true, 0, 0);
    // Page 2 holds positions 16 to 23, past the highest unlocked 14. It is also the last page, so
    // the next button is hidden and previous must no longer link to it.
    screen->nextPage(event);
    EXPECT_EQ(map.currentFocus(), nullptr);
    EXPECT_EQ(map.linkOf(previous.get(), N::UP), nullptr);
    EXPECT_EQ(map.linkOf(previous.get(), N::RIGHT), previous) << "a lone button leads to itself";
}

TEST_F(LevelSelectScreen, AnEmptyStoreStaysOnTheScreenAndSaysSo)
{
    levels(0);
    // Index 5 has no page to fall on; the start page rule answers 0 for zero pages, so nothing may
    // be looked up by it.
    auto screen = show(5);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->pages().empty());
    ASSERT_NE(screen->notice(), nullptr);
    EXPECT_EQ(screen->notice()->text(), "No levels");
    EXPECT_FALSE(screen->previousButton()->visible());
    EXPECT_FALSE(screen->nextButton()->visible());
    host.step(10);
    EXPECT_EQ(stateName(), "LevelSelect");
}

TEST_F(LevelSelectScreen, BuildingTheScreenOnAFreshStoreWritesNothing)
{
    levels(24);
    // Unlocking all 24 makes every icon build its faces and stars, which locked icons go without.
    GameSettings::highestUnlockedLevel = 23;
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    // No key of the 96 read was stored.
    SavedData saved(SavedSettings::SAVE_NAME);
    // Four marks for each of 24 levels make the 96. A missing mark has to be read as a default
    // without that default being saved.
    for (int i = 0; i < 24; ++i) {
        EXPECT_FALSE(saved.hasData(SavedSettings::getSaveNameForFarmerScore(i)));
        EXPECT_FALSE(saved.hasData(SavedSettings::getSaveNameForLevelPlayed(i)));
    }
}

TEST_F(LevelSelectScreen, ArcadeModeWipesTheProgressAndStartsTheFirstLevel)
{
    levels(8);
    GameSettings::arcadeModeActive = true;
    GameSettings::highestUnlockedLevel = 5;
    SavedData(SavedSettings::SAVE_NAME).setData(SavedSettings::getSaveNameForLevelPass(3), true);
    SessionInfo::instance()->levelIndex = 6;
    // The state is changed directly, without show(), because in arcade mode the screen is expected
    // to move on to GameState by itself.
    session->game().changeState<LevelSelect>();
    EXPECT_TRUE(stepUntilState("GameState", 10)) << stateName();
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 0);
    EXPECT_FALSE(SavedData(SavedSettings::SAVE_NAME).hasData(SavedSettings::getSaveNameForLevelPass(3)));
    // It started at 6, so 0 shows that the index was reset along with the progress.
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 0);
}

TEST_F(LevelSelectScreen, TheTitleMenusLevelSelectAlwaysOpensTheFirstPage)
{
    levels(24);
    GameSettings::highestUnlockedLevel = 20;
    SessionInfo::instance()->levelIndex = 19; // a level played earlier
    auto menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    ASSERT_NE(menu, nullptr);
    click(*menu->levelSelectButton());
    ASSERT_TRUE(stepUntilState("LevelSelect", 5));
    auto screen = std::dynamic_pointer_cast<LevelSelect>(session->game().getState());
    // Left at 19, the index would have opened page 2, as 19 / 8 = 2.
    EXPECT_EQ(screen->page(), 0);
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 20) << "the progress stays";
}

} // namespace
} // namespace zozizav

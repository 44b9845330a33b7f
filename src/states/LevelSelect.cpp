/*
 * Builds the level-select pages from the level store and moves between them by mouse or joystick.
 * create() makes one hidden holder per eight levels, fills it with icons and shows the page of the
 * session's level index; after that every turn of a page goes through showPage(). The current page
 * number ties together the visible holder, the page buttons, the focus links and the header, so
 * these are refreshed together whenever it changes. The pages and the lists of unlocked icons grow
 * in step and share their index. The navigation map has to exist before the buttons are updated,
 * since that step writes links into it.
 */
#include "states/LevelSelect.hpp"

#include "gameaudio/PipeMusic.hpp"
#include "platform/controls/HBox.hpp"
#include "reactions/SpeechManager.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameSettings.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/IGameShell.hpp"
#include "states/LevelSelectIcon.hpp"
#include "ui/FadeAwayText.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/PauseButton.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/SavedData.hpp"

#include <algorithm>

namespace zozizav {

namespace {

// Positions and spacings are in unscaled units and are multiplied by the global scale where they
// are used.
constexpr double BACKGROUND_X = 41;
constexpr double BACKGROUND_Y = 64;
constexpr double PAGE_X = 70;
constexpr double PAGE_Y = 320;
constexpr double ICON_SPACING_X = 230;
constexpr double ICON_SPACING_Y = 150;
constexpr double HEADER_X = 67;
constexpr double REGION_Y = 145;
constexpr double MOTTO_Y = 171;
constexpr int REGION_SIZE = 20;
constexpr int MOTTO_SIZE = 10;
// Unscaled field sizes.
constexpr double REGION_WIDTH = 400;
constexpr double MOTTO_WIDTH = 450;
constexpr double MOTTO_HEIGHT = 400;
constexpr double BUTTONS_ABOVE_BOTTOM = 60;
// An index past the 24 levels (after the last win) opens the last region.
constexpr int LAST_REGION_PAGE = 2;
// Equal to three pages of eight levels, so it is the first index beyond the third region.
constexpr int LAST_REGION_FROM = 24;

// The header is set as HTML for its two colours, the motto as plain text.
struct Region {
    const char* header;
    const char* motto;
};

const Region REGIONS[] = {
    {"<font color='#000000'>REGION ONE: </font><font color='#A1B25D'>FOREST</font>",
     "Disrespect the forest, expect some protest!"},
    {"<font color='#000000'>REGION TWO: </font><font color='#A1B25D'>FARMLAND</font>",
     "Leave farmers room to work or there'll be trouble..."},
    {"<font color='#000000'>REGION THREE: </font><font color='#A1B25D'>RURAL</font>",
     "If you build near houses, expect some\nserious repercussions."},
};

} // namespace

int LevelSelect::startPageFor(int levelIndex, int pages)
{
    // Index 13 gives 13 / 8 = page 1, and a negative index gives page 0. Index 30 gives page 2
    // even where the store has five pages, and page 0 where it has only one. With no pages at all
    // the result is still 0, so callers must check for an empty store before indexing.
    int page = levelIndex >= LAST_REGION_FROM ? LAST_REGION_PAGE : std::max(0, levelIndex) / LEVELS_PER_PAGE;
    // A store of fewer pages opens on its last.
    return std::clamp(page, 0, std::max(0, pages - 1));
}

void LevelSelect::create()
{
    const double scale = AnimationCollection::globalScale;
    if (GameSettings::arcadeModeActive) {
        // The arcade wipes the progress and starts the first level at once.
        GameSettings::highestUnlockedLevel = 0;
        SavedData(SavedSettings::SAVE_NAME).clearAllData();
        // The next queue reads the tutorial list afresh.
        if (auto speech = SpeechManager::instanceIfAny()) {
            speech->destroy();
        }
        // Ended before playLevel(), so that the level index of the earlier session is not the one
        // it starts from.
        if (auto session = SessionInfo::instanceIfAny()) {
            session->destroy();
        }
        IGameShell::instance().playLevel();
    }

    _background = std::make_shared<MovieSprite>();
    _background->setPosition(BACKGROUND_X * scale, BACKGROUND_Y * scale);
    _background->playAnimation("levelSelectBackground1");
    addChild(_background);

    // One handle for every icon: the marks are read once, with no write per missing key.
    auto saved = std::make_shared<SavedData>(SavedSettings::SAVE_NAME);
    const auto& levels = LoadedLevels::getLevels();
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        // A new holder starts at levels 0, 8, 16 and so on. Both lists get an entry here, so a
        // page whose levels are all locked still has its own, empty, list of buttons.
        if (i % LEVELS_PER_PAGE == 0) {
            auto holder = std::make_shared<platform::Sprite>();
            holder->setPosition(PAGE_X * scale, PAGE_Y * scale);
            holder->setVisible(false);
            addChild(holder);
            _pages.push_back(holder);
            _buttonsPerPage.emplace_back();
        }
        auto icon = std::make_shared<LevelSelectIcon>();
        // The index and the store handle must be set before the icon joins the display, because it
        // reads its marks and builds its look at that moment.
        icon->levelIndex = i;
        icon->savedData = saved;
        // Level 13 has column 13 % 4 = 1 and row (13 % 8) / 4 = 1, so it sits at 230, 150 within
        // its page, times the scale.
        const int column = i % COLUMNS;
        const int row = (i % LEVELS_PER_PAGE) / COLUMNS;
        icon->setPosition(ICON_SPACING_X * column * scale, ICON_SPACING_Y * row * scale);
        _pages.back()->addChild(icon);
        // Locked icons are drawn but get no focus links. Levels are unlocked from the first
        // upwards, so a page's list has no gaps and a position in it is also a cell of the grid,
        // which the link arithmetic below relies on.
        if (i <= GameSettings::highestUnlockedLevel) {
            _buttonsPerPage.back().push_back(icon);
        }
    }

    _page = startPageFor(SessionInfo::instance()->levelIndex, static_cast<int>(_pages.size()));
    if (!_pages.empty()) {
        _pages[static_cast<std::size_t>(_page)]->setVisible(true);
    }

    _region = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _region->setPosition(HEADER_X * scale, REGION_Y * scale);
    _region->setSize(static_cast<int>(REGION_SIZE * scale));
    _region->setWidth(REGION_WIDTH);
    addChild(_region);
    _description = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _description->setPosition(HEADER_X * scale, MOTTO_Y * scale);
    _description->setSize(static_cast<int>(MOTTO_SIZE * scale));
    _description->setColour(0xFFFFFF);
    _description->setWidth(MOTTO_WIDTH);
    _description->setHeight(MOTTO_HEIGHT);
    _description->setMultiline(true);
    _description->setWordWrap(true);
    addChild(_description);

    _pageButtons = std::make_shared<platform::HBox>();
    _previous = std::make_shared<PauseButton>();
    _previous->setLabel("Previous");
    _previous->addEventListener(platform::MouseEvent::MOUSE_UP, this, &LevelSelect::previousPage);
    _next = std::make_shared<PauseButton>();
    _next->setLabel("Next");
    _next->addEventListener(platform::MouseEvent::MOUSE_UP, this, &LevelSelect::nextPage);
    _pageButtons->addChild(_previous);
    _pageButtons->addChild(_next);
    addChild(_pageButtons);
    // Placed only after both buttons are in the box, since centring needs its final width.
    _pageButtons->setPosition(PlatformSettings::HALF_WIDTH - _pageButtons->width() / 2,
                              PlatformSettings::HEIGHT - BUTTONS_ABOVE_BOTTOM * scale);

    // The order matters: updateButtons() links the page buttons and sets the focus in the map made
    // here.
    mapNavigation();
    updateButtons();
    updateHeader();

    PipeMusic& music = PipeMusic::instance();
    // Ambience that is already playing runs on instead of starting again.
    if (!music.isPlaying(PipeMusic::AMBIENCE)) {
        music.setWorldMusic(0);
        music.play(PipeMusic::AMBIENCE);
    }

    if (_pages.empty()) {
        // Nothing to choose and nothing to play: the screen stays, and says why.
        _notice = std::make_shared<FadeAwayText>();
        _notice->setBackground(true);
        _notice->setColour(0x000000);
        _notice->setText("No levels");
        _notice->setPosition(PlatformSettings::HALF_WIDTH - _notice->width() / 2, PlatformSettings::HALF_HEIGHT);
        addChild(_notice);
    }
}

void LevelSelect::showPage(int page)
{
    if (_pages.empty()) {
        return;
    }
    // The old page is hidden before _page changes, as its number is lost afterwards. The clamp
    // turns a step past either end into showing the same page again.
    _pages[static_cast<std::size_t>(_page)]->setVisible(false);
    _page = std::clamp(page, 0, static_cast<int>(_pages.size()) - 1);
    _pages[static_cast<std::size_t>(_page)]->setVisible(true);
    updateButtons();
    updateHeader();
}

void LevelSelect::nextPage(platform::MouseEvent& /*event*/) { showPage(_page + 1); }

void LevelSelect::previousPage(platform::MouseEvent& /*event*/) { showPage(_page - 1); }

void LevelSelect::mapNavigation()
{
    // Links inside the pages are made once for all pages; only those of the page buttons are
    // renewed at each turn of a page.
    _navigationMap = std::make_shared<NavigationMap>();
    for (const auto& icons : _buttonsPerPage) {
        mapButtonsOnPage(icons);
    }
    JoystickCursor::instance()->useNavigationMap(_navigationMap);
}

void LevelSelect::mapButtonsOnPage(const std::vector<std::shared_ptr<LevelSelectIcon>>& icons)
{
    // With six icons, icon 1 is linked to 2 sideways and to 5 below, while icon 2 has none below
    // because 2 + 4 is past the end. The sideways chain also joins 3 to 4, from the end of one row
    // to the start of the next.
    for (std::size_t k = 0; k < icons.size(); ++k) {
        if (k + 1 < icons.size()) {
            _navigationMap->connectHorizontally(icons[k], icons[k + 1]);
        }
        if (k + COLUMNS < icons.size()) {
            _navigationMap->connectVertically(icons[k], icons[k + COLUMNS]);
        }
    }
}

void LevelSelect::mapPageNavigation(const std::vector<std::shared_ptr<LevelSelectIcon>>& icons)
{
    // Only icons with no other icon below them lead to the page buttons: with six icons, those at
    // 2, 3, 4 and 5. Of these, just 4 and 5, in the two left columns, are linked with Previous.
    // Hidden buttons get no link, so visibility must be set before this runs.
    for (std::size_t k = 0; k < icons.size(); ++k) {
        if (k + COLUMNS < icons.size()) {
            continue;
        }
        if (_next->visible()) {
            _navigationMap->connectVertically(icons[k], _next);
        }
        if (k % COLUMNS <= 1 && _previous->visible()) {
            _navigationMap->connectVertically(icons[k], _previous);
        }
    }
    // Each turn of a page puts the focus on its first unlocked icon, or on nothing when the page
    // has none.
    _navigationMap->setCurrentFocus(icons.empty() ? nullptr : NavigationMap::Object(icons.front()));
}

void LevelSelect::updateButtons()
{
    const int last = std::max(0, static_cast<int>(_pages.size()) - 1);
    _previous->setVisible(_page > 0);
    _next->setVisible(_page < last);
    // Two visible buttons are linked in both orders, so moving sideways goes round between them.
    // Otherwise each is linked to itself, so that the focus does not move sideways onto a hidden
    // button.
    if (_previous->visible() && _next->visible()) {
        _navigationMap->connectHorizontally(_previous, _next);
        _navigationMap->connectHorizontally(_next, _previous);
    } else {
        _navigationMap->connectHorizontally(_previous, _previous);
        _navigationMap->connectHorizontally(_next, _next);
    }
    // Up from the page buttons leads to this page's icons only; a page without one has none.
    _navigationMap->setPath(NavigationMap::UP, _previous, nullptr);
    _navigationMap->setPath(NavigationMap::UP, _next, nullptr);
    // With no pages there is no list to index, so an empty one is used: it makes no links and
    // clears the focus.
    static const std::vector<std::shared_ptr<LevelSelectIcon>> none;
    mapPageNavigation(_pages.empty() ? none : _buttonsPerPage[static_cast<std::size_t>(_page)]);
}

void LevelSelect::updateHeader()
{
    // A page past the regions keeps the header of the one before it.
    if (_page < static_cast<int>(std::size(REGIONS))) {
        _region->setHtmlText(REGIONS[_page].header);
        _description->setText(REGIONS[_page].motto);
    }
    // Background names count from 1, pages from 0.
    _background->playAnimation("levelSelectBackground" + std::to_string(_page + 1));
}

void LevelSelect::destroy()
{
    if (isDestroyed()) {
        return;
    }
    auto keep = weak_from_this().lock();
    // The buttons are checked because they exist only once create() has made them.
    if (_previous) {
        _previous->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &LevelSelect::previousPage);
    }
    if (_next) {
        _next->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &LevelSelect::nextPage);
    }
    // The cursor lets go of the map before this screen drops its icons and buttons, and none is
    // made just for that.
    if (auto cursor = JoystickCursor::instanceIfAny()) {
        cursor->useNavigationMap(nullptr);
    }
    _navigationMap.reset();
    BasicState::destroy();
    _background.reset();
    _region.reset();
    _description.reset();
    _previous.reset();
    _next.reset();
    _pageButtons.reset();
    _notice.reset();
    _pages.clear();
    _buttonsPerPage.clear();
    GeneralUtils::smartDestroy(this);
}

} // namespace zozizav

#pragma once
// The level-select screen: every level of the level store as an icon, eight
// to a page and a page per region, with the region's header and motto, and
// "Previous" and "Next" between the pages. It opens on the page of the game
// record's level index; choosing an unlocked level is the way out. The saved
// marks are read once, on entry.
#include "vantorgame/BasicState.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class FadeAwayText;
class LevelSelectIcon;
class MovieSprite;
class NavigationMap;
class PauseButton;
class PipeText;

class LevelSelect : public BasicState {
public:
    static constexpr int COLUMNS = 4;
    static constexpr int LEVELS_PER_PAGE = 8;

    [[nodiscard]] std::string stateName() const override { return "LevelSelect"; }

    /// The page that a level index opens on, for a store of `pages` pages (at least 1).
    [[nodiscard]] static int startPageFor(int levelIndex, int pages);

    /// The focus links inside every page; the graph goes to the joystick cursor.
    void mapNavigation();
    void mapButtonsOnPage(const std::vector<std::shared_ptr<LevelSelectIcon>>& icons);
    /// The links between a page's icons and the page buttons, and the focus on its first icon.
    void mapPageNavigation(const std::vector<std::shared_ptr<LevelSelectIcon>>& icons);
    void nextPage(platform::MouseEvent& event);
    void previousPage(platform::MouseEvent& event);
    void destroy() override;

    [[nodiscard]] int page() const { return _page; }
    [[nodiscard]] const std::vector<std::shared_ptr<platform::Sprite>>& pages() const { return _pages; }
    /// Per page, its unlocked icons in order.
    [[nodiscard]] const std::vector<std::vector<std::shared_ptr<LevelSelectIcon>>>& buttonsPerPage() const
    {
        return _buttonsPerPage;
    }
    [[nodiscard]] const std::shared_ptr<PauseButton>& previousButton() const { return _previous; }
    [[nodiscard]] const std::shared_ptr<PauseButton>& nextButton() const { return _next; }
    [[nodiscard]] const std::shared_ptr<PipeText>& region() const { return _region; }
    [[nodiscard]] const std::shared_ptr<PipeText>& description() const { return _description; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& background() const { return _background; }
    [[nodiscard]] const std::shared_ptr<FadeAwayText>& notice() const { return _notice; }
    [[nodiscard]] const std::shared_ptr<NavigationMap>& navigationMap() const { return _navigationMap; }

protected:
    void create() override;

private:
    void showPage(int page);
    void updateButtons();
    void updateHeader();

    std::shared_ptr<NavigationMap> _navigationMap;
    std::shared_ptr<MovieSprite> _background;
    int _page = 0;
    std::shared_ptr<PipeText> _region;
    std::shared_ptr<PipeText> _description;
    std::shared_ptr<PauseButton> _previous;
    std::shared_ptr<PauseButton> _next;
    std::shared_ptr<platform::Sprite> _pageButtons;
    std::shared_ptr<FadeAwayText> _notice;
    std::vector<std::shared_ptr<platform::Sprite>> _pages;
    std::vector<std::vector<std::shared_ptr<LevelSelectIcon>>> _buttonsPerPage;
};

} // namespace zozizav

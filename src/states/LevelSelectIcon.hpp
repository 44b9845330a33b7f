#pragma once
// One level of the level-select screen: won, lost or not yet played, with the
// farmer's and the boss's faces and their saved stars, or greyed out while the
// level is locked. Set levelIndex (and, to share one store handle, savedData)
// before it joins the display; it builds its look from the saved marks then.
// A release over an unlocked icon starts its level.
#include "vantorgame/MovieSprite.hpp"

#include <memory>
#include <vector>

namespace zozizav {

class PipeText;
class SavedData;

class LevelSelectIcon : public MovieSprite {
public:
    static constexpr const char* UNPLAYED = "levelSelectUnplayedBackground";
    static constexpr const char* WON = "levelSelectWonBackground";
    static constexpr const char* LOST = "levelSelectLostBackground";

    LevelSelectIcon();

    /// Position in the level store: the index of its saved marks and the level index it sets.
    int levelIndex = 0;
    /// The store to read the marks from; the icon opens its own when none is given.
    std::shared_ptr<SavedData> savedData;

    void mouseUp(platform::MouseEvent& event);
    void destroy() override;

    [[nodiscard]] bool isUnlocked() const;
    [[nodiscard]] const std::shared_ptr<PipeText>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& farmerFace() const { return _farmer; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& bossFace() const { return _boss; }
    /// The farmer's three stars, then the boss's.
    [[nodiscard]] const std::vector<std::shared_ptr<MovieSprite>>& stars() const { return _stars; }

protected:
    void addedToStage(platform::Event& event) override;

private:
    std::shared_ptr<MovieSprite> addFace(const std::string& window, const std::string& face, double faceX,
                                         double faceY, double windowX, double windowY);

    std::shared_ptr<PipeText> _label;
    std::shared_ptr<MovieSprite> _farmer;
    std::shared_ptr<MovieSprite> _boss;
    std::vector<std::shared_ptr<MovieSprite>> _stars;
    bool _listensForRelease = false;
};

} // namespace zozizav

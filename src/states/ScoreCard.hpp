#pragma once
// The round summary's card: the level's name, the farmer's and the boss's
// faces, three stars each (lit as the scores earned them) and, in the window
// at its bottom, the picture of the radio segment that is playing. Set the
// scores and radioClip, then add it; it builds itself when it reaches the
// stage and follows the segment's start from then on. Blind to the pointer.
#include "vantorgame/MovieSprite.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zozizav {

class PipeText;
class SoundEvent;
class StarPulse;

class ScoreCard : public MovieSprite {
public:
    ScoreCard();

    int farmerScore = 0;
    int bossScore = 0;
    /// Sound id of the radio segment whose start chooses the picture.
    std::string radioClip;

    void update() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<MovieSprite>& radioPicture() const { return _animation; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& farmerFace() const { return _farmer; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& bossFace() const { return _boss; }
    [[nodiscard]] const std::vector<std::shared_ptr<StarPulse>>& farmerStars() const { return _farmerStars; }
    [[nodiscard]] const std::vector<std::shared_ptr<StarPulse>>& bossStars() const { return _bossStars; }
    [[nodiscard]] const std::shared_ptr<PipeText>& levelNumber() const { return _levelNumber; }

protected:
    void addedToStage(platform::Event& event) override;

private:
    void soundStarted(SoundEvent& event);
    // A face behind its window: backing, window (the face's mask), face.
    std::shared_ptr<MovieSprite> addFace(const std::string& window, const std::string& face, double faceX,
                                         double faceY, double windowX, double windowY);
    void addStars(double left, int score, std::vector<std::shared_ptr<StarPulse>>& stars);

    std::shared_ptr<MovieSprite> _animation;
    std::shared_ptr<MovieSprite> _farmer;
    std::shared_ptr<MovieSprite> _boss;
    std::shared_ptr<PipeText> _level;
    std::shared_ptr<PipeText> _levelNumber;
    std::vector<std::shared_ptr<StarPulse>> _farmerStars;
    std::vector<std::shared_ptr<StarPulse>> _bossStars;
    bool _listensForStarts = false;
};

} // namespace zozizav

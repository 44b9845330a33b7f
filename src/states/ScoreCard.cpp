/*
 * Assembles the card when it reaches the stage, taking the mode and level name from the session
 * and the scores from its public fields. From then on two inputs drive it: update() forwards each
 * tick to the picture, the faces and the stars, and soundStarted() swaps the picture when the
 * awaited radio segment begins. The scores are read once during assembly, so later changes to them
 * do not show.
 */
#include "states/ScoreCard.hpp"

#include "gameaudio/PipeSounds.hpp"
#include "gameaudio/RadioClips.hpp"
#include "platform/display/MovieClip.hpp"
#include "reactions/BossAnimations.hpp"
#include "reactions/FarmerAnimations.hpp"
#include "settings/PlatformSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/SoundEvent.hpp"
#include "states/StarPulse.hpp"
#include "states/SummaryScreenModes.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"

#include <algorithm>

namespace zozizav {

namespace {

constexpr double FACE_SCALE = 0.6;
constexpr int CAPTION_SIZE = 16;
constexpr int STARS = 3;
// Lit stars get delays of 15, 20 and 25 from left to right, so they go off one after another.
constexpr int FIRST_STAR_DELAY = 15;
constexpr int STAR_DELAY_STEP = 5;

} // namespace

ScoreCard::ScoreCard()
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ScoreCard::addedToStage(platform::Event& event)
{
    MovieSprite::addedToStage(event);
    const double scale = AnimationCollection::globalScale;
    auto session = SessionInfo::instance();
    // Any mode other than ROUND_SUMMARY gets the losing background.
    playAnimation(session->summaryScreenMode == SummaryScreenModes::ROUND_SUMMARY ? "scoreBackground"
                                                                                  : "scoreBackgroundLose");
    stop();

    // Beneath everything, the background included: the card frames the picture.
    _animation = std::make_shared<MovieSprite>();
    _animation->setPosition(PlatformSettings::SCORE_CARD_ANIMATION_X, PlatformSettings::SCORE_CARD_ANIMATION_Y);
    // Stays hidden until soundStarted() finds a picture for the segment.
    _animation->setVisible(false);
    addChildAt(_animation, 0);

    _level = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _level->setColour(0x000000);
    _level->setSize(static_cast<int>(CAPTION_SIZE * scale));
    _level->setWidth(PlatformSettings::SCORE_CARD_LEVEL_TEXT_WIDTH);
    _level->setText("LEVEL");
    _level->setPosition(PlatformSettings::SCORE_CARD_LEVEL_TEXT_X, PlatformSettings::SCORE_CARD_LEVEL_TEXT_Y);
    addChild(_level);

    _levelNumber = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _levelNumber->setColour(0x000000);
    _levelNumber->setSize(static_cast<int>(PlatformSettings::SCORE_CARD_LEVEL_NUMBER_SIZE));
    _levelNumber->setHeight(PlatformSettings::SCORE_CARD_LEVEL_NUMBER_SIZE * 1.5);
    _levelNumber->setText(session->levelName);
    // The number begins where the caption's box ends, so the caption must have its width and
    // position first.
    _levelNumber->setPosition(_level->x() + _level->width(), PlatformSettings::SCORE_CARD_LEVEL_NUMBER_Y);
    addChild(_levelNumber);

    // The farmer looks out of his own window, the boss out of his.
    _farmer = addFace("scoreCardFarmer", FarmerAnimations::getStartForScore(std::clamp(farmerScore, 0, 3)),
                      PlatformSettings::SCORE_CARD_FARMER_ICON_X + 3 * scale, PlatformSettings::SCORE_CARD_ICONS_Y,
                      PlatformSettings::SCORE_CARD_FARMER_ICON_X, PlatformSettings::SCORE_CARD_ICONS_Y);
    _boss = addFace("scoreCardBoss", BossAnimations::getStartForScore(std::clamp(bossScore, 0, 3)),
                    PlatformSettings::SCORE_CARD_BOSS_ICON_X - 2 * scale, PlatformSettings::SCORE_CARD_ICONS_Y - 8 * scale,
                    PlatformSettings::SCORE_CARD_BOSS_ICON_X, PlatformSettings::SCORE_CARD_ICONS_Y);

    addStars(PlatformSettings::SCORE_CARD_FARMER_STAR_X, farmerScore, _farmerStars);
    addStars(PlatformSettings::SCORE_CARD_BOSS_STAR_X, bossScore, _bossStars);

    // Registered last, when the picture sprite that the handler fills already exists. The flag
    // tells destroy() that there is a listener to remove.
    PipeSounds::instance().addEventListener(SoundEvent::STARTED, this, &ScoreCard::soundStarted);
    _listensForStarts = true;
}

std::shared_ptr<MovieSprite> ScoreCard::addFace(const std::string& window, const std::string& face, double faceX,
                                                double faceY, double windowX, double windowY)
{
    // The same window picture goes in twice at one position: this copy stays as the backdrop, the
    // next one serves as the mask. Both are stopped, while the portrait is left playing and is
    // returned so that update() can advance it.
    auto backing = std::make_shared<MovieSprite>();
    backing->playAnimation(window);
    backing->stop();
    backing->setPosition(windowX, windowY);
    addChild(backing);
    auto mask = std::make_shared<MovieSprite>();
    mask->playAnimation(window);
    mask->stop();
    mask->setPosition(windowX, windowY);
    addChild(mask);
    auto portrait = std::make_shared<MovieSprite>();
    portrait->playAnimation(face);
    portrait->setScale(FACE_SCALE);
    portrait->setPosition(faceX, faceY);
    // Without its window's picture the face would spill over the card: it then shows unmasked
    // only when there is nothing to clip it by.
    if (mask->animation() != MovieSprite::NO_ANIMATION) {
        portrait->setMask(mask);
    }
    addChild(portrait);
    return portrait;
}

void ScoreCard::addStars(double left, int score, std::vector<std::shared_ptr<StarPulse>>& stars)
{
    for (int k = 0; k < STARS; ++k) {
        auto star = std::make_shared<StarPulse>();
        // Half the star's size is added so that its origin falls in the middle of its slot, with
        // `left` as the left edge of the first.
        star->setPosition(left + k * PlatformSettings::SCORE_CARD_STAR_SPACING + star->width() / 2,
                          PlatformSettings::SCORE_CARD_STAR_Y + star->height() / 2);
        // A score of 2 lights k = 0 and k = 1 (1 >= 0, 1 >= 1) but not k = 2. Zero or less lights
        // none, and anything above 3 lights all three.
        if (score - 1 >= k) {
            star->isGolden = true;
            star->delay = FIRST_STAR_DELAY + STAR_DELAY_STEP * k;
        }
        addChild(star);
        stars.push_back(star);
    }
}

void ScoreCard::soundStarted(SoundEvent& event)
{
    // Starts of other sounds arrive here too and are ignored. The null check covers a card whose
    // parts have been released.
    if (!_animation || event.trigger() != radioClip) {
        return;
    }
    // The picture follows the name of the sound actually started, not the trigger; without an
    // active sound the name is empty.
    const std::string name = event.activeSound ? event.activeSound->getSoundName() : std::string();
    if (auto id = RadioClips::getAnimationForUrl(name)) {
        _animation->playAnimation(*id);
        // A known id may still yield no animation, and the sprite then stays hidden.
        _animation->setVisible(_animation->animation() != MovieSprite::NO_ANIMATION);
    } else {
        _animation->setVisible(false);
    }
}

void ScoreCard::update()
{
    MovieSprite::update();
    if (_animation) {
        _animation->update();
    }
    if (_boss) {
        _boss->update();
    }
    if (_farmer) {
        _farmer->update();
    }
    // A live radio clip's inner animation plays once.
    if (_animation) {
        // The cast gives null when there is no clip or it is of another kind, and the child count
        // is checked before child 1 is fetched.
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(_animation->clip());
            clip && clip->numChildren() > 1) {
            // Frames count from 1, so current equal to total means the last frame; stopping there
            // keeps the inner clip from looping.
            if (auto inner = std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildAt(1));
                inner && inner->currentFrame() == inner->totalFrames()) {
                inner->stop();
            }
        }
    }
    for (const auto& star : _farmerStars) {
        star->update();
    }
    for (const auto& star : _bossStars) {
        star->update();
    }
}

void ScoreCard::destroy()
{
    // The listener comes off before the parts are released, and clearing the flag means a second
    // call does not remove it again.
    if (_listensForStarts) {
        if (PipeSounds* sounds = PipeSounds::instanceIfAny()) {
            sounds->removeEventListener(SoundEvent::STARTED, this, &ScoreCard::soundStarted);
        }
        _listensForStarts = false;
    }
    // With these null and the star lists empty, a later update() has no parts left to advance.
    _animation.reset();
    _farmer.reset();
    _boss.reset();
    _level.reset();
    _levelNumber.reset();
    _farmerStars.clear();
    _bossStars.clear();
    MovieSprite::destroy();
}

} // namespace zozizav

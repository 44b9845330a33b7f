/*
 * Draws one level's button from its saved marks and starts that level when it is released. Nothing
 * is built in the constructor; the look is made when the icon joins the stage, from the level
 * index and store handle set beforehand. Whether the level is unlocked decides both the look and
 * whether a release has an effect, and it is asked afresh each time. Starting a level passes its
 * index through the session record, which must be set before the shell is told to play.
 */
#include "states/LevelSelectIcon.hpp"

#include "gameaudio/PipeMusic.hpp"
#include "platform/system/Trace.hpp"
#include "reactions/BossAnimations.hpp"
#include "reactions/FarmerAnimations.hpp"
#include "save/LevelSave.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/IGameShell.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/SavedData.hpp"

#include <algorithm>

namespace zozizav {

namespace {

// Positions are unscaled and relative to the icon. The face scale is applied to the portrait as it
// stands, without the global scale.
constexpr double FACE_SCALE = 0.4;
constexpr int LABEL_SIZE = 22;
constexpr int STARS = 3;
constexpr double FARMER_X = 13.1;
constexpr double FARMER_Y = 37.55;
constexpr double BOSS_X = 103.8;
constexpr double BOSS_FACE_Y = 34.55;
constexpr double BOSS_WINDOW_Y = 38.55;
constexpr double FARMER_STAR_X = 12.9;
constexpr double BOSS_STAR_X = 103.9;
constexpr double STAR_SPACING = 28.25;
constexpr double STAR_Y = 96.55;
constexpr std::uint32_t LOST_LABEL = 0xFFFFFF;
constexpr std::uint32_t LOCKED_LABEL = 0x868570;

// A mark as stored, or nothing: a missing key is read without storing its default, so that
// a fresh store costs no write per icon.
std::optional<SavedData::Value> peek(SavedData& saved, const std::string& key)
{
    return saved.hasData(key) ? saved.getData(key) : std::nullopt;
}

} // namespace

LevelSelectIcon::LevelSelectIcon()
{
    // The faces, stars and label take no mouse events of their own, so the whole icon acts as one
    // button.
    setMouseChildren(false);
    setButtonMode(true);
}

// The highest unlocked index is itself included: a value of 5 opens levels 0 to 5.
bool LevelSelectIcon::isUnlocked() const { return GameSettings::highestUnlockedLevel >= levelIndex; }

void LevelSelectIcon::addedToStage(platform::Event& event)
{
    MovieSprite::addedToStage(event);
    const double scale = AnimationCollection::globalScale;
    if (!savedData) {
        savedData = std::make_shared<SavedData>(SavedSettings::SAVE_NAME);
    }
    SavedData& saved = *savedData;
    const int farmerScore = SavedData::asInt(peek(saved, SavedSettings::getSaveNameForFarmerScore(levelIndex)));
    const int bossScore = SavedData::asInt(peek(saved, SavedSettings::getSaveNameForBossScore(levelIndex)));
    const bool passed = SavedData::asBool(peek(saved, SavedSettings::getSaveNameForLevelPass(levelIndex)));
    const bool played = SavedData::asBool(peek(saved, SavedSettings::getSaveNameForLevelPlayed(levelIndex)));
    // The marks are all read by now, so the icon gives up its share of the handle.
    savedData.reset();

    const auto& levels = LoadedLevels::getLevels();
    _label = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _label->setSize(static_cast<int>(LABEL_SIZE * scale));
    _label->setPosition(3 * scale, 2 * scale);
    // An index outside the store leaves the label without text.
    if (levelIndex >= 0 && levelIndex < static_cast<int>(levels.size())) {
        _label->setText(levels[static_cast<std::size_t>(levelIndex)]->name);
    }

    if (isUnlocked()) {
        // An unlocked level neither passed nor played looks like a won one, with the faces for a
        // score of 3, but its stars still follow the saved scores. A level played and not passed,
        // with a farmer score of 1, gets the lost background, the farmer's face for 1 and one
        // earned star.
        const bool fresh = !passed && !played;
        playAnimation(passed || fresh ? WON : LOST);
        _label->setColour(passed || fresh ? 0x000000 : LOST_LABEL);
        // The farmer looks out of his own window, the boss out of his.
        _farmer = addFace("levelSelectFarmerIcon", FarmerAnimations::getStartForScore(fresh ? 3 : std::clamp(farmerScore, 0, 3)),
                          FARMER_X * scale, FARMER_Y * scale, FARMER_X * scale, FARMER_Y * scale);
        _boss = addFace("levelSelectBossIcon", BossAnimations::getStartForScore(fresh ? 3 : std::clamp(bossScore, 0, 3)), BOSS_X * scale,
                        BOSS_FACE_Y * scale, BOSS_X * scale, BOSS_WINDOW_Y * scale);
        const std::pair<double, int> sides[] = {{FARMER_STAR_X, farmerScore}, {BOSS_STAR_X, bossScore}};
        for (const auto& [left, score] : sides) {
            // A score of 2 gives frames 0, 0 and 1. Scores outside 0 to 3 need no clamp here, as
            // the comparison then gives all stars or none. The farmer's third star stands at 12.9
            // + 2 x 28.25 = 69.4, before scaling.
            for (int k = 0; k < STARS; ++k) {
                auto star = std::make_shared<MovieSprite>();
                star->playAnimation("levelSelectStar");
                star->stop();
                // Frame 0 is the earned star.
                star->setFrame(k < score ? 0 : 1);
                star->setPosition((left + STAR_SPACING * k) * scale, STAR_Y * scale);
                addChild(star);
                _stars.push_back(star);
            }
        }
    } else {
        playAnimation(UNPLAYED);
        _label->setColour(LOCKED_LABEL);
    }
    stop();
    addEventListener(platform::MouseEvent::MOUSE_UP, this, &LevelSelectIcon::mouseUp);
    // Remembered so that destroy() removes the listener only if it was added, whether or not the
    // icon ever reached the stage.
    _listensForRelease = true;
    // The label joins last, so it lies above the faces and stars.
    addChild(_label);
}

std::shared_ptr<MovieSprite> LevelSelectIcon::addFace(const std::string& window, const std::string& face, double faceX,
                                                      double faceY, double windowX, double windowY)
{
    // The window is drawn twice at the same place, first as the backing behind the portrait and
    // then as the mask that cuts the portrait to the window's shape. Only the portrait is
    // returned; the other two are held as children.
    auto backing = std::make_shared<MovieSprite>();
    backing->playAnimation(window);
    backing->stop();
    backing->setPosition(windowX, windowY);
    addChild(backing);
    auto portrait = std::make_shared<MovieSprite>();
    portrait->playAnimation(face);
    portrait->stop();
    portrait->setScale(FACE_SCALE);
    portrait->setPosition(faceX, faceY);
    addChild(portrait);
    auto mask = std::make_shared<MovieSprite>();
    mask->playAnimation(window);
    mask->stop();
    mask->setPosition(windowX, windowY);
    addChild(mask);
    // Without window art the mask would have no shape, so the portrait is then left unmasked.
    if (mask->animation() != MovieSprite::NO_ANIMATION) {
        portrait->setMask(mask);
    }
    return portrait;
}

void LevelSelectIcon::mouseUp(platform::MouseEvent& /*event*/)
{
    if (!isUnlocked()) {
        return;
    }
    // A user level after the shipped ones has no place in the play order to start from.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(GameConstants::LEVEL_ORDER.size())) {
        platform::trace("LEVEL SELECT: no level of the play order at position " + std::to_string(levelIndex));
        return;
    }
    PipeMusic::instance().fadeOutMusic();
    // Set before playLevel(), which switches to the level that the session record names.
    SessionInfo::instance()->levelIndex = levelIndex;
    IGameShell::instance().playLevel();
}

void LevelSelectIcon::destroy()
{
    if (_listensForRelease) {
        removeEventListener(platform::MouseEvent::MOUSE_UP, this, &LevelSelectIcon::mouseUp);
        _listensForRelease = false;
    }
    _label.reset();
    _farmer.reset();
    _boss.reset();
    _stars.clear();
    savedData.reset();
    MovieSprite::destroy();
}

} // namespace zozizav

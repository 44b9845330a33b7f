/*
 * Runs the bubble and the mood clip of a talking character. The first arrival on the stage builds
 * the children and sets _built, which say and the methods that pop, hide or recolour the bubble
 * test before touching them. say stores the line, fills the text and starts the forming clip;
 * stepSpeechBubble then runs each frame, shows the text once the clip has ended, and removes the
 * bubble when its time is up. moodTransition works separately from the bubble, choosing the next
 * mood clip from the one playing and the target. The step methods make no such test, so they must
 * not run before the children exist.
 */
#include "reactions/SpeakingCharacter.hpp"

#include "board/IPlayScreen.hpp"
#include "constants/Depths.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "platform/events/Event.hpp"
#include "platform/system/Trace.hpp"
#include "reactions/HudSpeaker.hpp"
#include "reactions/SpeechBubbleAnimations.hpp"
#include "reactions/SpeechInstance.hpp"
#include "reactions/SpeechManager.hpp"
#include "reactions/TutorialBlackOut.hpp"
#include "reactions/TutorialCursor.hpp"
#include "settings/PlatformSettings.hpp"
#include "ui/PipeText.hpp"
#include "utils/GeneralUtils.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <cctype>

namespace zozizav {

namespace {

// Compares from the last character backwards, ignoring case. The length test must come first, or
// the comparison would read past the start of a shorter text.
bool endsWith(const std::string& text, const std::string& tail)
{
    if (text.size() < tail.size()) {
        return false;
    }
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::int64_t now() { return Ticker::instance().elapsed(); }

} // namespace

SpeakingCharacter::SpeakingCharacter(Layout layout) : _layout(std::move(layout))
{
    setMouseEnabled(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &SpeakingCharacter::addedToStage);
}

std::int32_t SpeakingCharacter::depth() const { return Depths::METERS; }

// The position is multiplied by the global scale but the object's own scale is not: at a global
// scale of 1.5, an x of 40 lands at 60 and a scaleX of 2 stays 2.
void SpeakingCharacter::place(platform::DisplayObject& object, const Placement& placement) const
{
    const double scale = AnimationCollection::globalScale;
    object.setPosition(placement.x * scale, placement.y * scale);
    object.setScaleX(placement.scaleX);
    object.setScaleY(placement.scaleY);
}

void SpeakingCharacter::addedToStage(platform::Event& /*event*/)
{
    // Taken off at once so that a later return to the stage does not build a second set of
    // children.
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &SpeakingCharacter::addedToStage);

    _animation = std::make_shared<MovieSprite>();
    _animation->setMouseEnabled(false);
    _animation->setMouseChildren(false);
    addChild(_animation);

    buildChildren();

    _speechBubble = std::make_shared<MovieSprite>();
    // The input handler passes over a press on this name, so popping a bubble never places a pipe.
    _speechBubble->setName("speechbubble");
    _speechBubble->setMouseChildren(false);
    place(*_speechBubble, _layout.bubble);
    const double scale = AnimationCollection::globalScale;
    // Replaces the position that place has just set, leaving only its scale; the bubble waits at
    // the hidden spot until a line is said.
    _speechBubble->setPosition(_layout.hiddenX * scale, _layout.hiddenY * scale);
    _speechBubble->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &SpeakingCharacter::bubblePressed);
    addChild(_speechBubble);

    _speech = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _speech->setWidth(130 * scale);
    _speech->setHeight(130 * scale);
    _speech->setSize(static_cast<int>(PlatformSettings::SPEECH_BUBBLE_FONT_SIZE));
    _speech->setAlign(platform::TextAlign::Center);
    _speech->setMultiline(true);
    _speech->setWordWrap(true);
    _speech->setColour(0x3B0F00);
    _speech->setMouseEnabled(false);
    _speech->setVisible(false);
    place(*_speech, _layout.text);
    // Blind to the pointer; the joystick cursor sends its presses here directly.
    _speech->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &SpeakingCharacter::bubblePressed);
    addChild(_speech);

    // Set only when all the children exist, as the guards elsewhere rely on it.
    _built = true;
    playMood(_layout.firstMood);
}

void SpeakingCharacter::bubblePressed(platform::MouseEvent& event) { removeSpeechBubble(&event); }

bool SpeakingCharacter::showsTutorial() const
{
    // No line said yet is no tutorial.
    return _saying && _saying->isTutorial;
}

void SpeakingCharacter::say(const std::shared_ptr<SpeechInstance>& line)
{
    if (!_built || !line) {
        return;
    }
    _saying = line;
    const std::string text = line->getText();
    // A counter line changes its text as the seconds run down, so it is left out here; otherwise
    // every tick would sound and form the bubble again. For other lines a new text goes through
    // OUT first, which makes the IN below a change of clip even if a bubble is already open.
    if (!line->hasCounter() && text != _speech->text()) {
        PipeSounds::instance().play("speechBubbleForms", _layout.pan);
        _speechBubble->playAnimation(SpeechBubbleAnimations::OUT);
    }
    _speechBubble->playAnimation(SpeechBubbleAnimations::IN);
    _speech->setText(text);
    // Renewed by every call, so the removal time counts from the last time the line was handed
    // over, not the first.
    _saidAt = now();
    if (!line->isTutorial) {
        place(*_speechBubble, _layout.bubble);
        place(*_speech, _layout.text);
        centreTextInBox();
        return;
    }
    place(*_speechBubble, _layout.bubbleTutorial);
    place(*_speech, _layout.textTutorial);
    centreTextInBox();
    if (auto hud = HudSpeaker::instanceIfAny()) {
        hud->clearSelected();
    }
    // The cursor's focusOn may be unset, so it is tested as well as the cursor itself.
    if (auto cursor = TutorialCursor::instanceIfAny(); cursor && cursor->focusOn) {
        cursor->focusOn(tutorialFocus(), TutorialCursor::DISABLE_FRAMES);
    }
}

// Moves the text down from where it stands, so it must follow both setText and a fresh place; a
// second call alone would move it again. At a global scale of 1, a text 50 high leaves 80 spare,
// and with a scaleY of 2 it moves down by 40 * 2 = 80. Text taller than the box stays at the top.
void SpeakingCharacter::centreTextInBox()
{
    // A short line in the middle of its box, not stuck to the top of a big bubble.
    const double spare = 130 * AnimationCollection::globalScale - _speech->textHeight();
    if (spare > 0) {
        _speech->setY(_speech->y() + spare / 2 * _speech->scaleY());
    }
}

void SpeakingCharacter::stepSpeechBubble()
{
    _speechBubble->update();
    // A line last said at 2000 goes at the first step after 12000. A tutorial line has no time
    // limit here and waits to be removed.
    if (now() - _saidAt > REMOVE_AFTER && !showsTutorial()) {
        removeSpeechBubble(nullptr);
    }
    const bool formed = _speechBubble->animation() == SpeechBubbleAnimations::IN &&
                        _speechBubble->frame() >= _speechBubble->maxFrame();
    _speech->setVisible(formed);
    if (!formed || !showsTutorial()) {
        return;
    }
    // Runs again on every step while the tutorial bubble stands formed; the parent test below
    // keeps the blackout from being added twice.
    if (VantorGame* game = VantorGame::instanceIfAny()) {
        game->setPaused(true);
    }
    auto blackOut = TutorialBlackOut::instance();
    if (IPlayScreen* screen = IPlayScreen::current(); screen && !blackOut->parent()) {
        screen->addToScreen(blackOut);
    }
}

// Acts only while the IN clip is set. hideSpeechBubble changes it to OUT, so a second press or a
// timeout during the pop does nothing.
void SpeakingCharacter::removeSpeechBubble(platform::Event* press)
{
    if (!_built || _speechBubble->animation() != SpeechBubbleAnimations::IN) {
        return;
    }
    // Undoes what the tutorial bubble set up: the pause, the blackout and the cursor's focus. Each
    // is looked up without being created, since the bubble may be popped before it has formed.
    if (showsTutorial()) {
        if (VantorGame* game = VantorGame::instanceIfAny()) {
            game->setPaused(false);
        }
        if (auto blackOut = TutorialBlackOut::instanceIfAny()) {
            blackOut->destroy();
        }
        if (auto cursor = TutorialCursor::instanceIfAny(); cursor && cursor->release) {
            cursor->release();
        }
    }
    PipeSounds::instance().play("popSpeechBubble", _layout.pan);
    hideSpeechBubble();
    // Without a press, as on a timeout, the queue is left alone; with one, the line itself is
    // ended so that it is not handed straight back.
    if (press) {
        if (auto queue = SpeechManager::instanceIfAny()) {
            queue->stopCurrentForSpeaker(this);
        }
    }
}

void SpeakingCharacter::hideSpeechBubble()
{
    if (!_built) {
        return;
    }
    const double scale = AnimationCollection::globalScale;
    _speechBubble->setPosition(_layout.hiddenX * scale, _layout.hiddenY * scale);
    _speechBubble->playAnimation(SpeechBubbleAnimations::OUT);
    // Emptying the text also makes the same line count as new in say, so it forms again with its
    // sound.
    _speech->setText("");
}

std::string SpeakingCharacter::getAnimationState() const
{
    if (!_built) {
        return "";
    }
    const std::string id = _animation->animation();
    return id == MovieSprite::NO_ANIMATION ? "" : id;
}

void SpeakingCharacter::setSpeechColour(std::uint32_t colour)
{
    if (_built) {
        _speech->setColour(colour);
    }
}

void SpeakingCharacter::stepMood() { _animation->update(); }

void SpeakingCharacter::playMood(const std::string& id)
{
    // Noted before playing, so moodTransition can tell that a clip was asked for even when nothing
    // came of it.
    _requested = id;
    _animation->playAnimation(id);
}

// Moves at most one clip per call. From "calm" to a target of "angry" it plays "calmout", then
// "angryin" when that ends, then "angry". If the target changes during an in-clip, that clip ends
// and the new mood follows directly. Clips are told apart by their ending alone, so a mood whose
// own name ends in "in" or "out" would be taken for a transition.
void SpeakingCharacter::moodTransition()
{
    const std::string target = targetMood();
    const std::string playing = getAnimationState();
    if (playing == target) {
        return;
    }
    const std::string before = playing;
    const bool atEnd = _animation->frame() >= _animation->maxFrame();
    if (playing.empty()) {
        // A clip the cache does not hold plays nothing. A missing transition gives way to
        // the mood itself; a missing mood is not asked for again until the target changes.
        if (_requested == target + "in") {
            playMood(target);
        } else if (_requested != target) {
            playMood(target + "in");
        }
    } else if (!endsWith(playing, "in") && !endsWith(playing, "out")) {
        playMood(playing + "out");
    } else if (endsWith(playing, "in") && atEnd) {
        playMood(target);
    } else if (endsWith(playing, "out") && atEnd) {
        playMood(target + "in");
    }
    if (debugAnimations) {
        platform::trace("mood: playing '" + before + "' target '" + target + "' in '" + target + "in' out '" +
                        target + "out' " + (endsWith(before, "in") ? "in-clip" : "") +
                        (endsWith(before, "out") ? "out-clip" : "") + " now '" + getAnimationState() + "'");
    }
}

// The null tests cover a character that never reached the stage. Clearing _built turns later calls
// to say, hide or remove the bubble into nothing.
void SpeakingCharacter::destroy()
{
    if (_speechBubble) {
        _speechBubble->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                                           &SpeakingCharacter::bubblePressed);
    }
    if (_speech) {
        _speech->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &SpeakingCharacter::bubblePressed);
    }
    _built = false;
    GeneralUtils::smartDestroy(this);
    _saying.reset();
    platform::Sprite::destroy();
}

} // namespace zozizav

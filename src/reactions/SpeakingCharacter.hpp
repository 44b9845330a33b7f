#pragma once
// What the farmer and the boss share: a display container on the characters'
// layer with a mood clip and a speech bubble. The mood follows a target that
// each character computes, through the old mood's out-clip and the new mood's
// in-clip. The bubble shows the speaker's top line: it forms, shows its text
// once formed, and pops away when the line ends, when the player presses it,
// or some time after the queue stopped handing it the line. A tutorial line
// takes a bubble twice the size, pauses the game behind the blackout once the
// bubble has formed, and one press pops it and lets the game go on.
//
// The children are built when the character first reaches the stage; before
// that a line addressed to it shows nothing.
#include "constants/IHasDepth.hpp"
#include "platform/display/Sprite.hpp"
#include "reactions/ISpeechable.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class MouseEvent;
}

namespace zozizav {

class MovieSprite;
class PipeText;

class SpeakingCharacter : public platform::Sprite, public IHasDepth, public ISpeechable {
public:
    struct Placement {
        double x;
        double y;
        double scaleX;
        double scaleY;
    };
    /// Where the bubble and its text stand, in design units from the character's origin.
    struct Layout {
        Placement bubble;
        Placement bubbleTutorial;
        double hiddenX;
        double hiddenY;
        Placement text;
        Placement textTutorial;
        /// Pan of the bubble's sounds.
        double pan;
        /// The mood the character starts in.
        std::string firstMood;
    };

    /// Play time (ms) after the last say at which a bubble that is not a tutorial goes by itself.
    static constexpr std::int64_t REMOVE_AFTER = 10000;
    /// Traces every step of the mood transition that changes or waits for a clip.
    static inline bool debugAnimations = false;

    [[nodiscard]] std::int32_t depth() const override;

    void say(const std::shared_ptr<SpeechInstance>& line) override;
    /// Pops the bubble with its sound; nothing unless the bubble is forming or formed. With
    /// the press, the queue also ends the line shown, and a lower line forms anew next frame.
    void removeSpeechBubble(platform::Event* press = nullptr) override;
    /// Pops the bubble away without sound and empties its text.
    void hideSpeechBubble();

    /// The clip the mood sprite plays now; "" before the character is on the stage or while
    /// no clip plays.
    [[nodiscard]] std::string getAnimationState() const;
    /// The bubble text's colour (0xRRGGBB); nothing before the character is on the stage.
    void setSpeechColour(std::uint32_t colour);

    /// One unpaused frame; the play state calls it.
    virtual void update() = 0;
    /// Takes the press listeners off, tears the children down and leaves the parent.
    void destroy() override;

    [[nodiscard]] bool isBuilt() const { return _built; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& moodSprite() const { return _animation; }
    [[nodiscard]] const std::shared_ptr<MovieSprite>& speechBubble() const { return _speechBubble; }
    [[nodiscard]] const std::shared_ptr<PipeText>& speechText() const { return _speech; }
    /// The line shown last.
    [[nodiscard]] const std::shared_ptr<SpeechInstance>& saying() const { return _saying; }

protected:
    explicit SpeakingCharacter(Layout layout);

    /// The character's own children, between the mood clip and the bubble.
    virtual void buildChildren() {}
    /// The mood clip the character should be in now.
    [[nodiscard]] virtual std::string targetMood() const = 0;
    /// What the joystick cursor focuses on while a tutorial bubble is open.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject> tutorialFocus() const = 0;

    /// The three shared parts of a frame.
    void stepMood();
    void stepSpeechBubble();
    void centreTextInBox();
    void moodTransition();

    std::shared_ptr<MovieSprite> _animation;
    std::shared_ptr<MovieSprite> _speechBubble;
    std::shared_ptr<PipeText> _speech;
    std::shared_ptr<SpeechInstance> _saying;
    std::int64_t _saidAt = 0;

private:
    void addedToStage(platform::Event& event);
    void bubblePressed(platform::MouseEvent& event);
    void place(platform::DisplayObject& object, const Placement& placement) const;
    void playMood(const std::string& id);
    [[nodiscard]] bool showsTutorial() const;

    Layout _layout;
    bool _built = false;
    /// The clip last asked of the mood sprite, played or not (a missing clip plays nothing).
    std::string _requested;
};

} // namespace zozizav

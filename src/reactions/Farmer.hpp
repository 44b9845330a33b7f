#pragma once
// The farmer, bottom left of the play screen. He holds the farmer threat
// (0 to MAX_THREAT): every rise makes him grunt and shake his anger gauge, the
// gauge's needle turns with it, and his mood follows it. He is also a speaker
// of the speech queue.
//
// One per level, enrolled in the level scope: instance() makes him on first
// use (a line may be addressed to him before the play state puts him on the
// screen); destroy() (or the end of the level) drops him.
#include "reactions/SpeakingCharacter.hpp"
#include "vantorgame/Scopes.hpp"

#include <memory>
#include <string>

namespace zozizav {

class Farmer : public SpeakingCharacter {
public:
    static constexpr int MAX_THREAT = 5;
    /// Frames for which the gauge jitters after a rise.
    static constexpr int SHAKE_FRAMES = 30;

    [[nodiscard]] static std::shared_ptr<Farmer> instance() { return _instance.instance(); }
    [[nodiscard]] static std::shared_ptr<Farmer> instanceIfAny() { return _instance.ifAny(); }

    Farmer();

    [[nodiscard]] int threat() const { return _threat; }
    /// A value above the present threat (or above MAX_THREAT) is a rise: the farmer grunts
    /// and his gauge shakes. The threat kept is the value within 0 .. MAX_THREAT.
    void setThreat(int value);
    /// Starts a gauge shake unless one runs.
    void shakeMeter();

    /// 0 (neutral) to 4 (angriest).
    [[nodiscard]] int getThreatAnimationIndex() const;
    [[nodiscard]] std::string getThreatAnimation() const;

    /// Mood clip, bubble, gauge and needle, mood transition, shake.
    void update() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<MovieSprite>& meter() const { return _meter; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& needlePivot() const { return _needleRotatable; }
    [[nodiscard]] int shakeCounter() const { return _shakeCounter; }

protected:
    void buildChildren() override;
    [[nodiscard]] std::string targetMood() const override { return getThreatAnimation(); }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> tutorialFocus() const override;

private:
    void stepShake();

    static inline ScopedInstance<Farmer, Scope::Level> _instance;

    int _threat = 0;
    int _shakeCounter = 0;
    std::shared_ptr<MovieSprite> _meter;
    std::shared_ptr<platform::Sprite> _needleRotatable;
    std::shared_ptr<MovieSprite> _needle;
    platform::Point _meterPosition;
    platform::Point _needlePosition;
};

} // namespace zozizav

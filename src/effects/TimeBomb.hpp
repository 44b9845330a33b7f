#pragma once
// A planted time bomb (the three kinds share this): it plays "bomb" once while a
// coloured digit counts down from 5 to 0, and at the clip's last frame does what
// its kind does. A bomb does not stop building: laying a new pipe on its tile
// destroys it with the tile's other effects, which is how the player defuses it.
#include "effects/EffectBase.hpp"

#include <memory>
#include <string>

namespace zozizav {

class PipeText;

class TimeBomb : public EffectBase {
public:
    static constexpr const char* BOMB = "bomb";

    /// The digit's clip, then at the last frame of the current clip the kind's step.
    void update() override;
    /// The digit goes, then the effect's teardown.
    void destroy() override;

    /// Whether the bomb's own explosion is playing (its bomber watches for it).
    [[nodiscard]] virtual bool hasBombExploded() const { return false; }
    /// The countdown digit; null before the bomb is on the play screen and after its end.
    [[nodiscard]] const std::shared_ptr<PipeText>& countdown() const { return _time; }

    /// The digit for a frame of "bomb": 5 x (1 - frame / last frame), rounded half up.
    [[nodiscard]] static int digitFor(int frame, int lastFrame);

protected:
    explicit TimeBomb(const std::string& kind);
    void addedToStage(platform::Event& event) override;
    /// At the last frame of "bomb".
    virtual void bombEnded() = 0;
    /// At the last frame of any other clip (the kind's explosion).
    virtual void explosionEnded() {}
    /// Plays a clip centred on the tile.
    void playCentred(const std::string& animation);

private:
    std::shared_ptr<PipeText> _time;
};

} // namespace zozizav

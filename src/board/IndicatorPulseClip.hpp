#pragma once
// The container of a start or end marker: it waits `delay` updates, swells to
// 1.5 times its size in steps of 0.1, plays its sound at the peak and settles
// back to 1. The board steps it once per unpaused frame.
#include "constants/IHasDepth.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <string>

namespace zozizav {

class IndicatorPulseClip : public platform::Sprite, public IHasDepth {
public:
    static constexpr double INCREMENT = 0.1;
    static constexpr double MAX = 1.5;

    IndicatorPulseClip();

    /// Updates to wait; counts down at every update, also during the pulse.
    int delay = 30;
    /// The sound played at the peak.
    std::string sound;

    [[nodiscard]] std::int32_t depth() const override;
    [[nodiscard]] bool isGrowComplete() const { return _growComplete; }
    [[nodiscard]] bool isShrinkComplete() const { return _shrinkComplete; }

    /// One step of the wait, the swell or the settling; nothing once settled.
    void update();
    void destroy() override;

private:
    bool _growComplete = false;
    bool _shrinkComplete = false;
};

} // namespace zozizav

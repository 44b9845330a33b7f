#pragma once
// The editor's box of the gas flow speed of the running level: a slider from
// 10 % to 300 % of the pipes' own speeds. The speed is in force at once and
// lasts until the next level start; level files do not keep it.
#include "vantorgame/ui/LabelledBox.hpp"

#include <memory>
#include <string>

namespace platform {
class HSlider;
}

namespace zozizav {

class PipeText;

class FlowOptions : public LabelledBox {
public:
    static constexpr double min = 0.1;
    static constexpr double max = 3;

    FlowOptions() = default;

    /// 0 to 100 onto min to max.
    [[nodiscard]] static double convertSliderToFillSpeedMultiplier(double value);
    /// The reverse, clamped to 0 to 100.
    [[nodiscard]] static double converFillSpeedMultiplierToSliderValue(double multiplier);
    /// The multiplier in whole percent (halves up) and "%".
    [[nodiscard]] static std::string percentText(double multiplier);
    /// The multiplier in force: the level's, or the pipes' fallback before a level set one.
    [[nodiscard]] static double multiplierInForce();

    [[nodiscard]] const std::shared_ptr<platform::HSlider>& slider() const { return _slider; }
    [[nodiscard]] const std::shared_ptr<PipeText>& percentage() const { return _percent; }

    void destroy() override;

protected:
    void addedToStage(platform::Event& event) override;

private:
    void changedFlowMultiplier(platform::Event& event);

    std::shared_ptr<platform::HSlider> _slider;
    std::shared_ptr<PipeText> _percent;
};

} // namespace zozizav

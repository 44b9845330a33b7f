/*
 * Ties a slider to the global fill speed multiplier. On arrival the box reads the multiplier in
 * force and sets the slider and percent text from it; after that each slider change writes the
 * multiplier and refreshes the text. The slider works in 0 to 100, and two linear conversions map
 * it to and from the range min to max.
 */
#include "editor/panels/FlowOptions.hpp"

#include "board/Pipe.hpp"
#include "editor/panels/Fitting.hpp"
#include "platform/controls/HSlider.hpp"
#include "settings/GameSettings.hpp"
#include "ui/PipeText.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

// Linear: 0 gives 0.1, 50 gives 0.1 + 2.9 * 0.5 = 1.55 and 100 gives 3. The value is not clamped
// here.
double FlowOptions::convertSliderToFillSpeedMultiplier(double value) { return min + (max - min) * value / 100; }

double FlowOptions::converFillSpeedMultiplierToSliderValue(double multiplier)
{
    // A multiplier of 1 gives 0.9 / 2.9 * 100, about 31, so normal speed lies in the lower third
    // of the slider.
    const double value = (multiplier - min) / (max - min) * 100;
    // NaN and infinity become 0, since clamp would let NaN through.
    return std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0;
}

std::string FlowOptions::percentText(double multiplier)
{
    // 0.254 becomes 25.4 + 0.5 and floors to 25, while 0.256 becomes 26.1 and floors to 26. The
    // finite check below comes before the cast, which is undefined for NaN or infinity.
    const double percent = std::floor(multiplier * 100 + 0.5);
    return (std::isfinite(percent) ? std::to_string(static_cast<long long>(percent)) : std::string("0")) + "%";
}

double FlowOptions::multiplierInForce()
{
    const double multiplier = GameSettings::fillSpeedMultiplier;
    return std::isfinite(multiplier) ? multiplier : Pipe::FALLBACK_FILL_SPEED;
}

void FlowOptions::addedToStage(platform::Event& event)
{
    setLabel("Gas Flow Options");
    textWidth = tabWidthFor(label(), 120);
    boxWidth = 350;
    boxHeight = 50;
    auto caption = std::make_shared<PipeText>();
    caption->setColour(0xFFFFFF);
    caption->setWidth(120);
    // Two lines, clear of the slider beside it.
    caption->setHeight(45);
    caption->setMultiline(true);
    caption->setWordWrap(true);
    caption->setText("Flow speed - 10% to 300%");
    display()->addChild(caption);
    const double multiplier = multiplierInForce();
    _slider = std::make_shared<platform::HSlider>(0, 100, converFillSpeedMultiplierToSliderValue(multiplier));
    _slider->setPosition(125, 5);
    _slider->addEventListener(platform::Event::CHANGE, this, &FlowOptions::changedFlowMultiplier);
    display()->addChild(_slider);
    _percent = std::make_shared<PipeText>();
    _percent->setColour(0xFFFFFF);
    _percent->setPosition(225, 0);
    _percent->setText(percentText(multiplier));
    display()->addChild(_percent);
    // The base runs last, once the sizes are set and the content is in the display.
    LabelledBox::addedToStage(event);
}

void FlowOptions::changedFlowMultiplier(platform::Event& /*event*/)
{
    if (!_slider) {
        return;
    }
    GameSettings::fillSpeedMultiplier = convertSliderToFillSpeedMultiplier(_slider->value());
    if (_percent) {
        _percent->setText(percentText(GameSettings::fillSpeedMultiplier));
    }
}

void FlowOptions::destroy()
{
    if (_slider) {
        // Unhooked before the pointer is dropped, because the display was given the slider too and
        // may keep it alive until the base teardown.
        _slider->removeEventListeners(this);
    }
    _slider.reset();
    _percent.reset();
    LabelledBox::destroy();
}

} // namespace zozizav

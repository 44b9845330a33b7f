/*
 * Builds a button with two looks and a caption when it reaches the stage. Until then setLabel()
 * only stores the text; addedToStage() makes the looks, lets CustomButton set itself up and then
 * fills a new field from the stored label and size.
 */
#include "ui/PauseButton.hpp"

#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/MovieSprite.hpp"

namespace zozizav {

namespace {

std::shared_ptr<MovieSprite> look(const char* animation)
{
    auto sprite = std::make_shared<MovieSprite>();
    sprite->playAnimation(animation);
    return sprite;
}

} // namespace

PauseButton::PauseButton() : _labelSize(static_cast<int>(DEFAULT_LABEL_SIZE * AnimationCollection::globalScale)) {}

void PauseButton::setLabel(const std::string& html)
{
    _label = html;
    if (_labelField) {
        _labelField->setHtmlText(_label);
    }
}

void PauseButton::addedToStage(platform::Event& event)
{
    setUpClip(look(UP_ANIMATION));
    setDownClip(look(DOWN_ANIMATION));
    CustomButton::addedToStage(event);

    const double scale = AnimationCollection::globalScale;
    _labelField = std::make_shared<PipeText>(PipeText::TURNPIKE);
    _labelField->setAlign(platform::TextAlign::Center);
    _labelField->setSize(_labelSize);
    _labelField->setHtmlText(_label);
    // Leaves a scaled margin of 10 on each side: at a scale of 0.5, a look 100 wide gets a field
    // 90 wide at x 5.
    _labelField->setWidth(downClip()->width() - 20 * scale);
    _labelField->setX(10 * scale);
    // The field keeps its unscaled height of 25; the caption sits a little below the middle.
    _labelField->setY(height() / 2 - _labelField->boxHeight() / 2 + 4 * scale);
    addChild(_labelField);
}

void PauseButton::destroy()
{
    auto keep = weak_from_this().lock();
    CustomButton::destroy();
    _labelField.reset();
}

} // namespace zozizav

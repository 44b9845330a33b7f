#include "constants/Depths.hpp"

#include "constants/IHasDepth.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <stdexcept>

namespace zozizav {

std::array<std::int32_t, Depths::LAYER_COUNT> Depths::_counts{};

namespace {
bool isLayer(std::int32_t d)
{
    return d >= 0 && d < Depths::LAYER_COUNT;
}
} // namespace

void Depths::initCounts()
{
    _counts.fill(0);
}

std::optional<std::int32_t> Depths::layerOf(const platform::DisplayObject& object)
{
    if (const auto* sprite = dynamic_cast<const MovieSprite*>(&object)) {
        return sprite->depth;
    }
    if (const auto* layered = dynamic_cast<const IHasDepth*>(&object)) {
        return layered->depth();
    }
    return std::nullopt;
}

void Depths::countInstance(const platform::DisplayObject& object)
{
    const auto d = layerOf(object);
    if (d && isLayer(*d)) {
        ++_counts[static_cast<std::size_t>(*d)];
    }
}

void Depths::uncountInstance(const platform::DisplayObject& object)
{
    if (object.parent() == nullptr) {
        return;
    }
    const auto d = layerOf(object);
    if (d && isLayer(*d)) {
        --_counts[static_cast<std::size_t>(*d)];
    }
}

std::int32_t Depths::getCountUpToCategory(std::int32_t layer)
{
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < layer && i < LAYER_COUNT; ++i) {
        sum += _counts[static_cast<std::size_t>(i)];
    }
    return sum;
}

std::int32_t Depths::countOf(std::int32_t layer)
{
    return isLayer(layer) ? _counts[static_cast<std::size_t>(layer)] : 0;
}

std::int32_t Depths::getDepthForObject(const platform::DisplayObject& object)
{
    const auto d = layerOf(object);
    if (!d || !isLayer(*d)) {
        return -1;
    }
    return getCountUpToCategory(*d) + _counts[static_cast<std::size_t>(*d)];
}

void Depths::addChild(platform::DisplayObjectContainer& screen, const std::shared_ptr<platform::DisplayObject>& child)
{
    if (!child) {
        throw std::logic_error("Depths.addChild: null child");
    }
    if (child->parent() == &screen) {
        uncountInstance(*child);
        screen.platform::DisplayObjectContainer::removeChild(child.get());
    }
    const std::int32_t index = getDepthForObject(*child);
    if (index < 0) {
        screen.platform::DisplayObjectContainer::addChild(child);
        return;
    }
    // Counted before it goes in: its start-up may add further children, whose
    // places must already allow for this one.
    countInstance(*child);
    screen.platform::DisplayObjectContainer::addChildAt(child, index);
}

void Depths::removeChild(platform::DisplayObjectContainer& screen, platform::DisplayObject& child)
{
    if (child.parent() != &screen) {
        throw std::logic_error("Depths.removeChild: not a child of this screen");
    }
    uncountInstance(child);
    screen.platform::DisplayObjectContainer::removeChild(&child);
}

} // namespace zozizav

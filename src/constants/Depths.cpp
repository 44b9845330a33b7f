/*
 * Keeps a count of children per layer and turns it into the child index for an insertion. Ask
 * getDepthForObject before countInstance, which would raise the answer by one.
 */
#include "constants/Depths.hpp"

#include "constants/IHasDepth.hpp"
#include "vantorgame/MovieSprite.hpp"


namespace zozizav {


namespace {
// Guards the array index, as an object may carry any number as its depth.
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
    // Uncounting must come before the removal, while the parent is still set; a detached object
    // changes nothing.
    if (object.parent() == nullptr) {
        return;
    }
    const auto d = layerOf(object);
    if (d && isLayer(*d)) {
        --_counts[static_cast<std::size_t>(*d)];
    }
}

std::int32_t Depths::getCountUpToCategory(std::int32_t layer) const
{
    std::int32_t sum = 0;
    // A layer above 20 sums all twenty counts; 0 or less gives 0.
    for (std::int32_t i = 0; i < layer && i < LAYER_COUNT; ++i) {
        sum += _counts[static_cast<std::size_t>(i)];
    }
    return sum;
}

std::int32_t Depths::countOf(std::int32_t layer) const
{
    return isLayer(layer) ? _counts[static_cast<std::size_t>(layer)] : 0;
}

std::int32_t Depths::getDepthForObject(const platform::DisplayObject& object) const
{
    const auto d = layerOf(object);
    if (!d || !isLayer(*d)) {
        return -1;
    }
    // With counts 1, 2 and 3 on layers 0 to 2, an object for layer 2 gets 3 + 3 = 6.
    return getCountUpToCategory(*d) + _counts[static_cast<std::size_t>(*d)];
}

} // namespace zozizav

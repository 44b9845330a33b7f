#pragma once
// The twenty layers of the play screen, bottom to top, and the count of
// children on each. With the counts a child is inserted directly above the
// children of its own layer and below every higher layer, without sorting.
//
// The counts belong to one play screen, which holds them as a member. They stay
// right as long as a child changes its layer only while it is off the screen
// (remove, set depth, add again).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace zozizav {

class Depths {
public:
    static constexpr std::int32_t BACKGROUND_ANIMATED = 0;
    static constexpr std::int32_t BACKGROUND = 1;
    static constexpr std::int32_t TILES = 2;
    static constexpr std::int32_t TERRAIN = 3;
    static constexpr std::int32_t UNDER_PIPES = 4;
    static constexpr std::int32_t ANIMALS = 5;
    static constexpr std::int32_t PIPES = 6;
    static constexpr std::int32_t FILLS = 7;
    static constexpr std::int32_t TREES_AND_BUSHES = 8;
    static constexpr std::int32_t EFFECTS = 9;
    static constexpr std::int32_t REPAIRS = 10;
    static constexpr std::int32_t ACTORS = 11;
    static constexpr std::int32_t START_END_INDICATORS = 12;
    static constexpr std::int32_t UI = 13;
    static constexpr std::int32_t DUMP_TRUCK = 14;
    static constexpr std::int32_t FINES_INJUNCTIONS = 15;
    static constexpr std::int32_t TUTORIAL_BLACKOUT = 16;
    static constexpr std::int32_t METERS = 17;
    static constexpr std::int32_t PREVIEW_PIPE = 18;
    static constexpr std::int32_t LETTERBOX = 19;
    static constexpr int LAYER_COUNT = 20;

    void initCounts();
    /// Adds one to the object's layer when it carries a layer from 0 to 19.
    void countInstance(const platform::DisplayObject& object);
    /// Subtracts one from the object's layer when it has a parent and carries a
    /// layer from 0 to 19 (read now, so a layer changed on screen miscounts).
    void uncountInstance(const platform::DisplayObject& object);
    /// The child index at which the object goes: the children of the layers
    /// below plus those of its own; -1 for an object without a layer from 0 to 19.
    [[nodiscard]] std::int32_t getDepthForObject(const platform::DisplayObject& object) const;
    /// The number of counted children on the layers 0 to layer - 1.
    [[nodiscard]] std::int32_t getCountUpToCategory(std::int32_t layer) const;
    [[nodiscard]] std::int32_t countOf(std::int32_t layer) const;

    /// The layer an object carries: an animated sprite's `depth`, or that of
    /// any other object that implements IHasDepth; nothing for the rest.
    [[nodiscard]] static std::optional<std::int32_t> layerOf(const platform::DisplayObject& object);

private:
    std::array<std::int32_t, LAYER_COUNT> _counts{};
};

} // namespace zozizav

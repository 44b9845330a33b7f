/*
 * Checks that a screen keeps its children sorted by layer, using a running count of children per
 * layer. A new child goes in at the number of counted children in its own and lower layers, which
 * puts it on top of its layer; a child without a usable layer goes above them and is not counted.
 * Scenarios are lists of steps that Screen carries out on named objects, after which child order
 * and counts are compared. Adding and removing read the object's depth at that moment, so a depth
 * has to change while the object is off the screen.
 */
#include "kit/BoardKit.hpp"

#include "constants/Depths.hpp"
#include "constants/IHasDepth.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "vantorgame/MovieSprite.hpp"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zozizav {
namespace {

// Stands in for the animated sprite and the other objects that carry a layer.
class Layered : public platform::DisplayObject, public IHasDepth {
public:
    explicit Layered(std::int32_t d) : _depth(d) {}
    [[nodiscard]] std::int32_t depth() const override { return _depth; }
    // Changes the stored number and nothing else: no screen is told, so neither the position nor
    // the count follows by itself.
    void setDepth(std::int32_t d) { _depth = d; }

private:
    std::int32_t _depth;
};

constexpr std::int32_t UNLAYERED = -1; // a plain display object: no depth at all

struct Step {
    enum Op { Add, Remove, SetDepth } op;
    std::string name;
    // Read by SetDepth, and by Add when it first makes the object; Remove ignores it.
    std::int32_t depth = UNLAYERED;
};

struct Scenario {
    const char* title;
    std::vector<Step> steps;
    std::vector<std::string> order;               // bottom to top afterwards
    std::map<std::int32_t, std::int32_t> counts;  // every layer not named must be 0
};

// The board screen's layers, off any stage.
class Screen {
public:
    ~Screen() { _screen->destroy(); }

    // Carries out one step. Remove and SetDepth need a name that an earlier Add has introduced,
    // since at() throws for an unknown one.
    void run(const Step& step)
    {
        switch (step.op) {
        case Step::Add: {
            // A new name gets an empty pointer here, and the object is then made. A later Add of
            // the same name reuses the object with the layer it has by then, whatever depth the
            // step carries.
            auto& obj = _objects[step.name];
            if (!obj) {
                obj = step.depth == UNLAYERED ? std::make_shared<platform::DisplayObject>()
                                              : std::make_shared<Layered>(step.depth);
                obj->setName(step.name);
            }
            _screen->addChild(obj);
            break;
        }
        case Step::Remove:
            _screen->removeChild(_objects.at(step.name).get());
            break;
        case Step::SetDepth:
            // The cast to a reference throws std::bad_cast for an object made without a layer, so
            // a miswritten scenario cannot pass quietly.
            dynamic_cast<Layered&>(*_objects.at(step.name)).setDepth(step.depth);
            break;
        }
    }

    [[nodiscard]] std::vector<std::string> order() const
    {
        std::vector<std::string> names;
        for (const auto& child : _screen->childList()) {
            names.push_back(child->name());
        }
        return names;
    }

    [[nodiscard]] const Depths& layers() const { return _screen->layers(); }

    std::shared_ptr<boardkit::RecordingScreen> _screen = std::make_shared<boardkit::RecordingScreen>();
    // Shares ownership with the screen, so that a removed object stays alive and can be changed
    // and added again.
    std::map<std::string, std::shared_ptr<platform::DisplayObject>> _objects;
};

Step add(std::string name, std::int32_t depth = UNLAYERED) { return {Step::Add, std::move(name), depth}; }
Step remove(std::string name) { return {Step::Remove, std::move(name)}; }
Step setDepth(std::string name, std::int32_t depth) { return {Step::SetDepth, std::move(name), depth}; }

TEST(Layers, InsertionSequences)
{
    // In the first scenario pipeA goes to index 0; the tile finds no counted child in its own or a
    // lower layer, so it also goes to 0 and pushes pipeA up; pipeB counts one tile and one pipe
    // and goes to 2. In the third, 2147483647 and 1000000 lie beyond the last layer and are
    // treated like no layer.
    const Scenario scenarios[] = {
        {"a lower layer goes below, the same layer above",
         {add("pipeA", Depths::PIPES), add("tile", Depths::TILES), add("pipeB", Depths::PIPES)},
         {"tile", "pipeA", "pipeB"},
         {{Depths::TILES, 1}, {Depths::PIPES, 2}}},
        {"a board built cell by cell sorts itself into groups",
         {add("bg", Depths::BACKGROUND_ANIMATED), add("checker", Depths::BACKGROUND),
          add("tile1", Depths::TILES), add("pipe1", Depths::PIPES), add("terrain1", Depths::TERRAIN),
          add("tile2", Depths::TILES), add("pipe2", Depths::PIPES), add("terrain2", Depths::TERRAIN)},
         {"bg", "checker", "tile1", "tile2", "terrain1", "terrain2", "pipe1", "pipe2"},
         {{0, 1}, {1, 1}, {Depths::TILES, 2}, {Depths::TERRAIN, 2}, {Depths::PIPES, 2}}},
        {"objects without a layer stay above every counted child",
         {add("mask"), add("pipe", Depths::PIPES), add("hud", Depths::UI),
          add("palette", 2147483647), add("unsetSprite", 1000000), add("fill", Depths::FILLS)},
         {"pipe", "fill", "hud", "mask", "palette", "unsetSprite"},
         {{Depths::PIPES, 1}, {Depths::FILLS, 1}, {Depths::UI, 1}}},
        {"a child added twice is counted once and goes on top of its layer",
         {add("pipeA", Depths::PIPES), add("pipeB", Depths::PIPES), add("pipeA"), add("tile", Depths::TILES)},
         {"tile", "pipeB", "pipeA"},
         {{Depths::TILES, 1}, {Depths::PIPES, 2}}},
        {"a layer changed off the screen moves the child and its count",
         {add("terrain", Depths::TERRAIN), add("pipe", Depths::PIPES), remove("terrain"),
          setDepth("terrain", Depths::TREES_AND_BUSHES), add("terrain"), add("tile", Depths::TILES)},
         {"tile", "pipe", "terrain"},
         {{Depths::TILES, 1}, {Depths::PIPES, 1}, {Depths::TREES_AND_BUSHES, 1}}},
        {"a layer changed on the screen miscounts: the removal takes from the new layer",
         {add("terrain", Depths::TERRAIN), setDepth("terrain", Depths::TREES_AND_BUSHES), remove("terrain")},
         {},
         {{Depths::TERRAIN, 1}, {Depths::TREES_AND_BUSHES, -1}}},
        {"removing an uncounted child changes no count",
         {add("pipe", Depths::PIPES), add("mask"), remove("mask"), add("palette", 2147483647), remove("palette")},
         {"pipe"},
         {{Depths::PIPES, 1}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.title);
        Screen screen;
        for (const Step& step : s.steps) {
            screen.run(step);
        }
        EXPECT_EQ(screen.order(), s.order);
        // Walks the whole range of layers and not just the named ones, so a count left behind in
        // an unrelated layer is caught.
        for (std::int32_t layer = 0; layer < Depths::LAYER_COUNT; ++layer) {
            const auto it = s.counts.find(layer);
            EXPECT_EQ(screen.layers().countOf(layer), it == s.counts.end() ? 0 : it->second) << "layer " << layer;
        }
    }
}

TEST(Layers, IndexIsTheCountOfItsLayerAndAllBelow)
{
    Screen screen;
    // Layer 19 is added before 12, since the counts must not depend on the order of insertion.
    for (const auto& [name, d] : {std::pair{"a", 0}, {"b", 5}, {"c", 5}, {"d", 19}, {"e", 12}}) {
        screen.run(add(name, d));
    }
    EXPECT_EQ(screen.layers().getCountUpToCategory(0), 0);
    // The limit itself is left out: up to 5 finds a alone, up to 6 also finds b and c.
    EXPECT_EQ(screen.layers().getCountUpToCategory(5), 1);
    EXPECT_EQ(screen.layers().getCountUpToCategory(6), 3);
    EXPECT_EQ(screen.layers().getCountUpToCategory(20), 5);
    // Here the object's own layer is included: one child in layer 0 and two in layer 5 give index
    // 3. Layer 13 is empty, so its first object goes above the four children in layers 0, 5 and
    // 12.
    EXPECT_EQ(screen.layers().getDepthForObject(Layered(5)), 3);
    EXPECT_EQ(screen.layers().getDepthForObject(Layered(13)), 4);
    // -1 means that there is no index to give: 20 and -3 are outside the layers, and a plain
    // display object has none.
    EXPECT_EQ(screen.layers().getDepthForObject(Layered(20)), -1);
    EXPECT_EQ(screen.layers().getDepthForObject(Layered(-3)), -1);
    EXPECT_EQ(screen.layers().getDepthForObject(platform::DisplayObject()), -1);
}

TEST(Layers, AnAnimatedSpriteCarriesItsOwnLayer)
{
    Screen screen;
    screen.run(add("mask"));
    auto sprite = std::make_shared<MovieSprite>();
    screen._screen->addChild(sprite); // never given a layer: on top, uncounted
    EXPECT_EQ(screen._screen->getChildIndex(sprite.get()), 1);
    // With LAYER_COUNT as the limit the sum covers the whole range, so 0 shows that neither the
    // mask nor the sprite was counted.
    EXPECT_EQ(screen.layers().getCountUpToCategory(Depths::LAYER_COUNT), 0);

    // Taken off before the layer is set, so that the second addChild places and counts the sprite
    // by its new depth, below the mask.
    screen._screen->removeChild(sprite.get());
    sprite->depth = Depths::PIPES;
    screen._screen->addChild(sprite);
    EXPECT_EQ(screen._screen->getChildIndex(sprite.get()), 0);
    EXPECT_EQ(screen.layers().countOf(Depths::PIPES), 1);
    sprite->destroy();
}

TEST(Layers, UncountNeedsAParentAndRemovalNeedsTheScreen)
{
    Screen screen;
    screen.run(add("pipe", Depths::PIPES));
    Layered loose(Depths::PIPES);
    Depths layers;
    // The object has no parent, so nothing is subtracted and the count stays at 0 where it would
    // otherwise drop to -1.
    layers.uncountInstance(loose);
    EXPECT_EQ(layers.countOf(Depths::PIPES), 0);
    EXPECT_EQ(screen.layers().countOf(Depths::PIPES), 1);

    auto elsewhere = std::make_shared<platform::DisplayObjectContainer>();
    auto other = std::make_shared<Layered>(Depths::PIPES);
    elsewhere->addChild(other);
    // The object belongs to another container. The screen must refuse it before touching its
    // counts, although the layer matches that of its own child.
    EXPECT_THROW(screen._screen->removeChild(other.get()), std::logic_error);
    EXPECT_EQ(screen.layers().countOf(Depths::PIPES), 1);
}

} // namespace
} // namespace zozizav

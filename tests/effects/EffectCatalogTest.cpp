/*
 * Checks the effect catalogue and the factory against one table of expected values. Each row's
 * type is first looked up as a definition and then built through the factory, so the registry
 * entry and the object made from it must both match the same row. EffectCollection::init has to
 * run before any lookup. A kind may have a definition but no class, and the factory then returns
 * null, except for the kinds that are saved with levels.
 */
#include "kit/BoardKit.hpp"

#include "constants/Depths.hpp"
#include "effects/EffectFactory.hpp"
#include "constants/EffectTypes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zozizav;

TEST(EffectCatalog, HoldsTheTwentyFiveKindsAndWhatEachStartsWith)
{
    EffectCollection::init();
    using E = EffectTypes;
    using D = Depths;
    struct Row {
        const std::string& type;
        bool canBuildOnTile;
        std::int32_t depth;
        bool savedWithLevels;
    };
    const Row rows[] = {
        {E::PROTESTERS_10_SECONDS, false, D::ACTORS, false},
        {E::PROTESTERS_20_SECONDS, false, D::ACTORS, false},
        {E::PROTESTERS_30_SECONDS, false, D::ACTORS, false},
        {E::STATIONARY_PROTESTERS_30_SECONDS, false, D::ACTORS, true},
        {E::STATIONARY_PROTESTERS_45_SECONDS, false, D::ACTORS, true},
        {E::STATIONARY_PROTESTERS_60_SECONDS, false, D::ACTORS, true},
        {E::GRAFFITI, true, D::EFFECTS, false},
        {E::TIME_BOMB_FOR_FAILURE, true, D::ACTORS, false},
        {E::TIME_BOMB_FOR_CRACK, true, D::ACTORS, false},
        {E::TIME_BOMB_FOR_EXPLOSION, true, D::ACTORS, false},
        {E::FINE, true, D::FINES_INJUNCTIONS, false},
        {E::INJUNCTION, true, D::FINES_INJUNCTIONS, false},
        {E::WIND_ON_CORN, true, D::UNDER_PIPES, false},
        {E::CHILDREN_PLAYING, false, D::EFFECTS, true},
        {E::CHILDREN_PLAYING_SECOND_TILE, false, D::EFFECTS, false},
        {E::CHILDREN_BALL, true, D::EFFECTS, false},
        {E::CRACKED_PIPE, true, D::EFFECTS, false},
        {E::LEAK, true, D::EFFECTS, false},
        {E::OPEN_PIPE_LEAK, true, D::EFFECTS, false},
        {E::WATER_LEAK, false, D::EFFECTS, false},
        {E::PIPELINE_EXPLOSION, false, D::EFFECTS, false},
        {E::POISONED_TILE, true, D::EFFECTS, false},
        {E::PIPE_REPAIR, false, D::REPAIRS, false},
        {E::BIRD_ROOSTING, true, D::EFFECTS, true},
        {E::BEAR, false, D::UNDER_PIPES, false},
    };
    // The loop below finds rows that the catalogue lacks. Only this count finds a kind that was
    // added to the catalogue without a row here.
    EXPECT_EQ(EffectCollection::getAllDefinitions().size(), std::size(rows));
    std::set<std::string> saved;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto definition = EffectCollection::getDefinition(row.type);
        // This must stop the test, because the lines below dereference the definition.
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(definition->type, row.type);
        EXPECT_EQ(definition->canBuildOnTile, row.canBuildOnTile);
        EXPECT_EQ(definition->depth, row.depth);
        EXPECT_EQ(definition->savedWithLevels, row.savedWithLevels);
        if (row.savedWithLevels) {
            saved.insert(row.type);
        }

        // Every class written so far starts as its row says, and each call makes a new one.
        const auto effect = EffectFactory::createFromType(row.type);
        // Null is right only when the definition carries no effectClass, so a kind that gains a
        // class is checked in full without any change here.
        EXPECT_EQ(effect != nullptr, static_cast<bool>(definition->effectClass));
        if (effect) {
            EXPECT_EQ(effect->type, row.type);
            EXPECT_EQ(effect->canBuildOnTile, row.canBuildOnTile);
            EXPECT_EQ(effect->depth, row.depth);
            EXPECT_EQ(effect->tile(), nullptr);
            // The first effect is still held at this point, so its address can't be reused. Equal
            // pointers would mean that the factory shares one object between calls.
            EXPECT_NE(EffectFactory::createFromType(row.type), effect);
        }
    }
    // The kinds level files keep have their classes.
    for (const auto& kind : saved) {
        // The loop above accepts null for a kind without a class. A saved kind has to be rebuilt
        // from its name, so null is a failure here.
        EXPECT_NE(EffectFactory::createFromType(kind), nullptr) << kind;
    }
    // Three stationary protester kinds, the playing children and the roosting bird make five.
    EXPECT_EQ(saved.size(), 5U);
    // An unknown or empty name gives null from both lookups and never a default effect.
    EXPECT_EQ(EffectCollection::getDefinition("Rain"), nullptr);
    EXPECT_EQ(EffectFactory::createFromType("Rain"), nullptr);
    EXPECT_EQ(EffectFactory::createFromType(""), nullptr);
}

/*
 * Fills and serves the table that ties each effect kind's id to its maker and its starting traits.
 * init turns local rows into shared records and enters them one by one through addDefinition; the
 * lookups then read the same catalog, which lives in a function-local static. EffectFactory gets a
 * record from here and calls its maker, so init has to run before effects are made by id.
 */
#include "effects/EffectCollection.hpp"

#include "constants/Depths.hpp"
#include "effects/BearEffect.hpp"
#include "effects/BirdRoosting.hpp"
#include "effects/ChildrenPlayingEffect.hpp"
#include "effects/ChildrenPlayingSecondTileEffect.hpp"
#include "effects/ChildrensBallEffect.hpp"
#include "effects/CrackedPipeEffect.hpp"
#include "effects/FineEffect.hpp"
#include "effects/InjunctionEffect.hpp"
#include "effects/LeakOnPipe.hpp"
#include "effects/OpenPipeLeak.hpp"
#include "effects/PipeRepair.hpp"
#include "effects/PoisonedTile.hpp"
#include "effects/WaterLeak.hpp"
#include "effects/WindOnCorn.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/PipelineExplosion.hpp"
#include "effects/ProtesterGroup.hpp"
#include "effects/StationaryProtesterGroup.hpp"
#include "effects/TileGraffiti.hpp"
#include "effects/TimeBombForCrack.hpp"
#include "effects/TimeBombForExplosion.hpp"
#include "effects/TimeBombForFailure.hpp"

namespace zozizav {

namespace {
// Only wraps the construction: nothing is built until the maker is called, and each call gives a
// new object. `Effect` must be a complete type here, with a default constructor and EffectBase as
// a base, which is why the class headers are included above.
template <class Effect> EffectDefinition::EffectClass make()
{
    return [] { return std::make_shared<Effect>(); };
}
} // namespace

void EffectCollection::init()
{
    using E = EffectTypes;
    using D = Depths;
    // `type` only refers to the id string; the record made below takes its own copy. The traits
    // canBuildOnTile and depth are not passed to the maker, and constructors such as
    // BirdRoosting's set them too, so a change here needs the same change there.
    struct Row {
        const std::string& type;
        EffectDefinition::EffectClass effectClass;
        bool canBuildOnTile;
        std::int32_t depth;
        bool savedWithLevels;
    };
    // The kinds without a maker get theirs when their class is written.
    const Row rows[] = {
        {E::PROTESTERS_10_SECONDS, make<SingleProtester>(), false, D::ACTORS, false},
        {E::PROTESTERS_20_SECONDS, make<DoubleProtester>(), false, D::ACTORS, false},
        {E::PROTESTERS_30_SECONDS, make<TripleProtester>(), false, D::ACTORS, false},
        {E::STATIONARY_PROTESTERS_30_SECONDS, make<SingleStationaryProtester>(), false, D::ACTORS, true},
        {E::STATIONARY_PROTESTERS_45_SECONDS, make<DoubleStationaryProtester>(), false, D::ACTORS, true},
        {E::STATIONARY_PROTESTERS_60_SECONDS, make<TripleStationaryProtester>(), false, D::ACTORS, true},
        {E::GRAFFITI, make<TileGraffiti>(), true, D::EFFECTS, false},
        {E::TIME_BOMB_FOR_FAILURE, make<TimeBombForFailure>(), true, D::ACTORS, false},
        {E::TIME_BOMB_FOR_CRACK, make<TimeBombForCrack>(), true, D::ACTORS, false},
        {E::TIME_BOMB_FOR_EXPLOSION, make<TimeBombForExplosion>(), true, D::ACTORS, false},
        {E::FINE, make<FineEffect>(), true, D::FINES_INJUNCTIONS, false},
        {E::INJUNCTION, make<InjunctionEffect>(), true, D::FINES_INJUNCTIONS, false},
        {E::WIND_ON_CORN, make<WindOnCorn>(), true, D::UNDER_PIPES, false},
        {E::CHILDREN_PLAYING, make<ChildrenPlayingEffect>(), false, D::EFFECTS, true},
        {E::CHILDREN_PLAYING_SECOND_TILE, make<ChildrenPlayingSecondTileEffect>(), false, D::EFFECTS, false},
        {E::CHILDREN_BALL, make<ChildrensBallEffect>(), true, D::EFFECTS, false},
        {E::CRACKED_PIPE, make<CrackedPipeEffect>(), true, D::EFFECTS, false},
        {E::LEAK, make<LeakOnPipe>(), true, D::EFFECTS, false},
        {E::OPEN_PIPE_LEAK, make<OpenPipeLeak>(), true, D::EFFECTS, false},
        {E::WATER_LEAK, make<WaterLeak>(), false, D::EFFECTS, false},
        {E::PIPELINE_EXPLOSION, make<PipelineExplosion>(), false, D::EFFECTS, false},
        {E::POISONED_TILE, make<PoisonedTile>(), true, D::EFFECTS, false},
        {E::PIPE_REPAIR, make<PipeRepair>(), false, D::REPAIRS, false},
        {E::BIRD_ROOSTING, make<BirdRoosting>(), true, D::EFFECTS, true},
        {E::BEAR, make<BearEffect>(), false, D::UNDER_PIPES, false},
    };
    // Each row gets a new record, so a second init leaves records already handed out untouched and
    // alive for their holders.
    for (const Row& row : rows) {
        auto definition = std::make_shared<EffectDefinition>();
        definition->type = row.type;
        definition->effectClass = row.effectClass;
        definition->canBuildOnTile = row.canBuildOnTile;
        definition->depth = row.depth;
        definition->savedWithLevels = row.savedWithLevels;
        addDefinition(row.type, definition);
    }
}

void EffectCollection::addDefinition(const std::string& type, std::shared_ptr<const EffectDefinition> definition)
{
    definitions().add(type, std::move(definition));
}

// Callers share one const record, so none can alter a kind for the others through it.
std::shared_ptr<const EffectDefinition> EffectCollection::getDefinition(const std::string& type)
{
    return definitions().get(type);
}

std::vector<std::shared_ptr<const EffectDefinition>> EffectCollection::getAllDefinitions()
{
    return definitions().all();
}

Catalog<EffectDefinition>& EffectCollection::definitions()
{
    // Built on the first call, so it is ready whichever of the functions above is used first, and
    // kept until the program ends.
    static Catalog<EffectDefinition> catalog;
    return catalog;
}

} // namespace zozizav

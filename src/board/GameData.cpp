/*
 * Fills the shared catalogs one after another in a single static call, then sets the list of
 * effect kinds that LevelSave::save copies from a board into its record.
 */
#include "board/GameData.hpp"

#include "art/ZozizavMovieSpriteAssets.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectCollection.hpp"
#include "save/LevelSave.hpp"
#include "settings/GameSettings.hpp"

namespace zozizav {

// Has to run before Grid::load, which looks up start, end, pipe, animal and effect types in these
// catalogs and refuses a level or skips an entry without a row.
void GameData::init()
{
    LevelSave::registerClassAliases();
    ZozizavMovieSpriteAssets::instance().init();
    StartCollection::init();
    EndCollection::init();
    TerrainCollection::init();
    PipeCollection::init();
    FillCollection::init();
    AnimalCollection::init();
    EffectCollection::init();
    // Only these effects are kept in level files.
    GameSettings::effectsToSaveWithLevels = {
        EffectTypes::CHILDREN_PLAYING, EffectTypes::BIRD_ROOSTING, EffectTypes::STATIONARY_PROTESTERS_30_SECONDS,
        EffectTypes::STATIONARY_PROTESTERS_45_SECONDS, EffectTypes::STATIONARY_PROTESTERS_60_SECONDS};
}

} // namespace zozizav

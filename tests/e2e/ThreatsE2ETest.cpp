// The threats seen in play: on the last level, whose threat lists are all
// filled, the player builds beside the store (a farm building to the farmer)
// and the homes until the farmer's threat is at its top, then plays the level
// out. What the threat lists send shows on the stage: protesters, a graffiti
// vandal, a bomber, a fine and an injunction. The sanitizer build runs this.
#include "e2e/GameRun.hpp"

#include "actors/BomberActor.hpp"
#include "actors/CrackBomber.hpp"
#include "actors/FailedBomber.hpp"
#include "actors/GraffitiBomber.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/Tile.hpp"
#include "board/TileUtils.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "effects/FineEffect.hpp"
#include "effects/InjunctionEffect.hpp"
#include "effects/ProtesterGroupBase.hpp"
#include "effects/StationaryProtesterGroup.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "reactions/Farmer.hpp"
#include "settings/SavedSettings.hpp"
#include "states/LevelSelect.hpp"
#include "states/LevelSelectIcon.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

namespace zozizav::e2e {
namespace {

const std::vector<std::string> FARM_BUILDINGS = {TerrainTypes::BARN1, TerrainTypes::BARN2, TerrainTypes::SILO,
                                                 TerrainTypes::STORE};
const std::vector<std::string> HOMES = {TerrainTypes::HOUSE, TerrainTypes::BUNGALOW, TerrainTypes::SPLIT_LEVEL_HOUSE,
                                        TerrainTypes::STORE};
constexpr int LAY_FRAMES = 600;

/// What has shown on the stage so far, by kind; protesters the level brings with it are left out.
struct Sightings {
    std::set<const platform::DisplayObject*> seen;
    std::map<std::string, int> count;

    void look(const std::shared_ptr<platform::DisplayObject>& object)
    {
        if (!object) {
            return;
        }
        const auto note = [&](const std::string& kind) {
            if (seen.insert(object.get()).second) {
                ++count[kind];
            }
        };
        if (std::dynamic_pointer_cast<StationaryProtesterGroup>(object)) {
            // laid out with the level
        } else if (std::dynamic_pointer_cast<ProtesterGroupBase>(object)) {
            note("protesters");
        } else if (std::dynamic_pointer_cast<GraffitiBomber>(object)) {
            note("vandal");
        } else if (std::dynamic_pointer_cast<BomberActor>(object)) {
            note("bomber");
        } else if (std::dynamic_pointer_cast<InjunctionEffect>(object)) {
            note("injunction");
        } else if (std::dynamic_pointer_cast<FineEffect>(object)) {
            note("fine");
        }
        if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
            for (const auto& child : container->children()) {
                look(child);
            }
        }
    }
};

bool hasPiece(const Tile& tile) { return tile.pipe && tile.pipe->type != PipeTypes::NONE; }

/// The free tiles of the board beside one of `kinds`, corners included, as the farmer judges.
std::vector<std::shared_ptr<Tile>> tilesBeside(const Grid& grid, const std::vector<std::string>& kinds)
{
    std::vector<std::shared_ptr<Tile>> found;
    for (const auto& column : grid.tiles) {
        for (const auto& tile : column) {
            if (tile && tile != grid.startTile && tile != grid.endTile && !hasPiece(*tile) &&
                TileUtils::isTileBuildable(*tile) && TileUtils::checkNeighboursForTerrainType(*tile, kinds, grid.tiles, true)) {
                found.push_back(tile);
            }
        }
    }
    return found;
}

TEST(ThreatsE2E, BuildingBesideTheStoreAndTheHomesBringsEveryThreatOfTheLastLevel)
{
    GameRun run;
    {
        // Every level open, as after a finished game.
        SavedData saved(SavedSettings::SAVE_NAME);
        saved.setData(SavedSettings::HIGHEST_UNLOCKED_LEVEL, LEVEL_COUNT - 1);
    }
    run.start();
    ASSERT_FALSE(HasFatalFailure());

    // The title menu's level select, its last page, the last level.
    auto menu = std::dynamic_pointer_cast<MenuState>(run.game().getState());
    ASSERT_NE(menu, nullptr);
    run.player->click(*menu->levelSelectButton());
    ASSERT_TRUE(run.player->waitFor("LevelSelect", 300));
    auto select = std::dynamic_pointer_cast<LevelSelect>(run.game().getState());
    ASSERT_NE(select, nullptr);
    const int lastPage = int(select->pages().size()) - 1;
    for (int i = 0; i < lastPage && select->page() < lastPage; ++i) {
        run.player->click(*select->nextButton());
        run.player->waitFor("", 10);
    }
    ASSERT_EQ(select->page(), lastPage);
    ASSERT_FALSE(select->buttonsPerPage().back().empty());
    run.player->click(*select->buttonsPerPage().back().back());
    ASSERT_TRUE(run.player->waitFor("GameState", 300));
    ASSERT_EQ(run.levelOnShow(), "24");
    const auto grid = GameState::current()->getGrid();
    const ThreatLists& lists = grid->threats;
    for (const auto* list : {&lists.farmerThreatForGraffiti, &lists.farmerThreatForFailedBomber,
                             &lists.farmerThreatForCrackBomber, &lists.farmerThreatForProtester,
                             &lists.farmerThreatForRandomTargetProtester, &lists.farmerThreatForInunction,
                             &lists.farmerThreatForFine, &lists.treesForTreeHugger}) {
        EXPECT_FALSE(list->empty()) << "the last level fills every threat list";
    }

    Sightings sightings;
    StageWatch watch;
    int topThreat = 0;
    run.onFrame = [&] {
        for (const auto& child : run.host.stage().children()) {
            sightings.look(child);
            if (run.stateName() == "GameState") {
                watch.look(child);
            }
        }
        if (const auto farmer = Farmer::instanceIfAny()) {
            topThreat = std::max(topThreat, farmer->threat());
        }
    };

    // Beside the store first (each piece a rise of the threat), then beside the homes.
    int laid = 0;
    for (const auto* kinds : {&FARM_BUILDINGS, &HOMES}) {
        for (const auto& tile : tilesBeside(*grid, *kinds)) {
            if (topThreat >= Farmer::MAX_THREAT || run.stateName() != "GameState") {
                break;
            }
            if (!hasPiece(*tile) && TileUtils::isTileBuildable(*tile)) {
                laid += run.player->layOn(*tile, LAY_FRAMES);
            }
        }
    }
    std::cout << laid << " pieces laid beside the store and the homes, threat " << topThreat << '\n';

    // Then the level played out, as far as it goes.
    const auto report = run.player->playLevel(LEVEL_FRAMES);
    std::cout << "level 24 then: " << report.framesPlayed << " frames, " << report.piecesLaid << " laid, "
              << report.repairs << " repaired, ended on \"" << report.endedOn << "\"\n";
    ASSERT_NE(report.endedOn, "") << "the level did not end";
    ASSERT_TRUE(run.player->waitFor("RoundSummaryState", END_FRAMES));
    for (const auto& [kind, n] : sightings.count) {
        std::cout << "  " << kind << ": " << n << '\n';
    }

    EXPECT_EQ(topThreat, Farmer::MAX_THREAT);
    for (const std::string kind : {"protesters", "vandal", "bomber", "fine", "injunction"}) {
        EXPECT_GE(sightings.count[kind], 1) << "no " << kind << " seen";
    }
    // The level's walkers, notices and groups went with it.
    EXPECT_EQ(CrackBomber::instances, 0);
    EXPECT_EQ(FailedBomber::instances, 0);
    EXPECT_EQ(watch.survivors(run.host.stage()), std::vector<std::string>{}) << "alive after the level";
}

} // namespace
} // namespace zozizav::e2e

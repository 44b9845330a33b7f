// The reaction director: what a built pipe, a dead animal and an offence do to
// the farmer's threat, the lines, the fines and the level's threat responses.
#include "reactions/ReactionKit.hpp"

#include "actors/Animal.hpp"
#include "actors/Bomber.hpp"
#include "actors/FailedBomber.hpp"
#include "actors/GraffitiBomber.hpp"
#include "board/FlowController.hpp"
#include "platform/system/Trace.hpp"
#include "board/TileUtils.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "effects/EffectDefinition.hpp"
#include "reactions/ResponseManager.hpp"

#include <gtest/gtest.h>

#include <map>

namespace zozizav {
namespace {

// Fixture for the director's tests. The effects that responses put on tiles are swapped for
// probes, so a test reads how often each kind started from a counter instead of running the real
// effect.
class Director : public ::testing::Test {
protected:
    reactionkit::Level level;
    // Indexing with a kind that never started yields 0, so a test can expect 0 without adding the
    // kind first.
    std::map<std::string, int> started; // start-ups per effect kind

    void SetUp() override
    {
        level.board.load(boardkit::emptyLevel());
        // Stand-ins for the effects the responses put on tiles, counting their start-ups.
        for (const std::string& kind : {EffectTypes::FINE, EffectTypes::INJUNCTION, EffectTypes::PROTESTERS_10_SECONDS,
                                        EffectTypes::PROTESTERS_20_SECONDS, EffectTypes::PROTESTERS_30_SECONDS}) {
            // The row is a copy, so the configured definition keeps its own factory and only the
            // factory of the copy changes.
            auto row = std::make_shared<EffectDefinition>(*EffectCollection::getDefinition(kind));
            // The kind is captured by value because the factory runs long after this loop has
            // moved on. The counter is reached through the fixture, which must therefore outlive
            // each start-up.
            row->effectClass = [this, kind] {
                auto effect = std::make_shared<boardkit::ProbeEffect>(kind);
                effect->onStart = [this, kind](boardkit::ProbeEffect&) { ++started[kind]; };
                return effect;
            };
            EffectCollection::addDefinition(kind, row);
        }
        // Without a grid the director still raises the threat but fires none of the level's lists,
        // so each new director has to be given one.
        director().grid = level.board.grid;
        level.showCharacters();
    }
    // Looked up on each call and not kept, since some tests end the level scope or destroy the
    // director halfway through.
    static ResponseManager& director() { return *ResponseManager::instance(); }
    [[nodiscard]] int threat() const { return Farmer::instance()->threat(); }
    // A reference into the grid itself: what a test assigns here is what the director reads at its
    // next raise.
    [[nodiscard]] ThreatLists& lists() const { return level.board.grid->threats; }
};

TEST_F(Director, APipeOnATreeBesideABarnRaisesTwiceAndEachRaiseResponds)
{
    level.board.ground(4, 4, TerrainTypes::TREE_1);
    level.board.ground(5, 4, TerrainTypes::BARN1);
    // The raise to 1 matches one element and the raise to 2 matches two, which makes the three
    // fines expected below.
    lists().farmerThreatForFine = {1, 2, 2}; // every matching element fires
    level.board.lay(4, 4, PipeTypes::HORIZONTAL);
    director().pipeBuilt(level.board.tile(4, 4));
    EXPECT_EQ(threat(), 2);
    EXPECT_EQ(started[EffectTypes::FINE], 3);
    // Comparing the whole list fixes the order as well as the number: one raise grunts before the
    // tree is crushed, the other after it.
    EXPECT_EQ(level.board.sounds->played,
              (std::vector<std::string>{"farmerGrunt0", "treeCrushed", "farmerGrunt0"}));
    EXPECT_TRUE(SpeechManager::instance()->isSaying("pipeNearBarn"));
    EXPECT_EQ(level.board.tile(4, 4).terrain->type, TerrainTypes::NONE);
}

TEST_F(Director, TerrainAndNeighbourRules)
{
    struct Row {
        std::string ground;   // under the pipe
        std::string neighbour; // on the diagonal neighbour
        int threat;
        int fines;
        std::vector<std::string> lines;
    };
    // Corn angers without a fine, a church fines without anger, a store does both and a bush does
    // neither. As corn also reaches threat 1 with no fine, the store's fine comes from the
    // building and not from a threat list.
    const Row rows[] = {
        {TerrainTypes::CORN, TerrainTypes::NONE, 1, 0, {"pipeOnWheat"}},
        {TerrainTypes::NONE, TerrainTypes::STORE, 1, 1, {"pipeNearBarn", "pipeNearHouseFarmer", "pipeNearHouseBoss"}},
        {TerrainTypes::NONE, TerrainTypes::CHURCH, 0, 1, {"pipeNearChurchFarmer", "pipeNearChurchBoss"}},
        {TerrainTypes::BUSH_1, TerrainTypes::NONE, 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ground + " / " + row.neighbour);
        // Ending the scope takes the threat and the spoken lines back to nothing, so each row
        // counts from 0. It also drops the director's grid, which is why that is set again below.
        // The start-up counter belongs to the fixture and is cleared by hand.
        Scopes::end(Scope::Level);
        started.clear();
        director().grid = level.board.grid;
        level.board.ground(3, 3, row.ground);
        level.board.ground(4, 4, row.neighbour);
        level.board.lay(3, 3, PipeTypes::HORIZONTAL);
        director().pipeBuilt(level.board.tile(3, 3));
        EXPECT_EQ(threat(), row.threat);
        EXPECT_EQ(started[EffectTypes::FINE], row.fines);
        for (const std::string& id : row.lines) {
            EXPECT_TRUE(SpeechManager::instance()->isSaying(id)) << id;
        }
        // Together with the loop above, the equal size proves that no line beyond the listed ones
        // was started; for the bush that means none at all.
        EXPECT_EQ(SpeechManager::instance()->lines().size(), row.lines.size());
        EXPECT_EQ(level.board.tile(3, 3).terrain->type, TerrainTypes::NONE);
        level.board.ground(4, 4, TerrainTypes::NONE);
        level.board.lay(3, 3, PipeTypes::NONE);
    }
}

TEST_F(Director, AtTheCapEveryOffenceFiresTheResponsesForFiveAgain)
{
    Farmer::instance()->setThreat(4);
    lists().farmerThreatForInunction = {5};
    // The first call goes from 4 to 5 and the other two stay at 5, yet each of the three matches
    // the 5 in the list.
    for (int i = 0; i < 3; ++i) {
        director().incrementFarmerThreat(&level.board.tile(2, 2));
    }
    EXPECT_EQ(threat(), 5);
    EXPECT_EQ(started[EffectTypes::INJUNCTION], 3);
    EXPECT_EQ(std::count(level.board.sounds->played.begin(), level.board.sounds->played.end(), "farmerGrunt3"), 2);
}

TEST_F(Director, ProtestersComeToAFreeSideOfTheChainsLastTile)
{
    lists().farmerThreatForRandomTargetProtester = {1};
    director().incrementFarmerThreat(nullptr);
    EXPECT_EQ(started[EffectTypes::PROTESTERS_20_SECONDS], 1);
    // Beside the start tile (0, 4), the only tile of an empty chain.
    int beside = 0;
    // The count of start-ups does not tell where the effect landed, so the sides of the start tile
    // are searched for it; exactly one may hold it.
    for (const auto& side : TileUtils::getConnected(level.board.tile(0, 4), level.board.grid->tiles)) {
        beside += side->hasEffect(EffectTypes::PROTESTERS_20_SECONDS);
    }
    EXPECT_EQ(beside, 1);
}

TEST_F(Director, AnimalsAndTheEndOfRoundLock)
{
    Animal deer;
    deer.type = "deer";
    Animal cow;
    cow.type = "cow";
    level.board.lay(6, 6, PipeTypes::HORIZONTAL);
    director().animalDied(level.board.tile(6, 6), deer);
    EXPECT_TRUE(SpeechManager::instance()->isSaying("animalDead"));
    EXPECT_EQ(std::count(level.board.sounds->played.begin(), level.board.sounds->played.end(), "animalSquished"), 1);
    // The deer's line has to go first, or the check after the cow's death would still find it.
    SpeechManager::instance()->stop("animalDead");
    director().animalDied(level.board.tile(7, 7), cow); // a dying cow speaks for itself
    EXPECT_FALSE(SpeechManager::instance()->isSaying("animalDead"));
    // Each death raised the threat by one, the cow's too, although it started no line.
    EXPECT_EQ(threat(), 2);

    // Once the level is decided nothing happens at all.
    GameSettings::gameLockedforEndOfRound = true;
    level.board.ground(5, 5, TerrainTypes::TREE_2);
    // The threat stands at 2, so a single raise slipping past the lock would reach 3 and show up
    // as a fine.
    lists().farmerThreatForFine = {3};
    director().pipeBuilt(level.board.tile(5, 5));
    director().incrementFarmerThreat(&level.board.tile(5, 5));
    director().animalDied(level.board.tile(5, 5), deer);
    EXPECT_EQ(threat(), 2);
    EXPECT_EQ(level.board.tile(5, 5).terrain->type, TerrainTypes::TREE_2);
    EXPECT_EQ(started[EffectTypes::FINE], 0);

    // Before the director has its board, a raise fires no list.
    GameSettings::gameLockedforEndOfRound = false;
    director().destroy();
    director().incrementFarmerThreat(nullptr);
    // The threat is kept by the farmer and survives the director's end. It reaches 3, which is
    // still in the fine list, but a director without a grid does not read that list.
    EXPECT_EQ(threat(), 3);
    EXPECT_EQ(started[EffectTypes::FINE], 0);
}

TEST_F(Director, WalkersComeOneBomberOfAKindAtATimeAndNeedAPipe)
{
    // Counts the bombers of whatever kind that are direct children of the play state.
    const auto walkers = [&] {
        int bombers = 0;
        for (const auto& child : level.board.state->childList()) {
            bombers += dynamic_cast<const BomberActor*>(child.get()) != nullptr;
        }
        return bombers;
    };
    // No pipe on the board: no bomber, and no protesters in its place.
    lists().farmerThreatForFailedBomber = {1};
    lists().farmerThreatForCrackBomber = {1};
    director().incrementFarmerThreat(nullptr);
    EXPECT_EQ(walkers(), 0);
    EXPECT_EQ(started[EffectTypes::PROTESTERS_20_SECONDS], 0);

    // [3, 3]: the first sends a failed bomber, the second finds it there and sends the pair instead.
    level.board.lay(3, 3, PipeTypes::HORIZONTAL);
    lists().farmerThreatForFailedBomber = {3, 3};
    lists().farmerThreatForCrackBomber = {};
    // The threat is 1 from the part above, so this raise only reaches 2 and matches nothing; the
    // next one reaches 3 and fires both elements.
    director().incrementFarmerThreat(nullptr);
    director().incrementFarmerThreat(nullptr);
    EXPECT_EQ(FailedBomber::instances, 1);
    EXPECT_EQ(started[EffectTypes::PROTESTERS_20_SECONDS], 1);

    // A walled-in target: the trace, and a walk straight in from the nearest edge.
    for (auto [i, j] : {std::pair{6, 5}, {8, 5}, {7, 4}, {7, 6}}) {
        level.board.ground(i, j, TerrainTypes::WATER_2);
    }
    level.board.lay(7, 5, PipeTypes::VERTICAL);
    // The capture has to exist before the call whose trace is looked for.
    platform::TraceCapture traces;
    director().graffitiTile(level.board.tile(7, 5));
    const auto lines = traces.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "graffitiTile() no path, jumping to target"), lines.end());
    std::shared_ptr<GraffitiBomber> vandal;
    for (const auto& child : level.board.state->childList()) {
        if (auto v = std::dynamic_pointer_cast<GraffitiBomber>(child)) {
            vandal = v;
        }
    }
    ASSERT_NE(vandal, nullptr);
    EXPECT_TRUE(vandal->isPathing());
    // The board spans 11 * 65 = 715 by 10 * 65 = 650 from the grid's corner; being past one of its
    // four sides is enough.
    EXPECT_TRUE(vandal->x() < level.board.grid->x || vandal->y() < level.board.grid->y ||
                vandal->x() > level.board.grid->x + 11 * 65 || vandal->y() > level.board.grid->y + 10 * 65)
        << "he starts outside the board";
}

TEST_F(Director, ThePipelineBomberGoesToTheChainsLastTileAndNotWithoutAChain)
{
    FlowController::instance()->setChain({});
    director().explodePipeline();
    EXPECT_EQ(Bomber::instances, 0);
    level.board.lay(0, 4, PipeTypes::HORIZONTAL);
    level.board.lay(1, 4, PipeTypes::HORIZONTAL);
    // The chain is taken from the grid only after both pipes are laid, so that it runs from the
    // start tile (0, 4) on to (1, 4).
    FlowController::instance()->setChain(level.board.grid->getChain());
    director().explodePipeline();
    director().explodePipeline();
    EXPECT_EQ(Bomber::instances, 2) << "every call sends another";
}

} // namespace
} // namespace zozizav

// The animals on the board: their reactions to noise by kind, fleeing to the
// quietest neighbour or off the board, dying on pipes and poison, and what each
// of these costs in the farmer's threat.
#include "kit/BoardKit.hpp"

#include "actors/Animal.hpp"
#include "board/PathFinder.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;
using T = TerrainTypes;

namespace {

void addAnimalClips(const std::string& except = {})
{
    for (const char* kind : {"cow", "deer", "bunny", "fish", "sheep"}) {
        const auto d = AnimalCollection::getDefinition(kind);
        boardkit::addAnimation(d->walkingAnimation, 8, 40, 30);
        for (const std::string* clip : {&d->deadAnimation, &d->agitatedOne, &d->agitatedTwo}) {
            if (!clip->empty() && *clip != except) {
                boardkit::addAnimation(*clip, 20, 40, 30);
            }
        }
    }
}

} // namespace

class Animals : public ::testing::Test {
protected:
    void SetUp() override { addAnimalClips(); }

    /// The animal of that kind on the tile, on the screen.
    std::shared_ptr<Animal> place(const std::string& kind, int i, int j)
    {
        if (!PathFinder::instanceIfAny()) {
            PathFinder::instance()->init(*board.grid);
        }
        auto animal = std::make_shared<Animal>();
        animal->type = kind;
        animal->tileI = i;
        animal->tileJ = j;
        animal->setPosition(board.tile(i, j).centerX(), board.tile(i, j).centerY());
        board.state->addChild(animal);
        board.grid->animals.push_back(animal);
        return animal;
    }
    /// A piece laid as the player lays one: the noise, then the animals on and beside it react.
    void layNear(int i, int j, const std::string& kind = P::HORIZONTAL)
    {
        board.lay(i, j, kind);
        board.grid->updateNoiseAtTile(board.tile(i, j));
        for (const auto& animal : board.grid->animals) {
            const auto at = animal->getCurrentTile();
            if (at && std::abs(at->tileI - i) + std::abs(at->tileJ - j) <= 1) {
                animal->reactToTileNoiseOnCurrentTile();
            }
        }
    }
    void wall(int i, int j, const std::string& terrain = T::BARN1) const { board.ground(i, j, terrain); }
    [[nodiscard]] int threat() const
    {
        int n = 0;
        for (const auto& call : board.state->calls) {
            n += call.rfind("incrementFarmerThreat", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] bool said(const std::string& line) const
    {
        const auto& calls = board.state->calls;
        return std::find(calls.begin(), calls.end(), "say Farmer " + line) != calls.end();
    }
    [[nodiscard]] bool heard(const std::string& sound) const
    {
        const auto& played = board.sounds->played;
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
    Board board;
};

TEST_F(Animals, GrazeFromARandomFrameAndDieAtOnceOnAPipeOrPoison)
{
    board.host.random().push(0.5);
    auto cow = place(AnimalTypes::COW, 5, 5);
    EXPECT_EQ(cow->animation(), "Cowgrazing");
    EXPECT_EQ(cow->frame(), 4) << "half of the nine frames before the last";
    EXPECT_EQ(cow->depth, Depths::ANIMALS);
    EXPECT_TRUE(cow->isAlive());

    board.lay(7, 7, P::HORIZONTAL);
    auto squashed = place(AnimalTypes::SHEEP, 7, 7);
    EXPECT_FALSE(squashed->isAlive());
    EXPECT_FALSE(squashed->visible()) << "a dead sheep under a pipe is not seen";
    EXPECT_TRUE(heard("animalSquish"));

    board.tile(2, 2).addEffect(EffectFactory::createFromType(EffectTypes::POISONED_TILE));
    auto poisoned = place(AnimalTypes::BUNNY, 2, 2);
    EXPECT_FALSE(poisoned->isAlive());
    EXPECT_FALSE(poisoned->visible()) << "no dead clip";
    EXPECT_EQ(threat(), 2);
    EXPECT_TRUE(said("animalDead"));

    // A dead animal dies once, and the end-of-level lock keeps the threat.
    squashed->die();
    EXPECT_EQ(threat(), 2);
    GameSettings::gameLockedforEndOfRound = true;
    place(AnimalTypes::FISH, 7, 7);
    EXPECT_EQ(threat(), 2);
}

// The scenario table: where the animal stands, what walls it in, where the pipe
// goes, and how it ends with what threat.
struct Scenario {
    const char* name;
    std::string kind;
    std::vector<std::pair<int, int>> walls;
    std::pair<int, int> pipe;
    int frames;
    bool alive;
    bool onBoard;
    int threat;
    std::pair<int, int> endsOn;
    /// Still marked as running: one that found nowhere to go stands and keeps the mark.
    bool stillRunning = false;
};

class AnimalScenarios : public Animals, public ::testing::WithParamInterface<Scenario> {};

TEST_P(AnimalScenarios, EndAsTheirKindDoes)
{
    const Scenario& s = GetParam();
    for (auto [i, j] : s.walls) {
        wall(i, j);
    }
    auto animal = place(s.kind, 5, 5);
    layNear(s.pipe.first, s.pipe.second);
    board.host.step(s.frames);
    EXPECT_EQ(animal->isAlive(), s.alive) << s.name;
    EXPECT_EQ(!animal->isDestroyed(), s.onBoard) << s.name;
    EXPECT_EQ(threat(), s.threat) << s.name;
    if (s.onBoard && s.alive) {
        ASSERT_NE(animal->getCurrentTile(), nullptr);
        EXPECT_EQ(animal->tileI, s.endsOn.first) << s.name;
        EXPECT_EQ(animal->tileJ, s.endsOn.second) << s.name;
        EXPECT_EQ(animal->isRunningOffTile(), s.stillRunning) << s.name;
        EXPECT_EQ(animal->target(), std::nullopt) << s.name;
    }
}

// Around (5, 5): the pipe west of it at (4, 5); its other neighbours (5, 4), (6, 5), (5, 6).
const std::vector<std::pair<int, int>> WALLED = {{5, 4}, {6, 5}, {5, 6}};

INSTANTIATE_TEST_SUITE_P(
    Table, AnimalScenarios,
    ::testing::Values(
        // A cow flees to the quiet side once: +1.
        Scenario{"cowFlees", AnimalTypes::COW, {{5, 4}, {5, 6}}, {4, 5}, 60, true, true, 1, {6, 5}},
        // Nowhere to go: +1, then +1 at the end of its second agitation.
        Scenario{"cowCornered", AnimalTypes::COW, WALLED, {4, 5}, 60, false, true, 2, {5, 5}},
        // A pipe on its own tile: +2 at the end of the first agitation.
        Scenario{"cowOnPipe", AnimalTypes::COW, {}, {5, 5}, 25, false, true, 2, {5, 5}},
        Scenario{"sheepFlees", AnimalTypes::SHEEP, {{5, 4}, {5, 6}}, {4, 5}, 60, true, true, 0, {6, 5}},
        // A sheep with nowhere to go stays where it is.
        Scenario{"sheepCornered", AnimalTypes::SHEEP, WALLED, {4, 5}, 60, true, true, 0, {5, 5}, true},
        Scenario{"bunnyFlees", AnimalTypes::BUNNY, {{5, 4}, {6, 5}}, {4, 5}, 40, true, true, 0, {5, 6}},
        Scenario{"fishDies", AnimalTypes::FISH, {}, {4, 5}, 1, false, true, 1, {5, 5}},
        // A deer runs off the board and is gone: 0.
        Scenario{"deerRunsOff", AnimalTypes::DEER, {}, {4, 5}, 200, true, false, 0, {}}));

TEST_F(Animals, ACowFrightenedAgainDiesForTwoMore)
{
    wall(5, 4);
    wall(5, 6);
    auto cow = place(AnimalTypes::COW, 5, 5);
    layNear(4, 5);
    board.host.step(60);
    ASSERT_TRUE(cow->isAlive());
    EXPECT_EQ(cow->timesScared(), 1);
    EXPECT_TRUE(said("pipeNearCow"));
    EXPECT_TRUE(heard("cowScared"));
    EXPECT_EQ(threat(), 1);

    layNear(7, 5); // beside its new tile (6, 5)
    board.host.step(25);
    EXPECT_FALSE(cow->isAlive());
    EXPECT_EQ(threat(), 3);
    EXPECT_EQ(cow->animation(), "Cowflyloop");
    EXPECT_TRUE(cow->visible());
    EXPECT_TRUE(heard("cowDie"));
    EXPECT_TRUE(said("pipeNearCow2"));
    EXPECT_FALSE(said("animalDead")) << "the cow has lines of its own";
}

TEST_F(Animals, ADeerEnclosedByPipesDiesOnTheFirstPipeItCrosses)
{
    for (auto [i, j] : {std::pair{5, 4}, {6, 5}, {5, 6}}) {
        board.lay(i, j, P::HORIZONTAL);
    }
    auto deer = place(AnimalTypes::DEER, 5, 5);
    platform::TraceCapture trace;
    layNear(4, 5);
    EXPECT_TRUE(trace.contains("Animal couldn't find pipeless path, allowing for pipes"));
    EXPECT_TRUE(deer->isPathing());
    EXPECT_NE(deer->mask(), nullptr);
    board.host.step(40);
    EXPECT_FALSE(deer->isAlive());
    EXPECT_FALSE(deer->visible());
    EXPECT_EQ(threat(), 1);
    EXPECT_TRUE(said("animalDead"));
    // It walks on hidden and is gone at the end of its way.
    board.host.step(300);
    EXPECT_TRUE(deer->isDestroyed());
}

TEST_F(Animals, ADeerCutOffByWaterIsRemovedWithoutAThreat)
{
    for (auto [i, j] : {std::pair{4, 5}, {5, 4}, {6, 5}, {5, 6}}) {
        board.ground(i, j, T::WATER_3);
    }
    auto deer = place(AnimalTypes::DEER, 5, 5);
    // On an island, a pipe laid on its own tile.
    layNear(5, 5);
    EXPECT_TRUE(deer->isDestroyed());
    EXPECT_TRUE(deer->isAlive());
    EXPECT_EQ(threat(), 0);
    ASSERT_EQ(board.grid->animals.size(), 1U) << "still in the board's list";
}

TEST_F(Animals, NoiseWhileFleeingNeverLeavesItAgitated)
{
    auto sheep = place(AnimalTypes::SHEEP, 5, 5);
    wall(5, 4);
    wall(5, 6);
    layNear(4, 5);
    board.host.step(21); // the agitation ends: it heads for (6, 5)
    ASSERT_TRUE(sheep->isRunningOffTile());
    ASSERT_TRUE(sheep->target().has_value());
    // More noise on its way: agitated again, and then it goes on running.
    board.tile(5, 5).noise = 1;
    sheep->reactToTileNoiseOnCurrentTile();
    EXPECT_EQ(sheep->animation(), "sheepwhiteagitated");
    board.host.step(21);
    EXPECT_EQ(sheep->animation(), "sheepwhitemoving");
    board.host.step(40);
    EXPECT_EQ(sheep->tileI, 6);
    EXPECT_EQ(sheep->animation(), "sheepwhitestanding");
}

TEST_F(Animals, AnAgitatedClipMissingFromTheCacheStillEndsTheAgitation)
{
    boardkit::fillCatalogs();
    addAnimalClips("Cowagitated01");
    wall(5, 4);
    wall(5, 6);
    auto cow = place(AnimalTypes::COW, 5, 5);
    layNear(4, 5);
    board.host.step(40);
    EXPECT_TRUE(cow->isAlive());
    EXPECT_EQ(cow->tileI, 6);
    EXPECT_EQ(threat(), 1);
}

TEST_F(Animals, TheyFaceTheWayTheyRun)
{
    wall(5, 4);
    wall(5, 6);
    auto bunny = place(AnimalTypes::BUNNY, 5, 5);
    layNear(4, 5);
    board.host.step(2);
    EXPECT_EQ(bunny->scaleX(), -1) << "running right";
    board.host.step(40);
    EXPECT_EQ(bunny->scaleX(), 1);
    EXPECT_EQ(bunny->animation(), "bunnyalbinoroam");
}

// The play state's idle life: when the ambient picks come, what a pick may draw,
// and what each ambient maker puts on the board.
#include "board/InputHandler.hpp"
#include "kit/AppKit.hpp"
#include "kit/BoardKit.hpp"

#include "actors/Bird.hpp"
#include "actors/Cloud.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/BearEffect.hpp"
#include "effects/WindOnCorn.hpp"
#include "play/GameState.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

using shellkit::configWith;
using shellkit::TempFolders;
using Pick = GameState::AmbientPick;

/// A play state whose ambient picks and makers are written down; `realMakers` lets the
/// makers run as well.
class IdleGameState : public GameState {
public:
    // Ticker time of each pick, including the one made while the level is built; it is noted
    // whether or not the pick then runs.
    std::vector<std::int64_t> pickedAt;
    std::vector<std::string> made;
    // While true a pick is only timed, so it draws nothing and leaves the board alone; false also
    // passes it on to the real GameState pick.
    bool recordPicks = true;

    [[nodiscard]] std::string stateName() const override { return "IdleGameState"; }
    void activateAmbientEffect() override
    {
        pickedAt.push_back(Ticker::instance().elapsed());
        if (!recordPicks) {
            GameState::activateAmbientEffect();
        }
    }
    // The name is noted before the base maker runs, so `made` lists the makers called, even when
    // one of them puts nothing on the board.
    void createBird() override { made.emplace_back("bird"), GameState::createBird(); }
    void createCloud() override { made.emplace_back("cloud"), GameState::createCloud(); }
    void createBear() override { made.emplace_back("bear"), GameState::createBear(); }
};

class IdleLife : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        TempFolders::write(folders.app / "config.xml", configWith(""));
        start();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(stepUntilState("MenuState"));
        addLevel("bare", boardkit::emptyLevel());
        LevelSave corn = boardkit::emptyLevel();
        for (auto& column : corn.terrainTypes) {
            std::fill(column.begin(), column.end(), TerrainTypes::CORN);
        }
        addLevel("corn", corn);
        GameSettings::allowCloudEffect = true;
        DebugSettings::blockAmbientEffects = false;
    }
    void TearDown() override
    {
        // These flags are static and outlive the fixture, so a test that changes them would
        // otherwise alter the next one.
        GameSettings::allowCloudEffect = true;
        DebugSettings::blockAmbientEffects = false;
        ShellTest::TearDown();
    }
    // The level is taken by value so that it can be renamed here. It has to go into both lists:
    // play() turns the name into a position in LEVEL_ORDER.
    static void addLevel(const std::string& name, LevelSave level)
    {
        level.name = name;
        LoadedLevels::addLevel(std::make_shared<LevelSave>(std::move(level)));
        GameConstants::LEVEL_ORDER.push_back(name);
    }
    IdleGameState* play(const std::string& name)
    {
        const auto& order = GameConstants::LEVEL_ORDER;
        // changeState gets no level argument, so the choice has to be in SessionInfo before the
        // change starts. A name that is not listed gives an index one past the end.
        SessionInfo::instance()->levelIndex = static_cast<int>(std::find(order.begin(), order.end(), name) - order.begin());
        GameState* before = GameState::current();
        session->game().changeState<IdleGameState>();
        // The name alone is not enough: on a second play() the old state is already an
        // IdleGameState, so the pointer must change as well. The limit of 400 frames turns a
        // change that never comes into a failure instead of a hang.
        for (int k = 0; k < 400 && (GameState::current() == before || stateName() != "IdleGameState"); ++k) {
            host.step(1);
        }
        // An ASSERT cannot be used in a function that returns a value; after a failure here the
        // cast below may give null.
        EXPECT_EQ(stateName(), "IdleGameState");
        return dynamic_cast<IdleGameState*>(GameState::current());
    }
    /// Steps until the play clock has reached `ms`.
    void stepUntil(std::int64_t ms)
    {
        // Stops up to one frame past `ms`. There is no limit on the steps, so the play clock must
        // be running.
        while (Ticker::instance().elapsed() < ms) {
            host.step(1);
        }
    }
    template <class Kind> int countOnScreen(const GameState& state) const
    {
        int n = 0;
        for (int k = 0; k < state.numChildren(); ++k) {
            auto child = std::dynamic_pointer_cast<Kind>(state.getChildAt(k));
            // A destroyed child may still be in the list and must not count.
            n += child && !child->isDestroyed() ? 1 : 0;
        }
        return n;
    }
};

/// Whether each pick came at the first frame at or after its time (a frame is 33 or 34 ms).
void expectPicksAt(const std::vector<std::int64_t>& picked, const std::vector<std::int64_t>& expected)
{
    // Leaves only this helper when the sizes differ, which protects the indexing below; the
    // calling test goes on.
    ASSERT_EQ(picked.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_GE(picked[k], expected[k]) << "pick " << k;
        EXPECT_LT(picked[k], expected[k] + 34) << "pick " << k;
    }
}

TEST_F(IdleLife, WithoutPressesPicksComeAtTheBuildAndAfter30_120And210Seconds)
{
    IdleGameState* state = play("bare");
    ASSERT_NE(state, nullptr);
    // The next pick would be due 90 seconds after the last, at 300000, so exactly four fit into
    // this run.
    stepUntil(250000);
    expectPicksAt(state->pickedAt, {0, 30000, 120000, 210000});
}

TEST_F(IdleLife, APressPutsTheNextPick30SecondsLaterAndTheOneAfter90More)
{
    IdleGameState* state = play("bare");
    stepUntil(50000);
    auto input = InputHandler::instanceIfAny();
    ASSERT_NE(input, nullptr);
    input->lastActionAt = Ticker::instance().elapsed(); // a press
    const std::int64_t press = input->lastActionAt;
    // With the press at about 50000 the picks fall near 80000 and 170000 instead of at 120000. The
    // run ends near 180000, well before the following pick at about 260000.
    stepUntil(press + 130000);
    expectPicksAt(state->pickedAt, {0, 30000, press + 30000, press + 120000});

    // The end of the level does not stop it.
    GameSettings::gameLockedforEndOfRound = true;
    // Stops on the very frame in which the fifth pick is due, 90 seconds after the fourth.
    stepUntil(press + 210000);
    EXPECT_EQ(state->pickedAt.size(), 5U);
}

TEST_F(IdleLife, ThePickListGrowsWithCloudsCornAndTheBear)
{
    GameSettings::allowCloudEffect = false;
    IdleGameState* state = play("bare");
    // Repeated entries act as weights: with this list alone, two picks in five do nothing and
    // three make a bird. The comparisons also fix the order of the entries.
    const std::vector<Pick> five = {Pick::Nothing, Pick::Nothing, Pick::Bird, Pick::Bird, Pick::Bird};
    EXPECT_EQ(state->ambientPicks(), five);
    stepUntil(3001);
    auto six = five;
    six.push_back(Pick::Bear);
    EXPECT_EQ(state->ambientPicks(), six);

    GameSettings::allowCloudEffect = true;
    // This builds a new state, so the bear's three-second wait starts over.
    state = play("corn");
    ASSERT_TRUE(state->getGrid()->allowWindEffect);
    auto nine = five;
    nine.insert(nine.end(), {Pick::Cloud, Pick::Cloud, Pick::Wind, Pick::Wind});
    EXPECT_EQ(state->ambientPicks(), nine) << "no bear in the first three seconds";
    stepUntil(3001);
    auto ten = nine;
    ten.push_back(Pick::Bear);
    EXPECT_EQ(state->ambientPicks(), ten);
    state->createBear();
    ASSERT_NE(BearEffect::instance, nullptr);
    EXPECT_EQ(state->ambientPicks(), nine) << "one bear at a time";

    // The list is worked out at each call, so the flag takes effect in a running level: without
    // clouds and with a bear out, 5 + 2 entries remain.
    GameSettings::allowCloudEffect = false;
    auto seven = five;
    seven.insert(seven.end(), {Pick::Wind, Pick::Wind});
    EXPECT_EQ(state->ambientPicks(), seven);
}

TEST_F(IdleLife, APickRunsTheEntryDrawnUniformly)
{
    IdleGameState* state = play("corn");
    // Switched only after play(), so the pick at the build was timed but not run, and the cases
    // start on an untouched board.
    state->recordPicks = false;
    stepUntil(3001);
    struct Case {
        double draw;
        std::vector<std::string> made;
    };
    // Ten entries: nothing, nothing, three birds, two clouds, two gusts, the bear.
    const Case cases[] = {{0.0, {}}, {0.15, {}}, {0.2, {"bird"}}, {0.45, {"bird"}},
                          {0.5, {"cloud"}}, {0.69, {"cloud"}}, {0.99, {"bear"}}};
    // The draw times ten, rounded down, is the entry: 0.45 gives 4, the last bird, and 0.5 gives
    // 5, the first cloud. The bear must stay the last case, because once it is out the list
    // shrinks and the same draws would land elsewhere.
    for (const Case& c : cases) {
        state->made.clear();
        host.random().push(c.draw);
        state->activateAmbientEffect();
        EXPECT_EQ(state->made, c.made) << c.draw;
    }
    host.random().push(0.8); // nine entries now that a bear is out: a gust
    state->activateAmbientEffect();
    // 0.8 * 9 is 7.2, so entry 7, the first gust. Gusts are not noted in `made`, hence the look at
    // a corn tile.
    EXPECT_TRUE(state->getGrid()->getTileByIndex(4, 4)->hasEffect(EffectTypes::WIND_ON_CORN));
}

TEST_F(IdleLife, TheWindSweepsFromTheTopLeftCornerAndSkipsTilesStillWaving)
{
    IdleGameState* state = play("corn");
    auto grid = state->getGrid();
    grid->getTileByIndex(5, 5)->terrain->setType(TerrainTypes::TREE_1);
    auto early = std::make_shared<WindOnCorn>();
    // A delay the sweep would not give this tile, so the check below can tell the old effect from
    // a new one.
    early->delay = 500;
    grid->getTileByIndex(2, 2)->addEffect(early);

    state->blowWindThroughCorn();
    struct Case {
        int i, j, delay;
    };
    // The delay is ten times the distance from tile (0, 0), rounded down: (3, 4) is 5 away and
    // waits 50, (10, 9) is 13.45 away and waits 134. Tile (2, 2) would get 28 if its effect were
    // replaced.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 10}, Case{1, 1, 14}, Case{3, 0, 30}, Case{3, 4, 50},
                          Case{10, 9, 134}, Case{2, 2, 500}}) {
        auto wind = std::dynamic_pointer_cast<WindOnCorn>(grid->getTileByIndex(c.i, c.j)->getEffect(EffectTypes::WIND_ON_CORN));
        ASSERT_NE(wind, nullptr) << c.i << "," << c.j;
        EXPECT_EQ(wind->delay, c.delay) << c.i << "," << c.j;
    }
    EXPECT_FALSE(grid->getTileByIndex(5, 5)->hasEffect(EffectTypes::WIND_ON_CORN)) << "no corn";
    // No frame has been stepped since the sweep, so a delay of 0 must hide the terrain within the
    // call itself.
    EXPECT_FALSE(grid->getTileByIndex(0, 0)->terrain->visible()) << "the corner blows at once";
}

TEST_F(IdleLife, TheBirdCrossesTheBoardAndTheCloudNeedsItsPicture)
{
    IdleGameState* state = play("bare");
    // The draws are used in the order they are pushed, so these three must follow the order in
    // which createBird asks for them.
    host.random().push(0.0);   // y1 = 50
    host.random().push(0.999); // y2 = 649
    host.random().push(0.0);   // from the left
    state->createBird();
    ASSERT_EQ(countOnScreen<Bird>(*state), 1);

    // This configuration has no cloud picture: no cloud.
    state->createCloud();
    EXPECT_EQ(Cloud::instance, nullptr);
    boardkit::addAnimation(Cloud::ANIMATION, 24, 180, 110);
    state->createCloud();
    ASSERT_NE(Cloud::instance, nullptr);
    // No draws are pushed for the cloud, so either side and either height is accepted.
    EXPECT_TRUE(Cloud::instance->x() == -180 || Cloud::instance->x() == 1024 + 180);
    EXPECT_TRUE(Cloud::instance->y() == 50 || Cloud::instance->y() == 600);
    state->createCloud();
    EXPECT_EQ(countOnScreen<Cloud>(*state), 1) << "one cloud at a time";
    // With the picture present and the old cloud gone, only this flag can keep a new cloud away.
    GameSettings::allowCloudEffect = false;
    Cloud::instance->destroy();
    state->createCloud();
    EXPECT_EQ(Cloud::instance, nullptr);
}

TEST_F(IdleLife, TheBearTakesTheFirstBuildableCornerOrNone)
{
    IdleGameState* state = play("bare");
    auto grid = state->getGrid();
    // With three corners built on, only (0, 9) is left, so the result does not depend on the order
    // in which corners are tried.
    for (auto [i, j] : {std::pair{0, 0}, {10, 0}, {10, 9}}) {
        grid->getTileByIndex(i, j)->terrain->setType(TerrainTypes::HOUSE);
    }
    state->createBear();
    ASSERT_NE(BearEffect::instance, nullptr);
    EXPECT_TRUE(grid->getTileByIndex(0, 9)->hasEffect(EffectTypes::BEAR));
    // Only one bear may be out at a time; this one has to go so that the next call fails for lack
    // of a corner and not because of it.
    BearEffect::instance->destroy();

    grid->getTileByIndex(0, 9)->terrain->setType(TerrainTypes::CHURCH);
    state->createBear();
    EXPECT_EQ(BearEffect::instance, nullptr);
}

TEST_F(IdleLife, BlockedAmbientLifeMakesNothing)
{
    IdleGameState* state = play("corn");
    // Without the picture no cloud would come anyway, and the check on it would prove nothing.
    boardkit::addAnimation(Cloud::ANIMATION, 24, 180, 110);
    DebugSettings::blockAmbientEffects = true;
    // The makers are called directly, so the block has to hold in each of them and not just in the
    // pick.
    state->createBird();
    state->createCloud();
    state->createBear();
    state->blowWindThroughCorn();
    EXPECT_EQ(countOnScreen<Bird>(*state), 0);
    EXPECT_EQ(Cloud::instance, nullptr);
    EXPECT_EQ(BearEffect::instance, nullptr);
    EXPECT_FALSE(state->getGrid()->getTileByIndex(3, 3)->hasEffect(EffectTypes::WIND_ON_CORN));
}

} // namespace
} // namespace zozizav

// The ambient tile effects and the children: the wind's wave over the corn, the
// bear's walk in, startle and walk off, the roosting bird's take-off, the
// children's run home and their poisoning, and the level file's caps.
#include "kit/BoardKit.hpp"

#include "actors/Actor.hpp"
#include "actors/Bird.hpp"
#include "actors/BlueChild.hpp"
#include "actors/RedChild.hpp"
#include "board/PathFinder.hpp"
#include "board/TileUtils.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/BearEffect.hpp"
#include "effects/BirdRoosting.hpp"
#include "effects/ChildrenPlayingEffect.hpp"
#include "effects/ChildrenPlayingSecondTileEffect.hpp"
#include "effects/ChildrensBallEffect.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/PoisonedTile.hpp"
#include "effects/WindOnCorn.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using E = EffectTypes;
using T = TerrainTypes;

namespace {

// The frame counts here set the step counts the tests wait for. A clip starts on frame 0, so a
// 16-frame wave ends 15 steps later and a 24-frame startle 23 steps later. Changing a length means
// changing those tests too.
void addAmbientClips()
{
    boardkit::addAnimation("wheatsectionblowing", 16);
    boardkit::addAnimation("ball", 12);
    boardkit::addAnimation("bearstand", 24, 70, 64);
    boardkit::addAnimation("bearstartle", 24, 80, 100);
    boardkit::addAnimation("bearwalk", 12, 70, 64);
    boardkit::addAnimation("birdflapping", 8, 40, 30);
}

/// The sprites of a kind on the play screen.
template <class Kind> std::vector<std::shared_ptr<Kind>> onScreen(const Board& board)
{
    // Walks only the direct children of the play screen's state and skips those already destroyed,
    // so a test can count the sprites still alive after a step. An empty result means none of that
    // kind is left.
    std::vector<std::shared_ptr<Kind>> found;
    for (int k = 0; k < board.state->numChildren(); ++k) {
        if (auto sprite = std::dynamic_pointer_cast<Kind>(board.state->getChildAt(k)); sprite && !sprite->isDestroyed()) {
            found.push_back(sprite);
        }
    }
    return found;
}

// Builds the pair by hand: both halves know their tile and the left holds the right before either
// is added to the board. The right half goes on (i + 1, j), so that tile must exist. Only the left
// is returned; the right is reached through secondTileEffect.
std::shared_ptr<ChildrenPlayingEffect> childrenAt(const Board& board, int i, int j)
{
    auto left = std::make_shared<ChildrenPlayingEffect>();
    auto right = std::make_shared<ChildrenPlayingSecondTileEffect>();
    left->setTile(board.tilePtr(i, j));
    right->setTile(board.tilePtr(i + 1, j));
    left->secondTileEffect = right;
    board.tile(i, j).addEffect(left);
    board.tile(i + 1, j).addEffect(right);
    return left;
}

// Counts exact matches in the state's recorded calls, so a test can tell a call made once from one
// repeated each frame.
int countCalls(const Board& board, const std::string& call)
{
    return static_cast<int>(std::count(board.state->calls.begin(), board.state->calls.end(), call));
}

void poison(const Board& board, int i, int j)
{
    board.tile(i, j).addEffect(EffectFactory::createFromType(E::POISONED_TILE));
}

} // namespace

// The delay is set before the effect joins the tile. The 29 steps and then 1 more pin the change
// to exactly the thirtieth frame: one step earlier the corn still shows.
TEST(Wind, TheCornGivesWayToTheWaveAfterItsDelayAndComesBack)
{
    Board board;
    addAmbientClips();
    board.ground(3, 0, T::CORN);
    auto wind = std::make_shared<WindOnCorn>();
    wind->delay = 30;
    board.tile(3, 0).addEffect(wind);
    EXPECT_EQ(wind->depth, Depths::UNDER_PIPES);
    EXPECT_TRUE(board.tile(3, 0).canBuildOnTile());

    board.host.step(29);
    EXPECT_FALSE(wind->isBlowing());
    EXPECT_TRUE(board.tile(3, 0).terrain->visible());
    board.host.step(1);
    EXPECT_TRUE(wind->isBlowing()) << "thirty frames after the corner tile";
    EXPECT_FALSE(board.tile(3, 0).terrain->visible());
    EXPECT_EQ(wind->animation(), board.tile(3, 0).terrain->windAnimation()) << "the wind of the tile's own corn";
    EXPECT_EQ(wind->x(), board.tile(3, 0).centerX());

    // The wave is on frame 0 here, and 15 steps bring the 16-frame clip to its last frame, 15.
    // There the effect removes itself from the tile and shows the terrain it had hidden.
    board.host.step(15);
    EXPECT_TRUE(wind->isDestroyed());
    EXPECT_FALSE(board.tile(3, 0).hasEffect(E::WIND_ON_CORN));
    EXPECT_TRUE(board.tile(3, 0).terrain->visible());
}

// With no delay set, the wave starts while the effect is being added, before any step. The pipe
// then comes at step 5 of the clip, so the corn must be shown again by the effect's early end and
// not by the clip running out.
TEST(Wind, NoDelayBlowsAtOnceAndAPipeMidWaveLeavesTheCornShowing)
{
    Board board;
    addAmbientClips();
    board.ground(0, 0, T::CORN);
    auto wind = std::make_shared<WindOnCorn>();
    board.tile(0, 0).addEffect(wind);
    EXPECT_TRUE(wind->isBlowing());
    EXPECT_FALSE(board.tile(0, 0).terrain->visible());

    board.host.step(5);
    board.lay(0, 0, PipeTypes::HORIZONTAL);
    EXPECT_TRUE(wind->isDestroyed());
    EXPECT_TRUE(board.tile(0, 0).terrain->visible());
}

// Each test gets its own board, while the path finder is a single shared instance. SetUp therefore
// points it at the new grid before a bear is made; otherwise it would still hold the grid of an
// earlier test.
class Bear : public ::testing::Test {
protected:
    void SetUp() override
    {
        addAmbientClips();
        PathFinder::instance()->init(*board.grid);
    }
    std::shared_ptr<BearEffect> bearAt(int i, int j)
    {
        // The cast gives null if the factory returns another kind, which the first test checks.
        // The walker can be asked for as soon as this returns, with no step needed.
        auto bear = std::dynamic_pointer_cast<BearEffect>(EffectFactory::createFromType(E::BEAR));
        board.tile(i, j).addEffect(bear);
        return bear;
    }
    /// Frames until the walker stands still (at most `limit`).
    int walkIn(const BearEffect& bear, int limit = 400)
    {
        // Counts the steps taken, so a test can check the length of the walk as well as its end.
        // The limit keeps a walker that does not arrive from hanging the test; with no walker, or
        // one already still, the result is 0.
        int frames = 0;
        while (bear.walker() && bear.walker()->isPathing() && frames < limit) {
            board.host.step(1);
            ++frames;
        }
        return frames;
    }
    Board board;
};

// The corner is equally near two edges, so the pushed random value picks one. The checks accept
// either side, since both lie at the same distance and give the same frame count.
TEST_F(Bear, WalksInFromBeyondTheNearestEdgeAndStandsOnItsCorner)
{
    board.host.random().push(0.9); // between two equally near edges: the second
    auto bear = bearAt(10, 9);
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(BearEffect::instance, bear.get());
    EXPECT_FALSE(board.tile(10, 9).canBuildOnTile());
    const auto walker = bear->walker();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->moveSpeed, 1);
    EXPECT_EQ(walker->animation(), "bearwalk");
    EXPECT_NE(walker->mask(), nullptr);
    EXPECT_EQ(walker->depth, Depths::UNDER_PIPES);
    // 100 beyond an edge, level with the tile's centre.
    const Tile& corner = board.tile(10, 9);
    // The 32.5 is the way from the tile's centre to its edge, so the walker starts 132.5 from
    // where it will stand.
    const bool sideways = walker->x() == corner.centerX() + 100 + 32.5 && walker->y() == corner.centerY();
    const bool below = walker->x() == corner.centerX() && walker->y() == corner.centerY() + 100 + 32.5;
    EXPECT_TRUE(sideways || below) << walker->x() << "," << walker->y();

    board.host.step(1);
    EXPECT_FALSE(bear->visible());
    EXPECT_TRUE(walker->visible());
    // At speed 1 the 132.5 takes 133 steps: one was taken above and 132 are counted here. The
    // walker ends exactly on the centre, so the last half step is not overshot.
    EXPECT_EQ(walkIn(*bear), 132);
    // The effect swaps the walker for the standing bear one step after the walk has ended, hence
    // this extra step.
    board.host.step(1);
    EXPECT_TRUE(bear->visible());
    EXPECT_FALSE(walker->visible());
    EXPECT_EQ(bear->animation(), "bearstand");
    EXPECT_EQ(walker->x(), corner.centerX());
    EXPECT_EQ(walker->y(), corner.centerY());
}

// The instance is cleared by the press itself, not when the startle ends. The bear's tile stays
// taken until the clip is over, and only then does the hidden walker show again and set off.
TEST_F(Bear, OnlyTheFirstPressStartlesItAndItWalksOffTheBoard)
{
    auto bear = bearAt(0, 0);
    walkIn(*bear);
    board.host.step(1);
    const auto walker = bear->walker();
    bear->startle();
    EXPECT_EQ(BearEffect::instance, nullptr) << "another bear may come";
    EXPECT_EQ(bear->animation(), "bearstartle");
    // The clip's centre 3 left of and 14 above the walker.
    EXPECT_EQ(bear->x() + 40, walker->x() - 3);
    // The effect is placed by its top left corner, so half the 80 by 100 clip, 40 and 50, is added
    // to reach its centre.
    EXPECT_EQ(bear->y() + 50, walker->y() - 14);
    // Stepping to frame 5 first makes a restart visible: a second press that began the clip anew
    // would put it back on frame 0.
    board.host.step(5);
    bear->startle();
    EXPECT_EQ(bear->frame(), 5) << "a second press changes nothing";

    // 5 and 18 steps make 23, the last frame of the 24-frame clip.
    board.host.step(18);
    EXPECT_TRUE(bear->isDestroyed());
    EXPECT_FALSE(board.tile(0, 0).hasEffect(E::BEAR));
    EXPECT_TRUE(board.tile(0, 0).canBuildOnTile());
    EXPECT_FALSE(walker->isDestroyed()) << "the walker leaves on its own";
    EXPECT_TRUE(walker->visible());
    EXPECT_TRUE(walker->isPathing());
    // A way out as long as the 132.5 way in takes 133 steps at speed 1, so 140 leaves a little
    // room.
    board.host.step(140);
    EXPECT_TRUE(walker->isDestroyed());
}

TEST_F(Bear, APressDuringTheWalkInStillTurnsItBack)
{
    auto bear = bearAt(0, 9);
    // Ten steps are far short of the 133 the walk in needs, so the walker is still on its way when
    // the press comes.
    board.host.step(10);
    const auto walker = bear->walker();
    bear->startle();
    board.host.step(1);
    EXPECT_FALSE(bear->visible()) << "the startle plays hidden";
    // With the step above this makes 41, well past the 23 the startle needs. Though hidden, the
    // clip still runs and its end is what sends the walker off.
    board.host.step(40);
    EXPECT_TRUE(bear->isDestroyed());
    EXPECT_TRUE(walker->isPathing());
    board.host.step(300);
    EXPECT_TRUE(walker->isDestroyed());
}

// Uses a bare board instead of the fixture, which would add the clips, and so sets up the path
// finder itself. With no last frame to wait for, the effect must end within one step and not leave
// the bear stuck on its tile.
TEST(BearWithoutPictures, AStartleWithoutItsClipStillSendsTheBearOff)
{
    Board board; // no bear clips in this cache
    PathFinder::instance()->init(*board.grid);
    auto bear = std::dynamic_pointer_cast<BearEffect>(EffectFactory::createFromType(E::BEAR));
    board.tile(10, 0).addEffect(bear);
    const auto walker = bear->walker();
    ASSERT_NE(walker, nullptr);
    bear->startle();
    board.host.step(1);
    EXPECT_TRUE(bear->isDestroyed());
    EXPECT_TRUE(walker->isPathing());
}

// Removing the effect without a startle destroys the walker as well, unlike after a press, when
// the walker outlives the effect. No step is run, so this holds even for a walker that has only
// just been made.
TEST_F(Bear, ALevelTeardownTakesAStandingBearsWalkerToo)
{
    auto bear = bearAt(10, 0);
    const auto walker = bear->walker();
    board.tile(10, 0).destroyEffectByType(E::BEAR);
    EXPECT_TRUE(walker->isDestroyed());
    EXPECT_EQ(BearEffect::instance, nullptr);
}

// A pipe gives 1 to its side neighbours and 0.5 to its diagonal ones, and the bird listens on its
// own tile and its four side neighbours. For {2, 1} the pipe on (7, 6) gives 0.5 to (6, 5), which
// is beside the bird. For {2, 2} the pipe on (7, 7) reaches no nearer than (6, 6), which is only
// diagonal to it.
TEST(RoostingBird, NoiseOnItsTileOrBesideItMakesItFlyOff)
{
    struct Case {
        int di, dj;
        bool flies;
    };
    // The bird sits on (5, 5); a pipe at the offset.
    const Case cases[] = {
        {2, 0, true},   // the tile between gets 1
        {1, 1, true},   // its own tile gets 0.5 from the corner
        {2, 1, true},   // a side neighbour gets 0.5
        {0, -2, true},  //
        {2, 2, false},  // only a diagonal neighbour hears it
        {3, 0, false},  // too far in a line
    };
    for (const Case& c : cases) {
        // A new board for each case keeps the noise of one pipe from adding to the next.
        Board board;
        addAmbientClips();
        auto bird = std::make_shared<BirdRoosting>();
        board.tile(5, 5).addEffect(bird);
        // Two quiet steps show that the bird stays without noise, so a later take-off is due to
        // the pipe.
        board.host.step(2);
        ASSERT_FALSE(bird->isDestroyed());
        board.lay(5 + c.di, 5 + c.dj, PipeTypes::HORIZONTAL);
        // The noise is spread by an explicit call, and the bird acts on it at its next step, not
        // during the call.
        board.grid->updateNoiseAtTile(board.tile(5 + c.di, 5 + c.dj));
        board.host.step(1);
        EXPECT_EQ(bird->isDestroyed(), c.flies) << c.di << "," << c.dj;
        EXPECT_EQ(board.tile(5, 5).hasEffect(E::BIRD_ROOSTING), !c.flies);
        const auto birds = onScreen<Bird>(board);
        ASSERT_EQ(birds.size(), c.flies ? 1U : 0U) << c.di << "," << c.dj;
        if (c.flies) {
            EXPECT_TRUE(birds[0]->isPathing());
            EXPECT_NE(birds[0]->mask(), nullptr);
        }
    }
}

// The tile is given noise as well as a pipe, so this also checks that the effect's end by the pipe
// wins over a take-off.
TEST(RoostingBird, APipeOnItsOwnTileEndsItWithoutABird)
{
    Board board;
    addAmbientClips();
    auto bird = std::make_shared<BirdRoosting>();
    board.tile(5, 5).addEffect(bird);
    board.lay(5, 5, PipeTypes::HORIZONTAL);
    board.grid->updateNoiseAtTile(board.tile(5, 5));
    board.host.step(1);
    EXPECT_TRUE(bird->isDestroyed());
    EXPECT_TRUE(onScreen<Bird>(board).empty());
}

TEST(RoostingBird, FliesToAPointBeyondTheBoardsSide)
{
    Board board;
    addAmbientClips();
    board.tile(5, 5).addEffect(std::make_shared<BirdRoosting>());
    // Setting the noise directly leaves the random draws as the only thing that decides the
    // flight.
    board.tile(5, 5).noise = 1;
    // The pushes must stay in the order the take-off draws them: first the side, then the height.
    // The second gives 50 + 0.5 * 600 = 350, the y checked below.
    board.host.random().push(0.0);  // the left side
    board.host.random().push(0.5);  // 50 + 300
    board.host.step(1);
    const auto birds = onScreen<Bird>(board);
    ASSERT_EQ(birds.size(), 1U);
    const auto bird = birds[0];
    // It flies on until it is beyond the left side.
    for (int k = 0; k < 400 && !bird->isDestroyed(); ++k) {
        // The position is kept before each step because the bird is destroyed on arrival; the last
        // one kept must lie within 3 of the target.
        const double lastX = bird->x();
        const double lastY = bird->y();
        board.host.step(1);
        if (bird->isDestroyed()) {
            EXPECT_NEAR(lastX, board.grid->x - 100, 3);
            EXPECT_NEAR(lastY, 350, 3);
        }
    }
    // The position checks run only in the step that destroys the bird. Without this line a bird
    // still flying after 400 steps would pass unchecked.
    EXPECT_TRUE(bird->isDestroyed());
}

class Children : public ::testing::Test {
protected:
    void SetUp() override
    {
        addAmbientClips();
        PathFinder::instance()->init(*board.grid);
    }
    Board board;
};

// The three water tiles close the straight way along row 4, so the route has to go round by row 2
// or 6. The second house checks that the nearer one is chosen.
TEST_F(Children, RunHomeAroundAPondFromTheirCornersAndLeaveTheBall)
{
    // The pair on (2, 4)-(3, 4), the house at (6, 4), a pond in between.
    auto left = childrenAt(board, 2, 4);
    const auto right = left->secondTileEffect;
    board.ground(6, 4, T::HOUSE);
    board.ground(9, 0, T::HOUSE); // farther away
    for (int j = 3; j <= 5; ++j) {
        board.ground(4, j, T::WATER_1);
    }
    left->reactToPipes();
    EXPECT_TRUE(left->isDestroyed());
    EXPECT_TRUE(right->isDestroyed());
    EXPECT_FALSE(board.tile(2, 4).hasEffect(E::CHILDREN_PLAYING));
    EXPECT_FALSE(board.tile(3, 4).hasEffect(E::CHILDREN_PLAYING_SECOND_TILE));
    EXPECT_TRUE(board.tile(2, 4).hasEffect(E::CHILDREN_BALL));
    EXPECT_TRUE(board.tile(2, 4).canBuildOnTile());
    EXPECT_TRUE(board.tile(3, 4).canBuildOnTile());
    EXPECT_EQ(board.tile(2, 4).getEffect(E::CHILDREN_BALL)->animation(), "ball");

    const auto blue = onScreen<BlueChild>(board);
    const auto red = onScreen<RedChild>(board);
    ASSERT_EQ(blue.size(), 1U);
    ASSERT_EQ(red.size(), 1U);
    EXPECT_EQ(blue[0]->x(), board.tile(2, 4).x());
    EXPECT_EQ(blue[0]->y(), board.tile(2, 4).y());
    EXPECT_EQ(red[0]->x(), board.tile(3, 4).x());
    // Step by step, never over the water, to the house's corner.
    std::vector<platform::Point> visited;
    for (int k = 0; k < 400 && !blue[0]->isDestroyed(); ++k) {
        // A child is placed by its corner. Adding 32 looks up the tile under its middle, so a
        // child between two tiles counts as on the one it mostly covers.
        auto tile = board.grid->getTileByGlobalCoords(blue[0]->x() + 32, blue[0]->y() + 32);
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->tileI == 4 && tile->tileJ >= 3 && tile->tileJ <= 5, true) << "in the pond";
        // Recorded before the step, so once the child is gone the last entry is where it stood
        // just before it vanished.
        visited.push_back({blue[0]->x(), blue[0]->y()});
        board.host.step(1);
    }
    // Must stop the test on failure: if the child had not arrived, the last entry would not be its
    // end point.
    ASSERT_TRUE(blue[0]->isDestroyed());
    EXPECT_EQ(visited.back().x, board.tile(6, 4).x());
    EXPECT_EQ(visited.back().y, board.tile(6, 4).y());
    EXPECT_EQ(board.state->calls, std::vector<std::string>{});

    // Gone home: poison on their tiles calls no bomber.
    poison(board, 2, 4);
    poison(board, 3, 4);
    board.host.step(2);
    EXPECT_EQ(countCalls(board, "explodePipeline"), 0);
}

// Water on the four side neighbours is enough to cut the house off, so routes do not slip in
// diagonally. A house that cannot be reached still leaves a ball, while no house at all leaves
// none.
TEST_F(Children, AWalledInHouseSendsNoRunnersButTheBallStaysAndNoHouseLeavesNothing)
{
    auto left = childrenAt(board, 2, 4);
    board.ground(8, 8, T::BUNGALOW);
    for (auto [i, j] : {std::pair{7, 8}, {9, 8}, {8, 7}, {8, 9}}) {
        board.ground(i, j, T::WATER_2);
    }
    left->reactToPipes();
    EXPECT_TRUE(left->isDestroyed());
    EXPECT_TRUE(onScreen<BlueChild>(board).empty());
    EXPECT_TRUE(onScreen<RedChild>(board).empty());
    EXPECT_TRUE(board.tile(2, 4).hasEffect(E::CHILDREN_BALL));

    auto lonely = childrenAt(board, 5, 1);
    // Takes away the only house on the board, so the second pair has no home to look for.
    board.ground(8, 8, T::NONE);
    lonely->reactToPipes();
    EXPECT_TRUE(lonely->isDestroyed());
    EXPECT_FALSE(board.tile(5, 1).hasEffect(E::CHILDREN_BALL));
    EXPECT_FALSE(board.tile(6, 1).hasEffect(E::CHILDREN_PLAYING_SECOND_TILE));
}

// Both the terrain and the pipe of the one tile are set in every case, so nothing carries over
// from the case before. A pipe blocks the way even over ground that is otherwise passable, as with
// the tree.
TEST_F(Children, TheirRouteTestLetsThemThroughHousesTreesAndBushesOnly)
{
    struct Case {
        std::string terrain;
        std::string pipe;
        bool passes;
    };
    const Case cases[] = {
        {T::NONE, PipeTypes::NONE, true},         {T::HOUSE, PipeTypes::NONE, true},
        {T::SPLIT_LEVEL_HOUSE, PipeTypes::NONE, true}, {T::TREE_SWING, PipeTypes::NONE, true},
        {T::BUSH_3, PipeTypes::NONE, true},       {T::WATER_5, PipeTypes::NONE, false},
        {T::BARN1, PipeTypes::NONE, false},       {T::CHURCH, PipeTypes::NONE, false},
        {T::NONE, PipeTypes::HORIZONTAL, false},  {T::TREE_1, PipeTypes::VERTICAL, false},
    };
    for (const Case& c : cases) {
        board.ground(1, 1, c.terrain);
        board.lay(1, 1, c.pipe);
        EXPECT_EQ(ChildrenPlayingEffect::isTraversable(board.tile(1, 1)), c.passes) << c.terrain << " " << c.pipe;
    }
}

TEST_F(Children, EachPoisonedHalfSendsOneBomberOnce)
{
    auto left = childrenAt(board, 2, 4);
    poison(board, 2, 4);
    // Three steps on a tile that stays poisoned would show a call repeated each frame; the count
    // must still be 1. The later count of 2 likewise shows that the left half does not call again
    // when the right is poisoned.
    board.host.step(3);
    EXPECT_EQ(countCalls(board, "explodePipeline"), 1);
    EXPECT_TRUE(left->isPoisoned());
    EXPECT_FALSE(left->isDestroyed()) << "the children stay";
    poison(board, 3, 4);
    board.host.step(3);
    EXPECT_EQ(countCalls(board, "explodePipeline"), 2);
    EXPECT_EQ(std::count(board.sounds->played.begin(), board.sounds->played.end(), "cough"), 2);
}

TEST_F(Children, EndingEitherHalfEndsThePairAndAPipeBesideTheRightHalfSendsThemHome)
{
    auto left = childrenAt(board, 2, 4);
    auto right = left->secondTileEffect;
    // Destroys the right half directly: it has to end the left one too and free both effects' hold
    // on the tiles.
    right->destroy();
    EXPECT_TRUE(left->isDestroyed());
    EXPECT_FALSE(board.tile(2, 4).hasEffect(E::CHILDREN_PLAYING));
    EXPECT_TRUE(board.tile(2, 4).canBuildOnTile());

    // Through the left tile's pipe, as the board clears itself.
    left = childrenAt(board, 2, 6);
    right = left->secondTileEffect;
    board.lay(2, 6, PipeTypes::VERTICAL);
    EXPECT_TRUE(right->isDestroyed());
    EXPECT_FALSE(board.tile(3, 6).hasEffect(E::CHILDREN_PLAYING_SECOND_TILE));

    // A pair told twice, once through each half, runs once.
    board.ground(8, 1, T::STORE);
    left = childrenAt(board, 2, 1);
    right = left->secondTileEffect;
    // The right half passes the news on to the left, which starts the run. The local pointers keep
    // both halves alive after they are destroyed, so the two further calls are valid and must do
    // nothing.
    right->reactToPipes();
    left->reactToPipes();
    right->reactToPipes();
    EXPECT_EQ(onScreen<BlueChild>(board).size(), 1U);
    EXPECT_EQ(onScreen<RedChild>(board).size(), 1U);

    // A left half without its partner still plays, runs and ends.
    auto alone = std::make_shared<ChildrenPlayingEffect>();
    board.tile(5, 8).addEffect(alone);
    board.host.step(2);
    alone->reactToPipes();
    EXPECT_TRUE(alone->isDestroyed());
    EXPECT_TRUE(board.tile(5, 8).hasEffect(E::CHILDREN_BALL));
}

// The cap on animals counts by tile: of 500 cows on (3, 3) two stay and 498 go, while the sheep on
// (4, 3) is kept, making 3. Of 500 equal effects on (6, 6) one stays and 499 go.
TEST(LevelFileCaps, AtMostTwoAnimalsATileAndOneEffectOfAKind)
{
    Board board;
    addAmbientClips();
    LevelSave level = boardkit::emptyLevel();
    for (int k = 0; k < 500; ++k) {
        level.animals.push_back({"cow", 3, 3});
        level.effects.push_back({E::BIRD_ROOSTING, 6, 6});
    }
    level.animals.push_back({"sheep", 4, 3});
    // The capture has to exist before the load, because the repair messages are written during it.
    platform::TraceCapture trace;
    board.load(level);
    EXPECT_EQ(board.grid->animals.size(), 3U);
    EXPECT_TRUE(trace.contains("LEVEL FILE REPAIRED: 498 animals beyond 2 a tile left out"));
    EXPECT_TRUE(trace.contains("LEVEL FILE REPAIRED: 499 repeated effects on a tile left out"));
    EXPECT_TRUE(board.tile(6, 6).hasEffect(E::BIRD_ROOSTING));
}

/*
 * Runs groups of protesters on a board one frame at a time and checks how long they stay, what
 * they play and what makes them leave. The fixture registers the clips, loads an empty level and
 * points the path finder and flow controller at the new grid; groups are then made by kind through
 * the factory and put on a tile. Sounds and calls to the game state are recorded by the board, and
 * the tests read them after stepping. The counters for groups of three are static, so the last
 * test checks that they return to zero with the board.
 */
#include "kit/BoardKit.hpp"

#include "actors/Actor.hpp"
#include "board/PathFinder.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/ProtesterAnimations.hpp"
#include "effects/ProtesterGroup.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;
using E = EffectTypes;

namespace {

// Walk clips and the banner: the kit draws protest clips but not these.
void addWalkClips()
{
    using P = ProtesterAnimations;
    for (const std::string* clip : {&P::HIPPIE_WALK, &P::SIGNGUY_WALK, &P::OLD_WALK, &P::RED_WALK, &P::GRRL_WALK,
                                    &P::OV_WALK, &P::UL_WALK, &P::BOL_WALK}) {
        boardkit::addAnimation(*clip, 12, 30, 30);
    }
    boardkit::addAnimation(ProtesterGroup::BANNER_UP, 16);
    boardkit::addAnimation(ProtesterGroup::BANNER_DOWN, 16);
}

// The order matters: the clips are registered before any group can ask for them, and the grid is
// handed on only after the level is loaded. The path finder and flow controller are reached
// through instance(), so each new fixture has to give them its own grid.
struct Protest : Board {
    Protest()
    {
        addWalkClips();
        load(boardkit::emptyLevel());
        PathFinder::instance()->init(*grid);
        FlowController::instance()->init(grid);
    }
    // Group must be a class that the made effect really has, because the result of the cast goes
    // to the tile before the caller can check it. The default base fits walking and stationary
    // groups alike.
    template <class Group = ProtesterGroupBase>
    std::shared_ptr<Group> add(const std::string& kind, int i, int j)
    {
        auto group = std::dynamic_pointer_cast<Group>(EffectFactory::createFromType(kind));
        tile(i, j).addEffect(group);
        return group;
    }
    // The list of played sounds grows as the board runs, so a count of 1 taken after many frames
    // also shows that the sound was not repeated.
    [[nodiscard]] int chants(const std::string& id) const
    {
        return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), id));
    }
    /// Steps frame by frame until the group leaves its tile; the frames that took.
    int framesUntilGone(const ProtesterGroupBase& group, int limit)
    {
        // Steps before it looks, so a group that leaves in the very next update gives 1. If the
        // limit runs out the result is -1, which as a time is about -33 ms and fails the duration
        // checks.
        for (int frame = 1; frame <= limit; ++frame) {
            host.step(1);
            if (group.isDestroyed()) {
                return frame;
            }
        }
        return -1;
    }
};

// At 30 frames a second a frame lasts about 33.3 ms, so 300 frames make 10 seconds.
constexpr double FRAME_MS = 1000.0 / 30;

TEST(ProtesterGroups, WalkingGroupsStayTheirTimeFromWhenTheyAreSentAndChantOnceOnArrival)
{
    struct Row {
        const std::string& kind;
        int seconds;
        const char* chant;
    };
    const Row rows[] = {{E::PROTESTERS_10_SECONDS, 10, "protest1"},
                        {E::PROTESTERS_20_SECONDS, 20, "protest2"},
                        {E::PROTESTERS_30_SECONDS, 30, "protest3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        Protest board;
        auto group = board.add<ProtesterGroup>(row.kind, 2, 4);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(SessionInfo::instance()->protesterCount, 1);
        EXPECT_FALSE(board.tile(2, 4).canBuildOnTile());
        EXPECT_TRUE(group->walkers().front()->isPathing()) << "they walk in from the edge";
        // The limit of 1200 frames is 40 seconds, beyond the longest stay of 30. Counting starts
        // right after the group is added, so the walk in from the edge is part of its stay: the
        // 10-second group must go within about two frames of frame 300.
        const int frames = board.framesUntilGone(*group, 40 * 30);
        EXPECT_NEAR(frames * FRAME_MS, row.seconds * 1000.0, 2 * FRAME_MS);
        EXPECT_EQ(board.chants(row.chant), 1);
        EXPECT_FALSE(board.tile(2, 4).hasEffect(row.kind));
        EXPECT_TRUE(board.tile(2, 4).canBuildOnTile());
        // The tile has let go of the group by now; the test's own pointer keeps it and its walkers
        // readable.
        for (const auto& walker : group->walkers()) {
            EXPECT_TRUE(walker->destroyOnCompletePath) << "the walkers head off the board";
        }
    }
}

TEST(ProtesterGroups, AStationaryGroupsTimeWaitsForTheFirstPipe)
{
    Protest board;
    auto group = board.add(E::STATIONARY_PROTESTERS_30_SECONDS, 5, 5);
    // These 1350 frames are longer than the whole 30-second stay, so a clock that was already
    // running would have removed the group.
    board.host.step(45 * 30);
    EXPECT_FALSE(group->isDestroyed()) << "no pipe yet: still there after 45 s";
    // The pipe goes on a tile away from the group, so the group's leaving is due to its time and
    // not to being built over. The full 30 seconds are then counted from here.
    board.tile(0, 4).setPipe(PipeTypes::HORIZONTAL);
    FlowController::instance()->startCountDown();
    const int frames = board.framesUntilGone(*group, 40 * 30);
    EXPECT_NEAR(frames * FRAME_MS, 30000.0, 2 * FRAME_MS);
    EXPECT_EQ(board.chants("protest1"), 0) << "a stationary group never chants";
}

TEST(ProtesterGroups, PoisonMakesThemCoughCallForABomberAndLeaveInTheSameUpdate)
{
    Protest board;
    auto group = board.add(E::STATIONARY_PROTESTERS_45_SECONDS, 5, 5);
    board.host.step(1);
    // An effect that merely carries the poison's kind is enough to set the group off.
    board.tile(5, 5).addEffect(std::make_shared<boardkit::ProbeEffect>(E::POISONED_TILE));
    board.host.step(1);
    EXPECT_TRUE(group->isDestroyed());
    EXPECT_EQ(board.chants("cough"), 1);
    EXPECT_EQ(board.state->calls, (std::vector<std::string>{"say Farmer peoplePoisoned", "explodePipeline"}));
    // The test still holds the group after it has left; further updates must not make it cough
    // again.
    board.host.step(5);
    EXPECT_EQ(board.chants("cough"), 1);
}

TEST(ProtesterGroups, TimeUpInThePoisonedUpdateJustLeaves)
{
    Protest board;
    auto group = board.add<ProtesterGroup>(E::PROTESTERS_10_SECONDS, 2, 4);
    // 299 frames are about 9967 ms, just short of 10 seconds, so the next update meets both the
    // poison and the end of the stay. The end of the stay has to win, or a cough and calls would
    // be recorded.
    board.host.step(299);
    ASSERT_FALSE(group->isDestroyed());
    board.tile(2, 4).addEffect(std::make_shared<boardkit::ProbeEffect>(E::POISONED_TILE));
    board.framesUntilGone(*group, 5);
    EXPECT_TRUE(group->isDestroyed());
    EXPECT_EQ(board.chants("cough"), 0);
    EXPECT_TRUE(board.state->calls.empty());
}

TEST(ProtesterGroups, TheCameoThreeComesSecondInEachFamilyAndCountsEndWithTheLevel)
{
    std::vector<std::string> first;
    std::vector<std::string> second;
    {
        Protest board;
        auto a = board.add(E::PROTESTERS_30_SECONDS, 2, 2);
        auto b = board.add(E::PROTESTERS_30_SECONDS, 4, 2);
        auto c = board.add(E::STATIONARY_PROTESTERS_60_SECONDS, 6, 6);
        EXPECT_EQ(a->protestSprites()[0]->animation(), ProtesterAnimations::HIPPIE_PROTEST);
        EXPECT_EQ(b->protestSprites()[0]->animation(), ProtesterAnimations::UL_PROTEST);
        EXPECT_EQ(c->protestSprites()[0]->animation(), ProtesterAnimations::HIPPIE_PROTEST)
            << "the families count apart";
        EXPECT_EQ(TripleProtester::instances, 2);
        // Five frames are far less than the shortest stay here, so the groups are still on the
        // board when the block ends. The zeros below therefore come from tearing the board down.
        board.host.step(5);
    }
    EXPECT_EQ(TripleProtester::instances, 0);
    EXPECT_EQ(TripleStationaryProtester::instances, 0);
}

} // namespace

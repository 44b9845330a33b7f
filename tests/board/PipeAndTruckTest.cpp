/*
 * Drives single pipes and the dump truck on a Board and reads back what they show and hold. The
 * pipe tests go from setting a piece or a fill, through building or filling, to replacing it, and
 * check sprites, flags and config along the way. The truck test loads a new board for each case,
 * because the load the truck starts with depends on the level's switch and on what the session
 * remembers of the level before. Effect definitions are shared too, so the test that swaps one
 * sets the collection up again at its end.
 */
#include "kit/BoardKit.hpp"

#include "constants/FillTypes.hpp"
#include "effects/EffectFactory.hpp"
#include "constants/EffectTypes.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;
using boardkit::ProbeEffect;
using P = PipeTypes;
using F = FillTypes;

TEST(Pipe, AFillIsASeparateStoppedSpriteOnTheFillsLayer)
{
    Board board;
    Pipe& pipe = *board.tile(4, 2).pipe;
    board.lay(4, 2, P::BEND_UP_RIGHT);
    pipe.setFillType(F::BEND_RIGHT_UP);
    const auto fill = pipe.fillSprite();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->parent(), board.state);
    EXPECT_EQ(fill->depth, Depths::FILLS);
    EXPECT_EQ(fill->animation(), F::BEND_RIGHT_UP);
    EXPECT_EQ(fill->frame(), 0);
    EXPECT_FALSE(fill->isPlaying());
    EXPECT_DOUBLE_EQ(fill->scaleX(), 1.03);
    // The fill is drawn 3% larger than the pipe, so it moves left by half the extra width of a 65
    // pixel tile: 65 * 0.03 / 2 = 65 * 0.015 = 0.975.
    EXPECT_DOUBLE_EQ(fill->x(), pipe.x() - 65 * 0.015);
    EXPECT_FALSE(pipe.isFilling());
    EXPECT_FALSE(pipe.isFull());
    board.host.step(5); // the play screen does not advance it
    EXPECT_EQ(fill->frame(), 0);

    pipe.full();
    EXPECT_TRUE(pipe.isFull());
    EXPECT_EQ(fill->frame(), fill->maxFrame());

    // A new fill replaces the old sprite; no fill leaves none.
    pipe.setFillType(F::BEND_UP_RIGHT);
    // The variable still names the first sprite, so these checks look at the replaced one and not
    // at its successor.
    EXPECT_TRUE(fill->isDestroyed());
    EXPECT_EQ(fill->parent(), nullptr);
    EXPECT_FALSE(pipe.isFull());
    pipe.setFillType(F::NONE);
    EXPECT_EQ(pipe.fillSprite(), nullptr);
    EXPECT_EQ(pipe.fillConfig, nullptr);

    platform::TraceCapture trace;
    pipe.full();
    EXPECT_TRUE(trace.contains("Error: trying to set pipe to full but no fill type is being handled"));
    EXPECT_FALSE(pipe.isFull());
}

TEST(Pipe, ABuildHidesTheFillAndItsEndRevealsADefect)
{
    Board board;
    int cracks = 0;
    // A crack of the tests' own shows when a hidden defect comes out.
    auto row = std::make_shared<EffectDefinition>(*EffectCollection::getDefinition(EffectTypes::CRACKED_PIPE));
    // The row copies the registered definition and changes just the factory. The lambda refers to
    // a local counter, so the row must not be used once this test has returned.
    row->effectClass = [&cracks] {
        ++cracks;
        return std::make_shared<ProbeEffect>(EffectTypes::CRACKED_PIPE);
    };
    EffectCollection::addDefinition(EffectTypes::CRACKED_PIPE, row);

    Tile& tile = board.tile(3, 3);
    tile.setPipe(P::VERTICAL, true);
    Pipe& pipe = *tile.pipe;
    EXPECT_TRUE(pipe.isBuilding());
    EXPECT_EQ(pipe.buildDelay, Pipe::BUILD_DELAY);
    ASSERT_NE(pipe.buildClip(), nullptr);
    EXPECT_EQ(pipe.buildClip()->animation(), "pipeBuildBVertical");
    pipe.setFillType(F::VERTICAL_DOWN);
    EXPECT_FALSE(pipe.fillSprite()->visible());
    pipe.isBroken = true;

    // Another piece before the build is over: the old defect shows and goes with the old piece.
    tile.setPipe(P::HORIZONTAL);
    // The count rises although the tile ends up without the effect: the crack is created and
    // removed again within the one setPipe call.
    EXPECT_EQ(cracks, 1);
    EXPECT_FALSE(tile.hasEffect(EffectTypes::CRACKED_PIPE));
    EXPECT_FALSE(pipe.isBroken);
    EXPECT_FALSE(pipe.isBuilding());
    EXPECT_EQ(pipe.buildClip(), nullptr);
    EXPECT_EQ(pipe.fillType, F::NONE);

    // A build that ends on its own keeps the crack on the tile and shows the fill.
    tile.setPipe(P::VERTICAL, true);
    pipe.setFillType(F::VERTICAL_UP);
    pipe.isBroken = true;
    // Ends the build by hand, with no frames stepped.
    pipe.setBuilding(false);
    EXPECT_EQ(cracks, 2);
    EXPECT_TRUE(tile.hasEffect(EffectTypes::CRACKED_PIPE));
    EXPECT_TRUE(pipe.fillSprite()->visible());

    // A pipe torn down ends its build without a reveal.
    tile.setPipe(P::VERTICAL, true);
    pipe.isBroken = true;
    pipe.destroy();
    EXPECT_EQ(cracks, 2);

    EffectCollection::init();
}

TEST(Pipe, ThePieceShowsItsArtAndNoTileShowsNothing)
{
    Board board;
    Pipe& pipe = *board.tile(0, 0).pipe;
    pipe.setType(P::HORIZONTAL_RESEVOIR);
    EXPECT_EQ(pipe.animation(), P::HORIZONTAL_RESEVOIR);
    EXPECT_NE(pipe.config, nullptr);
    pipe.setType(P::NONE);
    EXPECT_EQ(pipe.animation(), MovieSprite::NO_ANIMATION);
    EXPECT_EQ(pipe.config, nullptr);
    EXPECT_EQ(pipe.type, P::NONE);
}

TEST(DumpTruck, TheLevelsSwitchShowsItAndAFreshGameSendsItOffLoaded)
{
    struct Case {
        const char* name;
        bool enabled;
        bool previousLevelHadTruck;
        int load;
        std::uint32_t trip;
    };
    // A truck starts loaded just when it is enabled and the previous level had none: it then holds
    // CAPACITY pieces and has half the COOLDOWN behind it.
    const Case cases[] = {
        {"off", false, false, 0, 0},
        {"on, first level of a game", true, false, DumpTruck::CAPACITY, DumpTruck::COOLDOWN / 2},
        {"on, after a won level with the truck", true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        // Must be set before the level is loaded, since the truck's starting load follows from it.
        SessionInfo::instance()->dumpTruckWasEnabledOnPreviousLevel = c.previousLevelHadTruck;
        LevelSave level = boardkit::emptyLevel();
        level.dumpTruckEnabled = c.enabled;
        board.load(level);
        const auto truck = DumpTruck::instance();
        EXPECT_EQ(truck->enabled(), c.enabled);
        EXPECT_EQ(truck->visible(), c.enabled);
        EXPECT_EQ(truck->dumpCount(), c.load);
        EXPECT_EQ(truck->timeSpent(), c.trip);
    }

    auto first = DumpTruck::instance();
    first->destroy();
    EXPECT_NE(DumpTruck::instance(), first);
}

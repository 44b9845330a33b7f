/*
 * Checks how a state walks its sprites in a tick, which sprites it registers, what happens when
 * sprites or the state itself go in the middle of the walk, and how a shake moves the state.
 * States and sprites write their calls into one log, and most tests compare it with the exact list
 * expected. The fixture clears the log after the first tick, so its tests see only what follows.
 * The shake test reads positions instead and feeds the host's random source with scripted numbers.
 */
#include "StateTestKit.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <ostream>

using namespace zozizav;
using statekit::Log;
using statekit::LoggingSprite;
using statekit::LoggingState;

namespace {

/// A state on a root with four registered sprites s0 to s3, after its first tick.
class StateSpritePass : public ::testing::Test {
protected:
    statekit::Game game;
    Log& log = game.log;
    LoggingState* state = nullptr;
    std::vector<std::shared_ptr<LoggingSprite>> sprites;

    void SetUp() override
    {
        // The callback gets the state while the maker is still running, before create() is called
        // on it, so onCreate is set in time to add the sprites.
        game.root->changeState(game.state("S", [this](LoggingState& s) {
            state = &s;
            s.onCreate = [this] {
                for (int i = 0; i < 4; ++i) {
                    sprites.push_back(std::make_shared<LoggingSprite>("s" + std::to_string(i), log));
                    state->addChild(sprites.back());
                }
            };
        }));
        game.host.step(1);
        log.clear();
    }

    // Gives names in the order of the state's own list, matching by pointer. A registered sprite
    // that is not in `sprites` yields no name, so a test puts extra sprites into that vector
    // before asking.
    [[nodiscard]] std::vector<std::string> registered() const
    {
        std::vector<std::string> names;
        for (const auto& s : state->movieSprites()) {
            for (std::size_t i = 0; i < sprites.size(); ++i) {
                if (s == sprites[i]) {
                    names.push_back("s" + std::to_string(i));
                }
            }
        }
        return names;
    }
};

// One change made during the update pass, with the complete log expected of that tick.
struct PassCase {
    const char* what;
    std::function<void(std::vector<std::shared_ptr<LoggingSprite>>&, LoggingState&, Log&)> action; // in s1's update
    Log tick;
};

// googletest prints a parameter through this operator, so a failure shows the description and not
// raw bytes.
std::ostream& operator<<(std::ostream& out, const PassCase& c) { return out << c.what; }

class StateSpritePassCases : public StateSpritePass, public ::testing::WithParamInterface<PassCase> {};

using Sprites = std::vector<std::shared_ptr<LoggingSprite>>;

// A sprite logs its update before its onUpdate runs, so s1 still shows "s1 update" when it
// destroys itself. A sprite that goes after its turn is missing only from the renders; one that
// goes before its turn, such as s2, is missing from both. One that is added gets both in the same
// tick.
const PassCase PASS_CASES[] = {
    {"s1 destroys itself", [](Sprites& s, LoggingState&, Log&) { s[1]->destroy(); },
     {"s0 update", "s1 update", "s2 update", "s3 update", "S update", "s0 render", "s2 render", "s3 render"}},
    {"s1 destroys s0 before it", [](Sprites& s, LoggingState&, Log&) { s[0]->destroy(); },
     {"s0 update", "s1 update", "s2 update", "s3 update", "S update", "s1 render", "s2 render", "s3 render"}},
    {"s1 destroys s2 after it", [](Sprites& s, LoggingState&, Log&) { s[2]->destroy(); },
     {"s0 update", "s1 update", "s3 update", "S update", "s0 render", "s1 render", "s3 render"}},
    {"s1 removes s0 and s3",
     [](Sprites& s, LoggingState& state, Log&) {
         state.removeChild(s[0]);
         // The index is looked up after s0 has gone, because that removal shifts the children
         // behind it.
         state.removeChildAt(state.getChildIndex(s[3].get()));
     },
     {"s0 update", "s1 update", "s2 update", "S update", "s1 render", "s2 render"}},
    {"s1 adds s4",
     [](Sprites& s, LoggingState& state, Log& log) {
         s.push_back(std::make_shared<LoggingSprite>("s4", log));
         state.addChild(s.back());
     },
     {"s0 update", "s1 update", "s2 update", "s3 update", "s4 update", "S update", "s0 render", "s1 render",
      "s2 render", "s3 render", "s4 render"}},
};

} // namespace

// If the list were walked by a plain index, removing s1 at index 1 would move s2 into its place,
// and the step to index 2 would go straight to s3. The expected logs rule that out.
TEST_P(StateSpritePassCases, NoSpriteMissesItsTurnForAnother)
{
    const PassCase& c = GetParam();
    sprites[1]->onUpdate = [this, &c] {
        sprites[1]->onUpdate = nullptr;
        c.action(sprites, *state, log);
    };
    game.host.step(1);
    EXPECT_EQ(log, c.tick);
}

INSTANTIATE_TEST_SUITE_P(Changes, StateSpritePassCases, ::testing::ValuesIn(PASS_CASES));

TEST_F(StateSpritePass, StateDestroyedMidPassStopsAtOnce)
{
    // The capture has to exist before the tick, since the line is traced while the state is being
    // destroyed.
    platform::TraceCapture trace;
    sprites[1]->onUpdate = [this] { state->destroy(); };
    game.host.step(1);
    // Neither s2 nor s3 gets a turn and nothing renders. "S update" is missing because
    // LoggingState::update returns once the base update has left the state destroyed.
    EXPECT_EQ(log, (Log{"s0 update", "s1 update", "S destroy"}));
    EXPECT_TRUE(state->isDestroyed());
    EXPECT_TRUE(state->movieSprites().empty());
    EXPECT_EQ(state->numChildren(), 0);
    for (const auto& s : sprites) {
        EXPECT_TRUE(s->isDestroyed());
    }
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"State destroyed: [object S]"}));
}

TEST_F(StateSpritePass, OnlyDirectMovieSpritesRegisterAndEachOnce)
{
    state->addChild(sprites[2]); // again: moves it to the top, still registered once
    auto holder = std::make_shared<platform::Sprite>();
    auto nested = std::make_shared<LoggingSprite>("nested", log);
    holder->addChild(nested);
    state->addChildAt(holder, 0);
    auto extra = std::make_shared<LoggingSprite>("s4", log);
    sprites.push_back(extra);
    state->addChildAt(extra, 1);
    // The list keeps the order of registration, not of display: s2 was moved to the top and s4 put
    // in at child index 1, yet neither changes place here.
    EXPECT_EQ(registered(), (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4"}));

    // A sprite taken by another container leaves the list.
    holder->addChild(sprites[0]);
    state->removeChildAt(state->getChildIndex(sprites[3].get()));
    EXPECT_EQ(registered(), (std::vector<std::string>{"s1", "s2", "s4"}));

    state->update();
    // Calling update() directly leaves out the renders. The log also shows that the nested sprite
    // gets no turn, which registered() could not show because that sprite is not in `sprites`.
    EXPECT_EQ(log, (Log{"s1 update", "s2 update", "s4 update", "S update"}));
}

TEST(StateTick, ATickUpdatesThenRendersAndAMarkedStateGoesAfterIt)
{
    statekit::Game game;
    LoggingState* state = nullptr;
    std::shared_ptr<LoggingSprite> sprite;
    game.root->changeState(game.state("A", [&](LoggingState& s) {
        state = &s;
        s.onCreate = [&] {
            sprite = std::make_shared<LoggingSprite>("m", game.log);
            s.addChild(sprite);
        };
    }));
    game.host.step(1);
    EXPECT_EQ(game.take(), (Log{"A create", "m update", "A update", "m render"}));
    game.root->setPaused(true);
    game.host.step(2);
    EXPECT_TRUE(game.take().empty()); // paused: the sprites neither advance nor redraw
    game.root->setPaused(false);
    // Marking does not end the state at once: it still gets a full update and render in the next
    // tick, and "A destroy" comes last.
    state->prepForDestroy();
    game.host.step(1);
    EXPECT_EQ(game.take(), (Log{"m update", "A update", "m render", "A destroy"}));
    EXPECT_TRUE(sprite->isDestroyed());
    EXPECT_EQ(game.root->numChildren(), 0);
    game.host.step(1);
    EXPECT_TRUE(game.take().empty());
}

TEST(StateShake, DisplacedForAllButTheLastTickThenBackAtRest)
{
    platform::HeadlessHost host;
    Log log;
    auto state = std::make_shared<LoggingState>("S", log);
    state->setPosition(10, 20);
    // Each tick draws x's sign and size, then y's: +4 and -4 with these.
    auto script = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            for (double r : {0.0, 0.99, 0.5, 0.99}) {
                host.random().push(r);
            }
        }
    };
    auto at = [&] { return std::make_pair(state->x(), state->y()); };
    const auto rest = std::make_pair(10.0, 20.0);
    // From rest at (10, 20), +4 on x and -4 on y give (14, 16).
    const auto shaken = std::make_pair(14.0, 16.0);

    script(3);
    state->shake(3);
    state->update();
    EXPECT_EQ(at(), shaken);
    state->update();
    EXPECT_EQ(at(), shaken);
    state->update();
    EXPECT_EQ(at(), rest);
    EXPECT_FALSE(state->isShaking());
    // Three ticks were scripted at four numbers each. None of the twelve is left, so the last tick
    // draws too, although it ends at rest.
    EXPECT_EQ(host.random().remaining(), 0u);

    // A shake restarted mid-run keeps the first one's rest position.
    script(20);
    state->shake(15);
    for (int i = 0; i < 5; ++i) {
        state->update();
    }
    state->shake(15);
    int displaced = 0;
    for (int i = 0; i < 15; ++i) {
        state->update();
        displaced += at() == shaken ? 1 : 0;
    }
    // The restart begins at the displaced (14, 16). Taken as the new rest, that would give shakes
    // at (18, 12) and an end at (14, 16). Instead 14 of the 15 ticks land on the old spot and the
    // last returns to (10, 20).
    EXPECT_EQ(displaced, 14);
    EXPECT_EQ(at(), rest);

    // No ticks, no displacement: the one step draws and puts it straight back.
    state->shake(0);
    state->update();
    EXPECT_EQ(at(), rest);
    EXPECT_FALSE(state->isShaking());
    state->destroy();
}

/*
 * Runs VantorGame roots on a headless host and checks instance handling, state switching, pausing
 * and waking. A state change is only requested by changeState(); the host's next frames carry it
 * out, so the tests step the host and then compare the log the states wrote. Game supplies the
 * host, the root and that log, and take() hands over the entries gathered since the last call.
 * Pausing by the window or a device key also sets the stage's frame rate to 0, so input is still
 * delivered but no frames run until something wakes the game.
 */
#include "StateTestKit.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using statekit::Game;
using statekit::Log;
using platform::Keyboard;
using platform::WindowInput;

TEST(RootGame, InstanceNeedsARootAndTheFirstRootIsIt)
{
    EXPECT_THROW((void)VantorGame::instance(), std::logic_error);
    {
        auto first = std::make_shared<statekit::TestRoot>();
        auto second = std::make_shared<statekit::TestRoot>();
        EXPECT_EQ(&VantorGame::instance(), first.get());
        first->destroy();
        // The second root is still alive here but doesn't move up to take the place of the first.
        EXPECT_EQ(VantorGame::instanceIfAny(), nullptr);
        second->destroy();
    }
    {
        // A root that is dropped without destroy() does not leave a dangling instance.
        auto root = std::make_shared<statekit::TestRoot>();
    }
    EXPECT_THROW((void)VantorGame::instance(), std::logic_error);
}

TEST(RootGame, CreateMustBeOverridden)
{
    platform::HeadlessHost host;
    auto root = std::make_shared<VantorGame>();
    try {
        // Reaching the stage is what makes the root call create(), so the error comes out of
        // addChild().
        host.stage().addChild(root);
        ADD_FAILURE() << "the base create ran without an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "VantorGame.create() is being called. It should be overridden by an extending class.");
    }
    // Gives up the instance before Game makes a root of its own.
    root->destroy();

    Game game;
    EXPECT_EQ(game.root->creates, 1);
    game.root->changeState([] { return std::make_shared<BasicState>(); });
    try {
        // The state is built during the frame, not in changeState(), so its error surfaces from
        // step().
        game.host.step(1);
        ADD_FAILURE() << "the base create ran without an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "BasicState.create() is being called. It should be overridden by an extending class.");
    }
}

namespace {
// Overrides nothing but create(), which is needed because the base version throws. Its class name
// is what the test reads back, without the namespace around it.
class NamedByItsClass : public BasicState {
protected:
    void create() override {}
};
} // namespace

TEST(RootGame, StatesAreNamedByTheirClass)
{
    Game game;
    platform::TraceCapture trace;
    game.root->changeState<NamedByItsClass>();
    game.host.step(1);
    EXPECT_EQ(game.root->getState()->stateName(), "NamedByItsClass");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"State instanced: [object NamedByItsClass]"}));
}

TEST(RootGame, SwitchWaitsForOneMoreTickOfTheOldState)
{
    Game game;
    platform::TraceCapture trace;
    // Filled by the set-up callback when A is made. It doesn't own the state, so it's read only
    // while A is the current one.
    statekit::LoggingState* a = nullptr;
    game.root->changeState(game.state("A", [&](statekit::LoggingState& s) { a = &s; }));
    EXPECT_EQ(game.root->getState(), nullptr);
    game.host.step(1);
    // Built on the next frame: create and at once the first tick, with `game` already set.
    EXPECT_EQ(game.take(), (Log{"A create", "A update"}));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->gameSetInCreate);
    EXPECT_EQ(game.root->getState()->stateName(), "A");
    EXPECT_TRUE(trace.contains("State instanced: [object A]"));
    game.host.step(1);
    EXPECT_EQ(game.take(), (Log{"A update"}));

    // Two requests between frames: the first wins.
    bool cMade = false;
    game.root->changeState(game.state("B"));
    game.root->changeState(game.state("C", [&](statekit::LoggingState&) { cMade = true; }));
    EXPECT_EQ(game.root->getState()->stateName(), "A"); // still the old one until the switch
    game.host.step(1);
    // One frame holds the whole switch: A gets a last update, is destroyed, and B is created and
    // updated straight away.
    EXPECT_EQ(game.take(), (Log{"A update", "A destroy", "B create", "B update"}));
    // The factory for C was never run, so a refused request costs nothing.
    EXPECT_FALSE(cMade);
    EXPECT_EQ(game.root->getState()->stateName(), "B");
    // The old state was taken off the root; only B remains as a child.
    EXPECT_EQ(game.root->numChildren(), 1);
    EXPECT_TRUE(trace.contains("State destroyed: [object A]"));
    game.host.step(2);
    EXPECT_EQ(game.take(), (Log{"B update", "B update"}));

    // A request from the state's own update: the rest of that tick is the old state's last.
    auto b = std::dynamic_pointer_cast<statekit::LoggingState>(game.root->getState());
    b->onUpdate = [&] { game.root->changeState(game.state("D")); };
    game.host.step(1);
    // Unlike a request made between frames, this one comes when the tick is already under way. B
    // is destroyed at the end of it and D is built on the following frame.
    EXPECT_EQ(game.take(), (Log{"B update", "B destroy"}));
    game.host.step(1);
    EXPECT_EQ(game.take(), (Log{"D create", "D update"}));
}

TEST(RootGame, PausedRequestWaitsButAFirstStateStartsWhilePaused)
{
    Game game;
    game.root->setPaused(true);
    game.root->changeState(game.state("A"));
    game.host.step(1);
    // With no current state there is nothing to freeze, so A is built and gets its first tick; the
    // three steps after that bring no more updates.
    EXPECT_EQ(game.take(), (Log{"A create", "A update"}));
    game.host.step(3);
    EXPECT_TRUE(game.take().empty());

    game.root->changeState(game.state("B"));
    game.host.step(5);
    // A running state can't be replaced while paused, because the switch waits for one more tick
    // of the old state.
    EXPECT_TRUE(game.take().empty());
    EXPECT_FALSE(game.root->getState()->isDestroyed());
    EXPECT_EQ(game.root->getState()->stateName(), "A");

    game.root->setPaused(false);
    game.host.step(1);
    // The request for B was kept during the pause and is carried out on the first frame after it.
    EXPECT_EQ(game.take(), (Log{"A update", "A destroy", "B create", "B update"}));
}

TEST(RootGame, DebugDisablePausingKeepsTheFlagClear)
{
    Game game;
    VantorGame::debugDisablePausing = true;
    game.root->setPaused(true);
    // Read into a local so that the static flag can be put back before the check; it would
    // otherwise affect later tests.
    bool paused = game.root->isPaused();
    VantorGame::debugDisablePausing = false;
    EXPECT_FALSE(paused);
    game.root->setPaused(true);
    EXPECT_TRUE(game.root->isPaused());
}

TEST(RootGame, WindowDeactivationStopsTheFramesUntilActivation)
{
    Game game;
    game.root->changeState(game.state("A"));
    game.host.step(1);
    // Discards the entries for creating A, so that the log shows only what happens after the focus
    // change.
    game.take();

    game.host.windowChange(WindowInput::Change::FocusLost);
    game.host.step(1); // delivered first; that frame runs paused
    EXPECT_TRUE(game.root->isPaused());
    EXPECT_EQ(game.host.stage().frameRate(), 0);
    long long frames = game.host.framesRun();
    // step() still works through the host at rate 0, but none of the twenty steps counts as a
    // frame.
    game.host.step(20);
    EXPECT_EQ(game.host.framesRun(), frames);
    EXPECT_TRUE(game.take().empty());

    game.host.windowChange(WindowInput::Change::FocusGained);
    game.host.step(1); // the activation arrives; frames run again from the next step
    EXPECT_FALSE(game.root->isPaused());
    EXPECT_EQ(game.host.stage().frameRate(), 30);
    game.host.step(1);
    EXPECT_EQ(game.take(), (Log{"A update"}));
}

TEST(RootGame, DeviceKeysFreezeAndTheNextPressWakesWithoutReachingAnything)
{
    // The ways to wake the game: a key, a press on a child of the root, and a press on empty
    // stage. Each is tried with each device key in a new Game, so no frozen state carries over.
    enum class Wake { Key, PointerOnChild, PointerOnStage };
    for (unsigned deviceKey : {Keyboard::MENU, Keyboard::BACK, Keyboard::SEARCH}) {
        for (Wake wake : {Wake::Key, Wake::PointerOnChild, Wake::PointerOnStage}) {
            SCOPED_TRACE(testing::Message() << "key " << deviceKey << " wake " << int(wake));
            Game game;
            platform::Stage& stage = game.host.stage();
            auto button = std::make_shared<platform::Shape>();
            button->graphics().beginFill(0xFF0000);
            button->graphics().drawRect(0, 0, 100, 100);
            button->graphics().endFill();
            game.root->addChild(button);
            auto field = std::make_shared<platform::Shape>();
            game.root->addChild(field);
            // A pointer press may move the focus, so a known object holds it to show that the
            // waking press changed nothing.
            stage.setFocus(field);
            Log presses;
            button->addEventListener(platform::MouseEvent::MOUSE_DOWN, [&](platform::Event&) {
                presses.push_back("button down");
            });
            // Registered on the stage after the root set up its own handling, so these listeners
            // notice a waking press unless the root stops it from going further.
            stage.addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                   [&](platform::Event&) { presses.push_back("stage down"); });
            stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, [&](platform::Event& e) {
                presses.push_back("key " + std::to_string(static_cast<platform::KeyboardEvent&>(e).keyCode));
            });

            game.host.keyDown(deviceKey);
            game.host.step(1);
            EXPECT_TRUE(game.root->isPaused());
            EXPECT_EQ(stage.frameRate(), 0);
            // The device key's own press may have been logged before the freeze; only what follows
            // matters.
            presses.clear();

            game.host.keyDown(deviceKey, false, true); // the held key's repeat wakes nothing
            game.host.step(1);
            EXPECT_TRUE(game.root->isPaused());

            switch (wake) {
            case Wake::Key: game.host.keyDown(Keyboard::letter('Q')); break;
            // The button covers (0, 0) to (100, 100), so (50, 50) hits it and (500, 500) below
            // misses it.
            case Wake::PointerOnChild: game.host.pointerDown(50, 50); break;
            case Wake::PointerOnStage: game.host.pointerDown(500, 500); break;
            }
            game.host.step(1);
            EXPECT_FALSE(game.root->isPaused());
            EXPECT_EQ(stage.frameRate(), 30);
            // front() is evaluated only if the check fails, when the list has at least one entry.
            EXPECT_TRUE(presses.empty()) << presses.front();
            EXPECT_EQ(stage.focus(), field);

            // Awake, presses go where they always went.
            game.host.pointerUp(50, 50);
            game.host.pointerDown(50, 50);
            game.host.keyDown(Keyboard::letter('Q'));
            game.host.step(1);
            // The press reaches the button first and then bubbles up to the stage; 81 is the key
            // code of Q.
            EXPECT_EQ(presses, (Log{"button down", "stage down", "key 81"}));
        }
    }
}

TEST(RootGame, DestroyDropsTheStageSubscriptions)
{
    Game game;
    game.root->destroy();
    EXPECT_THROW((void)VantorGame::instance(), std::logic_error);
    // With a live root this key would freeze the stage at rate 0. The rate staying at 30 shows
    // that the destroyed root no longer listens.
    game.host.keyDown(Keyboard::MENU);
    game.host.step(1);
    EXPECT_EQ(game.host.stage().frameRate(), 30);
}

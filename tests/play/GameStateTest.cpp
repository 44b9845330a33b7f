// The play state in the real application: building the level of the game
// record's index, the order of a step of play, the opening line, the budget
// estimate, the music world, the level's end with its scores, saved progress
// and board picture, and the way back to the title menu.
#include "kit/AppKit.hpp"
#include "kit/BoardKit.hpp"
#include "reactions/ReactionKit.hpp"

#include "board/PathFinder.hpp"
#include "collections/SpeechCollection.hpp"
#include "constants/Depths.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/media/NullAudioDevice.hpp"
#include "platform/media/PngCodec.hpp"
#include "play/GameState.hpp"
#include "reactions/Boss.hpp"
#include "reactions/TutorialCursor.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameConstants.hpp"
#include "settings/SavedSettings.hpp"
#include "states/MenuState.hpp"
#include "ui/CustomButton.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationMap.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zozizav {
namespace {

using shellkit::configWith;
using shellkit::TempFolders;

/// A play state that writes down the steps of play and the lines it is asked to say,
/// and whose bomber count the test sets.
class RecordingGameState : public GameState {
public:
    // Filled by the overrides in the order they run. The state has already been stepped once when
    // a test gets it, so the tests clear this before the step they watch.
    std::vector<std::string> steps;
    std::vector<std::string> lines;
    // Returned by pipelineThreatLives(). While it is true, a win is held and not taken.
    bool bomberLives = false;
    // Returned by farmerThreat() and so the source of the farmer's stars: 4 gives one star.
    int threat = 0;

    [[nodiscard]] std::string stateName() const override { return "RecordingGameState"; }
    // Does not call the GameState version, so no bubble appears and nothing pauses the game. The
    // two further texts are ignored, and a speaker other than the boss is written down as the
    // farmer.
    void say(Speaker speaker, const std::string& id, const std::string& = {}, const std::string& = {}) override
    {
        lines.push_back((speaker == Speaker::Boss ? "Boss " : "Farmer ") + id);
    }

protected:
    // The comma records the name first and then runs the real step. Only the board, the opening
    // line and the held win go on to GameState; the other steps end at the record, so those parts
    // of play stand still in these tests.
    void updateBoard() override { record("board"), GameState::updateBoard(); }
    void updateReactions() override { record("reactions"); }
    void updateFlow() override { record("flow"); }
    void updateHud() override { record("hud"); }
    void updateSpeech() override { record("speech"); }
    void startFlowWhenComplete() override { record("startFlow"); }
    // The real method must run here, since it counts down to the opening line that a test waits
    // for.
    void levelStartSpeechUpdate() override { record("openingLine"), GameState::levelStartSpeechUpdate(); }
    void idleUpdate() override { record("idle"); }
    // Passed on as well: a held win is taken in this step, and without the call it would stay
    // held.
    void takeHeldWin() override { record("heldWin"), GameState::takeHeldWin(); }
    [[nodiscard]] bool pipelineThreatLives() const override { return bomberLives; }
    [[nodiscard]] std::int32_t farmerThreat() const override { return threat; }

private:
    void record(const char* step) { steps.emplace_back(step); }
};

class Play : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        TempFolders::write(folders.app / "config.xml", configWith(""));
        start();
        ASSERT_TRUE(stepUntilState("MenuState"));
        for (const char* name : {"01", "02", "03", "04", "05", "09", "17", "elsewhere"}) {
            addLevel(name, boardkit::emptyLevel());
        }
    }

    // The level is passed by value, so the name is set on a copy. It needs both places: the order
    // turns an index into a name, and the store turns the name into a level. With either missing,
    // the level cannot be built.
    static void addLevel(const std::string& name, LevelSave level)
    {
        level.name = name;
        LoadedLevels::addLevel(std::make_shared<LevelSave>(std::move(level)));
        GameConstants::LEVEL_ORDER.push_back(name);
    }
    static int indexOf(const std::string& name)
    {
        // With the order filled by SetUp alone, "01" is 0, "05" is 4 and "elsewhere" is 7. A name
        // not in the order gives the order's size, an index past its end.
        const auto& order = GameConstants::LEVEL_ORDER;
        return static_cast<int>(std::find(order.begin(), order.end(), name) - order.begin());
    }

    /// The real play state on the level of that name, built and stepped once.
    GameState* play(const std::string& name)
    {
        // playLevel() takes no level, so the session record has to name it beforehand.
        SessionInfo::instance()->levelIndex = indexOf(name);
        session->game().playLevel();
        // An ASSERT cannot be used in a function that returns a value. The failure is noted here,
        // and the caller must check the pointer before using it.
        EXPECT_TRUE(stepUntilState("GameState"));
        return GameState::current();
    }
    /// The recording play state on the level of that name.
    RecordingGameState* record(const std::string& name)
    {
        SessionInfo::instance()->levelIndex = indexOf(name);
        // Changes the state directly, because playLevel() would make the real GameState and not
        // the recording one.
        session->game().changeState<RecordingGameState>();
        EXPECT_TRUE(stepUntilState("RecordingGameState"));
        // Null if another kind of state is on show, so callers check before they touch its fields.
        return dynamic_cast<RecordingGameState*>(GameState::current());
    }

    static SavedData saved() { return SavedData(SavedSettings::SAVE_NAME); }
};

TEST_F(Play, BuildsTheLevelOfTheGameRecordsIndexAndStepsItOnce)
{
    // A wrong budget and a closed lock are left lying here on purpose: building the level has to
    // replace the one and open the other.
    SessionInfo::instance()->budget = 12345;
    GameSettings::gameLockedforEndOfRound = true;
    GameState* state = play("02");
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->isBuilt());
    // The countdown starts at 75 and the one step already made has taken 1 off.
    EXPECT_EQ(state->speechOnLoadDelay(), 74);
    EXPECT_EQ(SessionInfo::instance()->levelName, "02");
    EXPECT_EQ(state->getGrid()->name, "02");
    EXPECT_NE(PathFinder::instanceIfAny(), nullptr);
    ASSERT_NE(FlowController::instanceIfAny(), nullptr);
    EXPECT_FALSE(FlowController::instance()->getChain().empty());
    EXPECT_FALSE(GameSettings::gameLockedforEndOfRound);
    // Level "02" has a budget of its own in the table; it replaces the estimate.
    EXPECT_EQ(SessionInfo::instance()->budget, GameSettings::setBudgetForLevel("02", -1));
    // The entry is written as soon as the level is built, before anything is won or lost.
    EXPECT_TRUE(saved().getBool(SavedSettings::getSaveNameForLevelPlayed(indexOf("02")), false));

    auto truck = DumpTruck::instanceIfAny();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->parent(), state);
    // Parked there; a fresh game record has sent it off loaded, so it is already at the far end.
    EXPECT_EQ(truck->startX, 155 + 8 * 65);
    // 120 - 1.5 * 65 is 22.5. The start is a whole number, cut to 22, while y below keeps the
    // half.
    EXPECT_EQ(truck->startY, int(120 - 1.5 * 65));
    EXPECT_DOUBLE_EQ(truck->y(), 120 - 1.5 * 65);
    EXPECT_EQ(state->background()->parent(), state);
    EXPECT_EQ(state->background()->depth, Depths::BACKGROUND_ANIMATED);
    EXPECT_EQ(state->previewPipe()->parent(), state);
    EXPECT_EQ(state->previewPipe()->depth, Depths::PREVIEW_PIPE);
    EXPECT_FALSE(state->previewPipe()->mouseEnabled());
    // The gutters stand above the state, on the root.
    ASSERT_NE(state->gutters(), nullptr);
    EXPECT_EQ(state->gutters()->parent(), &session->game());
}

TEST_F(Play, ALevelThatCannotBeBuiltReturnsToTheTitleMenu)
{
    LevelSave refused = boardkit::emptyLevel();
    refused.startI = 40; // off the board
    addLevel("refused", refused);
    // This name goes into the order alone, so its index is valid but leads to no level.
    GameConstants::LEVEL_ORDER.push_back("not in the store");
    const int refusedIndex = indexOf("refused");
    // Four ways to fail, in turn: a start off the board, a name without a level, an index one past
    // the end of the order and an index below zero.
    for (int index : {refusedIndex, refusedIndex + 1, refusedIndex + 2, -1}) {
        SCOPED_TRACE(index);
        // A new capture for each round, so a message from an earlier round cannot satisfy this
        // one.
        platform::TraceCapture trace;
        SessionInfo::instance()->levelIndex = index;
        // The helper play() would not do here, as it expects a GameState to come on show and stay.
        session->game().playLevel();
        host.step(2);
        EXPECT_TRUE(trace.contains("LEVEL NOT BUILT"));
        EXPECT_TRUE(stepUntilState("MenuState", 10));
    }
}

TEST_F(Play, AStepOfPlayRunsItsPartsInOrderAndNoneWhilePaused)
{
    RecordingGameState* state = record("01");
    ASSERT_NE(state, nullptr);
    // Drops what the first step, made while the state was opened, has recorded.
    state->steps.clear();
    host.step(1);
    // The held win comes last, so a win whose hold ends is taken only after the rest of that
    // frame's parts have run.
    const std::vector<std::string> order = {"board", "reactions", "flow",        "hud",
                                            "speech", "startFlow", "openingLine", "idle", "heldWin"};
    EXPECT_EQ(state->steps, order);
    state->steps.clear();
    session->game().setPaused(true);
    host.step(3);
    EXPECT_TRUE(state->steps.empty());
    session->game().setPaused(false);
}

TEST_F(Play, TheOpeningLineComesOnTheSeventyFifthUpdate)
{
    for (const auto& [id, target] : {std::pair{"17", "farmer"}, std::pair{"09", "nobody"}}) {
        // Level "17" gets a line for the farmer and "09" one whose target is no speaker. Level
        // "01" gets none here, so both ways of saying nothing are covered.
        auto line = std::make_shared<SpeechDefinition>();
        line->type = id;
        line->target = target;
        SpeechCollection::addDefinition(id, line);
    }
    // At "17" the boss speaks first, with a line that has its own id, and then the farmer says the
    // level's line.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"17", {"Boss pipeOnRoad", "Farmer 17"}}, {"09", {}}, {"01", {}}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        RecordingGameState* state = record(level);
        ASSERT_NE(state, nullptr);
        host.step(73); // updates 2 to 74
        EXPECT_TRUE(state->lines.empty());
        // 75 less the 74 updates made so far.
        EXPECT_EQ(state->speechOnLoadDelay(), 1);
        host.step(1);
        EXPECT_EQ(state->lines, expected);
        // The line must be said once, so five more updates may add nothing. The counter then rests
        // at -1 and does not run on down.
        host.step(5);
        EXPECT_EQ(state->lines, expected);
        EXPECT_EQ(state->speechOnLoadDelay(), -1);
        // The next round waits for a state by name. Had this one stayed on show, the wait would
        // end at once with the old level.
        session->game().changeState<MenuState>();
        ASSERT_TRUE(stepUntilState("MenuState"));
    }
}

TEST_F(Play, InArcadeModeEnterPopsTheTutorialBubbleThatHoldsTheGame)
{
    // The catalog outlives the test: it gets back what it held, or a line for nobody.
    struct PutBack {
        // Read when the object is made, before the test puts in its own line. The destructor also
        // runs when a failed ASSERT leaves the test early.
        std::shared_ptr<const SpeechDefinition> before = SpeechCollection::getDefinition("01");
        ~PutBack()
        {
            // Used when there was no definition before: the line stays in the catalog but has no
            // target, so nobody says it.
            auto nobody = std::make_shared<SpeechDefinition>();
            nobody->type = "01";
            SpeechCollection::addDefinition("01", before ? before : nobody);
        }
    } putBack;
    auto line = std::make_shared<SpeechDefinition>();
    line->type = "01";
    line->target = "boss";
    SpeechCollection::addDefinition("01", line);
    reactionkit::addClip("SpeechBubble", 10, false, 152, 192);
    reactionkit::addClip("SpeechBubblePop", 8, false, 152, 192);
    GameSettings::arcadeModeActive = true;
    // A destructor sets the static switch back, so arcade mode does not reach later tests when an
    // ASSERT fails.
    struct MouseModeAfter {
        ~MouseModeAfter() { GameSettings::arcadeModeActive = false; }
    } mouseModeAfter;
    // As the arcade title leaves it: on the stage, its frame hidden.
    auto cursor = JoystickCursor::instance();
    host.stage().addChild(cursor);
    // The frame starts hidden so that the last check means something: it can be showing then only
    // if play has turned it on.
    cursor->setShowFocus(false);
    GameState* state = play("01");
    ASSERT_NE(state, nullptr);
    // The opening line is the level's tutorial: once its bubble stands, the game waits.
    for (int i = 0; i < 200 && !session->game().isPaused(); ++i) {
        host.step();
    }
    // The loop also ends after 200 steps without a pause, and that case stops here. 75 updates
    // pass before the line is said, and the rest leaves room for the bubble to open.
    ASSERT_TRUE(session->game().isPaused());
    ASSERT_NE(cursor->navigationMap(), nullptr);
    const auto bubbleFocus = cursor->navigationMap()->currentFocus();
    ASSERT_NE(bubbleFocus, nullptr);
    EXPECT_EQ(bubbleFocus->parent(), Boss::instance().get()) << "the cursor stands on the boss's bubble";
    // Steps past the frames in which the tutorial cursor is disabled, so that Enter is not pressed
    // too early. The game is still paused meanwhile.
    host.step(TutorialCursor::DISABLE_FRAMES);
    // No step lies between down and up, so the key event itself has to count; a check of held keys
    // once a frame would miss it.
    host.keyDown(platform::Keyboard::ENTER);
    host.keyUp(platform::Keyboard::ENTER);
    host.step();
    EXPECT_FALSE(session->game().isPaused());
    // With the bubble gone, the cursor must not keep a focus on something that is no longer there.
    EXPECT_EQ(cursor->navigationMap()->currentFocus(), nullptr);
    EXPECT_TRUE(cursor->showFocus());
}

TEST_F(Play, TheBudgetEstimateCountsRoadTilesTwice)
{
    // Two road columns stand across the board, so that only the buildable search finds the way.
    LevelSave level = boardkit::emptyLevel(PipeTypes::START_RIGHT, 0, 4, PipeTypes::END_RIGHT, 8, 4);
    // Columns 3 and 5 are filled over all ten rows, one with each kind of road, so a way from left
    // to right has to cross both.
    for (int j = 0; j < 10; ++j) {
        level.terrainTypes[3][std::size_t(j)] = TerrainTypes::ROAD_VERTICAL;
        level.terrainTypes[5][std::size_t(j)] = TerrainTypes::DIRT_ROAD_VERTICAL;
    }
    addLevel("roads", level);
    GameState* state = play("roads");
    ASSERT_NE(state, nullptr);
    // Row 4 from column 0 to column 8 is 9 tiles. The two road tiles count once more each, which
    // makes 11.
    EXPECT_DOUBLE_EQ(state->calculateBudget(), 11 * GameSettings::pipeCost);
    // A name outside the budget table keeps the estimate.
    EXPECT_EQ(SessionInfo::instance()->budget, 11 * GameSettings::pipeCost);
}

TEST_F(Play, EachRegionPlaysItsMusicWorld)
{
    // "elsewhere" belongs to no region and sets no world of its own. Its 3 is the world that was
    // set before it.
    const std::pair<std::string, int> cases[] = {{"01", 1}, {"09", 2}, {"17", 3}, {"elsewhere", 3}};
    for (const auto& [level, world] : cases) {
        SCOPED_TRACE(level);
        ASSERT_NE(play(level), nullptr);
        EXPECT_EQ(PipeMusic::instance().worldSet(), world);
        EXPECT_TRUE(PipeMusic::instance().isPlaying(PipeMusic::AMBIENCE));
        session->game().changeState<MenuState>();
        ASSERT_TRUE(stepUntilState("MenuState"));
        // The world is set by hand after the return to the menu, so the next case does not depend
        // on what the menu left.
        if (level == "17") {
            PipeMusic::instance().setWorldMusic(3); // the world before the unnamed level
        }
    }
}

TEST(PlayScores, StarsForTheBossAndTheFarmer)
{
    // There is no fixture here, so the test ends the Run scope itself, before and after, to keep
    // its budget and bonus apart from other tests.
    Scopes::end(Scope::Run);
    // The values sit on the borders: above 0 gives three stars, 0 down to -199 two, and -200 or
    // less one.
    const std::pair<int, int> boss[] = {{1, 3}, {0, 2}, {-199, 2}, {-200, 1}, {-1000, 1}};
    for (const auto& [money, stars] : boss) {
        SCOPED_TRACE(money);
        // The quick-completion bonus counts as money.
        SessionInfo::instance()->budget = money - 50;
        // For -200 the budget is -250 and the bonus brings it back up. Without the bonus the case
        // of 1 would count as -49 and lose a star.
        SessionInfo::instance()->quickCompleteBonus = 50;
        EXPECT_EQ(GameState::calculateBossScore(), stars);
    }
    // The position is the threat: 0 and 1 give three stars, 2 and 3 two, 4 and 5 one.
    const int farmer[] = {3, 3, 2, 2, 1, 1};
    for (int threat = 0; threat <= 5; ++threat) {
        EXPECT_EQ(GameState::calculateFarmerScore(threat), farmer[threat]) << threat;
    }
    Scopes::end(Scope::Run);
}

TEST_F(Play, AWinScoresSavesProgressAndThePictureOfTheLevelWon)
{
    // The level to be won is the highest one unlocked, so this win has to open the next.
    GameSettings::highestUnlockedLevel = 4;
    RecordingGameState* state = record("05"); // index 4
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(SessionInfo::instance()->levelIndex, 4);
    // No money left and none owed is worth two stars to the boss; the threat of 4 below is worth
    // one to the farmer.
    SessionInfo::instance()->budget = 0;
    state->threat = 4;
    // Called directly, with no step afterwards, so the checks below see what the call itself does.
    state->nextLevel();
    // Must come before the file is read, as the picture may not be fully written until then.
    GameState::finishBoardPicture();

    auto game = SessionInfo::instance();
    EXPECT_EQ(game->bossScore, 2);
    EXPECT_EQ(game->farmerScore, 1);
    EXPECT_EQ(game->summaryScreenMode, "Round Summary");
    // The index already points to the next level, 5, while the pass and the picture still carry
    // the number of the level won, 4.
    EXPECT_EQ(game->levelIndex, 5);
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 5);
    EXPECT_TRUE(game->newLevelWasUnlocked);
    EXPECT_TRUE(saved().getBool("level4Passed", false));
    EXPECT_EQ(saved().getInt(SavedSettings::HIGHEST_UNLOCKED_LEVEL, -1), 5);
    EXPECT_TRUE(GameSettings::gameLockedforEndOfRound);
    EXPECT_EQ(state->endTune(), PipeMusic::WIN);
    EXPECT_EQ(state->previewPipe()->type, PipeTypes::NONE);

    std::ifstream file(folders.storage / "4Win.png", std::ios::binary);
    ASSERT_TRUE(file) << "no 4Win.png";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto picture = platform::PngCodec::decode(bytes);
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.value()->width(), 715);
    EXPECT_EQ(picture.value()->height(), 650);
    // Guards the order of things: a picture named after the index had moved on would be 5Win.png.
    EXPECT_FALSE(std::filesystem::exists(folders.storage / "5Win.png"));

    // The same level won again: the unlock stays as it was.
    session->game().changeState<MenuState>();
    ASSERT_TRUE(stepUntilState("MenuState"));
    // Sets the index back to 4, so the same level is played again with 5 already unlocked.
    state = record("05");
    ASSERT_NE(state, nullptr);
    state->nextLevel();
    GameState::finishBoardPicture();
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 5);
    // The first win made this true. Winning again opens nothing new, so it must be false, with the
    // saved level still 5.
    EXPECT_FALSE(SessionInfo::instance()->newLevelWasUnlocked);
    EXPECT_EQ(saved().getInt(SavedSettings::HIGHEST_UNLOCKED_LEVEL, -1), 5);
}

TEST_F(Play, AWinHeldByABomberIsTakenInTheFrameTheLastOneLeaves)
{
    RecordingGameState* state = record("01");
    ASSERT_NE(state, nullptr);
    // Set before the win is asked for; otherwise the win would be taken at once.
    state->bomberLives = true;
    state->nextLevel();
    // However many frames pass, the hold stays, and neither the lock nor the index may change.
    host.step(3);
    EXPECT_TRUE(state->isWinHeld());
    EXPECT_FALSE(GameSettings::gameLockedforEndOfRound);
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 0);

    state->bomberLives = false;
    // One step is enough, because the held win is looked at in each step of play.
    host.step(1);
    EXPECT_FALSE(state->isWinHeld());
    EXPECT_TRUE(GameSettings::gameLockedforEndOfRound);
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 1);
}

TEST_F(Play, ALossIsTakenOnceAndChangesNoProgress)
{
    RecordingGameState* state = record("02");
    ASSERT_NE(state, nullptr);
    state->endGame();
    EXPECT_EQ(SessionInfo::instance()->summaryScreenMode, "Game Over");
    EXPECT_EQ(state->endTune(), PipeMusic::LOSE);
    // Counted after the first loss and compared later, not set against a fixed 1: without music
    // files the tune may have no active instance at all.
    const int tunes = PipeMusic::instance().getNumActiveInstances(PipeMusic::LOSE);
    state->endGame();
    // A win after the loss must be ignored as well, or it would move the index and save a pass.
    state->nextLevel();
    EXPECT_EQ(PipeMusic::instance().getNumActiveInstances(PipeMusic::LOSE), tunes);
    EXPECT_EQ(PipeMusic::instance().getNumActiveInstances(PipeMusic::WIN), 0);
    EXPECT_EQ(SessionInfo::instance()->summaryScreenMode, "Game Over");
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 1);
    EXPECT_FALSE(saved().hasData("level1Passed"));
    GameState::finishBoardPicture();
    // The picture is made for a lost level too and has the same kind of name, here with index 1
    // for "02".
    EXPECT_TRUE(std::filesystem::exists(folders.storage / "1Win.png"));
}

TEST_F(Play, AMissingEndTuneStillEndsTheLevelAlsoWhenMuted)
{
    // The test application has no music: each tune fails to play and completes a frame later.
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        GameState* state = play("01");
        ASSERT_NE(state, nullptr);
        PipeMusic::instance().setMute(muted);
        state->endGame();
        // Ending the level does not change the screen by itself. The end of the tune does, so the
        // play state must still be on show here.
        ASSERT_EQ(stateName(), "GameState");
        EXPECT_TRUE(stepUntilState("RoundSummaryState", 5));
        PipeMusic::instance().setMute(false);
    }
}

TEST_F(Play, FiveLevelSwitchesLeaveNothingAlive)
{
    // A first level makes the run's clock, which stays.
    ASSERT_NE(play("04"), nullptr);
    GameState::current()->endGame();
    ASSERT_TRUE(stepUntilState("RoundSummaryState"));
    // Lets the fading music finish, so that its objects are not part of the counts taken next.
    host.step(PipeMusic::FADE_OUT_TIME + 1);
    // Both counts are taken on the round summary, the same screen that is on show when they are
    // compared at the end.
    const long objects = platform::DisplayObject::liveCount();
    const std::size_t frameListeners = platform::EventDispatcher::frameSubscriberCount();
    for (const char* level : {"01", "02", "03", "09", "17"}) {
        SCOPED_TRACE(level);
        GameState* state = play(level);
        ASSERT_NE(state, nullptr);
        // A few steps of real play, so that what a level makes while running also has to be
        // cleared away.
        host.step(5);
        state->endGame();
        ASSERT_TRUE(stepUntilState("RoundSummaryState"));
        GameState::finishBoardPicture();
        // Checked after each level, so a leftover is reported with the name of the level that
        // caused it.
        EXPECT_EQ(Scopes::enrolled(Scope::Level), 0u);
        EXPECT_EQ(FlowController::instanceIfAny(), nullptr);
        EXPECT_EQ(DumpTruck::instanceIfAny(), nullptr);
        EXPECT_EQ(PathFinder::instanceIfAny(), nullptr);
    }
    // The title menu back on show holds what it held before, once the music's fades are over.
    host.step(PipeMusic::FADE_OUT_TIME + 1);
    // The counts must match exactly: a single object left by each level would show as five more.
    EXPECT_EQ(platform::DisplayObject::liveCount(), objects);
    EXPECT_EQ(platform::EventDispatcher::frameSubscriberCount(), frameListeners);
}

TEST_F(Play, NewGameStartsAFreshRecordAtTheFirstLevel)
{
    // Marks of an old game in three places: the session record, the unlocked level and the save. A
    // new game has to reset each of them.
    SessionInfo::instance()->levelIndex = 3;
    GameSettings::highestUnlockedLevel = 3;
    saved().setData("level2Passed", true);
    auto menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    ASSERT_NE(menu, nullptr);
    // The bounds are asked for relative to the stage, since the click is given in stage
    // coordinates. Half the width and height added to the corner hits the middle of the button.
    const auto box = menu->newGameButton()->getBounds(&host.stage());
    host.click(box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_TRUE(stepUntilState("GameState"));
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 0);
    EXPECT_EQ(SessionInfo::instance()->levelName, "01");
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 0);
    // The old pass must be gone, yet the save is not empty: building the first level has already
    // marked level 0 as played.
    EXPECT_FALSE(saved().hasData("level2Passed"));
    EXPECT_TRUE(saved().getBool("level0Played", false));
}

} // namespace
} // namespace zozizav

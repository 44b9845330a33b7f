// Start-up of the shell: the chain of hooks and its trace, the configuration
// (present, missing, damaged), the level files, the saved flags of a first
// and a later run, the pause mirror on both sound managers, deactivation,
// the P key, a reload from the editor and the base hooks that must be overridden.
#include "kit/AppKit.hpp"

#include "board/IndicatorPulseClip.hpp"
#include "settings/DebugSettings.hpp"
#include "constants/EffectTypes.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "save/LevelSave.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "save/LoadedLevels.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "gameaudio/PipeSounds.hpp"
#include "settings/SavedSettings.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundOutput.hpp"
#include "states/FakePreloader.hpp"
#include "vantorgame/AnimationCollection.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace zozizav {
namespace {

using shellkit::configWith;
using shellkit::TempFolders;

// A complete level record named `name`; `mark` tells records apart.
LevelSave level(const std::string& name, int mark)
{
    LevelSave record;
    record.name = name;
    // The mark is kept in maxLeaks, the field storeNames() prints after the name, so a test can
    // see which of two records with the same name ended up in the store.
    record.maxLeaks = mark;
    record.pipeTypes.assign(11, std::vector<std::string>(10, "noTile"));
    record.terrainTypes.assign(11, std::vector<std::string>(10, "NoTerrain"));
    return record;
}

// Writes the encoded record as the whole content of the file. The name inside the record and the
// name of the file are independent, which the tests use: "again.lvl" can hold a level named "01".
void putLevel(const std::filesystem::path& file, const LevelSave& record)
{
    const auto bytes = record.encode();
    TempFolders::write(file, std::string(bytes.begin(), bytes.end()));
}

// Lists the store in its own order as name and maxLeaks joined by a colon, so that one comparison
// covers the order, the names and the record that won: level("01", 10) appears as "01:10".
std::vector<std::string> storeNames()
{
    std::vector<std::string> names;
    for (const auto& record : LoadedLevels::getLevels()) {
        names.push_back(record->name + ":" + std::to_string(record->maxLeaks));
    }
    return names;
}

// The lines of start-up itself: the embedded music's decode reports of an empty
// application folder arrive from the worker in no fixed place.
std::vector<std::string> startupLines(const platform::TraceCapture& trace)
{
    std::vector<std::string> lines;
    for (const auto& line : trace.lines()) {
        if (line.find("sounds/music/") == std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Start-up reads config.xml and the level files while start() runs, so a test has to write them
// before that call.
class ShellStartup : public shellkit::ShellTest {
protected:
    void writeConfig(const std::string& text) { TempFolders::write(folders.app / "config.xml", text); }
};

TEST_F(ShellStartup, RunsTheChainOfHooksInOrderAndRequestsTheLogoOnTheNextFrame)
{
    // The records below are encoded before start(), so the test registers the class aliases itself
    // first.
    LevelSave::registerClassAliases();
    // With 02 listed before 01, LEVEL_ORDER and the sorted store come out differently, so neither
    // can be mistaken for the other.
    writeConfig(configWith("<levels><level>02.lvl</level><level>01.lvl</level></levels>"));
    putLevel(folders.app / "02.lvl", level("ignored", 2));
    putLevel(folders.app / "01.lvl", level("ignored", 1));
    putLevel(folders.documents / "mine.lvl", level("03", 3));
    // Matching goes by the record's name, not the file's: "again.lvl" holds a level named "01", so
    // its mark 10 takes the place of the shipped mark 1.
    putLevel(folders.documents / "again.lvl", level("01", 10));

    platform::TraceCapture trace;
    Dravel_Mobile& game = start();
    // The whole list is compared, so an extra line, a missing one or a changed order of hooks
    // fails here. The level order is known and traced before the loading of the levels begins.
    EXPECT_EQ(startupLines(trace), (std::vector<std::string>{
                                       "Calling loadConfiguration()",
                                       "Loading config.xml",
                                       "loadConfigurationComplete",
                                       "  Levels:02,01",
                                       "Loading game levels",
                                       "Loading debug levels - overrides game levels",
                                   }));
    // Shipped levels take their file's name and are sorted; a user level keeps its own
    // name, replacing a shipped one in place or following them all.
    EXPECT_EQ(storeNames(), (std::vector<std::string>{"01:10", "02:2", "03:3"}));
    EXPECT_EQ(GameConstants::LEVEL_ORDER, (std::vector<std::string>{"02", "01"}));
    // The preloader came and went within create; the first screen waits for the next frame.
    EXPECT_EQ(FakePreloader::instanceIfAny(), nullptr);
    EXPECT_EQ(game.getState(), nullptr);

    trace.clear();
    host.step();
    EXPECT_EQ(stateName(), "QuillbayLogoState");
    EXPECT_EQ(startupLines(trace).front(), "State instanced: [object QuillbayLogoState]");
}

TEST_F(ShellStartup, WithoutAUsableConfigurationStartsOnTheBuiltInOne)
{
    struct Case {
        const char* name;
        std::optional<std::string> file; // none: no config.xml at all
        const char* traced;              // a line containing this, or nullptr
    };
    const Case cases[] = {
        {"missing", std::nullopt, nullptr},
        {"not XML", "<config><levels><level>01.lvl</level>", "XML error in "},
        {"another root", "<settings><levels><level>01.lvl</level></levels></settings>", "the root element is <settings>"},
        {"empty", "", "XML error in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // LEVEL_ORDER and the level store are reached through static members, so what one case
        // leaves behind could otherwise pass as the result of the next.
        AppSession::resetProcessState();
        session.reset();
        // The file of the former case goes first, which keeps the "missing" case without one
        // wherever it stands in the table; removing a file that is not there is no error.
        std::filesystem::remove(folders.app / "config.xml");
        if (c.file) {
            writeConfig(*c.file);
        }
        platform::TraceCapture trace;
        Dravel_Mobile& game = start();
        const auto lines = startupLines(trace);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "  Levels:"), lines.end());
        EXPECT_TRUE(GameConstants::LEVEL_ORDER.empty());
        EXPECT_STREQ(game.config.document_element().name(), "config");
        EXPECT_TRUE(game.config.document_element().child("sounds"));
        EXPECT_TRUE(game.config.document_element().child("movieclips"));
        // A damaged file is reported together with the fallback, while an absent one falls back
        // without a CONFIGURATION line.
        if (c.traced) {
            EXPECT_TRUE(trace.contains(c.traced));
            EXPECT_TRUE(trace.contains("CONFIGURATION: using the built-in configuration"));
        } else {
            EXPECT_FALSE(trace.contains("CONFIGURATION"));
        }
        host.step();
        EXPECT_EQ(stateName(), "QuillbayLogoState");
    }
}

TEST_F(ShellStartup, TakesTheLevelOrderFromTheTextBeforeTheFirstLvl)
{
    // Covers nesting, spaces and odd extensions in one list: " 02.lvl.lvl " inside a group is cut
    // before its first ".lvl" and trimmed to "02", and "readme.txt", which has none, still takes a
    // place in the order as an empty name.
    writeConfig(configWith("<levels><level>01.lvl</level><group><level> 02.lvl.lvl </level></group>"
                           "<level>readme.txt</level></levels>"));
    platform::TraceCapture trace;
    start();
    EXPECT_EQ(GameConstants::LEVEL_ORDER, (std::vector<std::string>{"01", "02", ""}));
    EXPECT_TRUE(trace.contains("  Levels:01,02,"));
    EXPECT_TRUE(trace.contains("\"readme.txt\" names no .lvl file"));
    // An order longer than the store, and a store without any level, still start.
    EXPECT_TRUE(LoadedLevels::getLevels().empty());
    host.step();
    EXPECT_EQ(stateName(), "QuillbayLogoState");
}

TEST_F(ShellStartup, AFirstRunStoresTheMuteFlagsButNoHighestLevel)
{
    start();
    SavedData saved(SavedSettings::SAVE_NAME);
    ASSERT_TRUE(saved.hasData(SavedSettings::MUTE_SFX));
    ASSERT_TRUE(saved.hasData(SavedSettings::MUTE_MUSIC));
    EXPECT_EQ(saved.getData(SavedSettings::MUTE_SFX), SavedData::Value(false));
    EXPECT_EQ(saved.getData(SavedSettings::MUTE_MUSIC), SavedData::Value(false));
    // No stored key is a different state from a stored 0: the setting reads 0 here although
    // nothing was saved for it.
    EXPECT_FALSE(saved.hasData(SavedSettings::HIGHEST_UNLOCKED_LEVEL));
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 0);
    EXPECT_FALSE(PipeSounds::instance().mute());
    EXPECT_FALSE(PipeMusic::instance().mute());
}

TEST_F(ShellStartup, ALaterRunAppliesTheSavedFlagsAndHighestLevel)
{
    {
        // The flags are applied during start(), so they have to be saved before it; the block also
        // ends this object before the game opens the same save.
        SavedData saved(SavedSettings::SAVE_NAME);
        saved.setData(SavedSettings::MUTE_SFX, true);
        saved.setData(SavedSettings::MUTE_MUSIC, false);
        saved.setData(SavedSettings::HIGHEST_UNLOCKED_LEVEL, 5);
    }
    start();
    EXPECT_TRUE(PipeSounds::instance().mute());
    EXPECT_FALSE(PipeMusic::instance().mute());
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 5);

    // The other way round.
    session.reset();
    AppSession::resetProcessState();
    {
        // The first round could also pass with fixed values; the opposite pair shows that each key
        // drives its own manager.
        SavedData saved(SavedSettings::SAVE_NAME);
        saved.setData(SavedSettings::MUTE_SFX, false);
        saved.setData(SavedSettings::MUTE_MUSIC, true);
    }
    start();
    EXPECT_FALSE(PipeSounds::instance().mute());
    EXPECT_TRUE(PipeMusic::instance().mute());
}

TEST_F(ShellStartup, SetsTheBuildSwitchesVersionAndKeptEffectsOnce)
{
    // Set to the opposite of what is expected below, so the checks pass only if start-up writes
    // these switches itself.
    GameSettings::showQuillbayLogo = false;
    GameSettings::allowCloudEffect = true;
    DebugSettings::allowDebugCommands = true;
    Dravel_Mobile& game = start();
    EXPECT_TRUE(GameSettings::showQuillbayLogo);
    EXPECT_FALSE(GameSettings::allowCloudEffect);
    EXPECT_FALSE(DebugSettings::allowDebugCommands);
    EXPECT_TRUE(GameSettings::replaceAnimatedBackgroundWithStaticBackground);
    EXPECT_TRUE(GameSettings::hackAssetConfigurationForLowPowerDevices);
    EXPECT_EQ(AnimationCollection::cutTimePerFrame, 250);
    EXPECT_EQ(game.mobileDeviceType, GameSettings::UNKNOWN);
    EXPECT_FALSE(host.stage().showDefaultContextMenu());

    EXPECT_TRUE(std::regex_match(game.version, std::regex(R"(v\d+\.\d+\.\d+)"))) << game.version;
    EXPECT_EQ(game.version, "v" + ZerevarOrar::applicationVersion());

    const std::vector<std::string> kept = {EffectTypes::CHILDREN_PLAYING, EffectTypes::BIRD_ROOSTING,
                                           EffectTypes::STATIONARY_PROTESTERS_30_SECONDS,
                                           EffectTypes::STATIONARY_PROTESTERS_45_SECONDS,
                                           EffectTypes::STATIONARY_PROTESTERS_60_SECONDS};
    EXPECT_EQ(GameSettings::effectsToSaveWithLevels, kept);
    // The list is static, so a constructor that only appended would leave ten names after this
    // second object instead of five.
    Dravel_Mobile second; // never on the stage: only its construction
    EXPECT_EQ(GameSettings::effectsToSaveWithLevels, kept);
}

// The pause flag reaches both managers through the mirror, on the frame after it changes;
// a deactivation reaches them at once.
class ShellPauseMirror : public ShellStartup {
protected:
    // Leaves one looping sound playing in each manager. A buffer of 80000 samples at 8000 per
    // second lasts 10 seconds and loops, so the instances that the pause checks look at do not end
    // by themselves.
    void SetUp() override
    {
        ShellStartup::SetUp();
        start();
        host.step(); // the logo screen
        auto samples = std::make_shared<const platform::SoundBuffer>(8000, 1, std::vector<std::int16_t>(80000, 100));
        const auto output = SoundOutput::installed();
        PipeSounds::instance().addSound(Sound::loaded(output, "effect.mp3", samples), "effect", true);
        PipeMusic::instance().addSound(Sound::loaded(output, "tune.mp3", samples), "tune", true);
        PipeSounds::instance().play("effect");
        PipeMusic::instance().play("tune");
    }
    // Reads the first active instance, so the manager must have one; SetUp() starts one in each.
    static bool paused(SoundManager& manager) { return manager.activeSounds().at(0)->pause(); }
    // Music comes first and effects second: (true, false) means that only the music is paused.
    [[nodiscard]] std::pair<bool, bool> pausedNow() const
    {
        return {paused(PipeMusic::instance()), paused(PipeSounds::instance())};
    }
};

TEST_F(ShellPauseMirror, FollowsThePauseFlagOnTheNextFrame)
{
    Dravel_Mobile& game = session->game();
    game.setPaused(true);
    EXPECT_EQ(pausedNow(), std::make_pair(false, false));
    host.step();
    EXPECT_EQ(pausedNow(), std::make_pair(true, true));
    host.step();
    EXPECT_EQ(pausedNow(), std::make_pair(true, true));

    // Something else resuming a manager is not undone while the flag stays.
    PipeSounds::instance().setPauseAll(false);
    // The mirror acts on a change of the flag, not on its value in every frame, so the effects
    // stay resumed while the music remains paused.
    host.step();
    EXPECT_EQ(pausedNow(), std::make_pair(true, false));

    game.setPaused(false);
    host.step();
    EXPECT_EQ(pausedNow(), std::make_pair(false, false));
}

TEST_F(ShellPauseMirror, DeactivationPausesAtOnceAndActivationResumesAFrameLater)
{
    Dravel_Mobile& game = session->game();
    host.windowChange(platform::WindowInput::Change::FocusLost);
    host.step();
    EXPECT_TRUE(game.isPaused());
    EXPECT_EQ(host.stage().frameRate(), 0);
    EXPECT_EQ(pausedNow(), std::make_pair(true, true));

    host.windowChange(platform::WindowInput::Change::FocusGained);
    host.step(); // at frame rate 0 only the input is delivered
    EXPECT_FALSE(game.isPaused());
    EXPECT_EQ(host.stage().frameRate(), 30);
    // The flag and the frame rate are back, but the mirror needs a regular frame to pass the
    // change on; the step after this check supplies it.
    EXPECT_EQ(pausedNow(), std::make_pair(true, true));
    host.step();
    EXPECT_EQ(pausedNow(), std::make_pair(false, false));

    // The device keys pause like a deactivation.
    host.keyDown(platform::Keyboard::BACK);
    host.step();
    EXPECT_TRUE(game.isPaused());
    EXPECT_EQ(pausedNow(), std::make_pair(true, true));
}

TEST_F(ShellStartup, PTogglesThePlannedPathOnEveryScreen)
{
    start();
    host.step();
    ASSERT_FALSE(DebugSettings::allowDebugCommands);
    host.keyDown(platform::Keyboard::P);
    host.step();
    EXPECT_TRUE(DebugSettings::showPieceSelectionPaths);
    // If repeats counted, holding the key would flip the switch back and forth; only the next
    // fresh press, further down, turns it off.
    host.keyDown(platform::Keyboard::P, false, true); // the held key's repeat
    host.step();
    EXPECT_TRUE(DebugSettings::showPieceSelectionPaths);
    host.keyDown(platform::Keyboard::letter('Q'));
    host.step();
    EXPECT_TRUE(DebugSettings::showPieceSelectionPaths);
    host.keyDown(platform::Keyboard::P);
    host.step();
    EXPECT_FALSE(DebugSettings::showPieceSelectionPaths);
}

TEST_F(ShellStartup, AReloadFromTheEditorReadsTheUserLevelsAgainAndChangesNoScreen)
{
    LevelSave::registerClassAliases();
    putLevel(folders.app / "01.lvl", level("01", 1));
    Dravel_Mobile& game = start();
    host.step();
    // Kept to be compared by identity: the same state object must still be there after the reload,
    // not a new one of the same kind.
    const auto screen = game.getState();
    ASSERT_NE(screen, nullptr);

    ASSERT_TRUE(game.saveLevel(level("01", 7)));
    ASSERT_TRUE(game.saveLevel(level("new", 8)));
    platform::TraceCapture trace;
    game.reloadFromEditor();
    // Only the hook for the user's levels runs. The shipped ones stay in the store, where the
    // saved "01" turns "01:1" into "01:7" and "new" is added behind it.
    EXPECT_EQ(startupLines(trace), (std::vector<std::string>{"Reloading levels from Editor",
                                                             "Loading debug levels - overrides game levels"}));
    EXPECT_EQ(storeNames(), (std::vector<std::string>{"01:7", "new:8"}));
    EXPECT_EQ(FakePreloader::instanceIfAny(), nullptr);
    host.step(3);
    EXPECT_EQ(game.getState(), screen);

    // A second reload finds the same files: nothing is added twice.
    game.reloadFromEditor();
    EXPECT_EQ(storeNames(), (std::vector<std::string>{"01:7", "new:8"}));
}

// The shell's own versions of the file hooks are for the entry object to replace.
class BareShell : public ZerevarOrar {
public:
    using ZerevarOrar::loadConfiguration;
    using ZerevarOrar::loadDebugLevels;
    using ZerevarOrar::loadGameLevels;
};

TEST(ShellHooks, TheBaseVersionsFailNamingTheHook)
{
    AppSession::resetProcessState();
    BareShell shell;
    platform::BitmapData bitmap(2, 2, true, 0);
    // Turns a call into text: the message of a std::logic_error, or "no error" if the call
    // returns. An exception not derived from that type leaves the lambda and fails the test.
    auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { shell.loadConfiguration(); }), "Missing handling: loadConfiguration");
    EXPECT_EQ(message([&] { shell.loadGameLevels(); }), "Missing handling: loadGameLevels");
    EXPECT_EQ(message([&] { shell.loadDebugLevels(); }), "Missing handling: loadDebugLevels");
    // The base version of the reload goes on to loadDebugLevels() and so fails under that hook's
    // name, not its own.
    EXPECT_EQ(message([&] { shell.reloadFromEditor(); }), "Missing handling: loadDebugLevels");
    EXPECT_EQ(message([&] { (void)shell.saveLevel(level("01", 1)); }), "Missing handling: saveLevel");
    EXPECT_EQ(message([&] { shell.saveBitmapData(bitmap, ".png"); }), "Missing handling: saveBitmap");
    EXPECT_EQ(message([&] { shell.saveWinScreen(bitmap, 0); }), "Missing handling: saveWinScreen");
    EXPECT_EQ(message([&] { (void)shell.getWinScreen(0); }), "Missing handling: getWinScreen");
    // This one has a working base version, so it is the one call here that must not throw.
    EXPECT_EQ(message([&] { (void)shell.getByteArrayForBitmap(bitmap, ".png"); }), "no error");
    AppSession::resetProcessState();
}

} // namespace
} // namespace zozizav

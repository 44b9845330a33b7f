#include "gameaudio/PipeMusic.hpp"

#include "platform/host/HeadlessHost.hpp"
#include "platform/system/Trace.hpp"
#include "gameaudio/IPipelineTensionSource.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundChannel.hpp"
#include "sound/SoundEvent.hpp"
#include "sound/SoundOutput.hpp"
#include "kit/SoundKit.hpp"
#include "sound/SoundTrigger.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zozizav {
namespace {

using Names = std::vector<std::string>;

constexpr int LOOP_MS = 100;  // every loop: ambience, build loop, danger layers
constexpr int INTRO_MS = 50;  // the build intros
constexpr int TUNE_MS = 300;  // the win and lose tunes

// The embedded classes of each world in slot order, and of the tunes.
const std::map<int, Names> CLASSES = {
    {0, {"menu_layer0", "menu_layer1_build", "menu_layer1_loop", "menu_layer2", "menu_layer3", "menu_layer4"}},
    {1, {"w1_layer_0_loop", "w1_layer_1_build", "w1_layer_1_loop", "w1_layer_2_danger1", "w1_layer_3_danger2",
         "w1_layer_4_danger3"}},
    {2, {"w2_layer_0_loop", "w2_layer_1_build", "w2_layer_1_loop", "w2_layer_2_danger1", "w2_layer_3_danger2",
         "w2_layer_4_danger3"}},
    {3, {"w3_layer_0_loop", "w3_layer_1_build", "w3_layer_1_loop", "w3_layer_2_danger1", "w3_layer_3_danger2",
         "w3_layer_4_danger3"}},
};

/// The running level as the play state shows it to the music.
struct Level : IPipelineTensionSource {
    int chain = 10;
    int filled = 0;
    bool complete = false;
    bool countdown = false;
    int getChainLength() const override { return chain; }
    int getNumberOfFilledTiles() const override { return filled; }
    bool isChainComplete() const override { return complete; }
    bool isCountDownStarted() const override { return countdown; }
};

/// The music manager on the null device; its embedded sounds are made in memory.
class PipeMusicTest : public ::testing::Test {
protected:
    PipeMusicTest()
        : output(std::make_shared<SoundOutput>(
              platform::Audio::Settings{platform::Audio::Output::Null, "/nonexistent-app-folder", soundkit::RATE}))
    {
        SoundOutput::install(output);
        remake();
    }
    ~PipeMusicTest() override
    {
        PipeMusic::resetInstance();
        SoundOutput::install(nullptr);
    }

    static PipeMusic& music() { return PipeMusic::instance(); }

    /// A fresh manager whose sounds have decoded, but for the classes in `failing`.
    void remake(const Names& failing = {})
    {
        for (const auto& [world, classes] : CLASSES) {
            for (std::size_t i = 0; i < classes.size(); ++i) {
                int ms = i == 1 ? INTRO_MS : LOOP_MS;
                script(classes[i], i >= 3 ? soundkit::ramp(ms) : soundkit::constant(ms, 1000), failing);
            }
        }
        script(PipeMusic::WIN, soundkit::constant(TUNE_MS, 1000), failing);
        script(PipeMusic::LOSE, soundkit::constant(TUNE_MS, 1000), failing);
        PipeMusic::resetInstance();
        for (const char* type :
             {SoundEvent::STARTED, SoundEvent::COMPLETE, SoundEvent::LOOP, SoundEvent::OUT_OF_CHANNELS}) {
            music().addEventListener(type, [this, type](platform::Event& e) {
                static const std::map<std::string, std::string> words = {
                    {SoundEvent::STARTED, "start"},
                    {SoundEvent::COMPLETE, "complete"},
                    {SoundEvent::LOOP, "loop"},
                    {SoundEvent::OUT_OF_CHANNELS, "refused"}};
                events.push_back(words.at(type) + " " + static_cast<SoundEvent&>(e).trigger());
            });
        }
        host.step(1); // the decodes are delivered
    }
    void script(const std::string& soundClass, std::shared_ptr<const platform::SoundBuffer> buffer,
                const Names& failing)
    {
        std::string url = std::string(Sound::EMBEDDED_FOLDER) + soundClass + ".mp3";
        if (std::find(failing.begin(), failing.end(), soundClass) != failing.end()) {
            output->loader().scriptFailure(url, "broken");
        } else {
            output->loader().script(url, std::move(buffer));
        }
    }

    void render(int ms)
    {
        output->audio().nullDevice()->advance(static_cast<std::size_t>(ms * soundkit::FRAMES_PER_MS));
    }
    /// Renders `ms` and runs a frame, which delivers what the mixer saw.
    void renderAndStep(int ms)
    {
        render(ms);
        host.step(1);
    }
    /// Long enough for every fade to end.
    void settle() { host.step(PipeMusic::FADE_OUT_TIME); }
    Names takeEvents()
    {
        Names taken;
        taken.swap(events);
        return taken;
    }
    /// Events of one frame, whose order follows the order of the listeners.
    static Names sorted(Names names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }
    std::shared_ptr<ActiveSoundTrigger> first(const std::string& name) const
    {
        for (const auto& instance : music().activeSounds()) {
            if (instance->trigger && instance->trigger->name == name) {
                return instance;
            }
        }
        return nullptr;
    }
    /// The danger layers that play, as "low", "medium", "high"; each at full volume.
    Names dangerLayers() const
    {
        Names playing;
        const std::pair<const std::string*, const char*> layers[] = {
            {&PipeMusic::DANGER_LOW, "low"}, {&PipeMusic::DANGER_MEDIUM, "medium"}, {&PipeMusic::DANGER_HIGH, "high"}};
        for (const auto& [name, word] : layers) {
            if (auto instance = first(*name)) {
                EXPECT_DOUBLE_EQ(instance->volume(), 1.0) << word;
                playing.push_back(word);
            }
        }
        return playing;
    }
    /// A level of world 1 whose build loop plays, with `level` as its source.
    void buildingInWorld1()
    {
        music().setWorldMusic(1);
        music().setTensionSource(level);
        music().play(PipeMusic::AMBIENCE);
        music().play(PipeMusic::PIPE_PLACED_LOOP);
        takeEvents();
    }

    platform::HeadlessHost host; // first: the output runs on its services
    std::shared_ptr<SoundOutput> output;
    std::shared_ptr<Level> level = std::make_shared<Level>();
    Names events;
};

TEST_F(PipeMusicTest, SlotsFollowTheWorldAndAnInvalidWorldChangesNothing)
{
    const std::map<int, Names> triggers = {
        {0, {"menu_layer0", "menu_layer1_build", "menu_layer1_loop", "menu_layer2", "menu_layer3", "menu_layer4"}},
        {1, {"w1_layer_0_loop", "w1_layer1_build", "w1_layer1_loop", "w1_layer_danger1", "w1_layer_danger2",
             "w1_layer_danger3"}},
        {2, {"w2_layer_0_loop", "w2_layer1_build", "w2_layer1_loop", "w2_layer_2_loop", "w2_layer_3_loop",
             "w2_layer_4_loop"}},
        {3, {"w3_layer_0_loop", "w3_layer1_build", "w3_layer1_loop", "w3_layer_2_loop", "w3_layer_3_loop",
             "w3_layer_4_loop"}},
    };
    auto slots = [] {
        return Names{PipeMusic::AMBIENCE,   PipeMusic::PIPE_PLACED_INTRO, PipeMusic::PIPE_PLACED_LOOP,
                     PipeMusic::DANGER_LOW, PipeMusic::DANGER_MEDIUM,     PipeMusic::DANGER_HIGH};
    };
    EXPECT_EQ(slots(), Names(6, ""));
    for (const auto& [world, names] : triggers) {
        music().setWorldMusic(world);
        EXPECT_EQ(slots(), names) << world;
        EXPECT_EQ(music().worldSet(), world);
        // Each layer is a singleton of its own embedded class; only the intro plays once.
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto trigger = music().getTrigger(names[i]);
            ASSERT_NE(trigger, nullptr) << names[i];
            EXPECT_TRUE(trigger->isSingleton);
            EXPECT_EQ(trigger->isLoopingSound, i != 1) << names[i];
            EXPECT_EQ(trigger->getSound(0)->className(), CLASSES.at(world)[i]);
        }
    }

    music().play(PipeMusic::AMBIENCE);
    music().play(PipeMusic::WIN);
    for (int invalid : {4, -1, 24}) {
        music().setWorldMusic(invalid);
    }
    EXPECT_EQ(slots(), triggers.at(3));
    EXPECT_EQ(music().worldSet(), 3);
    EXPECT_TRUE(music().isPlaying("w3_layer_0_loop"));
    EXPECT_TRUE(music().isPlaying(PipeMusic::WIN));
}

TEST_F(PipeMusicTest, SetWorldMusicStopsTheOldWorldAndBothTunes)
{
    music().setWorldMusic(1);
    for (const std::string* slot : {&PipeMusic::AMBIENCE, &PipeMusic::PIPE_PLACED_INTRO, &PipeMusic::PIPE_PLACED_LOOP,
                                    &PipeMusic::DANGER_LOW, &PipeMusic::DANGER_MEDIUM, &PipeMusic::DANGER_HIGH}) {
        music().play(*slot);
    }
    music().play(PipeMusic::WIN);
    music().play(PipeMusic::LOSE);
    ASSERT_EQ(music().activeSounds().size(), 8u);
    takeEvents();

    music().setWorldMusic(2);
    EXPECT_TRUE(music().activeSounds().empty()); // and nothing of world 2 by itself
    renderAndStep(TUNE_MS + 10);
    host.step(1);
    EXPECT_TRUE(takeEvents().empty()); // stopped tunes send no COMPLETE
}

TEST_F(PipeMusicTest, TitleMusicBuildsUpOneDangerLayerPerPassOfTheBuildLoop)
{
    music().setWorldMusic(0);
    music().play(PipeMusic::AMBIENCE);
    EXPECT_EQ(takeEvents(), Names{"start menu_layer0"});
    renderAndStep(LOOP_MS); // the ambience's first pass leads into the build intro
    EXPECT_EQ(sorted(takeEvents()), (Names{"loop menu_layer0", "start menu_layer1_build"}));
    renderAndStep(INTRO_MS); // which leads into the build loop
    EXPECT_EQ(sorted(takeEvents()), (Names{"complete menu_layer1_build", "start menu_layer1_loop"}));
    EXPECT_TRUE(dangerLayers().empty());

    const std::pair<double, Names> passes[] = {
        {0.3, {"low"}}, {0.6, {"low", "medium"}}, {0.9, {"low", "medium", "high"}}};
    for (const auto& [tension, layers] : passes) {
        renderAndStep(LOOP_MS);
        EXPECT_NEAR(music().tension(), tension, 1e-9);
        settle();
        EXPECT_EQ(dangerLayers(), layers) << tension;
        // The ambience went on looping meanwhile, and brought no second intro.
        EXPECT_FALSE(music().isPlaying(PipeMusic::PIPE_PLACED_INTRO));
    }
}

TEST_F(PipeMusicTest, DangerLayersFollowTheTensionThresholds)
{
    buildingInWorld1();
    struct Pass {
        int filled;
        int chain;
        bool complete;
        double tension;
        Names layers;
    };
    const Pass passes[] = {
        {0, 10, false, 0.0, {}},
        {5, 10, false, 0.5, {"low"}},
        {51, 100, false, 0.51, {"low", "medium"}},
        {8, 10, false, 0.8, {"low", "medium"}},
        {81, 100, false, 0.81, {"low", "medium", "high"}},
        {5, 10, false, 0.5, {"low"}},
        {9, 10, true, 0.0, {}},                     // completed: everything fades out
        {9, 10, false, 0.9, {"low", "medium", "high"}}, // and layers faded out come back
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(testing::Message() << pass.filled << " of " << pass.chain << (pass.complete ? " complete" : ""));
        level->filled = pass.filled;
        level->chain = pass.chain;
        level->complete = pass.complete;
        auto low = first(PipeMusic::DANGER_LOW);
        renderAndStep(LOOP_MS);
        EXPECT_DOUBLE_EQ(music().tension(), pass.tension);
        settle();
        EXPECT_EQ(dangerLayers(), pass.layers);
        if (low && first(PipeMusic::DANGER_LOW)) {
            EXPECT_EQ(first(PipeMusic::DANGER_LOW), low); // a layer already wanted is left alone
        }
    }
}

TEST_F(PipeMusicTest, ALayerStillFadingOutAtAPassIsJudgedSilent)
{
    buildingInWorld1();
    level->filled = 6;
    renderAndStep(LOOP_MS);
    settle();
    level->filled = 3; // the medium layer goes
    renderAndStep(LOOP_MS);
    host.step(20);
    auto medium = first(PipeMusic::DANGER_MEDIUM);
    ASSERT_NE(medium, nullptr);
    double before = medium->volume();
    EXPECT_LT(before, 1.0);

    // Unwanted still: its fade goes on instead of starting again from near full volume.
    renderAndStep(LOOP_MS);
    host.step(1);
    EXPECT_LT(medium->volume(), before);

    // Wanted again before its fade has ended: it comes back.
    level->filled = 6;
    renderAndStep(LOOP_MS);
    settle();
    EXPECT_EQ(dangerLayers(), (Names{"low", "medium"}));
}

TEST_F(PipeMusicTest, ADangerLayerEntersAtTheBuildLoopsPosition)
{
    buildingInWorld1();
    level->filled = 3;
    // The pass starts 30 ms before the frame that reports it.
    renderAndStep(LOOP_MS + 30);
    auto loop = first(PipeMusic::PIPE_PLACED_LOOP);
    auto low = first(PipeMusic::DANGER_LOW);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(low->channel, nullptr);
    EXPECT_EQ(low->channel->position(), 30);
    render(7);
    EXPECT_EQ(low->channel->position(), loop->channel->position());
    EXPECT_EQ(low->channel->position(), 37);
    // Both pass on together.
    renderAndStep(LOOP_MS);
    EXPECT_EQ(low->channel->position(), loop->channel->position());
}

TEST_F(PipeMusicTest, FadeOutMusicLeavesTheLevelSilentWhileTheEndTunePlays)
{
    buildingInWorld1();
    level->filled = 6;
    renderAndStep(LOOP_MS);
    settle();
    ASSERT_EQ(dangerLayers(), (Names{"low", "medium"}));

    music().fadeOutMusic();
    music().play(PipeMusic::WIN);
    level->filled = 9; // a pass during the fade brings no layer in
    renderAndStep(LOOP_MS);
    EXPECT_FALSE(music().isPlaying(PipeMusic::DANGER_HIGH));
    settle();
    for (const std::string* slot : {&PipeMusic::AMBIENCE, &PipeMusic::PIPE_PLACED_LOOP, &PipeMusic::DANGER_LOW,
                                    &PipeMusic::DANGER_MEDIUM, &PipeMusic::DANGER_HIGH}) {
        EXPECT_FALSE(music().isPlaying(*slot)) << *slot;
    }
    ASSERT_TRUE(music().isPlaying(PipeMusic::WIN));
    EXPECT_DOUBLE_EQ(first(PipeMusic::WIN)->volume(), 1.0); // the tune is not faded
    takeEvents();
    renderAndStep(TUNE_MS);
    EXPECT_EQ(takeEvents(), Names{"complete winsound"});
}

TEST_F(PipeMusicTest, StopMusicLeavesARunningEndTuneGoingSilently)
{
    buildingInWorld1();
    music().play(PipeMusic::LOSE);
    render(TUNE_MS / 2);
    // Music switched off in the pause menu, and on again.
    music().setMute(true);
    music().stopMusic();
    music().setMute(false);
    EXPECT_FALSE(music().isPlaying(PipeMusic::AMBIENCE));
    EXPECT_FALSE(music().isPlaying(PipeMusic::PIPE_PLACED_LOOP));
    ASSERT_TRUE(music().isPlaying(PipeMusic::LOSE));
    auto heard = output->audio().nullDevice()->advance(10 * soundkit::FRAMES_PER_MS);
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](std::int16_t s) { return s == 0; }));
    takeEvents();
    renderAndStep(TUNE_MS / 2);
    EXPECT_EQ(takeEvents(), Names{"complete losesound"});
    EXPECT_TRUE(music().activeSounds().empty());
}

TEST_F(PipeMusicTest, AnEndTuneThatCannotPlayCompletesOnTheNextFrame)
{
    // Every channel taken: the play is refused.
    for (int world : {1, 2, 3}) {
        for (const char* layer : {"_layer_0_loop", "_layer1_loop", "_layer1_build"}) {
            music().play("w" + std::to_string(world) + layer);
        }
    }
    for (const char* layer : {"menu_layer0", "menu_layer1_loop", "menu_layer2", "menu_layer3", "menu_layer4"}) {
        music().play(layer);
    }
    ASSERT_EQ(music().activeSounds().size(), 14u);
    takeEvents();
    platform::TraceCapture trace;
    music().play(PipeMusic::WIN);
    EXPECT_EQ(takeEvents(), Names{"refused winsound"});
    host.step(1);
    EXPECT_EQ(takeEvents(), Names{"complete winsound"});
    host.step(3);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(trace.lines().empty()); // the event names its tune without complaint
    for (const auto& instance : std::vector(music().activeSounds())) {
        music().stop(instance->trigger->name);
    }

    // A tune whose sound failed to load starts without a channel.
    remake({PipeMusic::LOSE});
    music().play(PipeMusic::LOSE);
    EXPECT_EQ(takeEvents(), Names{"start losesound"});
    host.step(1);
    EXPECT_EQ(takeEvents(), Names{"complete losesound"});
    EXPECT_FALSE(music().isPlaying(PipeMusic::LOSE));

    // Muted from the start, a tune that plays still ends at its own end only.
    music().setMute(true);
    music().play(PipeMusic::WIN);
    host.step(2);
    EXPECT_EQ(takeEvents(), Names{"start winsound"});
    renderAndStep(TUNE_MS);
    EXPECT_EQ(takeEvents(), Names{"complete winsound"});
}

TEST_F(PipeMusicTest, StartMusicResumesTheBuildWhereTheCountdownStands)
{
    music().setWorldMusic(1);
    music().setTensionSource(level);
    level->filled = 3;
    music().startMusic();
    EXPECT_TRUE(music().isPlaying(PipeMusic::AMBIENCE));
    EXPECT_TRUE(music().isPlaying(PipeMusic::PIPE_PLACED_INTRO));
    EXPECT_FALSE(music().isPlaying(PipeMusic::PIPE_PLACED_LOOP));
    EXPECT_DOUBLE_EQ(music().tension(), 0.3);
    EXPECT_TRUE(dangerLayers().empty()); // they wait for a pass of the build loop
    // In a region the ambience's passes start nothing; the intro leads into the loop.
    renderAndStep(LOOP_MS);
    EXPECT_TRUE(music().isPlaying(PipeMusic::PIPE_PLACED_LOOP));
    EXPECT_FALSE(music().isPlaying(PipeMusic::PIPE_PLACED_INTRO));
    EXPECT_EQ(music().getNumActiveInstances(PipeMusic::PIPE_PLACED_LOOP), 1);

    music().stopMusic();
    level->countdown = true;
    music().startMusic();
    EXPECT_TRUE(music().isPlaying(PipeMusic::AMBIENCE));
    EXPECT_TRUE(music().isPlaying(PipeMusic::PIPE_PLACED_LOOP));
    EXPECT_FALSE(music().isPlaying(PipeMusic::PIPE_PLACED_INTRO));
}

TEST_F(PipeMusicTest, TensionOfTheRegionsComesFromTheSourceAndStaysWithoutOne)
{
    music().setWorldMusic(0);
    music().setTensionSource(level);
    music().updatePipelineTension();
    music().updatePipelineTension(); // the title screens ignore the level
    EXPECT_DOUBLE_EQ(music().tension(), 0.6);

    music().setWorldMusic(2);
    music().setTensionSource({});
    music().updatePipelineTension();
    EXPECT_DOUBLE_EQ(music().tension(), 0.6); // carried over: no level runs
    music().setTensionSource(level);
    level->filled = 3;
    music().updatePipelineTension();
    EXPECT_DOUBLE_EQ(music().tension(), 0.3);
    level->complete = true;
    music().updatePipelineTension();
    EXPECT_DOUBLE_EQ(music().tension(), 0.0);

    level->complete = false;
    music().updatePipelineTension();
    level.reset(); // the level is gone
    music().updatePipelineTension();
    EXPECT_DOUBLE_EQ(music().tension(), 0.3);

    music().setWorldMusic(0);
    music().updatePipelineTension();
    EXPECT_DOUBLE_EQ(music().tension(), 0.6); // and world 0 goes on from there
}

} // namespace
} // namespace zozizav

/*
 * Checks what a sound manager lets start, how its instances end, loop, pause and mute, and which
 * events and trace lines come of it. A test registers buffers under trigger names, sets rules on
 * those names and plays them. Rendering moves the sounds on and lets the mixer notice their ends,
 * but the manager hears of these only on the next host frame, so ends are looked for after a step.
 * takeEvents() hands over the recorded events and empties the record, so a check sees only what
 * happened since the one before.
 */
#include "kit/SoundKit.hpp"
#include "platform/system/Trace.hpp"

using namespace zozizav;
using soundkit::SoundTest;
using Events = std::vector<std::string>;

namespace {

class SoundRules : public SoundTest {
protected:
    /// Fills the manager's channels with instances of "filler" up to `count`.
    void fill(int count)
    {
        add("filler", soundkit::constant(500, 100));
        // Starts `count` instances on top of those already active; it does not look at these, so
        // the caller subtracts them.
        for (int i = 0; i < count; ++i) {
            manager->play("filler");
        }
        takeEvents();
    }
};

} // namespace

TEST_F(SoundRules, PlaysAreRefusedByTheRulesSilentlyAndByTheCapWithAnEvent)
{
    add("single", soundkit::constant(100, 10));
    add("limited", soundkit::constant(100, 10));
    add("self", soundkit::constant(100, 10));
    add("plain", soundkit::constant(100, 10));
    manager->setSoundAsSingletonForSelf("single");
    manager->setInstanceLimit("limited", 2);
    manager->setSoundAsInterruptableBySelf("self");
    manager->setSoundAsSingletonForSelf("unknown"); // harmless

    manager->play("single");
    manager->setPause("single", true);
    manager->play("single"); // a paused singleton still refuses
    EXPECT_EQ(manager->getNumActiveInstances("single"), 1);

    for (int i = 0; i < 3; ++i) {
        manager->play("limited");
    }
    EXPECT_EQ(manager->getNumActiveInstances("limited"), 2);
    manager->play("unknown");
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundPlayStarted single", "SoundManager_soundPlayStarted limited",
                                    "SoundManager_soundPlayStarted limited"}));

    // The cap is 14: one "single" and two "limited" are active and one place is kept for "self",
    // which leaves 10 to fill.
    fill(14 - 3 - 1);
    manager->play("self");
    ASSERT_EQ(manager->activeSounds().size(), 14u);
    takeEvents();

    // At the cap: rules first (nothing sent), then the cap (OUT_OF_CHANNELS, nothing started).
    manager->play("single");
    manager->play("limited");
    manager->play("unknown");
    EXPECT_TRUE(takeEvents().empty());
    manager->play("plain");
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundPlayedWhenChannelsAreMaxed plain"}));
    EXPECT_FALSE(manager->isPlaying("plain"));
    EXPECT_EQ(manager->activeSounds().size(), 14u);

    // A self-interruptible trigger makes its own room.
    auto before = first("self");
    // The old instance goes before the cap is applied, so 14 active sounds stay 14 and no
    // OUT_OF_CHANNELS is sent.
    manager->play("self");
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundPlayStarted self"}));
    EXPECT_NE(first("self"), before);
    EXPECT_TRUE(before->isDestroyed());
    EXPECT_EQ(manager->getNumActiveInstances("self"), 1);
    EXPECT_EQ(manager->activeSounds().size(), 14u);
}

TEST_F(SoundRules, SelfInterruptionStopsOnlyTheOldestInstance)
{
    add("self", soundkit::constant(100, 10));
    // Both are started before the rule is set, which is how two instances of the trigger can
    // coexist; the third start then ends the older one and the count stays at 2.
    manager->play("self");
    manager->play("self");
    auto oldest = manager->activeSounds()[0];
    auto younger = manager->activeSounds()[1];
    manager->setSoundAsInterruptableBySelf("self");
    manager->play("self");
    ASSERT_EQ(manager->activeSounds().size(), 2u);
    EXPECT_EQ(manager->activeSounds()[0], younger);
    EXPECT_TRUE(oldest->isDestroyed());
}

TEST_F(SoundRules, CompleteComesWhileTheInstanceIsStillActive)
{
    add("tune", soundkit::constant(20, 10));
    manager->setSoundAsSingletonForSelf("tune");
    bool activeDuringComplete = false;
    manager->addEventListener(SoundEvent::COMPLETE, [&](platform::Event&) {
        activeDuringComplete = manager->isPlaying("tune");
        manager->play("tune"); // refused: the singleton has not left yet
    });
    manager->play("tune");
    takeEvents();
    // 19 of 20 ms: the sound must not end early. The next 2 ms carry it past the end.
    renderAndStep(19);
    EXPECT_TRUE(takeEvents().empty());
    renderAndStep(2);
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundCompleteEvent tune"}));
    EXPECT_TRUE(activeDuringComplete);
    EXPECT_FALSE(manager->isPlaying("tune"));
    EXPECT_TRUE(manager->activeSounds().empty());
}

TEST_F(SoundRules, StopFromInsideItsOwnCompleteTearsDownOnce)
{
    add("tune", soundkit::constant(20, 10));
    add("other", soundkit::constant(500, 10));
    std::shared_ptr<ActiveSoundTrigger> completed;
    manager->addEventListener(SoundEvent::COMPLETE, [&](platform::Event& e) {
        completed = static_cast<SoundEvent&>(e).activeSound;
        // The instance is still active during its own event, so this stop() destroys it before the
        // manager gets to do so; the removal must not then take "other" as well.
        manager->stop("tune");
    });
    manager->play("other");
    manager->play("tune");
    renderAndStep(25);
    ASSERT_NE(completed, nullptr);
    EXPECT_TRUE(completed->isDestroyed());
    ASSERT_EQ(manager->activeSounds().size(), 1u);
    EXPECT_EQ(manager->activeSounds()[0]->trigger->name, "other");
}

TEST_F(SoundRules, StopSendsNoCompleteAndFinishesNothingLater)
{
    add("tune", soundkit::constant(20, 10));
    manager->play("tune");
    manager->stop("tune");
    manager->stop("tune"); // none left: nothing
    // 30 ms is longer than the sound's 20, so an end that was still pending would show up here.
    renderAndStep(30);
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundPlayStarted tune"}));
    EXPECT_EQ(output->mixer().playingVoices(), 0);
}

TEST_F(SoundRules, LoopingDrawsTheNextVariantAtThePassStartAndPlaysOnWithoutAGap)
{
    add("loop", soundkit::constant(10, 1000), true);
    add("loop", soundkit::constant(10, 2000), true);
    add("loop", soundkit::constant(10, 3000), true);
    std::vector<int> variants;
    manager->addEventListener(SoundEvent::LOOP, [&](platform::Event& e) {
        variants.push_back(static_cast<SoundEvent&>(e).activeSound->soundIndex);
    });
    // Pass 1 and, at its start, pass 2; then one draw at each later pass start.
    for (double r : {0.0, 0.5, 0.9, 0.1}) {
        // With three variants a draw r picks index floor(3r): 0.0, 0.5, 0.9 and 0.1 give 0, 1, 2
        // and 0.
        host.random().push(r);
    }
    manager->play("loop");
    // Two of the four are used up at once, since the following variant is already chosen when a
    // pass starts.
    EXPECT_EQ(host.random().remaining(), 2u);

    std::vector<std::int16_t> heard;
    // In steps of 3 ms, so that the pass boundaries fall inside one rendering.
    for (int step = 0; step < 10; ++step) {
        auto part = renderAndStep(3);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    // Every sample sounds, and each pass is its own variant from its first sample.
    ASSERT_EQ(heard.size(), 3u * 80u);
    // A pass of 10 ms is 80 samples, so the changes fall at samples 80 and 160, both inside a 3 ms
    // step of 24 samples.
    for (std::size_t i = 0; i < heard.size(); ++i) {
        std::int16_t expected = i < 80 ? 1000 : i < 160 ? 2000 : 3000;
        ASSERT_EQ(heard[i], expected) << "sample " << i;
    }
    // The third pass ended with the render: the fourth has begun, with the variant drawn
    // when the third began.
    EXPECT_EQ(variants, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundPlayStarted loop", "SoundManager_soundLooping loop",
                                    "SoundManager_soundLooping loop", "SoundManager_soundLooping loop"}));
}

TEST_F(SoundRules, PauseKeepsThePositionAndMuteKeepsPlayingSilently)
{
    add("ramp", soundkit::ramp(100));
    manager->play("ramp");
    auto instance = first("ramp");
    EXPECT_EQ(render(30).front(), 1);

    manager->setPauseAll(true);
    EXPECT_TRUE(instance->pause());
    EXPECT_EQ(instance->positionAtPause(), 30);
    // Nothing is heard and the position stays put, so these 10 ms do not count towards the place
    // where it resumes.
    EXPECT_EQ(render(10), std::vector<std::int16_t>(80, 0));
    EXPECT_TRUE(manager->isPlaying("ramp"));

    // Muted while paused: it resumes silent, where it stopped, and keeps going.
    manager->setMute(true);
    manager->setPauseAll(false);
    EXPECT_EQ(render(10), std::vector<std::int16_t>(80, 0));
    manager->setVolumeOnActiveSound("ramp", 0.25);
    EXPECT_EQ(render(10), std::vector<std::int16_t>(80, 0));
    // Unmuted: audible at the volume set meanwhile, 50 ms into the sound.
    manager->setMute(false);
    auto heard = render(10);
    // 30 ms before the pause and 20 muted ones make 50. Sample number n of the ramp holds n + 1,
    // so with 8 frames per ms this is 401, and a quarter of it is 100 in whole numbers.
    EXPECT_EQ(heard.front(), (50 * soundkit::FRAMES_PER_MS + 1) / 4);

    // Muted to the end: the end still comes.
    manager->setMute(true);
    // 60 ms have been played after that rendering, so 50 more run past the end at 100.
    renderAndStep(50);
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundPlayStarted ramp", "SoundManager_soundCompleteEvent ramp"}));
}

TEST_F(SoundRules, AStartUnderAMutedManagerNeverSounds)
{
    add("tone", soundkit::constant(50, 500));
    manager->setMute(true);
    manager->play("tone", 0, 0.8);
    EXPECT_TRUE(first("tone")->mute());
    EXPECT_EQ(render(10), std::vector<std::int16_t>(80, 0));
    manager->setMute(false);
    // The volume given to play() was kept while muted: 500 * 0.8 is 400.
    EXPECT_EQ(render(10), std::vector<std::int16_t>(80, 400));
}

TEST_F(SoundRules, DebugTraceNamesEachOutcome)
{
    add("single", soundkit::constant(100, 10));
    manager->setSoundAsSingletonForSelf("single");
    manager->debug = true;
    platform::TraceCapture trace;
    manager->play("none");
    manager->play("single");
    manager->play("single");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"SoundManager.play() - none", "  Trigger doesn't exist",
                                                        "SoundManager.play() - single", "  Playing sound",
                                                        "SoundManager.play() - single",
                                                        "  Skipping sound, singleton and already playing"}));
}

TEST_F(SoundRules, EventGettersTraceWhatIsMissing)
{
    add("tone", soundkit::constant(50, 500));
    platform::TraceCapture trace;
    SoundEvent empty(SoundEvent::STARTED);
    EXPECT_EQ(empty.trigger(), "");
    manager->play("tone");
    SoundEvent about(SoundEvent::STARTED);
    about.activeSound = first("tone");
    EXPECT_EQ(about.trigger(), "tone");
    EXPECT_EQ(about.url(), "tone.mp3");
    manager->stop("tone");
    // The event still holds the instance, but a stopped instance has lost its trigger, so url()
    // gives an empty string and traces the second message.
    EXPECT_EQ(about.url(), "");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"Error: Active sound doesn't exist on event",
                                                        "Error: trigger doesn't axist on activeSound"}));
}

TEST_F(SoundRules, EndsArriveOnTheNextFrameInTheOrderTheMixerReportedThem)
{
    add("late", soundkit::constant(20, 10));
    add("early", soundkit::constant(10, 10));
    manager->play("late");
    manager->play("early");
    takeEvents();
    // Started first, "late" is reported first, although it ends at 20 ms and "early" at 10.
    render(25); // both end within one rendering; the mixer reports them by voice
    EXPECT_TRUE(takeEvents().empty());
    host.step(1);
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_soundCompleteEvent late", "SoundManager_soundCompleteEvent early"}));
}

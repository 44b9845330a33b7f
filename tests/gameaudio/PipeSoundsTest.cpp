#include "gameaudio/PipeSounds.hpp"

#include "platform/formats/Xml.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "settings/SessionInfo.hpp"
#include "sound/ActiveSoundTrigger.hpp"
#include "sound/Sound.hpp"
#include "sound/SoundEvent.hpp"
#include "sound/SoundOutput.hpp"
#include "kit/SoundKit.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zozizav {
namespace {

using Ids = std::vector<std::string>;

/// The sound-effects manager on the null device, with short sounds made in memory.
class PipeSoundsTest : public ::testing::Test {
protected:
    PipeSoundsTest()
        : output(std::make_shared<SoundOutput>(
              platform::Audio::Settings{platform::Audio::Output::Null, "/nonexistent-app-folder", soundkit::RATE}))
    {
        SoundOutput::install(output);
        PipeSounds::resetInstance();
        sounds().addEventListener(SoundEvent::STARTED, [this](platform::Event& e) {
            auto& event = static_cast<SoundEvent&>(e);
            started.push_back(event.trigger());
            pans.push_back(event.activeSound->panning());
        });
    }
    ~PipeSoundsTest() override
    {
        PipeSounds::resetInstance();
        SoundOutput::install(nullptr);
        SessionInfo::instance()->destroy();
    }

    static PipeSounds& sounds() { return PipeSounds::instance(); }

    /// A sound that has finished loading on its own, outside the configured list.
    void addLoaded(const std::string& id, int ms = 10)
    {
        sounds().addSound(Sound::loaded(output, "fx/" + id + ".mp3", soundkit::constant(ms, 1000)), id);
    }
    /// The configured list: every id a 10 ms file; delivered on the next frame.
    void loadList(const Ids& ids)
    {
        std::string xml = "<sounds>";
        for (const auto& id : ids) {
            output->loader().script("fx/" + id + ".mp3", soundkit::constant(10, 1000));
            xml += "<sound id=\"" + id + "\" url=\"fx/" + id + ".mp3\" loops=\"false\"/>";
        }
        auto doc = platform::Xml::parseText(xml + "</sounds>", "test");
        sounds().loadFromXML(doc.child("sounds"));
    }
    /// An accepted placement with the money left at `money`; its sound runs to its end.
    void placeOverBudget(int money)
    {
        SessionInfo::instance()->budget = money;
        sounds().bossGruntAfterPlacement = true;
        sounds().play("startingPlacement");
    }
    /// Renders past the end of every 10 ms sound and delivers the ends.
    void finishSounds()
    {
        output->audio().nullDevice()->advance(20 * soundkit::FRAMES_PER_MS);
        host.step(1);
    }
    Ids takeStarted()
    {
        Ids taken;
        taken.swap(started);
        pans.clear();
        return taken;
    }

    platform::HeadlessHost host; // first: the output runs on its services
    std::shared_ptr<SoundOutput> output;
    Ids started;
    std::vector<double> pans;
};

Ids grunts()
{
    Ids ids;
    for (int n = -3; n <= 3; ++n) {
        ids.push_back("bossGrunt" + std::to_string(n));
    }
    return ids;
}

TEST_F(PipeSoundsTest, RulesAndTheGruntWaitForTheLastConfiguredLoad)
{
    addLoaded("cough");
    addLoaded("startingPlacement");
    addLoaded("bossGrunt1");
    // Loaded, but the list is not: no rule, and a placement's end brings no grunt.
    sounds().play("cough");
    sounds().play("cough");
    EXPECT_EQ(sounds().getNumActiveInstances("cough"), 2);
    placeOverBudget(-150);
    finishSounds();
    takeStarted();

    loadList({"quickCompleteBonus", "extraCost"});
    sounds().play("cough");
    EXPECT_EQ(takeStarted(), Ids{"cough"});
    host.step(1); // the list has loaded
    sounds().play("cough");
    EXPECT_TRUE(takeStarted().empty()); // a singleton now, and three still run

    // The flag of the earlier placement is honoured by the next end of "startingPlacement".
    sounds().play("startingPlacement");
    finishSounds();
    EXPECT_EQ(takeStarted(), (Ids{"startingPlacement", "bossGrunt1"}));

    // A second list loaded later changes nothing: still one grunt per placement.
    loadList({"fine"});
    host.step(1);
    placeOverBudget(-150);
    finishSounds();
    EXPECT_EQ(takeStarted(), (Ids{"startingPlacement", "bossGrunt1"}));
}

TEST_F(PipeSoundsTest, RulesOfTheListedIds)
{
    Ids singletons = {"cough", "protest1", "protest2", "protest3"};
    for (int level = 1; level <= 24; ++level) {
        char id[16];
        std::snprintf(id, sizeof id, "radio%02d", level);
        singletons.push_back(id);
    }
    Ids ids = singletons;
    for (const char* other : {"quickCompleteBonus", "extraCost", "fine", "radio25"}) {
        ids.push_back(other);
    }
    loadList(ids);
    host.step(1);

    for (const auto& id : singletons) {
        sounds().play(id);
        sounds().play(id);
        EXPECT_EQ(sounds().getNumActiveInstances(id), 1) << id;
        sounds().stop(id);
    }
    for (int i = 0; i < 7; ++i) {
        sounds().play("quickCompleteBonus");
    }
    EXPECT_EQ(sounds().getNumActiveInstances("quickCompleteBonus"), 6);
    for (int i = 0; i < 6; ++i) {
        sounds().stop("quickCompleteBonus");
    }

    sounds().play("extraCost");
    auto cutOff = sounds().activeSounds().back();
    sounds().play("extraCost");
    EXPECT_TRUE(cutOff->isDestroyed());
    EXPECT_EQ(sounds().getNumActiveInstances("extraCost"), 1);

    for (const char* free : {"fine", "radio25"}) {
        sounds().play(free);
        sounds().play(free);
        EXPECT_EQ(sounds().getNumActiveInstances(free), 2) << free;
    }
}

TEST_F(PipeSoundsTest, GruntFollowsTheMoneyAtTheBoundaries)
{
    Ids ids = grunts();
    ids.push_back("startingPlacement");
    loadList(ids);
    host.step(1);

    struct Row {
        int budget;
        int bonus;
        const char* grunt;
    };
    const Row rows[] = {
        {-400, 0, "bossGrunt3"},  {-399, 0, "bossGrunt2"},  {-267, 0, "bossGrunt2"}, {-266, 0, "bossGrunt1"},
        {-134, 0, "bossGrunt1"},  {-133, 0, "bossGrunt0"},  {0, 0, "bossGrunt0"},    {133, 0, "bossGrunt0"},
        {134, 0, "bossGrunt-1"},  {267, 0, "bossGrunt-2"},  {-350, 150, "bossGrunt1"}, // the bonus is money too
        {-150, 350, "bossGrunt-1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.budget << " + " << row.bonus);
        SessionInfo::instance()->quickCompleteBonus = row.bonus;
        placeOverBudget(row.budget);
        finishSounds();
        ASSERT_EQ(started, (Ids{"startingPlacement", row.grunt}));
        EXPECT_EQ(pans.back(), 1.0); // the boss stands on the right
        EXPECT_FALSE(sounds().bossGruntAfterPlacement);
        takeStarted();
        finishSounds(); // the grunt's own end brings nothing
        EXPECT_TRUE(takeStarted().empty());
    }
}

TEST_F(PipeSoundsTest, TopLevelGruntsOnTheFirstAndEveryFourthTime)
{
    Ids ids = grunts();
    ids.push_back("startingPlacement");
    loadList(ids);
    host.step(1);

    // Nine placements at the top level with one at level 1 among them, which is not counted.
    const int money[] = {-500, -500, -150, -500, -500, -500, -500, -500, -500, -500};
    Ids heard;
    for (int m : money) {
        placeOverBudget(m);
        finishSounds();
        for (const auto& id : takeStarted()) {
            if (id != "startingPlacement") {
                heard.push_back(id);
            }
        }
    }
    EXPECT_EQ(heard, (Ids{"bossGrunt3", "bossGrunt1", "bossGrunt3", "bossGrunt3"}));
}

TEST_F(PipeSoundsTest, SeveralOverBudgetPlacementsBeforeOneEndGiveOneGrunt)
{
    Ids ids = grunts();
    ids.push_back("startingPlacement");
    loadList(ids);
    host.step(1);

    placeOverBudget(-200);
    placeOverBudget(-200);
    placeOverBudget(-200);
    takeStarted();
    finishSounds(); // three ends in one frame
    EXPECT_EQ(takeStarted(), Ids{"bossGrunt1"});

    // Without an over-budget placement, no grunt.
    SessionInfo::instance()->budget = -200;
    sounds().play("startingPlacement");
    finishSounds();
    EXPECT_EQ(takeStarted(), Ids{"startingPlacement"});
}

} // namespace
} // namespace zozizav

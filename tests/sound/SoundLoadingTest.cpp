#include "kit/SoundKit.hpp"
#include "platform/formats/Xml.hpp"
#include "platform/storage/TemporaryFolder.hpp"
#include "platform/system/Trace.hpp"
#include "sound/SoundChannel.hpp"

#include <algorithm>

using namespace zozizav;
using Events = std::vector<std::string>;

namespace {

const std::filesystem::path TONE = std::filesystem::path(ZZ_SOURCE_DIR) / "tests/fixtures/sounds/tone-mono-22050.mp3";

struct AppFolder {
    testing_support::TemporaryFolder folder;
};

/// An application folder of its own, with one real mp3 file at files/a.mp3 and the
/// embedded class "menu_layer0". The folder is a base so that it exists before the output.
class SoundLoading : private AppFolder, public soundkit::SoundTest {
protected:
    SoundLoading() : SoundTest(makeAppFolder(folder)) {}

    static std::filesystem::path makeAppFolder(testing_support::TemporaryFolder& f)
    {
        std::filesystem::create_directories(f / "files");
        std::filesystem::create_directories(f / "sounds/music");
        std::filesystem::copy_file(TONE, f / "files/a.mp3");
        std::filesystem::copy_file(TONE, f / "sounds/music/menu_layer0.mp3");
        return f.path();
    }
    /// Waits for the worker, then runs a frame, which delivers every result.
    void finishLoads()
    {
        output->loader().waitIdle();
        host.step(1);
    }
    static bool audible(const std::vector<std::int16_t>& samples)
    {
        return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
    }
};

} // namespace

TEST_F(SoundLoading, CompletionsAreTakenInDocumentOrder)
{
    output->loader().script("scripted/b.mp3", soundkit::constant(10, 7));
    output->loader().scriptFailure("scripted/missing.mp3", "no such sound");
    auto doc = platform::Xml::parseText(R"(<config><sounds>
        <sound id="x" url="files/a.mp3" loops="false"/>
        <sound id="x" url="scripted/b.mp3" loops="TRUE"/>
        <sound id="y" url=""/>
        <group><sound id="z" url="scripted/missing.mp3"/></group>
        <sound id="w"/>
    </sounds></config>)",
                                        "test");
    platform::TraceCapture trace;
    manager->loadFromXML(doc.child("config").child("sounds"));
    EXPECT_DOUBLE_EQ(manager->percentLoaded(), 2.0 / 5.0); // two of five have nothing to load

    // The scripted results were posted at once, the decoded file's only later: taken in
    // the order asked, the file's variant comes first and the last one's loops flag wins.
    finishLoads();
    auto x = manager->getTrigger("x");
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->numSounds(), 2);
    EXPECT_EQ(x->getSound(0)->url(), "files/a.mp3");
    EXPECT_EQ(x->getSound(1)->url(), "scripted/b.mp3");
    EXPECT_TRUE(x->isLoopingSound);
    EXPECT_EQ(manager->getTrigger("z"), nullptr);
    EXPECT_EQ(manager->getTrigger("y"), nullptr);
    EXPECT_DOUBLE_EQ(manager->percentLoaded(), 1.0);
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_AllSoundsLoaded"}));
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"Failed to load external sound: scripted/missing.mp3: no such sound"}));

    manager->play("z"); // every load of it failed: no trigger, nothing plays
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(SoundLoading, PercentLoadedWithoutAListAndWithNothingToLoad)
{
    EXPECT_DOUBLE_EQ(manager->percentLoaded(), 1.0);
    auto doc = platform::Xml::parseText(R"(<sounds><sound id="a"/><sound id="b" url=""/></sounds>)", "test");
    manager->loadFromXML(doc.child("sounds"));
    host.step(2);
    EXPECT_DOUBLE_EQ(manager->percentLoaded(), 1.0);
    EXPECT_TRUE(takeEvents().empty()); // nothing listed to load: never "all loaded"

    // A load outside any list.
    output->loader().script("scripted/b.mp3", soundkit::constant(10, 7));
    manager->loadSound("scripted/b.mp3", "b");
    manager->loadSound("../escape.mp3", "bad");
    EXPECT_DOUBLE_EQ(manager->percentLoaded(), 0.0);
    platform::TraceCapture trace;
    host.step(1);
    EXPECT_DOUBLE_EQ(manager->percentLoaded(), 1.0);
    EXPECT_EQ(takeEvents(), (Events{"SoundManager_AllSoundsLoaded"}));
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0].rfind("Failed to load external sound: ../escape.mp3: ", 0), 0u);
}

TEST_F(SoundLoading, EmbeddedClassDecodesOnTheWorkerAndAnEarlyPlayStartsWhenReady)
{
    manager->addSoundClass("menu_layer0", "menu", true);
    auto trigger = manager->getTrigger("menu");
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isLoopingSound);
    EXPECT_FALSE(trigger->getSound(0)->isReady());

    manager->play("menu");
    EXPECT_TRUE(manager->isPlaying("menu"));
    EXPECT_TRUE(first("menu")->channel->isWaiting());
    EXPECT_EQ(first("menu")->getSoundName(), "menu_layer0");
    EXPECT_FALSE(audible(render(20)));

    finishLoads();
    EXPECT_TRUE(trigger->getSound(0)->isReady());
    EXPECT_FALSE(first("menu")->channel->isWaiting());
    EXPECT_TRUE(audible(render(50)));
}

TEST_F(SoundLoading, AnEmbeddedClassWithoutItsFileStaysSilent)
{
    platform::TraceCapture trace;
    manager->addSoundClass("nothing_here", "gone");
    manager->play("gone");
    finishLoads();
    EXPECT_TRUE(trace.contains("Failed to load embedded sound: sounds/music/nothing_here.mp3"));
    EXPECT_TRUE(manager->isPlaying("gone"));
    EXPECT_FALSE(audible(render(20)));
}

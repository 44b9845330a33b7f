/*
 * Loads sounds from real, damaged, missing and scripted sources and checks that each request is
 * answered exactly once, through the right handler. A load runs in three stages: the call returns
 * before any handler has run, waitIdle lets the loader finish its work, and delivering the queue
 * runs the handlers. The fixture's load and settle wrap these stages, and a shared Outcome keeps
 * what the handlers received. Files made by a test go into a scratch folder that is removed
 * afterwards.
 */
#include "platform/media/SoundLoader.hpp"
#include "platform/system/Services.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = fs::path(ZZ_SOURCE_DIR) / "tests" / "fixtures";

// What reached the handlers of one load.
struct Outcome {
    // Counters instead of flags, so that a handler called twice shows up as 2.
    int loaded = 0;
    int failed = 0;
    std::shared_ptr<const SoundBuffer> buffer;
    std::string reason;
};

class SoundLoaderTest : public ::testing::Test {
protected:
    SoundLoaderTest()
    {
        static int counter = 0;
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for the tests within one process.
        scratch = fs::temp_directory_path() /
                  ("zz-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(scratch / "sounds");
    }
    ~SoundLoaderTest() override
    {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    // Starts a load and checks that nothing arrives inside the call.
    std::shared_ptr<Outcome> load(SoundLoader& loader, const std::string& url)
    {
        // Both handlers hold a share of the outcome, so it stays valid however late they run or
        // are destroyed.
        auto outcome = std::make_shared<Outcome>();
        loader.load(
            url,
            [outcome](std::shared_ptr<const SoundBuffer> buffer) {
                ++outcome->loaded;
                outcome->buffer = std::move(buffer);
            },
            [outcome](const std::string& reason) {
                ++outcome->failed;
                outcome->reason = reason;
            });
        // This holds for refused URLs as well, although their failure needs no file access:
        // callers may rely on load returning before any handler runs.
        EXPECT_EQ(outcome->loaded + outcome->failed, 0) << url;
        return outcome;
    }

    void settle(SoundLoader& loader)
    {
        // The order matters: only when the loader is idle have all its results reached the queue.
        // Delivering earlier could miss some of them.
        loader.waitIdle();
        queue->deliver();
        queue->deliver(); // nothing more may come
    }

    void write(const fs::path& file, const std::string& bytes)
    {
        // Binary mode keeps the bytes as given. The stream closes at the end of the function, so
        // the file is complete before a load can open it.
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }

    static std::string read(const fs::path& file)
    {
        // The file has to exist, because file_size throws if it does not.
        std::string bytes(fs::file_size(file), '\0');
        std::ifstream in(file, std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    std::shared_ptr<DeferredQueue> queue = std::make_shared<DeferredQueue>();
    ServicesScope scope{{nullptr, nullptr, queue}};
    fs::path scratch;
};

// Samples are interleaved, so the walk starts at the channel's own index and steps by the channel
// count. Going through double lets -32768 count as 32768, which 16 bits cannot hold. Without
// samples the result is 0.
double peak(const SoundBuffer& buffer, int channel)
{
    double most = 0;
    auto samples = buffer.samples();
    for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
         i += static_cast<std::size_t>(buffer.channels())) {
        most = std::max(most, std::abs(static_cast<double>(samples[i])));
    }
    return most;
}

} // namespace

TEST_F(SoundLoaderTest, DecodesAtTheFilesOwnRateAndChannels)
{
    SoundLoader loader(FIXTURES);
    auto mono = load(loader, "sounds/tone-mono-22050.mp3");
    auto stereo = load(loader, "sounds/tone-stereo-44100.mp3");
    settle(loader);

    // An ASSERT, because after a failed load the buffer is null and the lines below dereference
    // it.
    ASSERT_EQ(mono->loaded, 1) << mono->reason;
    EXPECT_EQ(mono->failed, 0);
    EXPECT_EQ(mono->buffer->sampleRate(), 22050);
    EXPECT_EQ(mono->buffer->channels(), 1);
    // A quarter of a second at 22050 Hz is 5512.5 frames, of which 5512 are whole.
    EXPECT_EQ(mono->buffer->frames(), 5512u); // 0.25 s, the encoder's padding trimmed
    EXPECT_GT(peak(*mono->buffer, 0), 8000);

    ASSERT_EQ(stereo->loaded, 1) << stereo->reason;
    EXPECT_EQ(stereo->buffer->sampleRate(), 44100);
    EXPECT_EQ(stereo->buffer->channels(), 2);
    EXPECT_EQ(stereo->buffer->frames(), 11025u);
    // 11025 frames of 2 channels with 2 bytes per sample make 44100 bytes.
    EXPECT_EQ(stereo->buffer->memoryBytes(), 11025u * 2 * 2);
    EXPECT_GT(peak(*stereo->buffer, 0), 8000); // the tone is on the left only
    // MP3 is lossy, so the silent side is only required to be quiet, not exactly zero.
    EXPECT_LT(peak(*stereo->buffer, 1), 300);
}

TEST_F(SoundLoaderTest, ABadFileFailsOnceWithItsUrl)
{
    std::string whole = read(FIXTURES / "sounds" / "tone-stereo-44100.mp3");
    ASSERT_GT(whole.size(), 1000u);
    // The first half begins like a proper MP3, so the loader has to notice the missing rest and
    // say so, rather than call it no MP3 at all.
    write(scratch / "sounds" / "cut.mp3", whole.substr(0, whole.size() / 2));
    write(scratch / "sounds" / "text.mp3", "<config>this is not an mp3 file</config>\n");
    write(scratch / "sounds" / "empty.mp3", "");
    fs::create_directories(scratch / "sounds" / "folder.mp3");

    struct Case {
        std::string url;
        std::string reason;
    };
    const Case cases[] = {
        {"sounds/cut.mp3", "cut off"},
        {"sounds/text.mp3", "not an mp3 file"},
        {"sounds/empty.mp3", "not an mp3 file"},
        {"sounds/missing.mp3", "no such file"},
        {"sounds/folder.mp3", "not a file"},
    };
    SoundLoader loader(scratch);
    // All five loads are started before any is settled, so each failure must also find its way
    // back to its own handlers.
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const Case& c : cases) {
        outcomes.push_back(load(loader, c.url));
    }
    settle(loader);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_EQ(outcomes[i]->loaded, 0);
        EXPECT_EQ(outcomes[i]->failed, 1);
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the reason begins with the URL.
        EXPECT_EQ(outcomes[i]->reason.rfind(cases[i].url + ": ", 0), 0u) << outcomes[i]->reason;
        EXPECT_NE(outcomes[i]->reason.find(cases[i].reason), std::string::npos) << outcomes[i]->reason;
    }
}

TEST_F(SoundLoaderTest, RefusesUrlsThatLeaveTheApplicationFolder)
{
    // A real file outside the folder, so that only the refusal can stop it.
    fs::copy_file(FIXTURES / "sounds" / "tone-mono-22050.mp3", scratch / "outside.mp3");
    // The loader's folder is the sounds subfolder, which makes "../outside.mp3" the path of the
    // file copied above.
    SoundLoader loader(scratch / "sounds");
    // Besides climbing with "..", the list has backslashes, an absolute path, a drive letter and a
    // line feed. "a/../../outside.mp3" goes down one level first, so looking only at the start of
    // a URL would not catch it.
    const std::string refused[] = {
        "../outside.mp3", "a/../../outside.mp3", "sounds/..", "..\\outside.mp3",
        (scratch / "outside.mp3").string(), "C:/outside.mp3", "", std::string("a\nb.mp3"),
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        auto outcome = load(loader, url);
        settle(loader);
        EXPECT_EQ(outcome->loaded, 0);
        EXPECT_EQ(outcome->failed, 1);
        EXPECT_FALSE(SoundLoader::refusal(url).empty());
    }
    // Dots inside names are no parent folder.
    EXPECT_EQ(SoundLoader::refusal("a..b/c...mp3"), "");
    EXPECT_EQ(SoundLoader::refusal("./sub/x.mp3"), "");
}

TEST_F(SoundLoaderTest, ScriptedResultsReplaceTheFile)
{
    auto buffer = std::make_shared<const SoundBuffer>(22050, 1, std::vector<std::int16_t>(100, 7));
    SoundLoader loader(scratch);
    // Neither scripted file exists in the scratch folder, so the results can only come from the
    // script.
    loader.script("sounds/fine.mp3", buffer);
    loader.scriptFailure("sounds/broken.mp3", "scripted failure");
    auto fine = load(loader, "sounds/fine.mp3");
    auto broken = load(loader, "sounds/broken.mp3");
    // Ends like a scripted URL but climbs out of the folder, and is refused all the same.
    auto refused = load(loader, "../sounds/fine.mp3");
    settle(loader);
    EXPECT_EQ(fine->loaded, 1);
    // Compares pointers: the handler receives the very buffer that was scripted, not a copy.
    EXPECT_EQ(fine->buffer, buffer);
    EXPECT_EQ(broken->failed, 1);
    // A scripted reason gets the URL in front, just like the reason of a real failure.
    EXPECT_EQ(broken->reason, "sounds/broken.mp3: scripted failure");
    EXPECT_EQ(refused->failed, 1);
}

TEST(SoundLoaderFolder, DefaultsToTheAppFolderBesideTheProgram)
{
    // The environment belongs to the whole process, so the old value is put back at the end. It is
    // copied because the pointer from getenv may not survive the setenv below.
    std::string saved = std::getenv("ZOZIZAV_APP_DIR") ? std::getenv("ZOZIZAV_APP_DIR") : "";
    ::setenv("ZOZIZAV_APP_DIR", "/somewhere/app-under-test", 1);
    EXPECT_EQ(SoundLoader::defaultAppFolder(), fs::path("/somewhere/app-under-test"));
    ::unsetenv("ZOZIZAV_APP_DIR");
    // On Linux /proc/self/exe links to the running program, which gives the expected folder
    // without repeating the loader's own lookup.
    EXPECT_EQ(SoundLoader::defaultAppFolder(), fs::read_symlink("/proc/self/exe").parent_path() / "app");
    if (!saved.empty()) {
        ::setenv("ZOZIZAV_APP_DIR", saved.c_str(), 1);
    }
}

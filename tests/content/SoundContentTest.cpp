// The shipped sounds: every id the game plays has files that decode, of a
// length, level and kind that fit how the game uses them; the music's layers
// fit together; everything decoded stays inside the memory budget.
//
// The ids are listed here from the game's rules rather than collected from
// the code, so that a sound is checked before the code that plays it exists.
#include "content/SoundAnalysis.hpp"
#include "platform/formats/Xml.hpp"
#include "platform/media/Mp3Decoder.hpp"
#include "platform/media/SoundLoader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace content {
namespace {

namespace fs = std::filesystem;

// Both config.xml and every sound url are resolved against this folder, so a url such as
// "sounds/music/winsound.mp3" stays relative everywhere else in the tests.
const fs::path APP = fs::path(ZZ_SOURCE_DIR) / "app";

// The kind decides which checks a sound meets: its length bounds, whether it must loop, and for
// speech and radio the channel count and sample rate. A new kind needs its own case in boundsOf,
// and a look at loops and the voice check.
enum class Kind { Effect, Loop, Spoken, Radio, MusicLoop, MusicIntro, Tune };

// Both ends are inclusive, as the length test compares with GE and LE: a Spoken line of exactly 4
// seconds passes.
struct Bounds {
    double minSeconds;
    double maxSeconds;
};

Bounds boundsOf(Kind kind)
{
    switch (kind) {
    case Kind::Effect: return {0.1, 3};
    case Kind::Loop: return {1, 10};
    case Kind::Spoken: return {0.5, 4};
    case Kind::Radio: return {15, 40};
    case Kind::MusicLoop: return {4, 16};
    case Kind::MusicIntro: return {1, 8};
    case Kind::Tune: return {3, 6};
    }
    // Reached only by a kind without a case above. An upper bound of 0 makes a sound of that kind
    // fail the length test instead of slipping through unchecked.
    return {0, 0};
}

// Serves two checks: the loops flag in config.xml must equal this, and a sound for which it is
// true must also join end to start. A MusicIntro is not expected to loop, though it belongs to the
// music layers.
bool loops(Kind kind) { return kind == Kind::Loop || kind == Kind::MusicLoop; }

// Every id that the game plays on its sound-effects manager.
const std::map<std::string, Kind>& playedIds()
{
    // Built on the first call and shared by the tests after that. An id written in two of the
    // lists would silently take the kind of the later one, since each assignment overwrites the
    // entry.
    static const std::map<std::string, Kind> ids = [] {
        std::map<std::string, Kind> m;
        for (const char* id : {"30Seconds", "20Seconds", "15Seconds", "10Seconds", "5Seconds", "flowStart",
                               "repairPipe", "addMorePipe"}) {
            m[id] = Kind::Spoken;
        }
        for (const char* id :
             {"startIndicator", "endIndicator", "quickCompleteBonus", "badTouch", "extraCost", "startingPlacement",
              "dumpPipe", "bossGrunt0", "bossGrunt1", "bossGrunt2", "bossGrunt3", "farmerGrunt0", "farmerGrunt1",
              "farmerGrunt2", "farmerGrunt3", "speechBubbleForms", "popSpeechBubble", "crack", "cough",
              "injunctionStart", "injunction", "fine", "repair", "bombExplode", "pipelineExplode", "sprayPaint",
              "treeCrushed", "animalSquished", "animalSquish", "cowScared", "cowDie", "radioTuneIn",
              "radioTuneOut"}) {
            m[id] = Kind::Effect;
        }
        for (const char* id : {"gasLeak", "protest1", "protest2", "protest3", "radioStatic"}) {
            m[id] = Kind::Loop;
        }
        // Level numbers are padded to two digits: 9 gives "radio09" and 10 gives "radio10". The
        // radio test builds the same names again, so the two spellings have to change together.
        for (int level = 1; level <= 24; ++level) {
            m[(level < 10 ? "radio0" : "radio") + std::to_string(level)] = Kind::Radio;
        }
        return m;
    }();
    return ids;
}

// The file names the score card has a picture for.
const std::set<std::string> RADIO_STORIES = {
    "Benefits to Economy.mp3", "First Nations Concerns.mp3", "General Industry Benefits 1.mp3",
    "General Industry Benefits 2.mp3", "Deforestation.mp3", "Reward etc.mp3", "Arrest in Bombing.mp3",
    "Wildlife Displacement.mp3", "Industry Response to Environmentalists 2.mp3",
    "Environmental Concerns (Minor).mp3", "Industry Response to Protests 1.mp3", "Protests.mp3",
    "Industry Response to Noise Pollution Concerns.mp3", "Claims of Safety Measures.mp3",
    "Self Regulation of Industry.mp3", "SubStandard Material Concerns.mp3", "Acts of Vandalism (Defacing).mp3",
    "Industry Response to Water Table Concerns.mp3", "Environmental Concerns (major).mp3",
    "Industry Response to Protests 2.mp3", "Industry Response to Environmentalists 1.mp3", "Raising Protests.mp3",
    "Note on Subsurface Rights 1.mp3", "Bombing Threats.mp3", "Acts of Vandalism (Possible Tampering).mp3",
    "Early Stage Story of Bomber.mp3", "Claims of Livestock Death.mp3",
    "Industry Response to Livestock Death Claims.mp3", "Fines Issued.mp3",
    "Injunctions Issued Against Companies.mp3", "Claims of Miscarriage.mp3",
    "General Struggles of Farming Industry.mp3", "Note on Subsurface Rights 2.mp3", "Size of Industry.mp3",
    "Benefits to Local Residents.mp3", "Accidents.mp3", "Industry and Community Partnerships.mp3",
    "Burned Lungs.mp3", "Proximity of Lines to Community.mp3", "Lack of Regulation.mp3",
    "Industry Sponsorship of Universities.mp3", "US Pipeline Plans.mp3",
    "Plans for US to be Net Exporter of Gas.mp3", "Export to Asia.mp3", "Water Table Concerns.mp3",
    "Industry Counters Claims Regarding Quality Standards.mp3", "Late Stage Story of Bomber.mp3",
};

// The bomber's story, told in this order as the levels go on.
const std::vector<std::string> BOMBER_STORY = {
    "Acts of Vandalism (Possible Tampering).mp3", "Early Stage Story of Bomber.mp3", "Bombing Threats.mp3",
    "Late Stage Story of Bomber.mp3", "Reward etc.mp3", "Arrest in Bombing.mp3",
};

// assetClass is also the file's stem: the tests reach the layer at "sounds/music/" + assetClass +
// ".mp3" without looking it up in config.xml.
struct MusicLayer {
    std::string assetClass;
    int world; // 0 the title screens, 1-3 the regions, -1 the end tunes
    Kind kind;
};

// Gives 26 layers: six for each of the three regions, six for the title screens and two end tunes.
// World 2, for example, starts with "w2_layer_0_loop". Within a world only the MusicLoop entries
// have to match in length; its build-up is a MusicIntro and may differ.
std::vector<MusicLayer> musicLayers()
{
    std::vector<MusicLayer> layers;
    for (int world = 1; world <= 3; ++world) {
        const std::string w = "w" + std::to_string(world) + "_layer_";
        layers.push_back({w + "0_loop", world, Kind::MusicLoop});
        layers.push_back({w + "1_build", world, Kind::MusicIntro});
        layers.push_back({w + "1_loop", world, Kind::MusicLoop});
        layers.push_back({w + "2_danger1", world, Kind::MusicLoop});
        layers.push_back({w + "3_danger2", world, Kind::MusicLoop});
        layers.push_back({w + "4_danger3", world, Kind::MusicLoop});
    }
    layers.push_back({"menu_layer0", 0, Kind::MusicLoop});
    layers.push_back({"menu_layer1_build", 0, Kind::MusicIntro});
    layers.push_back({"menu_layer1_loop", 0, Kind::MusicLoop});
    layers.push_back({"menu_layer2", 0, Kind::MusicLoop});
    layers.push_back({"menu_layer3", 0, Kind::MusicLoop});
    layers.push_back({"menu_layer4", 0, Kind::MusicLoop});
    layers.push_back({"winsound", -1, Kind::Tune});
    layers.push_back({"losesound", -1, Kind::Tune});
    return layers;
}

// One sound element of config.xml. An id may occur in several elements, and each of them is then a
// variant of that sound with its own file.
struct Configured {
    std::string id;
    std::string url;
    bool loops;
};

// A url without a slash comes back whole: find_last_of then returns npos, and adding 1 wraps it to
// 0.
std::string fileName(const std::string& url) { return url.substr(url.find_last_of('/') + 1); }

// Runs `work(k)` for k in [0, count) on every core.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    // The counter is the only thing the workers share here. Each increment hands its old value to
    // one thread, so every k below count runs exactly once, in no fixed order. `work` must
    // therefore not depend on order, and should write only to a place of its own, such as element
    // k.
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    // hardware_concurrency() may return 0 when the number of cores is unknown, so at least two
    // workers are started.
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
        // The workers refer to this function's locals, which is why they are all joined before it
        // returns. `work` must not throw: an exception that leaves a thread's function ends the
        // whole process.
        workers.emplace_back([&] {
            for (std::size_t k = next++; k < count; k = next++) {
                work(k);
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
}

// Every file decoded once for all the checks; each check measures what it needs.
class SoundContentTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. It reads the configured sounds, adds the
    // music layers' paths, removes repeats and decodes what is left, so that the tests only read
    // the results.
    static void SetUpTestSuite()
    {
        pugi::xml_document doc = platform::Xml::parseFile(APP / "config.xml");
        for (const auto& sections : platform::Xml::descendants(doc, "sounds")) {
            for (const auto& sound : platform::Xml::descendants(sections, "sound")) {
                std::string loopsText = platform::Xml::attribute(sound, "loops");
                // The flag is compared in lower case, so "True" and "TRUE" count as true and other
                // text as false. The lambda takes an unsigned char because tolower is undefined
                // for negative values, which a plain char can hold.
                std::transform(loopsText.begin(), loopsText.end(), loopsText.begin(),
                               [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                s_configured.push_back({platform::Xml::attribute(sound, "id"),
                                        platform::Xml::attribute(sound, "url"), loopsText == "true"});
            }
        }
        std::vector<std::string> urls;
        for (const auto& c : s_configured) {
            urls.push_back(c.url);
        }
        // The layers are added by path, whether or not config.xml lists them too; a path given by
        // both is reduced to one below.
        for (const auto& layer : musicLayers()) {
            urls.push_back("sounds/music/" + layer.assetClass + ".mp3");
        }
        // unique removes only neighbouring repeats, so the sort has to come first. A file shared
        // by several ids is then decoded once.
        std::sort(urls.begin(), urls.end());
        urls.erase(std::unique(urls.begin(), urls.end()), urls.end());

        // One slot for each url is made beforehand, so the workers write to separate elements and
        // never touch the map. The map is filled afterwards, on this thread alone, because
        // inserting into a std::map from several threads is a data race.
        std::vector<platform::Mp3Decoder::Result> results(urls.size());
        inParallel(urls.size(), [&](std::size_t k) { results[k] = platform::Mp3Decoder::decode(APP / urls[k]); });
        for (std::size_t k = 0; k < urls.size(); ++k) {
            s_decoded[urls[k]] = std::move(results[k]);
        }
    }

    // The statics outlive the fixture objects, so the decoded audio is let go here, once the last
    // test of the suite has run.
    static void TearDownTestSuite()
    {
        s_configured.clear();
        s_decoded.clear();
    }

    // Null means either that the url was never decoded or that decoding failed. The buffer still
    // belongs to s_decoded, so the pointer must not be kept past the end of the suite.
    static const platform::SoundBuffer* sound(const std::string& url)
    {
        auto it = s_decoded.find(url);
        return it == s_decoded.end() ? nullptr : it->second.buffer.get();
    }

    // `measure` of every decoded sound whose url passes `wanted`, on every core.
    template <typename T>
    static std::map<std::string, T> measureAll(T (*measure)(const platform::SoundBuffer&),
                                               const std::function<bool(const std::string&)>& wanted = {})
    {
        // Files that did not decode are left out, so a caller must test sound(url) before using
        // at(url) on the result. An empty `wanted` lets every decoded file through.
        std::vector<std::pair<std::string, const platform::SoundBuffer*>> todo;
        for (const auto& [url, result] : s_decoded) {
            if (result.buffer && (!wanted || wanted(url))) {
                todo.emplace_back(url, result.buffer.get());
            }
        }
        // Each worker writes its own element, so no lock is needed. T must be
        // default-constructible and must not be bool, since vector<bool> packs neighbouring values
        // into shared bytes.
        std::vector<T> values(todo.size());
        inParallel(todo.size(), [&](std::size_t k) { values[k] = measure(*todo[k].second); });
        std::map<std::string, T> byUrl;
        for (std::size_t k = 0; k < todo.size(); ++k) {
            byUrl[todo[k].first] = values[k];
        }
        return byUrl;
    }

    // The variants keep the order of config.xml, which matters where a test looks at the first
    // one. An id that is not configured gives an empty list.
    static std::vector<Configured> variantsOf(const std::string& id)
    {
        std::vector<Configured> found;
        for (const auto& c : s_configured) {
            if (c.id == id) {
                found.push_back(c);
            }
        }
        return found;
    }

    // Everything the game plays: (what, url, kind).
    static std::vector<std::tuple<std::string, std::string, Kind>> everySound()
    {
        // An id without a configured file adds nothing here; EveryPlayedIdHasFilesThatDecode is
        // what reports it. A file used by two ids appears twice, since each use may bring another
        // kind and so other limits.
        std::vector<std::tuple<std::string, std::string, Kind>> all;
        for (const auto& [id, kind] : playedIds()) {
            for (const auto& c : variantsOf(id)) {
                all.emplace_back(id, c.url, kind);
            }
        }
        for (const auto& layer : musicLayers()) {
            all.emplace_back(layer.assetClass, "sounds/music/" + layer.assetClass + ".mp3", layer.kind);
        }
        return all;
    }

    static inline std::vector<Configured> s_configured;
    static inline std::map<std::string, platform::Mp3Decoder::Result> s_decoded;
};

TEST_F(SoundContentTest, EveryPlayedIdHasFilesThatDecode)
{
    for (const auto& [id, kind] : playedIds()) {
        const auto variants = variantsOf(id);
        // These checks are not fatal, so one run lists every id and file at fault rather than
        // stopping at the first.
        EXPECT_FALSE(variants.empty()) << id << " has no configured file";
        for (const auto& c : variants) {
            EXPECT_EQ(platform::SoundLoader::refusal(c.url), "") << c.url;
            EXPECT_EQ(c.loops, loops(kind)) << id << ": loops should be " << loops(kind);
            // Every configured url has an entry in s_decoded even when its buffer is null, so the
            // message can give the decoder's own error.
            EXPECT_NE(sound(c.url), nullptr) << c.url << ": " << s_decoded[c.url].error;
        }
    }
    for (const auto& layer : musicLayers()) {
        const std::string url = "sounds/music/" + layer.assetClass + ".mp3";
        EXPECT_NE(sound(url), nullptr) << url << ": " << s_decoded[url].error;
    }
    // The boss's countdown lines keep the paths the game's tables name.
    EXPECT_EQ(fileName(variantsOf("30Seconds").at(0).url), "DodEde_30Seconds.mp3");
    // This holds for the first variant in the order of config.xml. With no variant at all, at(0)
    // throws and the test fails.
    EXPECT_EQ(fileName(variantsOf("startIndicator").at(0).url), "start_4.mp3");
}

TEST_F(SoundContentTest, LengthsFitHowEachKindIsUsed)
{
    for (const auto& [what, url, kind] : everySound()) {
        const auto* s = sound(url);
        if (!s) {
            continue; // reported above
        }
        // The cast keeps the division from being done in whole numbers. At 22050 Hz, 99225 frames
        // last 4.5 seconds and are too long for a Spoken line; a whole-number division would give
        // 4 and let them pass.
        const double seconds = static_cast<double>(s->frames()) / s->sampleRate();
        EXPECT_GE(seconds, boundsOf(kind).minSeconds) << what << " " << url;
        EXPECT_LE(seconds, boundsOf(kind).maxSeconds) << what << " " << url;
    }
}

TEST_F(SoundContentTest, LevelsAreHealthyAndNothingClips)
{
    // Each file is measured once, however many ids use it. The lookups below rely on the
    // sound(url) test before them, since at() throws for a file that did not decode.
    const auto measured = measureAll(&levels);
    for (const auto& [what, url, kind] : everySound()) {
        if (!sound(url)) {
            continue;
        }
        const Levels& l = measured.at(url);
        // The peak has to lie between -12 and -0.5 dB: -3 passes, -20 is too quiet and -0.2 too
        // close to full scale. Clipped samples are counted separately, and one is enough to fail.
        EXPECT_GE(l.peakDb, -12) << url;
        EXPECT_LE(l.peakDb, -0.5) << url;
        EXPECT_EQ(l.clipped, 0u) << url;
    }
}

TEST_F(SoundContentTest, NoSoundIsASingleSteadyTone)
{
    const auto measured = measureAll(&tonality);
    for (const auto& [what, url, kind] : everySound()) {
        if (!sound(url)) {
            continue;
        }
        const Tonality& t = measured.at(url);
        // Either measure is enough. Noise with no peaks but a flatness of 0.4 passes, and so does
        // a chord with three peaks and a low flatness; one peak with a flatness of 0.02 fails.
        EXPECT_TRUE(t.peaks >= 3 || t.flatness >= 0.1)
            << url << ": " << t.peaks << " peaks, flatness " << t.flatness;
    }
}

TEST_F(SoundContentTest, LoopsJoinWithoutAClick)
{
    for (const auto& [what, url, kind] : everySound()) {
        const auto* s = sound(url);
        // Only sounds that repeat have their end followed by their own start, so the others are
        // not measured.
        if (s && loops(kind)) {
            EXPECT_LT(seamJump(*s), 1) << url;
        }
    }
}

TEST_F(SoundContentTest, VoicesAreMonoAtTheSpeechRate)
{
    for (const auto& [what, url, kind] : everySound()) {
        const auto* s = sound(url);
        if (s && (kind == Kind::Spoken || kind == Kind::Radio)) {
            EXPECT_EQ(s->channels(), 1) << url;
            EXPECT_EQ(s->sampleRate(), 22050) << url;
        }
    }
}

TEST_F(SoundContentTest, RadioSegmentsTellStoriesTheScoreCardKnows)
{
    // T is written out because a lambda has to be converted to the function pointer, and template
    // deduction does not look through that conversion. The 5000 is fixed inside the lambda since
    // `measure` receives nothing but the buffer.
    const auto highShare = measureAll<double>(
        [](const platform::SoundBuffer& s) { return shareAbove(s, 5000); },
        [](const std::string& url) { return url.starts_with("sounds/radio/"); });
    // The levels at which each file name is heard, gathered in rising order. The coverage and
    // story-order checks after the loop both read it.
    std::map<std::string, std::vector<int>> levelsOfStory;
    for (int level = 1; level <= 24; ++level) {
        const std::string id = (level < 10 ? "radio0" : "radio") + std::to_string(level);
        const auto variants = variantsOf(id);
        EXPECT_GE(variants.size(), 2u) << id;
        EXPECT_LE(variants.size(), 3u) << id;
        for (const auto& c : variants) {
            const std::string name = fileName(c.url);
            EXPECT_TRUE(RADIO_STORIES.count(name)) << id << ": " << name << " has no picture";
            levelsOfStory[name].push_back(level);
            // A file that did not decode, or that lies outside sounds/radio/, has no entry and is
            // passed over. For the rest, less than one hundredth may lie above the limit: 0.004
            // passes and 0.02 fails.
            if (highShare.count(c.url)) {
                EXPECT_LT(highShare.at(c.url), 0.01) << c.url << " is not band-limited";
            }
        }
    }
    // The reverse of the picture check above: together they require the stories played and the
    // stories with a picture to be the same set. It uses count, which adds no entry, unlike the []
    // of the loop below.
    for (const auto& story : RADIO_STORIES) {
        EXPECT_TRUE(levelsOfStory.count(story)) << story << " is never played";
    }
    for (std::size_t i = 0; i + 1 < BOMBER_STORY.size(); ++i) {
        // [] creates an empty list for a story that is never played, and the pair is then skipped.
        // Creating the second entry leaves the first reference valid, as a std::map does not move
        // its elements.
        const auto& before = levelsOfStory[BOMBER_STORY[i]];
        const auto& after = levelsOfStory[BOMBER_STORY[i + 1]];
        if (!before.empty() && !after.empty()) {
            // The last level of one chapter may equal the first level of the next but not come
            // after it. Levels {3, 5} followed by {5, 8} pass; {3, 6} followed by {5} fail, since
            // 6 is greater than 5.
            EXPECT_LE(*std::max_element(before.begin(), before.end()), *std::min_element(after.begin(), after.end()))
                << BOMBER_STORY[i] << " should come before " << BOMBER_STORY[i + 1];
        }
    }
}

TEST_F(SoundContentTest, EachWorldsLoopsShareOneLengthInStereo)
{
    std::map<int, std::set<std::size_t>> lengths;
    for (const auto& layer : musicLayers()) {
        const auto* s = sound("sounds/music/" + layer.assetClass + ".mp3");
        if (!s) {
            continue;
        }
        EXPECT_EQ(s->channels(), 2) << layer.assetClass;
        EXPECT_EQ(s->sampleRate(), 44100) << layer.assetClass;
        // The format checks above cover intros and end tunes too, but only loops are compared in
        // length. Lengths are kept in frames, so a difference of a single frame already counts.
        if (layer.kind == Kind::MusicLoop) {
            lengths[layer.world].insert(s->frames());
        }
    }
    for (int world = 0; world <= 3; ++world) {
        // The set holds distinct lengths, so loops that agree leave exactly one. A world with no
        // decoded loop leaves none and fails as well.
        EXPECT_EQ(lengths[world].size(), 1u) << "world " << world << " has loops of different lengths";
    }
}

TEST_F(SoundContentTest, EverythingDecodedFitsTheMemoryBudget)
{
    // s_decoded is keyed by url, so a file shared by several ids counts once. Configured sounds
    // that no listed id plays are counted too.
    std::size_t total = 0;
    for (const auto& [url, result] : s_decoded) {
        if (result.buffer) {
            total += result.buffer->memoryBytes();
        }
    }
    std::cout << "[ decoded  ] " << s_decoded.size() << " files, " << total / (1024.0 * 1024.0) << " MB\n";
    // The exact byte count goes into the test report, where a run can be compared with others even
    // when the limit is met.
    RecordProperty("decodedBytes", std::to_string(total));
    EXPECT_LT(total, platform::Mp3Decoder::MAX_DECODED_BYTES);
}

} // namespace
} // namespace content

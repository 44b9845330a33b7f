// Level select reads four saved marks for each of the 24 levels when it is
// built. On a fresh store every one of the 96 keys is missing. "StoringDefaults"
// is the reference: each missing key read with its default, which stores the
// default and flushes it to the disk. "ReadOnly" is how the screen reads: a
// missing key is taken as its default without a write. Both start from an
// empty store in a temporary storage folder; the ratio of the two is the figure.
#include "platform/storage/Folders.hpp"
#include "settings/SavedSettings.hpp"
#include "shell/AppSession.hpp"
#include "vantorgame/SavedData.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zozizav::SavedData;
using zozizav::SavedSettings;

struct Storage {
    fs::path root = fs::temp_directory_path() / ("zz-bench-levelselect-" + std::to_string(::getpid()));
    Storage()
    {
        fs::create_directories(root);
        setenv("ZOZIZAV_STORAGE_DIR", root.c_str(), 1);
        platform::Folders::configure(zozizav::AppSession::folderNames());
    }
    ~Storage()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

const std::vector<std::string>& keys()
{
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (int i = 0; i < 24; ++i) {
            list.push_back(SavedSettings::getSaveNameForFarmerScore(i));
            list.push_back(SavedSettings::getSaveNameForBossScore(i));
            list.push_back(SavedSettings::getSaveNameForLevelPass(i));
            list.push_back(SavedSettings::getSaveNameForLevelPlayed(i));
        }
        return list;
    }();
    return all;
}

void StoringDefaults(benchmark::State& state)
{
    Storage storage;
    for (auto _ : state) {
        state.PauseTiming();
        SavedData(SavedSettings::SAVE_NAME).clearAllData();
        state.ResumeTiming();
        SavedData saved(SavedSettings::SAVE_NAME);
        int sum = 0;
        for (const std::string& key : keys()) {
            sum += saved.getInt(key, 0);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void ReadOnly(benchmark::State& state)
{
    Storage storage;
    for (auto _ : state) {
        state.PauseTiming();
        SavedData(SavedSettings::SAVE_NAME).clearAllData();
        state.ResumeTiming();
        SavedData saved(SavedSettings::SAVE_NAME);
        int sum = 0;
        for (const std::string& key : keys()) {
            sum += saved.hasData(key) ? SavedData::asInt(saved.getData(key)) : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(StoringDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

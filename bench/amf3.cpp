// Decoding one level-sized AMF3 record: a typed object of 22 sealed members
// with two 11 x 10 tables of type ids, animals, effects and threat lists, as
// a level file holds it. Target: under 50 microseconds per file.
#include "platform/formats/Amf3Reader.hpp"
#include "platform/formats/Amf3Writer.hpp"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

using namespace platform::amf;

namespace {

// Builds the one shape that animals and effects share in the record: a class name and three sealed
// members. The type string is taken by value, so a literal at the call is moved on into the
// object.
Object placed(const char* className, std::string type, int i, int j)
{
    Object object(className);
    object.sealed.set("type", std::move(type));
    object.sealed.set("tileI", i);
    object.sealed.set("tileJ", j);
    return object;
}

// Each integer becomes one element of the array's dense part, in the order given; an empty list
// would give an array with no elements.
Array intList(std::initializer_list<int> values)
{
    Array list;
    for (int value : values) {
        list.dense.emplace_back(value);
    }
    return list;
}

// Builds the record from the inside out: cells into columns, columns into tables, then everything
// into one object that write() turns into bytes. It uses no random values, so each run of the
// benchmark encodes the same board.
std::vector<std::uint8_t> levelRecord()
{
    const char* pipes[] = {"noTile", "horizontal", "vertical", "bend0", "bend1", "bend2", "bend3",
                           "horizontalResevoir", "verticalResevoir"};
    // A varied board: most tiles bare or corn, the rest spread over many kinds.
    std::vector<std::string> terrains = {"NoTerrain", "CornTerrain", "TerrainBarn1", "TerrainBarn2",
                                         "TerrainHouse", "TerrainSilo", "haybales", "tractor",
                                         "ghostbarn", "treeswing", "bungalow", "church", "store",
                                         "mailbox", "splitlevel", "roadhorizontal", "roadvertical",
                                         "dirtroadhorizontal", "dirtroadupleftcopy"};
    // The three loops bring the list from 19 names to 47 (18 + 4 + 6 more). The terrain index
    // below takes its modulus from the list's size, so names can be added here without touching
    // it.
    for (int k = 1; k <= 18; ++k) {
        terrains.push_back("WaterTerrain" + std::to_string(k));
    }
    for (int k = 1; k <= 4; ++k) {
        terrains.push_back("Tree" + std::to_string(k));
    }
    for (int k = 1; k <= 6; ++k) {
        terrains.push_back("Bush" + std::to_string(k));
    }
    Array pipeTypes;
    Array terrainTypes;
    for (int i = 0; i < 11; ++i) {
        Array pipeColumn;
        Array terrainColumn;
        for (int j = 0; j < 10; ++j) {
            // Tiles are numbered column by column, from 0 to 109: column 3, row 4 is tile 34. The
            // outer arrays therefore hold 11 columns of 10 cells each.
            int tile = i * 10 + j;
            // Every third tile takes the next of the nine names, the others "noTile". Tile 3 gives
            // index 1, "horizontal"; tile 24 gives index 8, the last; tile 27 wraps to 0, "noTile"
            // again.
            pipeColumn.dense.emplace_back(pipes[tile % 3 == 0 ? (tile / 3) % 9 : 0]);
            // Steps of 7 through 47 names, which share no factor, visit each name once before any
            // repeats: tile 6 takes index 42, tile 7 takes 49 % 47 = 2.
            terrainColumn.dense.emplace_back(terrains[(tile * 7) % terrains.size()]);
        }
        pipeTypes.dense.emplace_back(std::move(pipeColumn));
        terrainTypes.dense.emplace_back(std::move(terrainColumn));
    }
    Array animals;
    animals.dense = {placed("SavedAnimal", "cow", 2, 3), placed("SavedAnimal", "cow", 3, 3),
                     placed("SavedAnimal", "deer", 8, 1), placed("SavedAnimal", "fish", 5, 6),
                     placed("SavedAnimal", "sheep", 9, 8)};
    Array effects;
    effects.dense = {placed("SavedEffect", "ChildrenPlaying", 4, 4),
                     placed("SavedEffect", "BirdRoosting", 6, 2),
                     placed("SavedEffect", "45 second stationary protesters", 1, 9)};

    Object record("LevelSave");
    record.sealed.set("name", "07");
    record.sealed.set("percentChangeForBrokenPipes", 12.5);
    record.sealed.set("maxLeaks", 2);
    record.sealed.set("startType", "startLeft");
    record.sealed.set("startI", 0);
    record.sealed.set("startJ", 4);
    record.sealed.set("endType", "endRight");
    record.sealed.set("endI", 10);
    record.sealed.set("endJ", 6);
    record.sealed.set("dumpTruckEnabled", true);
    // The four arrays are moved in, not copied, so the local variables must not be read after this
    // point.
    record.sealed.set("pipeTypes", std::move(pipeTypes));
    record.sealed.set("terrainTypes", std::move(terrainTypes));
    record.sealed.set("animals", std::move(animals));
    record.sealed.set("effects", std::move(effects));
    record.sealed.set("farmerThreatForGraffiti", intList({1, 3}));
    record.sealed.set("farmerThreatForFailedBomber", intList({2}));
    record.sealed.set("farmerThreatForCrackBomber", intList({4, 5}));
    record.sealed.set("farmerThreatForProtester", intList({3}));
    record.sealed.set("farmerThreatForRandomTargetProtester", intList({2, 4}));
    record.sealed.set("farmerThreatForInunction", intList({5}));
    record.sealed.set("farmerThreatForFine", intList({1, 2, 3}));
    record.sealed.set("treesForTreeHugger", intList({1}));
    return write(record);
}

// The record is encoded once before the loop, so only decoding is timed, including the destruction
// of each result at the end of its pass.
void decodeLevelRecord(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = levelRecord();
    for (auto _ : state) {
        ReadResult result = read(std::span<const std::uint8_t>(bytes));
        // A failed decode would stop early and pass for a fast one, so it ends the run with the
        // reader's message instead.
        if (!result) {
            throw std::logic_error(result.error);
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    // Total bytes over all passes, from which the library derives the throughput; file_bytes above
    // is the size of a single record.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(decodeLevelRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

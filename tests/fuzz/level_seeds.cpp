// Writes the small hand-made seeds of the level-file fuzz target into the
// folder it is given: records the game's own writer never makes, beside the
// compiled shipped levels that the run adds. Made with the AMF3 writer, so
// that members may be missing, of the wrong kind or off the board.
#include "constants/EffectTypes.hpp"
#include "constants/PipeTypes.hpp"
#include "platform/formats/Amf3Writer.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace platform::amf;
using zozizav::EffectTypes;
using zozizav::PipeTypes;

namespace {

void save(const std::string& folder, const char* name, const Value& value)
{
    const std::vector<std::uint8_t> bytes = write(value);
    std::ofstream file(folder + "/" + name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name);
        std::exit(1);
    }
}

Object placed(const char* className, const std::string& type, Value i, Value j)
{
    Object object(className);
    object.sealed.set("type", type);
    object.sealed.set("tileI", std::move(i));
    object.sealed.set("tileJ", std::move(j));
    return object;
}

// columns x rows of ids, picked in turn from `ids`.
Array table(int columns, int rows, const std::vector<std::string>& ids)
{
    Array all;
    for (int i = 0; i < columns; ++i) {
        Array column;
        for (int j = 0; j < rows; ++j) {
            column.dense.emplace_back(ids[std::size_t(i * 7 + j) % ids.size()]);
        }
        all.dense.emplace_back(std::move(column));
    }
    return all;
}

Object record(const std::string& start, int startI, int startJ, const std::string& end, int endI, int endJ)
{
    Object level("LevelSave");
    level.sealed.set("startType", start);
    level.sealed.set("startI", startI);
    level.sealed.set("startJ", startJ);
    level.sealed.set("endType", end);
    level.sealed.set("endI", endI);
    level.sealed.set("endJ", endJ);
    return level;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    // Start and end only: the tables are missing and are padded.
    save(folder, "bare.lvl", record(PipeTypes::START_RIGHT, 0, 4, PipeTypes::END_RIGHT, 10, 4));

    // Every kind of thing a level places, some of it where it cannot stand.
    {
        Object level = record(PipeTypes::START_DOWN, 5, 0, PipeTypes::END_UP, 5, 9);
        level.sealed.set("name", "seed");
        level.sealed.set("percentChangeForBrokenPipes", 40.0);
        level.sealed.set("maxLeaks", 3);
        level.sealed.set("dumpTruckEnabled", false);
        level.sealed.set("pipeTypes", table(11, 10, {PipeTypes::NONE, PipeTypes::HORIZONTAL, PipeTypes::NONE,
                                                     PipeTypes::BEND_RIGHT_DOWN, PipeTypes::VERTICAL_RESEVOIR,
                                                     PipeTypes::NONE}));
        level.sealed.set("terrainTypes", table(11, 10, {"NoTerrain", "CornTerrain", "Tree1", "NoTerrain",
                                                        "WaterTerrain4", "roadhorizontal", "Bush2", "House"}));
        Array animals;
        animals.dense = {placed("SavedAnimal", "cow", 2, 3), placed("SavedAnimal", "fish", 4, 7),
                         placed("SavedAnimal", "sheep", 11, 0), placed("SavedAnimal", "dragon", 1, 1)};
        level.sealed.set("animals", std::move(animals));
        Array effects;
        effects.dense = {placed("SavedEffect", EffectTypes::CHILDREN_PLAYING, 3, 3),
                         placed("SavedEffect", EffectTypes::CHILDREN_PLAYING, 10, 5),
                         placed("SavedEffect", EffectTypes::CHILDREN_PLAYING, 4, 3),
                         placed("SavedEffect", EffectTypes::BIRD_ROOSTING, 8, 1),
                         placed("SavedEffect", EffectTypes::BIRD_ROOSTING, 8, 1),
                         placed("SavedEffect", EffectTypes::STATIONARY_PROTESTERS_30_SECONDS, 1, 8),
                         placed("SavedEffect", EffectTypes::STATIONARY_PROTESTERS_45_SECONDS, 0, 9),
                         placed("SavedEffect", EffectTypes::STATIONARY_PROTESTERS_60_SECONDS, 9, 0),
                         placed("SavedEffect", EffectTypes::PIPELINE_EXPLOSION, 6, 6),
                         placed("SavedEffect", EffectTypes::BIRD_ROOSTING, -1, 20)};
        level.sealed.set("effects", std::move(effects));
        Array threats;
        threats.dense = {1, " 3", "3.0", 5, 1e10, "x"};
        level.sealed.set("farmerThreatForGraffiti", threats);
        level.sealed.set("farmerThreatForProtester", threats);
        level.sealed.set("treesForTreeHugger", std::move(threats));
        save(folder, "placed.lvl", level);
    }

    // Tables of the wrong shape: too few columns, ragged, a column that is no list, ids that are no texts.
    {
        Object level = record(PipeTypes::START_LEFT, 10, 0, PipeTypes::END_DOWN, 0, 9);
        Array pipes = table(3, 12, {PipeTypes::HORIZONTAL, PipeTypes::NONE});
        pipes.dense.emplace_back(7);
        Array ragged = table(1, 4, {PipeTypes::VERTICAL});
        pipes.dense.emplace_back(std::move(ragged));
        level.sealed.set("pipeTypes", std::move(pipes));
        Array terrain = table(14, 9, {"Tree1", "NoTerrain"});
        Array odd;
        odd.dense = {Value(nullptr), 3.5, true, "Tree3"};
        terrain.dense.emplace_back(std::move(odd));
        level.sealed.set("terrainTypes", std::move(terrain));
        save(folder, "shapes.lvl", level);
    }

    // Members of the wrong kind keep their initial values.
    {
        Object level = record(PipeTypes::START_UP, 3, 9, PipeTypes::END_LEFT, 0, 2);
        level.sealed.set("name", 12);
        level.sealed.set("maxLeaks", "many");
        level.sealed.set("percentChangeForBrokenPipes", "half");
        level.sealed.set("startI", 2.5);
        level.sealed.set("dumpTruckEnabled", "yes");
        level.sealed.set("animals", "cow");
        level.sealed.set("effects", placed("SavedEffect", EffectTypes::BIRD_ROOSTING, 1, 1));
        level.sealed.set("farmerThreatForFine", 3);
        save(folder, "kinds.lvl", level);
    }

    // The board refuses these whole: no start kind, an end off the board.
    save(folder, "nostart.lvl", record("startSideways", 0, 0, PipeTypes::END_RIGHT, 10, 4));
    save(folder, "offboard.lvl", record(PipeTypes::START_RIGHT, 0, 4, PipeTypes::END_RIGHT, 11, 4));
    return 0;
}

// Writes the seed corpus of the AMF3 fuzz target into the folder it is given:
// small valid files made with the writer, and one with object references,
// which the writer never makes.
#include "platform/formats/Amf3Writer.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace platform::amf;

namespace {

// Testing the stream after the write also catches a file that could not be opened, since the
// failed state stays set. The folder must exist already, because opening a file does not create
// one.
void save(const std::string& folder, const char* name, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(folder + "/" + name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name);
        std::exit(1);
    }
}

Object placed(const char* className, const char* type, int i, int j)
{
    Object object(className);
    object.sealed.set("type", type);
    object.sealed.set("tileI", i);
    object.sealed.set("tileJ", j);
    return object;
}

// Builds a level record that mixes texts, whole and fractional numbers, null, a boolean, nested
// lists and objects, so that one seed reaches many value kinds. The tables are lists of 11 columns
// with 10 ids each, column first.
Value level()
{
    const char* pipes[] = {"noTile", "horizontal", "vertical", "bend0", "bend1", "bend2", "bend3"};
    const char* terrain[] = {"NoTerrain", "CornTerrain", "Tree1", "WaterTerrain4", "roadhorizontal"};
    Array pipeTypes;
    Array terrainTypes;
    for (int i = 0; i < 11; ++i) {
        Array pipeColumn;
        Array terrainColumn;
        for (int j = 0; j < 10; ++j) {
            // Column 0 starts at noTile and column 1 at index 3, bend0. Ten rows run through all
            // seven names and repeat three of them.
            pipeColumn.dense.emplace_back(pipes[(i * 3 + j) % 7]);
            // Stepping by two through five names still reaches each one: column 0 takes indexes 0,
            // 2, 4, 1, 3 and then starts over.
            terrainColumn.dense.emplace_back(terrain[(i + j * 2) % 5]);
        }
        pipeTypes.dense.emplace_back(std::move(pipeColumn));
        terrainTypes.dense.emplace_back(std::move(terrainColumn));
    }
    Array animals;
    animals.dense = {placed("SavedAnimal", "cow", 2, 3), placed("SavedAnimal", "sheep", 7, 1)};
    Array effects;
    effects.dense = {placed("SavedEffect", "ChildrenPlaying", 4, 4)};
    Array threats;
    threats.dense = {1, 3, 3, 5};

    Object record("LevelSave");
    record.sealed.set("name", "01");
    record.sealed.set("percentChangeForBrokenPipes", 12.5);
    record.sealed.set("maxLeaks", 2);
    record.sealed.set("startType", "startLeft");
    record.sealed.set("startI", 0);
    record.sealed.set("startJ", 4);
    record.sealed.set("endType", nullptr);
    record.sealed.set("dumpTruckEnabled", true);
    // The lists are moved into the record and must not be used after this.
    record.sealed.set("pipeTypes", std::move(pipeTypes));
    record.sealed.set("terrainTypes", std::move(terrainTypes));
    record.sealed.set("animals", std::move(animals));
    record.sealed.set("effects", std::move(effects));
    record.sealed.set("farmerThreatForGraffiti", std::move(threats));
    return record;
}

} // namespace

// A wrong argument count returns 2, while a file that cannot be written ends the program with 1
// inside save.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    save(folder, "level.amf", write(level()));

    Object dynamicObject;
    dynamicObject.dynamic = true;
    dynamicObject.dynamicMembers.set("huge", 1e300);
    // This is minus 2 to the power 28, the lowest value that AMF3's 29-bit signed integer can
    // hold; one less would need a double.
    dynamicObject.dynamicMembers.set("negative", -268435456);
    dynamicObject.dynamicMembers.set("nothing", Value());
    // The last letter takes two bytes in UTF-8, so the text has four characters but five bytes,
    // and AMF3 lengths count bytes.
    dynamicObject.dynamicMembers.set("text", "caf\xC3\xA9");
    save(folder, "dynamic.amf", write(dynamicObject));

    Array mixed;
    // The text "a" comes twice because AMF3 can send a repeated string as a reference to the
    // first.
    mixed.dense = {"a", "", "a", false, 0.25};
    // A keyed member beside the dense ones makes the array use both of its parts, with an object
    // nested in the keyed one.
    mixed.associative.set("key", placed("SavedEffect", "BirdRoosting", 1, 2));
    save(folder, "array.amf", write(mixed));

    // A bare string as the top value, with no object or array around it.
    save(folder, "string.amf", write("noTile"));

    // [[1], {a: 2}, the first again, the second again]
    save(folder, "references.amf",
         {0x09, 0x09, 0x01, 0x09, 0x03, 0x01, 0x04, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x02,
          0x01, 0x09, 0x02, 0x0A, 0x04});
    return 0;
}

// The level compiler: turns a level source (levels/NN.txt, its format is
// described in src/save/LevelSource.hpp) into the level file the game reads,
// written with the game's own level record and AMF3 writer.
//
// Usage: levelc SOURCE.txt OUT.lvl
//
// The level is named after the output file ("01" for 01.lvl), as the game
// names a shipped level after its file. The output is replaced atomically,
// so a failed run leaves the previous file as it was.
// Exit status: 0 when written, 1 for a faulty source or a failed write (the
// fault as "SOURCE:line:column: what"), 2 for wrong arguments.
#include "platform/storage/Folder.hpp"
#include "save/LevelSave.hpp"
#include "save/LevelSource.hpp"
#include "save/LevelFiles.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace zozizav;

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: levelc SOURCE.txt OUT.lvl\n");
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = argv[2];
    const std::string name = LevelFiles::levelNameFromFileName(out.filename().string());
    if (out.extension() != LevelFiles::EXTENSION || name.empty()) {
        std::fprintf(stderr, "levelc: %s is not a level file name (NAME.lvl)\n", out.string().c_str());
        return 2;
    }

    auto text = platform::Folder::readFile(source);
    if (!text) {
        std::fprintf(stderr, "levelc: %s\n", text.error().c_str());
        return 1;
    }
    const std::string_view chars(reinterpret_cast<const char*>(text.value().data()), text.value().size());
    auto level = LevelSource::parse(chars, name);
    if (!level) {
        std::fprintf(stderr, "%s:%s\n", source.string().c_str(), level.error().c_str());
        return 1;
    }

    LevelSave::registerClassAliases();
    const platform::Status written = platform::Folder::writeFileAtomically(out, level.value().encode());
    if (!written) {
        std::fprintf(stderr, "levelc: %s\n", written.error().c_str());
        return 1;
    }
    return 0;
}

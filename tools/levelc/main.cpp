// The level compiler: turns a level source (levels/NN.txt, its format is
// described in tools/level-source/LevelSource.hpp) into the level file the game reads,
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
#include "level-source/LevelSource.hpp"
#include "save/LevelFiles.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace zozizav;

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    constexpr const char* usage = "usage: levelc SOURCE.txt OUT.lvl\n"
                                  "Compiles a level source into the level file the game reads.\n";
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "levelc: unknown argument %s\n%s", arg.c_str(), usage);
            return 2;
        }
        files.push_back(arg);
    }
    if (files.size() != 2) {
        std::fprintf(stderr, "levelc: a source and a level file, not %zu argument(s)\n%s", files.size(), usage);
        return 2;
    }
    const fs::path source = files[0];
    const fs::path out = files[1];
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

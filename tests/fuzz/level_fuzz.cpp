// libFuzzer target for the whole way of a level file into the game: the bytes
// read as the game reads a level file (decoded, the record taken from the
// value, its tables made 11 x 10), then loaded onto the board of a play
// screen on a headless stage and stepped a few frames. Any input either is
// refused with a message, or the board refuses it, or it loads; a loaded
// board saved back to a record encodes, reads back to the same record without
// a note and loads again.
#include "kit/BoardKit.hpp"
#include "board/ViewScreen.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelFiles.hpp"
#include "save/LevelSave.hpp"
#include "sound/SoundOutput.hpp"
#include "vantorgame/Scopes.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace zozizav;

namespace {

[[noreturn]] void failure(const char* what)
{
    std::fprintf(stderr, "level fuzz: %s\n", what);
    std::abort();
}

// One play screen with its board on a headless stage. The inputs are the
// levels of one run, as a player plays level after level: the game data, the
// stand-in animations and a silent sound output are made once; each input's
// play screen ends its level scope when it is torn down.
class PlayBoard {
public:
    PlayBoard()
    {
        _root = std::make_shared<boardkit::Root>();
        _host.stage().addChild(_root);
        _root->changeState<ViewScreen>();
        _host.step(1);
        if (!dynamic_cast<ViewScreen*>(IPlayScreen::current())) {
            failure("the play screen did not start");
        }
        _grid = dynamic_cast<ViewScreen*>(IPlayScreen::current())->makeBoard();
    }
    ~PlayBoard()
    {
        _grid.reset();
        if (auto current = _root->getState()) {
            current->destroy();
        }
        _root->destroy();
        Scopes::end(Scope::Level);
    }
    PlayBoard(const PlayBoard&) = delete;
    PlayBoard& operator=(const PlayBoard&) = delete;

    Grid& grid() { return *_grid; }
    void step(int frames) { _host.step(frames); }

private:
    platform::HeadlessHost _host;
    std::shared_ptr<boardkit::Root> _root;
    std::shared_ptr<Grid> _grid;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const platform::TraceCapture quiet;
    Scopes::end(Scope::Run);
    boardkit::fillCatalogs();
    SoundOutput::install(std::make_shared<SoundOutput>(
        platform::Audio::Settings{platform::Audio::Output::Null, "/nonexistent-app-folder", 8000}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The game refuses a bigger file before reading it.
    if (size > LevelFiles::MAX_FILE_BYTES) {
        return -1;
    }
    platform::TraceCapture quiet;
    std::vector<std::string> notes;
    auto level = LevelSave::decode(std::span<const std::uint8_t>(data, size), notes);
    if (!level) {
        if (level.error().empty()) {
            failure("refused without a message");
        }
        return 0;
    }
    level.value().normaliseTables(notes);
    for (const auto* table : {&level.value().pipeTypes, &level.value().terrainTypes}) {
        if (table->size() != 11) {
            failure("a table is not 11 columns after normaliseTables");
        }
        for (const auto& column : *table) {
            if (column.size() != 10) {
                failure("a column is not 10 ids after normaliseTables");
            }
        }
    }

    PlayBoard board;
    if (!board.grid().load(level.value())) {
        return 0;
    }
    // The placed effects and animals take their first steps.
    board.step(3);

    LevelSave saved;
    saved.save(board.grid());
    std::vector<std::string> againNotes;
    auto again = LevelSave::decode(saved.encode(), againNotes);
    if (!again) {
        std::fprintf(stderr, "%s\n", again.error().c_str());
        failure("a loaded board saved to a level file does not read back");
    }
    if (!againNotes.empty()) {
        std::fprintf(stderr, "%s\n", againNotes.front().c_str());
        failure("a loaded board saved to a level file reads back with a note");
    }
    if (!(again.value() == saved)) {
        failure("a loaded board saved to a level file reads back as another record");
    }
    if (!board.grid().load(again.value())) {
        failure("a loaded board saved to a level file is refused by the board");
    }
    board.step(1);
    return 0;
}

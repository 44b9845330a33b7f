// capture: the real application on the headless host, driven by a script,
// writing PNG captures of the stage. The documents and storage folders are
// temporary ones unless named, so a run never touches the player's saves.
#include "debug/ScriptRunner.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "shell/AppSession.hpp"
#include "shell/Dravel_Mobile.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const USAGE =
    "usage: capture [--documents DIR] [--storage DIR] [--debug-commands] (SCRIPT | -e COMMAND ...)\n"
    "Runs the game without a window and sound to the null device, following the script\n"
    "(a file, or one command for each -e), one command a line:\n"
    "  frames N                      step N frames\n"
    "  shot FILE.png                 capture the stage as it is now\n"
    "  down X Y | move X Y | up X Y  pointer in stage coordinates (1024 x 768),\n"
    "                                delivered by the next frame\n"
    "  drag X1 Y1 X2 Y2 N            press, N moves, release, a frame after each\n"
    "  key NAME | keyup NAME         A, 7, Enter, Space, Escape, Tab, Backspace, Left,\n"
    "                                Up, Right, Down, PageUp, PageDown, Home, End,\n"
    "                                Insert, Delete, - (minus), = (equals), , (comma),\n"
    "                                . (period), / (slash), F1 .. F12; Shift+B for Shift\n"
    "  type TEXT                     type TEXT (the rest of the line, spaces and all)\n"
    "                                into the field with the focus\n"
    "  seed N                        seed the random source with N\n"
    "  wait-for-state NAME [MAX]     step until the screen is NAME (at most MAX\n"
    "                                frames, 900 unless given)\n"
    "  # ...                         a comment\n"
    "--debug-commands allows the debug keys and the debug options box in the pause menu.\n"
    "Example: capture -e 'wait-for-state MenuState' -e 'frames 2' -e 'shot title.png'\n"
    "The application folder is $ZOZIZAV_APP_DIR, else the build's.\n";

// Wrong arguments: why, then the usage.
int refuse(const std::string& reason)
{
    std::cerr << "capture: " << reason << '\n' << USAGE;
    return 2;
}

// The temporary folders, removed at the end of the run.
class TempRoot {
public:
    // The process id keeps runs going on at the same time out of each other's folders. Nothing is
    // created here: main makes the subfolders it needs, so with both folders named on the command
    // line this path may never exist.
    TempRoot() : path(fs::temp_directory_path() / ("zz-capture-" + std::to_string(::getpid()))) {}
    ~TempRoot()
    {
        std::error_code ignored;
        // The error_code overload does not throw on a file system failure, which matters in a
        // destructor, where an escaping exception would end the process. A path that was never
        // created is no error.
        fs::remove_all(path, ignored);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;
    fs::path path;
};

} // namespace

// Exit status: 0 for a finished script or for help, 1 for a script that cannot be read or raises
// ScriptError, 2 for wrong arguments, 3 for a std::logic_error.
int main(int argc, char** argv)
{
    std::string documents;
    std::string storage;
    std::string scriptFile;
    std::string commandLines;
    bool haveInline = false;
    bool debugCommands = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
        // Tested before the branches below, so each argv[++i] there has an element to read. The
        // value is taken as it stands: in "-e --help" the second word is a command, not an option.
        if ((arg == "--documents" || arg == "--storage" || arg == "-e") && i + 1 == argc) {
            return refuse(arg + " needs a value");
        }
        if (arg == "--debug-commands") {
            debugCommands = true;
        } else if (arg == "--documents") {
            documents = argv[++i];
        } else if (arg == "--storage") {
            storage = argv[++i];
        } else if (arg == "-e") {
            // The newline makes each -e a line of its own, so -e 'frames 2' -e 'shot a.png' gives
            // the text of a two-line file.
            commandLines += std::string(argv[++i]) + "\n";
            haveInline = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return refuse("unknown argument " + arg);
        } else if (!scriptFile.empty()) {
            return refuse("one script only, not also " + arg);
        } else {
            scriptFile = arg;
        }
    }
    // Both sides are true when there are commands and a file, and both false when there is
    // neither, so exactly one source gets past.
    if (haveInline == !scriptFile.empty()) {
        return refuse(haveInline ? "a script file or -e commands, not both" : "no script: a file or -e COMMAND");
    }

    std::string script = commandLines;
    const std::string source = scriptFile.empty() ? "capture" : scriptFile;
    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile, std::ios::binary);
        if (!in) {
            std::cerr << "capture: cannot read " << scriptFile << '\n';
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        script = text.str();
    }

    // Declared outside the try block, so the session and the host are already destroyed when the
    // folders are removed, also when the run ends in one of the handlers below.
    TempRoot temp;
    std::error_code error;
    if (documents.empty()) {
        documents = (temp.path / "documents").string();
        fs::create_directories(documents, error);
    }
    if (storage.empty()) {
        storage = (temp.path / "storage").string();
        fs::create_directories(storage, error);
    }
    // The last argument decides who wins. With 1, the folders chosen above replace any value
    // inherited from the environment; with 0, a value already set there is kept and the one given
    // here is just a default.
    setenv("ZOZIZAV_DOCUMENTS_DIR", documents.c_str(), 1);
    setenv("ZOZIZAV_STORAGE_DIR", storage.c_str(), 1);
    setenv("ZOZIZAV_APP_DIR", ZZ_APP_DIR, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);

    try {
        // Every line checked before the long start-up begins.
        const auto commands = zozizav::ScriptRunner::parse(script);
        // The order of these three matters: app is built on host, and runner on host and app's
        // game. Destruction runs in reverse, so neither outlives what it was given.
        platform::HeadlessHost host;
        zozizav::AppSession app(host, platform::Audio::Output::NullClock, debugCommands);
        zozizav::ScriptRunner runner(host, app.game());
        runner.run(commands);
        return 0;
    } catch (const zozizav::ScriptError& e) {
        std::cerr << source << ": " << e.what() << '\n';
        return 1;
    } catch (const std::logic_error& e) {
        std::cerr << "capture: programming error: " << e.what() << '\n';
        return 3;
    }
}

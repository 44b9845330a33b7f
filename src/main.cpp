// Zozizav: the game in a window. With --headless-capture FILE.png it runs
// without a window, silently, until the title menu shows, and writes that
// frame to FILE.png. --debug-commands allows the debug keys, the debug options
// box and the editor.
#include "platform/host/HeadlessHost.hpp"
#include "platform/host/WindowHost.hpp"
#include "platform/media/ImageLoader.hpp"
#include "shell/AppSession.hpp"
#include "shell/Dravel_Mobile.hpp"
#include "vantorgame/BasicState.hpp"

#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// Start-up takes about three seconds of frames (most of them the splash hold).
constexpr int MAX_CAPTURE_FRAMES = 900;

int usage()
{
    std::cerr << "usage: zozizav [--debug-commands] [--headless-capture FILE.png]\n";
    return 2;
}

bool captureTitle(const std::string& file, bool debugCommands)
{
    platform::HeadlessHost host;
    zozizav::AppSession app(host, platform::Audio::Output::NullClock, debugCommands);
    for (int frame = 0; frame < MAX_CAPTURE_FRAMES; ++frame) {
        // The splash picture loads on a worker; a frame without it only waits longer.
        platform::ImageLoader::shared().waitIdle();
        host.step();
        const auto state = app.game().getState();
        if (state && state->stateName() == "MenuState") {
            host.step(); // the title's first frame drawn
            return host.capture(file);
        }
    }
    std::cerr << "zozizav: the title menu did not show within " << MAX_CAPTURE_FRAMES << " frames\n";
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::string capture;
    bool debugCommands = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless-capture" && i + 1 < argc) {
            capture = argv[++i];
        } else if (arg == "--debug-commands") {
            debugCommands = true;
        } else {
            return usage();
        }
    }
    try {
        if (!capture.empty()) {
            return captureTitle(capture, debugCommands) ? 0 : 1;
        }
        platform::WindowHost host("Zozizav");
        zozizav::AppSession app(host, platform::Audio::Output::SoundCard, debugCommands);
        host.run();
        return 0;
    } catch (const platform::WindowHostError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    } catch (const std::logic_error& e) {
        std::cerr << "zozizav: programming error: " << e.what() << '\n';
        return 3;
    }
}

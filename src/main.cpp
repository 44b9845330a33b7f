// Zozizav: until the game's shell exists, the runtime's own scene in a window,
// or with --headless-capture FILE rendered once to a PNG without a window.
#include "platform/host/DemoScene.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/host/WindowHost.hpp"

#include <iostream>
#include <stdexcept>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: zozizav [--headless-capture FILE.png]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string capture;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless-capture" && i + 1 < argc) {
            capture = argv[++i];
        } else {
            return usage();
        }
    }
    try {
        if (!capture.empty()) {
            platform::HeadlessHost host;
            host.stage().addChild(std::make_shared<platform::DemoScene>());
            host.step(1);
            return host.capture(capture) ? 0 : 1;
        }
        platform::WindowHost host("Zozizav");
        host.stage().addChild(std::make_shared<platform::DemoScene>());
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

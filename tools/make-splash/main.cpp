// Paints the splash picture that the start-up's logo screen shows, from the
// game's own drawing, and writes it as app/Default-Landscape.png (or to the
// path given). Run it again whenever the drawing changes, and commit the file.
//
// Usage: make-splash [OUT]
#include "art/screens/TitleDrawer.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/media/PngCodec.hpp"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    using zozizav::TitleDrawer;
    constexpr const char* usage = "usage: make-splash [OUT.png]\n"
                                  "Paints the logo screen's splash picture, by default into the source tree's\n"
                                  "app/Default-Landscape.png.\n";
    std::string out = std::string(ZZ_SOURCE_DIR) + "/app/Default-Landscape.png";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "make-splash: unknown argument %s\n%s", arg.c_str(), usage);
            return 2;
        }
        if (i > 1) {
            std::fprintf(stderr, "make-splash: one picture file only, not also %s\n%s", arg.c_str(), usage);
            return 2;
        }
        out = arg;
    }
    auto shape = std::make_shared<platform::Shape>();
    zozizav::Canvas pen(shape->graphics());
    TitleDrawer::splash(pen);
    // Opaque, on the white the logo screen fills itself with.
    platform::BitmapData image(TitleDrawer::SPLASH_WIDTH, TitleDrawer::SPLASH_HEIGHT, false, 0xFFFFFFFF);
    image.draw(*shape);
    const auto png = platform::PngCodec::encode(image);
    if (!png) {
        std::fprintf(stderr, "make-splash: %s\n", png.error().c_str());
        return 1;
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
    if (!file) {
        std::fprintf(stderr, "make-splash: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s (%d x %d)\n", out.c_str(), TitleDrawer::SPLASH_WIDTH, TitleDrawer::SPLASH_HEIGHT);
    return 0;
}

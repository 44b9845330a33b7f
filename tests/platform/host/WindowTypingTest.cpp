/*
 * Checks that typed text and wheel turns queued as SDL events reach stage listeners after a single
 * runOnce(). DummyVideo is declared before the host, so the driver is chosen before SDL starts and
 * restored only after the host is gone.
 */
#include "platform/host/WindowHost.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace platform;

namespace {

/// The dummy video driver for the life of the object.
struct DummyVideo {
    std::optional<std::string> old;
    DummyVideo()
    {
        if (const char* was = std::getenv("SDL_VIDEODRIVER")) {
            old = was;
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~DummyVideo() { old ? setenv("SDL_VIDEODRIVER", old->c_str(), 1) : unsetenv("SDL_VIDEODRIVER"); }
    DummyVideo(const DummyVideo&) = delete;
    DummyVideo& operator=(const DummyVideo&) = delete;
};

} // namespace

TEST(WindowHost, HandsOnTypedTextAndTheWheel)
{
    DummyVideo video;
    WindowHost host("Zozizav typing test", [](const Stage&, BitmapData&) {});
    std::string typed;
    std::vector<int> notches;
    host.stage().addEventListener(TextEvent::TEXT_INPUT, [&](Event& e) { typed += static_cast<TextEvent&>(e).text; });
    host.stage().addEventListener(MouseEvent::MOUSE_WHEEL,
                                  [&](Event& e) { notches.push_back(static_cast<MouseEvent&>(e).delta); });

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Two UTF-8 bytes, three more and the terminator: six in all, well within SDL's fixed text
    // field.
    std::strcpy(text.text.text, "Ü€");
    SDL_PushEvent(&text);
    // A flipped turn has its sign reversed, so 1 arrives as -1. The last entry has y 0 and must
    // cause no event, which leaves three notches from four turns.
    for (auto [y, direction] : {std::pair{1, SDL_MOUSEWHEEL_NORMAL}, std::pair{-2, SDL_MOUSEWHEEL_NORMAL},
                                std::pair{1, SDL_MOUSEWHEEL_FLIPPED}, std::pair{0, SDL_MOUSEWHEEL_NORMAL}}) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = y;
        wheel.wheel.direction = Uint32(direction);
        SDL_PushEvent(&wheel);
    }
    host.runOnce();
    EXPECT_EQ(typed, "Ü€");
    // Away from the user is positive whichever way the system reports it; a sideways turn is nothing.
    EXPECT_EQ(notches, (std::vector<int>{1, -2, -1}));
}

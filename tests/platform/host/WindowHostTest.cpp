/*
 * Drives a WindowHost through SDL's own event queue: the push helpers queue hand-made events, and
 * a following runOnce(), pumpEvents() or run() lets the host take them in. One exercise covers
 * resizing, pointer mapping, full screen, focus and quitting, and is run under the dummy driver
 * and again on X11. SDL_VIDEODRIVER is set before a host is built, since SDL reads it when its
 * video part starts. The other tests cover a frame rate of zero and the error raised when no
 * display can be had.
 */
#include "platform/events/Keyboard.hpp"
#include "platform/host/WindowHost.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace platform;

namespace {

/// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied at once, because the setenv below may invalidate the pointer that getenv
            // returned.
            _old = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        // Unset and set-but-empty are different states, so an empty optional leads to unsetenv and
        // not to an empty value.
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

void pushKey(SDL_Keycode key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // SDL_PushEvent copies the event into the queue, so the local may go out of scope.
    SDL_PushEvent(&e);
}

void pushWindowEvent(WindowHost& host, Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(host.window());
    SDL_PushEvent(&e);
}

void pushButton(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushQuit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

/// Starts a window host on the video driver in force, resizes it, goes to full
/// screen and back with Escape, and stops.
void exerciseWindowHost()
{
    int rendered = 0;
    WindowHost host("Zozizav test", [&](const Stage&, BitmapData& target) {
        ++rendered;
        target.fillRect(target.rect(), 0xFF336699);
    });
    Stage& stage = host.stage();
    std::vector<std::string> log;
    // Both listener loops write to one log, so the comparison at the end also checks the order
    // across event types.
    for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
        stage.addEventListener(type, [&log](Event& e) {
            log.push_back(e.type() + " " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode));
        });
    }
    for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE, Event::FULLSCREEN}) {
        stage.addEventListener(type, [&log](Event& e) { log.push_back(e.type()); });
    }
    // Starts outside the stage, so that a press that never arrives cannot pass for one at the
    // origin.
    Point pressed{-1, -1};
    stage.addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        pressed = {m.stageX, m.stageY};
    });

    host.runOnce();
    EXPECT_EQ(rendered, 1);
    EXPECT_EQ(host.framesRun(), 1);

    // Twice as wide: bars left and right, the pointer mapped into the stage.
    SDL_SetWindowSize(host.window(), 2048, 768);
    host.pumpEvents();
    // The height holds the 1024 x 768 stage at scale 1, which leaves (2048 - 1024) / 2 = 512
    // pixels on either side. Window x 1024 therefore becomes stage x 1024 - 512 = 512 below.
    EXPECT_EQ(host.letterbox().area, (Rectangle{512, 0, 1024, 768}));
    pushButton(1024, 384);
    host.runOnce();
    EXPECT_EQ(pressed, (Point{512, 384}));

    // Full screen, and Escape back out of it without the key reaching the stage.
    stage.setDisplayState(DisplayState::FullScreenInteractive);
    host.runOnce();
    EXPECT_TRUE(host.isFullScreen());
    // The constant spans two bits, one of them SDL_WINDOW_FULLSCREEN, so this holds when either is
    // set, while the EXPECT_FALSE further down needs both clear.
    EXPECT_TRUE(SDL_GetWindowFlags(host.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_ESCAPE, false);
    host.runOnce();
    EXPECT_EQ(stage.displayState(), DisplayState::Normal);
    EXPECT_FALSE(host.isFullScreen());
    EXPECT_FALSE(SDL_GetWindowFlags(host.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // In a window, Escape is the game's; so are the device keys.
    pushKey(SDLK_ESCAPE, true);
    pushKey(SDLK_AC_BACK, true);
    host.runOnce();

    // Losing the focus deactivates; the pointer can be hidden.
    pushWindowEvent(host, SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(host, SDL_WINDOWEVENT_FOCUS_GAINED);
    stage.setPointerVisible(false);
    host.runOnce();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

    // The Escape pressed and released in full screen left no entry, not even a keyUp; the 27 is
    // the later press in a window. The two fullScreen entries are the way in and the way out.
    EXPECT_EQ(log, (std::vector<std::string>{"fullScreen", "fullScreen", "keyDown 27",
                                             "keyDown " + std::to_string(Keyboard::BACK), "deactivate",
                                             "activate"}));

    pushQuit();
    host.run();
    EXPECT_TRUE(host.quitRequested());
    // The six are the runOnce() calls above; pumpEvents() added none.
    EXPECT_EQ(host.framesRun(), 6); // run() ran no frame after the quit
}

} // namespace

TEST(WindowHost, StartsResizesGoesFullScreenAndStopsUnderTheDummyDriver)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    exerciseWindowHost();
}

TEST(WindowHost, StartsResizesGoesFullScreenAndStopsOnARealDisplay)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        GTEST_SKIP() << "no X display (tests/extra-checks runs this under Xvfb)";
    }
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    exerciseWindowHost();
}

TEST(WindowHost, AtFrameRateZeroWaitsForEventsAndStillDeliversThem)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    WindowHost host("Zozizav test", [](const Stage&, BitmapData&) {});
    host.stage().setFrameRate(0);
    int keys = 0;
    host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { ++keys; });
    pushKey(SDLK_a, true);
    // Queued before run() and after the key, so the loop meets the key first and then has a reason
    // to return.
    pushQuit();
    host.run();
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(host.framesRun(), 0);
}

TEST(WindowHost, WithoutADisplaySaysHowToRunUnderXvfb)
{
    auto expectAdvice = [] {
        try {
            WindowHost host("Zozizav test");
            FAIL() << "a window opened without a display";
        } catch (const WindowHostError& e) {
            EXPECT_NE(std::string(e.what()).find("xvfb-run ./run"), std::string::npos) << e.what();
        }
    };
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
        expectAdvice();
    }
    // No driver named and no X display: SDL would fall back on one that shows nothing.
    ScopedEnv noDisplay("DISPLAY", "");
    ScopedEnv noWayland("WAYLAND_DISPLAY", "");
    ScopedEnv driver("SDL_VIDEODRIVER", "");
    expectAdvice();
}

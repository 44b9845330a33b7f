#pragma once
// The host of a real run: an SDL window showing the stage.
//
// The window opens at the stage's size and can be resized; the stage's image
// is scaled to fit with bars where the shapes differ, and pointer positions
// are mapped back to stage coordinates. Only what a frame changed is shown
// again, and a frame that changed nothing shows nothing; an uncovered or
// resized window is shown whole again. Two ways to the screen:
//  - SDL's renderer (one streaming texture, scaled by SDL) where OpenGL runs
//    on real hardware: the changed blocks are uploaded, then presented;
//  - the window's own surface without SDL's OpenGL framebuffer where there is
//    none to speak of (SDL's renderer is its software one, or OpenGL's renderer
//    is a software rasterizer: llvmpipe, softpipe, swrast), the picture scaled
//    by FrameScaler and only the changed blocks sent (plain X11 shared memory).
// Software OpenGL is known without asking when there is no render node to a
// graphics card (or LIBGL_ALWAYS_SOFTWARE is set); else the renderer is made
// and OpenGL asked for its name. ZOZIZAV_PRESENT=surface or =renderer picks
// one by hand.
// After every frame the window follows the stage: both full-screen states
// fill the screen (the stage hears fullScreen when the window goes in or out),
// and Escape in full screen returns to the window, going no further;
// pointerVisible shows or hides the system pointer, which turns into a hand
// over a Sprite with buttonMode and useHandCursor (or anything inside one).
// Focus changes and minimising reach the stage as activate and deactivate.
// Frames are paced at the stage's frame rate on absolute deadlines
// (FramePacer); at frame rate 0 the host sleeps until an event comes and
// delivers it at once. When the window is uncovered, the last image is shown
// again. One window host at a time: it takes every SDL event there is.
#include "platform/host/FramePacer.hpp"
#include "platform/host/FrameScaler.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Letterbox.hpp"

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

/// No window could be opened; the message says why and what to do.
class WindowHostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WindowHost : public Host {
public:
    /// Opens the window (with a steady clock, a random source and a deferred
    /// queue of the host's own). Throws WindowHostError when there is no display.
    explicit WindowHost(const std::string& title, RenderFunction renderer = standardRenderer());
    ~WindowHost() override;

    /// Runs paced frames until the window is closed or quit() is called.
    void run();
    /// Ends run() before its next frame; safe from any thread.
    void quit();

    /// Handles the SDL events pending, then runs one frame and shows it, without waiting.
    void runOnce();
    /// Handles the SDL events pending and no more.
    void pumpEvents();

    [[nodiscard]] bool isFullScreen() const { return _fullScreen; }
    [[nodiscard]] bool quitRequested() const { return _quit; }
    /// Where the stage lies in the window, in window coordinates.
    [[nodiscard]] Letterbox letterbox() const;
    [[nodiscard]] SDL_Window* window() const { return _window; }
    /// "window surface" or "renderer": the way frames reach the screen.
    [[nodiscard]] const char* presentPath() const { return _surfacePath ? "window surface" : "renderer"; }

private:
    void handle(const SDL_Event& event);
    /// Follows the stage's display state and pointer visibility.
    void applyStage();
    enum class Choice { Surface, Renderer, Ask };
    /// What is known before any renderer is made: asked for by hand, or OpenGL
    /// is software for sure (no render node, or LIBGL_ALWAYS_SOFTWARE).
    [[nodiscard]] static Choice presentChoice();
    /// Whether frames go through the window's surface rather than SDL's renderer (made already).
    [[nodiscard]] bool wantsSurface();
    bool openSurface();
    /// Shows what the last frame changed.
    void showFrame();
    /// Shows the whole picture again (after an expose, a resize, a mode change).
    void presentAll();
    void present();
    [[nodiscard]] double now() const;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    SDL_Texture* _texture = nullptr;
    bool _surfacePath = false;
    FrameScaler _scaler;
    std::uint32_t _wakeEvent = 0;
    FramePacer _pacer;
    std::atomic<bool> _quit = false;
    bool _fullScreen = false;
    bool _pointerShown = true;
    SDL_Cursor* _hand = nullptr;
    bool _handShown = false;
    bool _swallowEscapeUp = false;
};

} // namespace platform

/*
 * Puts the shared frame function into an SDL window: it turns SDL events into input records, paces
 * the frames and brings the frame image to the screen. The constructor settles on one of two ways
 * to present, an SDL renderer with a streaming texture or the window surface filled by the scaler,
 * and _surfacePath tells the drawing methods which one holds. run() loops over waiting, running a
 * frame, showing its changed blocks and applying what the stage asked of the window. Showing
 * changes relies on the screen still holding the rest, so whatever disturbs the window calls for
 * presentAll().
 */
#include "platform/host/WindowHost.hpp"

#include "platform/display/Sprite.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/host/SdlKeys.hpp"
#include "platform/system/Trace.hpp"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace platform {

namespace {

Services windowServices()
{
    return Services{std::make_shared<SteadyClock>(), std::make_shared<DefaultRandom>(),
                    std::make_shared<DeferredQueue>()};
}

[[noreturn]] void noDisplay(const char* what)
{
    // The reason is SDL's last error, so callers must have it set when they come here.
    std::string reason = SDL_GetError();
    throw WindowHostError(std::string("Could not open a window: ") + what + " (" +
                          (reason.empty() ? "no reason given" : reason) +
                          "). Without a display, run the game under a virtual one: xvfb-run ./run");
}

bool shiftHeld(Uint16 mod) { return (mod & KMOD_SHIFT) != 0; }

} // namespace

// A constructor that throws gets no destructor call, so each failing path below gives back what it
// had opened before noDisplay() throws.
WindowHost::WindowHost(const std::string& title, RenderFunction renderer)
    : Host(windowServices(), std::move(renderer))
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        noDisplay("no video device");
    }
    // Without a display SDL falls back on a driver that draws nowhere; a window
    // nobody can see is only wanted when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The variable is searched for the driver's name rather than compared with it, so a list such
    // as "x11,dummy" counts as asking for dummy.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strstr(asked, driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Set after the subsystem is shut down, so that this text is what noDisplay() reports.
        SDL_SetError("only the %s video driver is available", driver);
        noDisplay("no display");
    }
    // SDL reads this hint when a texture is created, so it has to come before the texture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stage().stageWidth(),
                               stage().stageHeight(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) {
        // Typed text comes as the layout composes it (shifted and non-ASCII characters too).
        SDL_StartTextInput();
    }
    // Where OpenGL can only be software, SDL's renderer is not even made: its
    // driver alone would take tens of megabytes and a start-up pause.
    bool knownSoftware = _window && presentChoice() == Choice::Surface;
    if (_window && !knownSoftware) {
        _sdlRenderer = SDL_CreateRenderer(_window, -1, 0);
    }
    if (_window && (knownSoftware || wantsSurface())) {
        // SDL does not allow a renderer and the window surface on one window, so the renderer goes
        // before the surface is asked for.
        if (_sdlRenderer) {
            SDL_DestroyRenderer(_sdlRenderer);
            _sdlRenderer = nullptr;
        }
        if (openSurface()) {
            _surfacePath = true;
        } else {
            // No surface after all: back to the renderer, whatever it costs.
            _sdlRenderer = SDL_CreateRenderer(_window, -1, 0);
        }
    }
    if (_surfacePath) {
        trace("Frames go to the screen through the window surface");
        // The wake event is registered on both presenting paths; quit() needs it to end a wait.
        _wakeEvent = SDL_RegisterEvents(1);
        // Shows the blank first image with its bars at once, before any frame has run.
        presentAll();
        return;
    }
    if (_sdlRenderer) {
        // The texture keeps the stage's size whatever the window does; scaling happens when
        // present() copies it.
        _texture = SDL_CreateTexture(_sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     stage().stageWidth(), stage().stageHeight());
    }
    if (!_texture) {
        std::string what = !_window ? "no window" : !_sdlRenderer ? "no renderer" : "no texture";
        if (_sdlRenderer) {
            SDL_DestroyRenderer(_sdlRenderer);
        }
        if (_window) {
            SDL_DestroyWindow(_window);
        }
        // Keep SDL's reason before quitting the subsystem clears it.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("%s", reason.c_str());
        noDisplay(what.c_str());
    }
    // The stage is opaque: the texture replaces what is under it.
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    trace("Frames go to the screen through SDL's renderer");
    _wakeEvent = SDL_RegisterEvents(1);
    presentAll();
}

// Decides without creating a renderer. An explicit wish in the environment wins, then a request
// for software OpenGL, then the presence of a usable render node; Ask means that the renderer has
// to be made and questioned by wantsSurface().
WindowHost::Choice WindowHost::presentChoice()
{
    if (const char* asked = std::getenv("ZOZIZAV_PRESENT")) {
        if (std::strcmp(asked, "surface") == 0) {
            return Choice::Surface;
        }
        if (std::strcmp(asked, "renderer") == 0) {
            return Choice::Renderer;
        }
    }
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::strcmp(soft, "0") != 0) {
        return Choice::Surface;
    }
    // Without a render node a graphics card cannot be reached: OpenGL would be a software rasterizer.
    std::error_code ignored;
    // With the error code given, a missing directory yields an empty loop instead of an exception,
    // and the answer is Surface. A node counts when this process may both read and write it.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0 && ::access(entry.path().c_str(), R_OK | W_OK) == 0) {
            return Choice::Ask;
        }
    }
    return Choice::Surface;
}

// Judges the renderer already made: having none, or one that cannot be queried, speaks for the
// surface, while a driver other than OpenGL is kept unless it is SDL's software one.
bool WindowHost::wantsSurface()
{
    if (presentChoice() == Choice::Renderer) {
        return false;
    }
    SDL_RendererInfo info{};
    if (!_sdlRenderer || SDL_GetRendererInfo(_sdlRenderer, &info) != 0) {
        return true;
    }
    std::string name = info.name ? info.name : "";
    if ((info.flags & SDL_RENDERER_SOFTWARE) || name == "software") {
        return true; // it draws into the window surface anyway, after a full copy
    }
    // Matches the start of the name, so "opengles2" is questioned as well as "opengl".
    if (name.rfind("opengl", 0) != 0) {
        return false;
    }
    // The renderer's context is current: ask OpenGL who draws.
    using GetString = const unsigned char* (*)(unsigned int);
    void* found = SDL_GL_GetProcAddress("glGetString");
    if (!found) {
        return false;
    }
    GetString getString;
    // The bytes are copied because C++ does not promise a cast from an object pointer to a
    // function pointer.
    std::memcpy(&getString, &found, sizeof getString);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    const unsigned char* who = getString(GL_RENDERER_NAME);
    std::string gl = who ? reinterpret_cast<const char*>(who) : "";
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (gl.find(soft) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool WindowHost::openSurface()
{
    // SDL's framebuffer "acceleration" is OpenGL again; plain shared memory is what is cheap here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        return false;
    }
    Uint32 format = surface->format->format;
    // Both formats hold red, green and blue in the same bits of a 32-bit pixel as the frame image,
    // so the scaler's output needs no conversion. Any other format makes the constructor turn to
    // the renderer.
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

// Things go before what they depend on: texture, renderer, window, then the video subsystem. The
// base class destroys the stage after that, when there is no window any more.
WindowHost::~WindowHost()
{
    SDL_ShowCursor(SDL_ENABLE);
    if (_hand) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(_hand);
    }
    if (_texture) {
        SDL_DestroyTexture(_texture);
    }
    if (_sdlRenderer) {
        SDL_DestroyRenderer(_sdlRenderer);
    }
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Milliseconds with fractions from a clock that does not jump when the system time is set. Its
// zero point is arbitrary, so differences alone mean something.
double WindowHost::now() const
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void WindowHost::quit()
{
    _quit = true;
    // SDL_RegisterEvents() answers Uint32(-1) when it has no number to give. Otherwise the pushed
    // event ends a wait in run(), which would notice _quit only at the next event or timeout;
    // handle() ignores the event itself.
    if (_wakeEvent != Uint32(-1)) {
        SDL_Event wake{};
        wake.type = _wakeEvent;
        SDL_PushEvent(&wake);
    }
}

void WindowHost::run()
{
    // Starts the pacing from this moment, so time spent before run() is not counted as frames due.
    _pacer.restart(stage().frameRate(), now());
    while (!_quit) {
        double rate = stage().frameRate();
        // Handlers can change the stage's rate at any frame, so it is compared on each pass and
        // the pacing starts afresh when it differs.
        if (rate != _pacer.rate()) {
            _pacer.restart(rate, now());
        }
        SDL_Event event;
        if (rate <= 0) {
            // No frames: sleep until something happens, and deliver it at once
            // (an activation is what starts the frames again).
            if (SDL_WaitEvent(&event)) {
                handle(event);
            }
            // Takes in whatever else has arrived, so that one delivery covers it all.
            pumpEvents();
            deliverInput();
            applyStage();
            continue;
        }
        double wait = _pacer.waitFrom(now());
        if (wait > 0) {
            // Rounded up, since cutting 0.4 ms to 0 would make the loop spin until the frame is
            // due. An event ends the wait early; the loop then works out the remaining time again.
            if (SDL_WaitEventTimeout(&event, int(std::ceil(wait)))) {
                handle(event);
            }
            continue;
        }
        runOnce();
        _pacer.frameDone(now());
    }
}

void WindowHost::runOnce()
{
    pumpEvents();
    // A quit among the events just read ends the run without another frame.
    if (_quit) {
        return;
    }
    runFrame();
    // The new picture goes out before applyStage(), whose handlers may alter the stage again.
    showFrame();
    applyStage();
}

void WindowHost::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
}

Letterbox WindowHost::letterbox() const
{
    // Measured in window units because mouse positions come in those. present() measures in pixels
    // instead, and on a high-density screen the two differ: a window of 800 x 600 units may have
    // 1600 x 1200 pixels.
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return Letterbox::fit(w, h, stage().stageWidth(), stage().stageHeight());
}

// Most events become records that wait in the queue for the next delivery. Quitting, repainting
// and leaving full screen take effect at once.
void WindowHost::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        _quit = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: queueInput(WindowInput{WindowInput::Change::FocusGained}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: queueInput(WindowInput{WindowInput::Change::FocusLost}); break;
        case SDL_WINDOWEVENT_MINIMIZED: queueInput(WindowInput{WindowInput::Change::Minimised}); break;
        case SDL_WINDOWEVENT_RESTORED: queueInput(WindowInput{WindowInput::Change::Restored}); break;
        case SDL_WINDOWEVENT_EXPOSED:
        // The stage may not have changed at all, in which case no frame would repaint the window,
        // so the whole picture is sent here.
        case SDL_WINDOWEVENT_SIZE_CHANGED: presentAll(); break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION: {
        Point p = letterbox().toStage({double(event.motion.x), double(event.motion.y)});
        queueInput(PointerInput{PointerInput::Action::Move, p.x, p.y, shiftHeld(SDL_GetModState())});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        Point p = letterbox().toStage({double(event.button.x), double(event.button.y)});
        auto action = event.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Action::Down : PointerInput::Action::Up;
        queueInput(PointerInput{action, p.x, p.y, shiftHeld(SDL_GetModState())});
        break;
    }
    case SDL_MOUSEWHEEL: {
        // With flipped scrolling SDL reports the opposite sign; turning it back keeps positive as
        // away from the user. A purely sideways turn has y = 0 and is dropped.
        int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches == 0) {
            break;
        }
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        Point p = letterbox().toStage({double(x), double(y)});
        queueInput(WheelInput{p.x, p.y, notches});
        break;
    }
    case SDL_TEXTINPUT:
        queueInput(TextInput{event.text.text});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = event.type == SDL_KEYDOWN;
        SDL_Keycode sym = event.key.keysym.sym;
        if (sym == SDLK_ESCAPE) {
            // Escape belongs to the host while the screen is full: it leaves full screen.
            if (down && _fullScreen) {
                if (!event.key.repeat) {
                    stage().setDisplayState(DisplayState::Normal);
                    applyStage();
                }
                // The stage did not get this press, so the matching release is held back as well.
                _swallowEscapeUp = true;
                break;
            }
            if (!down && _swallowEscapeUp) {
                _swallowEscapeUp = false;
                break;
            }
        }
        unsigned code = keyCodeForSdl(sym);
        if (code == 0) {
            break;
        }
        bool shift = shiftHeld(event.key.keysym.mod);
        // Releases carry character code 0.
        queueInput(KeyInput{down, code, down ? charCodeForSdl(sym, shift) : 0, shift, event.key.repeat != 0});
        break;
    }
    default:
        break;
    }
}

// Compares what the stage wants with what the window was last given and calls SDL just for
// differences, so it is cheap to run after each frame.
void WindowHost::applyStage()
{
    bool wantFull = stage().displayState() != DisplayState::Normal;
    if (wantFull != _fullScreen) {
        if (SDL_SetWindowFullscreen(_window, wantFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
            // Updated before the event goes out, so that handlers run with the host already in its
            // new state.
            _fullScreen = wantFull;
            Event changed(Event::FULLSCREEN);
            stage().dispatchEvent(changed);
        } else {
            // The screen cannot be filled here: the stage learns it stayed in a window.
            stage().setDisplayState(_fullScreen ? DisplayState::FullScreen : DisplayState::Normal);
        }
        presentAll();
    }
    bool wantPointer = stage().pointerVisible();
    if (wantPointer != _pointerShown) {
        SDL_ShowCursor(wantPointer ? SDL_ENABLE : SDL_DISABLE);
        _pointerShown = wantPointer;
    }
    bool wantHand = false;
    // Walks from the object under the pointer up through its parents until a sprite in button mode
    // with the hand cursor turns up, so a label inside such a button shows the hand too.
    for (auto o = input().objectUnderPointer(); o && !wantHand; o = o->parent() ? o->parent()->self() : nullptr) {
        auto* sprite = dynamic_cast<const Sprite*>(o.get());
        wantHand = sprite && sprite->buttonMode() && sprite->useHandCursor();
    }
    if (wantHand != _handShown) {
        // The hand is created at first need and kept until the destructor. If SDL has none, the
        // default cursor stands in.
        if (wantHand && !_hand) {
            _hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        }
        SDL_SetCursor(wantHand && _hand ? _hand : SDL_GetDefaultCursor());
        _handShown = wantHand;
    }
}

void WindowHost::showFrame()
{
    const auto& changes = frameChanges();
    if (changes.empty()) {
        return; // the screen shows this picture already
    }
    const BitmapData& image = frameImage();
    if (!_surfacePath) {
        for (const auto& band : changes) {
            SDL_Rect rect{band.x0, band.y0, band.width(), band.height()};
            // The source starts at the block's first pixel, but the row length is that of the
            // whole image: in an image 800 wide, a block at 16, 8 starts 8 * 800 + 16 = 6416
            // pixels in and rows are 3200 bytes apart.
            SDL_UpdateTexture(_texture, &rect, image.pixels() + std::ptrdiff_t(band.y0) * image.width() + band.x0,
                              image.width() * int(sizeof(std::uint32_t)));
        }
        present();
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        return;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return;
    }
    // SDL gives the pitch in bytes and the scaler takes it in 4-byte pixels. It can exceed the
    // width when rows are padded.
    FrameScaler::Output out{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    std::vector<SDL_Rect> rects;
    for (const auto& band : changes) {
        // A block covers a different rectangle once scaled, so the screen update uses what the
        // scaler says it drew.
        PixelRect drawn = _scaler.drawBlock(image, band, out);
        if (!drawn.empty()) {
            rects.push_back({drawn.x0, drawn.y0, drawn.width(), drawn.height()});
        }
    }
    // The surface must be unlocked before SDL copies it to the window.
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(_window, rects.data(), int(rects.size()));
    }
}

// Sends the whole frame image, whatever frameChanges() says, for use when the window's content or
// size can no longer be relied on.
void WindowHost::presentAll()
{
    const BitmapData& image = frameImage();
    if (!_surfacePath) {
        SDL_UpdateTexture(_texture, nullptr, image.pixels(), image.width() * int(sizeof(std::uint32_t)));
        present();
        return;
    }
    // A resize leaves the old surface behind: SDL makes a new one on asking.
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
        return;
    }
    _scaler.drawAll(image, {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4});
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_UpdateWindowSurface(_window);
}

void WindowHost::present()
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_sdlRenderer, &w, &h) != 0) {
        return;
    }
    Letterbox box = Letterbox::fit(w, h, stage().stageWidth(), stage().stageHeight());
    SDL_Rect dest{int(box.area.x), int(box.area.y), int(box.area.width), int(box.area.height)};
    // After a present the back buffer's content is undefined, so bars and picture are both drawn
    // anew each time, even when the texture changed in one block.
    SDL_SetRenderDrawColor(_sdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(_sdlRenderer);
    SDL_RenderCopy(_sdlRenderer, _texture, nullptr, &dest);
    SDL_RenderPresent(_sdlRenderer);
}

} // namespace platform

#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/host/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace platform;

namespace {

using Log = std::vector<std::string>;

std::shared_ptr<Shape> rectangle(std::uint32_t color, double x, double y, double w, double h)
{
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

} // namespace

TEST(HeadlessHost, FrameNComesAtItsShareOfASecond)
{
    for (double rate : {30.0, 24.0, 60.0}) {
        SCOPED_TRACE(rate);
        HeadlessHost host;
        host.stage().setFrameRate(rate);
        std::vector<std::int64_t> times;
        host.stage().addEventListener(Event::ENTER_FRAME,
                                      [&](Event&) { times.push_back(services().clock->milliseconds()); });
        int frames = int(rate);
        host.step(frames);
        ASSERT_EQ(times.size(), std::size_t(frames));
        for (int n = 1; n <= frames; ++n) {
            EXPECT_EQ(times[std::size_t(n - 1)], std::int64_t(std::floor(n * 1000.0 / rate)));
        }
        EXPECT_EQ(host.clock().milliseconds(), 1000);
        EXPECT_EQ(host.framesRun(), frames);
    }
}

TEST(HeadlessHost, AtFrameRateZeroTheClockMovesButNoFrameRuns)
{
    HeadlessHost host;
    Stage& stage = host.stage();
    // What the game does: frames stop while the application is inactive.
    stage.addEventListener(Event::DEACTIVATE, [&](Event&) { stage.setFrameRate(0); });
    stage.addEventListener(Event::ACTIVATE, [&](Event&) { stage.setFrameRate(30); });
    int frames = 0, delivered = 0;
    stage.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });

    host.step(15);
    host.windowChange(WindowInput::Change::FocusLost);
    host.step(1); // delivered at the start of this frame, which still runs
    EXPECT_EQ(frames, 16);
    host.deferred().post([&] { ++delivered; });
    host.step(13);
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(delivered, 0); // deferred notifications wait for a frame
    EXPECT_EQ(host.clock().milliseconds(), 966);
    host.windowChange(WindowInput::Change::FocusGained);
    host.step(1); // input still arrives without frames, and starts them again
    EXPECT_EQ(stage.frameRate(), 30);
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(host.clock().milliseconds(), 1000);
    host.step(1);
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(host.clock().milliseconds(), 1033);
}

TEST(HeadlessHost, AFrameIsInputThenEnterFrameThenDeferredThenRender)
{
    Log log;
    HeadlessHost host([&](const Stage&, BitmapData&) { log.push_back("render"); });
    host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) {
        log.push_back("input");
        host.deferred().post([&] { log.push_back("deferred"); });
        host.keyDown(Keyboard::Z); // queued during delivery: the next frame's
    });
    host.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("frame"); });
    host.keyDown(Keyboard::A);
    host.step(1);
    EXPECT_EQ(log, (Log{"input", "frame", "deferred", "render"}));
    log.clear();
    host.step(1);
    EXPECT_EQ(log, (Log{"input", "frame", "deferred", "render"}));
}

TEST(HeadlessHost, PointerInputMovesTheSceneAndCapturesShowIt)
{
    HeadlessHost host;
    auto handle = std::make_shared<Sprite>();
    handle->graphics().beginFill(0xFF0000);
    handle->graphics().drawRect(0, 0, 100, 100);
    handle->graphics().endFill();
    host.stage().addChild(rectangle(0x0000FF, 0, 0, 1024, 768));
    host.stage().addChild(handle);
    // A drag: the handle follows the pointer from the press on.
    bool dragging = false;
    Point grab;
    handle->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        dragging = true;
        grab = {m.localX, m.localY};
    });
    host.stage().addEventListener(MouseEvent::MOUSE_MOVE, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        if (dragging) {
            handle->setPosition(m.stageX - grab.x, m.stageY - grab.y);
        }
    });
    host.stage().addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { dragging = false; });

    host.step(1);
    auto before = host.capture();
    EXPECT_EQ(before->getPixel32(50, 50), 0xFFFF0000u);
    host.pointerDown(50, 50);
    host.pointerMove(550, 450);
    host.pointerUp(550, 450);
    host.pointerMove(10, 10);
    host.step(1);
    EXPECT_EQ(handle->x(), 500);
    EXPECT_EQ(handle->y(), 400);
    EXPECT_TRUE(host.frameImage().equals(*host.capture()));
    EXPECT_EQ(host.frameImage().getPixel32(50, 50), 0xFF0000FFu);
    EXPECT_EQ(host.frameImage().getPixel32(550, 450), 0xFFFF0000u);

    std::string path = testing::TempDir() + "/headless-capture.png";
    ASSERT_TRUE(host.capture(path));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());
}

TEST(HeadlessHost, InstallsItsOwnServicesForItsLifetime)
{
    Clock* outside = services().clock.get();
    {
        HeadlessHost host;
        EXPECT_EQ(services().clock.get(), &host.clock());
        host.random().push(0.25);
        EXPECT_EQ(services().random->next(), 0.25);
        host.clock().advance(500); // set by hand: the next frame continues from there
        host.step(3);
        EXPECT_EQ(host.clock().milliseconds(), 600);
    }
    EXPECT_EQ(services().clock.get(), outside);
}

TEST(HeadlessHost, AFrameDrawsOnlyWhatChangedAndSaysWhere)
{
    HeadlessHost host;
    auto box = rectangle(0xFF0000, 0, 0, 20, 20);
    box->setPosition(100, 300);
    host.stage().addChild(box);
    host.step();
    int w = host.stage().stageWidth(), h = host.stage().stageHeight();
    EXPECT_EQ(host.frameChanges(), (std::vector<PixelRect>{{0, 0, w, h}}));
    host.step();
    EXPECT_TRUE(host.frameChanges().empty());
    box->setY(400);
    host.step();
    ASSERT_EQ(host.frameChanges().size(), 2u); // where it was and where it is
    EXPECT_TRUE(host.frameImage().equals(*host.capture()));
    host.redrawAll();
    host.step();
    EXPECT_EQ(host.frameChanges(), (std::vector<PixelRect>{{0, 0, w, h}}));
}

// The outlines go over the frame shown, each on the edge of a block drawn again, and are
// taken off before the next frame is drawn: they never draw themselves into later frames,
// so a still stage stops changing.
TEST(HeadlessHost, RedrawRegionsAreOutlinedOnTheFrameShownOnly)
{
    HeadlessHost host;
    auto box = rectangle(0xFF0000, 0, 0, 20, 20);
    box->setPosition(100, 300);
    host.stage().addChild(box);
    host.step();
    host.stage().setShowRedrawRegions(true);
    box->setY(400);
    host.step();
    ASSERT_EQ(host.outlinedRegions(), host.frameChanges());
    ASSERT_EQ(host.outlinedRegions().size(), 2u);
    const auto plain = [&] {
        host.stage().setShowRedrawRegions(false);
        auto image = host.capture();
        host.stage().setShowRedrawRegions(true);
        return image;
    }();
    const BitmapData& shown = host.frameImage();
    for (const auto& r : host.outlinedRegions()) {
        for (auto [x, y] : {std::pair{r.x0, r.y0}, std::pair{r.x1 - 1, r.y1 - 1}, std::pair{r.x0 + 1, r.y1 - 2},
                            std::pair{(r.x0 + r.x1) / 2, r.y0 + 1}}) {
            EXPECT_EQ(shown.getPixel32(x, y), Host::OUTLINE_COLOUR) << x << ", " << y;
        }
        // Inside the edge, the picture itself.
        int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
        EXPECT_EQ(shown.getPixel32(cx, cy), plain->getPixel32(cx, cy));
    }
    // Off the outlines, the frame is the plain picture.
    std::size_t edges = 0;
    for (const auto& r : host.outlinedRegions()) {
        const int t = Host::OUTLINE_WIDTH;
        edges += std::size_t(2 * r.width() * t + 2 * (r.height() - 2 * t) * t);
    }
    EXPECT_EQ(shown.compare(*plain).differingPixels, edges);
    EXPECT_TRUE(shown.equals(*host.capture())); // a capture shows the outlines as the screen does

    // Nothing moves: the outlines come off, their blocks are shown again, and then nothing is.
    const auto outlined = host.outlinedRegions();
    host.step();
    EXPECT_EQ(host.frameChanges(), outlined);
    EXPECT_TRUE(host.outlinedRegions().empty());
    EXPECT_TRUE(host.frameImage().equals(*plain));
    host.step();
    EXPECT_TRUE(host.frameChanges().empty());

    // Switched off, a frame draws nothing more than the picture.
    host.stage().setShowRedrawRegions(false);
    box->setX(200);
    host.step();
    EXPECT_FALSE(host.frameChanges().empty());
    EXPECT_TRUE(host.outlinedRegions().empty());
    EXPECT_TRUE(host.frameImage().equals(*host.capture()));
}
